#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <vector>

#include "ORV_fileManip.h"
#include "ORV_programRecord.h"
#include "orvPlatform.h"
#include "orv_test_sandbox.h"
#include "read_only_bind.h"

namespace {

class UpdateScripts : public ::testing::Test {
protected:
  // The opening lines: the first step takes off the mark that no boot ran this script, when
  // the mark is this script's own (its token, which the mark holds).
  std::string head() const {
    const std::string mark = box.read("/home/ORV/orvSysUpdate.notrun");
    const std::string token = mark.substr(0, mark.find('\n'));
    EXPECT_EQ(token.size(), 16u) << mark;
    return "#!/bin/bash\n# ZUV Auto-installer\n# ORVv10 System Update Script\n"
           "[ \"$(head -n 1 /home/ORV/orvSysUpdate.notrun 2>/dev/null)\" != \"" + token +
           "\" ] || rm -f /home/ORV/orvSysUpdate.notrun\n"
           "/home/GPIO/gpio PORTH8 OUTPUT 0\n\n";
  }
  std::string script() const { return box.read(ORV_fileManip::kUpdateScriptPath); }
  bool scriptExists() const { return box.exists(ORV_fileManip::kUpdateScriptPath); }
  // The board's boot runs the script: it must be executable, parse, and name no host path.
  void expectRunnableDeviceScript() const {
    struct stat st {};
    ASSERT_EQ(::stat(box.path(ORV_fileManip::kUpdateScriptPath).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0774);
    const std::string host = box.path(ORV_fileManip::kUpdateScriptPath);
    EXPECT_EQ(std::system(("bash -n '" + host + "'").c_str()), 0);
    EXPECT_EQ(std::system(("sh -n '" + host + "'").c_str()), 0);
    EXPECT_EQ(script().find(box.root()), std::string::npos);
  }
  void download(const std::string& devicePath) const { box.write(devicePath, "data"); }
  // A boot: the boot script runs the update script with the stubs (`path` first on PATH
  // when given) and removes it; then the program starts. What the start wrote again.
  int boot(const std::string& path = "") {
    orv::runCommand((path.empty() ? "" : "PATH=" + path + ":$PATH\n") + script());
    box.remove(ORV_fileManip::kUpdateScriptPath);
    return files.followUpUpdateScript();
  }
  // The journal's lines without their date and time: "201;what;why;origin;".
  std::vector<std::string> journal() const {
    std::vector<std::string> lines;
    std::istringstream in(box.read(ORV_fileManip::kJournalPath));
    for (std::string line; std::getline(in, line);)
      lines.push_back(line.substr(line.find(';', line.find(';') + 1) + 1));
    return lines;
  }

  TestSandbox box;
  ORV_fileManip files;
};

}  // namespace

// The install is marked done right after the installer's 0, before anything is removed,
// and a boot skips an install marked done: a boot cut between the two installs it once.
TEST_F(UpdateScripts, ProgramScriptForAnArchiveWithItsChecksum) {
  download("/home/ORV/programme/ORV_100500.tar.gz");
  download("/home/ORV/programme/ORV_100500.sha256");
  EXPECT_EQ(files.updateSystemFS("/home/ORV/programme/ORV_100500.tar.gz"), 2);
  EXPECT_EQ(script(), head() +
                          "if ! grep -qxF \"orv_update ORV_100500.tar.gz\" /home/ORV/orvSysUpdate.done 2>/dev/null; then\n"
                          "/usr/bin/orv_update /home/ORV/programme/ORV_100500.tar.gz\n"
                          "status=$?\n"
                          "if [ $status -eq 0 ]; then\n"
                          "  echo \"orv_update ORV_100500.tar.gz\" >> /home/ORV/orvSysUpdate.done\n"
                          "  sync\n"
                          "else\n"
                          "  echo \"orv_update $status ORV_100500.tar.gz\" >> /home/ORV/orvSysUpdate.failed\n"
                          "fi\n"
                          "fi\n"
                          "if grep -qxF \"orv_update ORV_100500.tar.gz\" /home/ORV/orvSysUpdate.done 2>/dev/null; then\n"
                          "  rm /home/ORV/programme/ORV_100500.sha256\n"
                          "  rm /home/ORV/programme/ORV_100500.tar.gz\n"
                          "fi\n"
                          "rm /home/ORV/orvSysUpdate.sh\n"
                          "if [ -f /home/ORV/sysUpdate.sh ]; then\n"
                          "  chmod 777 /home/ORV/sysUpdate.sh\n"
                          "  /home/ORV/./sysUpdate.sh\n"
                          "  rm /home/ORV/sysUpdate.sh\n"
                          "fi\n"
                          "\n");
  expectRunnableDeviceScript();
}

TEST_F(UpdateScripts, NoProgramScriptWithoutBothFiles) {
  struct Case {
    const char* what;
    bool archive, checksum;
  } cases[] = {
      {"no checksum", true, false}, {"no archive", false, true}, {"neither", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.remove("/home/ORV/programme");
    if (c.archive) download("/home/ORV/programme/x.tar.gz");
    if (c.checksum) download("/home/ORV/programme/x.sha256");
    EXPECT_EQ(files.writeUPDSCRIPT_File("/home/ORV/programme/x.tar.gz"), 0);
    EXPECT_EQ(files.updateSystemFS("/home/ORV/programme/x.tar.gz"), 0);
    EXPECT_FALSE(scriptExists());
  }
}

TEST_F(UpdateScripts, ArchiveNamesThatAreNotPlainPathsWriteNothing) {
  // Each archive and its checksum file exist: only the name stands in the way.
  const char* names[] = {
      "/home/ORV/programme/x;reboot;.tar.gz",
      "/home/ORV/programme/$(reboot).tar.gz",
      "/home/ORV/programme/`id`.tar.gz",
      "/home/ORV/programme/x y.tar.gz",
      "/home/ORV/programme/x\n/sbin/reboot.tar.gz",
      "/home/ORV/programme/../../../etc/x.tar.gz",
      "/home/ORV/programme/x.zip",
      "programme/x.tar.gz",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    std::string archive = name;
    std::string checksum = archive.substr(0, archive.rfind(".tar.gz")) + ".sha256";
    if (archive[0] == '/') {
      download(archive);
      download(checksum);
    }
    EXPECT_EQ(files.updateSystemFS(archive), 0);
    EXPECT_FALSE(scriptExists());
  }
  // A sandbox path is not a device path: the board has no such file.
  download("/home/ORV/programme/x.tar.gz");
  download("/home/ORV/programme/x.sha256");
  EXPECT_EQ(files.updateSystemFS(box.path("/home/ORV/programme/x.tar.gz")), 0);
  EXPECT_FALSE(scriptExists());
}

TEST_F(UpdateScripts, FirmwareScriptBlocksInOrderWithTheirAddresses) {
  EXPECT_EQ(files.updateFirmware(3, 10.01f, true, 2.0f, true, 3.5f, true), 1);
  // Each flash is marked done after its 0 and skipped once marked; the file goes once every
  // flash of it is marked done.
  auto flash = [](const char* address, const char* name) {
    const std::string done = std::string("fwloader ") + address + " " + name;
    return "  if ! grep -qxF \"" + done + "\" /home/ORV/orvSysUpdate.done 2>/dev/null; then\n" +
           "  fwloader " + address + " /home/ORV/firmware/" + name + "\n" +
           "  status=$?\n"
           "  if [ $status -eq 0 ]; then\n"
           "    echo \"" + done + "\" >> /home/ORV/orvSysUpdate.done\n"
           "    sync\n"
           "  else\n"
           "    echo \"fwloader $status " + address + " " + name +
           "\" >> /home/ORV/orvSysUpdate.failed\n"
           "  fi\n"
           "  fi\n"
           "  grep -qxF \"" + done + "\" /home/ORV/orvSysUpdate.done 2>/dev/null || kept=1\n";
  };
  auto block = [](const char* name, const std::string& flashes) {
    const std::string file = std::string("/home/ORV/firmware/") + name;
    return "if [ -f " + file + " ]; then\n  kept=0\n" + flashes +
           "  if [ $kept -eq 0 ]; then\n    rm " + file + "\n  fi\nfi\n\n";
  };
  const char energie[] = "module_ENERGIE.v10.01.hex";
  EXPECT_EQ(script(), head() + "killall orv_stater.sh\nkillall orvQT\n\n" +
                          block(energie, flash("6", energie) + flash("7", energie) +
                                             flash("8", energie)) +
                          block("module_MESURE.v3.50.hex", flash("1", "module_MESURE.v3.50.hex")) +
                          block("module_HPF.v2.00.hex", flash("5", "module_HPF.v2.00.hex")) +
                          "rm /home/ORV/orvSysUpdate.sh\n");
  expectRunnableDeviceScript();
}

TEST_F(UpdateScripts, FirmwareScriptFlashesOnlyTheFlaggedModules) {
  struct Case {
    int energyCount;
    bool energy, hpf, mesure;
    const char* flasherLines;  // every flasher call, in order
  } cases[] = {
      {2, true, false, false, "6 ENERGIE.v10.01|7 ENERGIE.v10.01|"},
      {1, true, false, false, "6 ENERGIE.v10.01|7 ENERGIE.v10.01|"},
      {3, true, false, false, "6 ENERGIE.v10.01|7 ENERGIE.v10.01|8 ENERGIE.v10.01|"},
      {3, false, true, false, "5 HPF.v2.00|"},
      {3, false, false, true, "1 MESURE.v3.50|"},
      {0, false, false, false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flasherLines);
    EXPECT_EQ(files.updateFirmware(c.energyCount, 10.01f, c.energy, 2.0f, c.hpf, 3.5f, c.mesure),
              1);
    std::string calls;
    const std::string text = script();
    const std::string prefix = "  fwloader ";
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
      std::string line = text.substr(at + prefix.size(), text.find('\n', at) - at - prefix.size());
      std::string file = line.substr(line.find("module_") + 7);
      calls += line.substr(0, line.find(' ')) + " " + file.substr(0, file.rfind(".hex")) + "|";
    }
    EXPECT_EQ(calls, c.flasherLines);
    const std::string last = "\nrm /home/ORV/orvSysUpdate.sh\n";  // it deletes itself
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
    expectRunnableDeviceScript();
  }
}

TEST_F(UpdateScripts, FirmwareScriptNotWrittenIsReported) {
  box.remove("/home/ORV");
  EXPECT_EQ(files.updateFirmware(3, 10.01f, true, 2.0f, true, 3.5f, true), 0);
}

// An installer or a flasher that fails leaves its file on the device and a journal line with
// its status; the start after the boot writes the script again, and the third failure is
// the last: the file stays for a technician and no script is written.
TEST_F(UpdateScripts, AFailedStepKeepsItsFileAndIsTriedAgainAtTheNextBootsUpToThree) {
  struct Case {
    const char* program;
    const char* step;  // as the journal names it
    std::vector<std::string> kept;
    void (*handOver)(ORV_fileManip&);
  } cases[] = {
      {"orv_update", "orv_update /home/ORV/programme/ORV_100500.tar.gz",
       {"/home/ORV/programme/ORV_100500.tar.gz", "/home/ORV/programme/ORV_100500.sha256"},
       [](ORV_fileManip& f) { EXPECT_EQ(f.updateSystemFS("/home/ORV/programme/ORV_100500.tar.gz"), 2); }},
      {"fwloader", "fwloader 1 /home/ORV/firmware/module_MESURE.v3.50.hex",
       {"/home/ORV/firmware/module_MESURE.v3.50.hex"},
       [](ORV_fileManip& f) { EXPECT_EQ(f.updateFirmware(0, 0, false, 0, false, 3.5f, true), 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    box.remove("/home/ORV");
    for (const std::string& file : c.kept) download(file);
    c.handOver(files);
    box.scriptStub(c.program, 1);
    std::vector<std::string> said;
    for (int run = 1; run <= ORV_fileManip::kUpdateTries; ++run) {
      const bool last = run == ORV_fileManip::kUpdateTries;
      EXPECT_EQ(boot(), last ? 0 : 1) << "run " << run;
      said.push_back("201;" + std::string(c.step) + ";status 1, try " + std::to_string(run) + "/3" +
                     (last ? ", kept for a technician;GIVEN UP;" : ";FAILED;"));
      EXPECT_EQ(journal(), said);
      for (const std::string& file : c.kept) EXPECT_TRUE(box.exists(file)) << file;
      EXPECT_EQ(scriptExists(), !last);
      if (!last) expectRunnableDeviceScript();
    }
    // Given up: a later start has nothing to run again nor to say.
    EXPECT_EQ(files.followUpUpdateScript(), 0);
    EXPECT_EQ(journal(), said);

    // Once the step succeeds, its files go and nothing is left to run.
    box.remove(ORV_fileManip::kJournalPath);
    c.handOver(files);
    EXPECT_EQ(boot(), 1);
    box.scriptStub(c.program, 0);
    EXPECT_EQ(boot(), 0);
    EXPECT_EQ(journal().size(), 1u);
    for (const std::string& file : c.kept) EXPECT_FALSE(box.exists(file)) << file;
    EXPECT_FALSE(scriptExists());
    EXPECT_EQ(files.followUpUpdateScript(), 0);
    EXPECT_EQ(journal().size(), 1u);
  }
}

// A file flashed into several modules stays while one flash of it failed, and only that
// one is run again; a script that a power cut stopped before a step is run again too.
TEST_F(UpdateScripts, OnlyTheStepsThatFailedOrDidNotRunAreRunAgain) {
  const std::string hex = "/home/ORV/firmware/module_ENERGIE.v10.01.hex";
  download(hex);
  EXPECT_EQ(files.updateFirmware(3, 10.01f, true, 0, false, 0, false), 1);
  // A flasher that fails for the module at address 7 only.
  box.write("/fakebin/fwloader", "#!/bin/sh\necho \"fwloader $*\" >> \"$ORV_ROOT/flashed\"\n"
                                 "[ \"$1\" != 7 ] || exit 4\n");
  ::chmod(box.path("/fakebin/fwloader").c_str(), 0755);
  EXPECT_EQ(boot("/fakebin"), 1);
  EXPECT_EQ(journal(), std::vector<std::string>{"201;fwloader 7 " + hex + ";status 4, try 1/3;FAILED;"});
  EXPECT_TRUE(box.exists(hex));
  EXPECT_EQ(script().find("fwloader 6"), std::string::npos);
  EXPECT_EQ(script().find("fwloader 8"), std::string::npos);
  EXPECT_NE(script().find("  fwloader 7 " + hex + "\n"), std::string::npos);

  // Cut in the script before its step ran (its first line took off the mark that no boot
  // ran it, the boot removed it, the file is there, nothing recorded).
  box.remove("/home/ORV/orvSysUpdate.notrun");
  box.remove(ORV_fileManip::kUpdateScriptPath);
  EXPECT_EQ(files.followUpUpdateScript(), 1);
  EXPECT_EQ(journal().back(), "201;fwloader 7 " + hex + ";not run to its end, try 2/3;FAILED;");

  box.write("/fakebin/fwloader", "#!/bin/sh\necho \"fwloader $*\" >> \"$ORV_ROOT/flashed\"\n");
  box.write("/flashed", "");
  EXPECT_EQ(boot("/fakebin"), 0);
  EXPECT_EQ(box.read("/flashed"), "fwloader 7 " + box.path(hex) + "\n");
  EXPECT_FALSE(box.exists(hex));
  EXPECT_EQ(journal().size(), 2u);
}

// A script that the flash cannot take again runs nothing at the next boot: the boot's
// failure is said, the script not written once, and the archive keeps its file, its tries
// and its step, whatever the boots and starts that ran nothing; once the flash has room the
// script is written again, none of those boots counted, and the next boot installs.
TEST_F(UpdateScripts, AStepWhoseScriptCannotBeWrittenAgainIsKeptAndSaidOnce) {
  const std::string archive = "/home/ORV/programme/ORV_100500.tar.gz";
  download(archive);
  download("/home/ORV/programme/ORV_100500.sha256");
  EXPECT_EQ(files.updateSystemFS(archive), 2);
  box.scriptStub("orv_update", 1);
  orv::runCommand(script());
  box.remove(ORV_fileManip::kUpdateScriptPath);
  // Room for a journal line and the small marks, not for the script.
  box.write("/platform_stub/diskspace", "200 104857600\n");
  const std::vector<std::string> said{
      "201;orv_update " + archive + ";status 1, try 1/3;FAILED;",
      "201;/home/ORV/orvSysUpdate.sh;not written, tried again at the next pass;FAILED;"};
  EXPECT_EQ(files.followUpUpdateScript(), 0);
  EXPECT_EQ(journal(), said);
  EXPECT_FALSE(scriptExists());
  EXPECT_TRUE(box.exists(archive));
  const std::string tried = "ORV_100500.tar.gz boot-tried 1 0 removes\n";
  EXPECT_EQ(box.read(ProgramUpdateRecord::kPath), tried);
  for (int run = 0; run < 2; ++run) EXPECT_EQ(boot(), 0) << "a boot with nothing to run";
  EXPECT_EQ(journal(), said);
  EXPECT_EQ(box.read(ProgramUpdateRecord::kPath), tried);

  box.remove("/platform_stub/diskspace");
  EXPECT_EQ(files.followUpUpdateScript(), 1);
  EXPECT_EQ(box.read(ProgramUpdateRecord::kPath), tried);
  box.scriptStub("orv_update", 0);
  EXPECT_EQ(boot(), 0);
  EXPECT_FALSE(box.exists(archive));
  EXPECT_FALSE(box.exists(ProgramUpdateRecord::kPath)) << "installed, nothing left to remove";
  EXPECT_EQ(journal(), said);
}

// A folder, a FIFO or a link in the place of the script or of one of its marks is none of
// ours: removed, and the script written, where it refused every script for good or had the
// boot write through the link. One that cannot be removed keeps the script from being
// written and is named as what was not written.
TEST_F(UpdateScripts, WhatStandsInThePlaceOfTheScriptOrAMarkIsRemoved) {
  const char* const places[] = {ORV_fileManip::kUpdateScriptPath, "/home/ORV/orvSysUpdate.notrun",
                                "/home/ORV/orvSysUpdate.pending", "/home/ORV/orvSysUpdate.done",
                                "/home/ORV/orvSysUpdate.failed"};
  for (const std::string place : places) {
    for (const char* kind : {"a folder", "a FIFO", "a link"}) {
      SCOPED_TRACE(std::string(kind) + " in the place of " + place);
      box.remove("/home/ORV");
      box.write("/home/ORV/config.conf", "[General]\n");
      const std::string host = box.path(place);
      if (kind[2] == 'F') ASSERT_EQ(::mkfifo(host.c_str(), 0644), 0);
      else if (kind[2] == 'l') ASSERT_EQ(::symlink(box.path("/home/ORV/config.conf").c_str(), host.c_str()), 0);
      else box.write(place + "/inside", "x");
      EXPECT_EQ(ORV_fileManip::scriptNotWrittenPlace(), place);
      EXPECT_EQ(files.updateFirmware(0, 0, false, 0, false, 3.5f, true), 1);
      EXPECT_TRUE(scriptExists());
      EXPECT_EQ(box.read("/home/ORV/orvSysUpdate.pending"), "1 1 /home/ORV/firmware/module_MESURE.v3.50.hex\n");
      struct stat st {};
      EXPECT_TRUE(::lstat(host.c_str(), &st) != 0 || S_ISREG(st.st_mode));
      EXPECT_EQ(box.read("/home/ORV/config.conf"), "[General]\n");
      EXPECT_EQ(ORV_fileManip::scriptNotWrittenPlace(), ORV_fileManip::kUpdateScriptPath);
    }
  }
  // A folder that stays (a read-only mount) is what the flash did not take.
  box.remove("/home/ORV");
  box.write("/home/ORV/orvSysUpdate.done/inside", "x");
  ReadOnlyBind mount(box.path("/home/ORV/orvSysUpdate.done"));
  ASSERT_TRUE(mount.applies());
  EXPECT_EQ(files.updateFirmware(0, 0, false, 0, false, 3.5f, true), -1);
  EXPECT_FALSE(scriptExists());
  EXPECT_EQ(ORV_fileManip::scriptNotWrittenPlace(), "/home/ORV/orvSysUpdate.done");
}

// The record is read whole up to its bound; one that the older program's mark makes longer
// than the bound is not written, since the next read would refuse it whole: the record and
// the mark stay, and read the same again.
TEST(ProgramRecord, ARecordPastItsReadingBoundIsNotWritten) {
  TestSandbox box;
  const std::string head = "ORV_7.tar.gz installed 0 0 removes ~/ORV/";
  const std::string tail = "/ORV_7.tar.gz\n";
  const std::string atBound =
      head + std::string(ProgramUpdateRecord::kMaxBytes - head.size() - tail.size(), 'x') + tail;
  box.write(ProgramUpdateRecord::kPath, atBound);
  ProgramUpdateRecord record;
  ASSERT_TRUE(record.read()) << "a record at the bound is read";
  box.write(ProgramUpdateRecord::kOldTakenMarkPath, "~/ORV/12/programme/ORV_7.sha256\n");
  ASSERT_TRUE(record.read());
  EXPECT_FALSE(record.write()) << "one byte of the mark's file past the bound";
  EXPECT_TRUE(box.read(ProgramUpdateRecord::kPath) == atBound) << "the record before stays";
  EXPECT_TRUE(box.exists(ProgramUpdateRecord::kOldTakenMarkPath));
  ProgramUpdateRecord again;
  ASSERT_TRUE(again.read());
  EXPECT_EQ(again.archives, record.archives);

  box.write(ProgramUpdateRecord::kPath, head + "x" + atBound.substr(head.size()));
  EXPECT_FALSE(again.read()) << "a record one byte past the bound is refused";
}
