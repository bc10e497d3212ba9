// The receive pass against a real OpenSSH server on 127.0.0.1:22 of the test's private
// network namespace: the remote actions file, program archives, module firmware, hostile
// names, the server ID file and the configuration backup.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ORV_fileManip.h"
#include "ORV_programRecord.h"
#include "firmwareLauncher.h"
#include "core_device.h"
#include "fsync_hook.h"
#include "hold_gate.h"
#include "joined_thread.h"
#include "orvPlatform.h"
#include "read_only_bind.h"
#include "support/sftp_test_server.h"
#include "time_bounds.h"

namespace {

// Module types 0 V2 card, 1 HPF, 2..4 ENERGIE 1..3: connect state and firmware version.
class FakeModules : public FirmwareModules {
public:
  struct Module {
    unsigned char state;
    float version;
  };
  FakeModules() : modules{} {}
  FakeModules& set(int type, unsigned char state, float version) {
    modules[type] = {state, version};
    return *this;
  }
  unsigned char isModul_connected(int type) override { return type >= 0 && type < 6 ? modules[type].state : 0; }
  float Modul_firmVersion(int type) override { return type >= 0 && type < 5 ? modules[type].version : 0.0f; }
  int getModul_rs485_id(int type) override { return 0; }
  Module modules[6];
};

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// Device 12 checking every 300 s, no alarm, its cable plugged, the given modules, its
// download folders.
class ReceiveDevice : public CoreDevice {
public:
  explicit ReceiveDevice(bool serverReachable = true)
      : CoreDevice("CONFIG_SRV_ID=12\nCONFIG_TIMER_PERIOD=300\nFLAG_ALARM=0\n", serverReachable) {
    for (const char* dir : {"/home/ORV/programme", "/home/ORV/firmware", "/usr/share"}) box.mkdirs(dir);
    box.write("/sys/class/net/eth0/carrier", "1\n");
    exchangeSettings();
  }
  void restartProgram(bool serverReachable = true) override {
    CoreDevice::restartProgram(serverReachable);
    exchangeSettings();
  }
  // The board reboots: its boot runs the update script as it is (the installer's status
  // from its stub), then (after `beforeStart`, what the flash then holds) the program
  // starts again.
  void reboot(const std::function<void()>& beforeStart = nullptr) {
    const std::string text = script();
    if (!text.empty()) orv::runCommand(text);
    if (beforeStart) beforeStart();
    restartProgram();
    start();
  }
  // The update's part of the program's start: the script followed up, then the exchange
  // thread's first turn (the thread told to stop before it starts, so that it ends there).
  void start() {
    core->ORV_fileManip_Ptr()->followUpUpdateScript();
    upd->stop();
    upd->start();
    upd->join();
  }
  // How often the boots ran the installer on the archive, or the flasher at `address`.
  size_t installs(const std::string& name) {
    return occurrences(box.platformCalls(), "orv_update " + box.path("/home/ORV/programme/" + name) + "\n");
  }
  size_t flashes(int address, const std::string& hex) {
    return occurrences(box.platformCalls(), "fwloader " + std::to_string(address) + " " +
                                                box.path("/home/ORV/firmware/" + hex) + "\n");
  }
  std::string record() { return box.read("/home/ORV/programme_update.txt"); }

  std::string script() { return box.read("/home/ORV/orvSysUpdate.sh"); }
  static bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  }
  // Files below the sandbox named `name`.
  std::string find(const std::string& name) {
    return box.run("find '" + box.root() + "' -name '" + name + "'").out;
  }
  std::vector<std::string> localFiles(const std::string& dir) {
    std::istringstream in(box.run("ls -1 '" + box.path(dir) + "'").out);
    std::vector<std::string> names;
    for (std::string name; std::getline(in, name);) names.push_back(name);
    return names;
  }
  // A gzip tar holding one file of this name and content, as bytes.
  std::string archiveOf(const std::string& name, const std::string& content) {
    box.write("/tmp/pack/" + name, content);
    box.run("tar czf '" + box.path("/tmp/pack.tar.gz") + "' -C '" + box.path("/tmp/pack") + "' '" +
            name + "'; rm -r '" + box.path("/tmp/pack") + "'");
    std::string bytes = box.read("/tmp/pack.tar.gz");
    box.run("rm '" + box.path("/tmp/pack.tar.gz") + "'");
    return bytes;
  }

  FakeModules modules;

private:
  void exchangeSettings() {
    upd->setFirmwareModules(&modules);
    upd->sftpClient().setTransferLimits(5, 5);
  }
};

bool waitUntil(const std::function<bool()>& done, int seconds = 30) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(timeBound(seconds));
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return true;
}

// A program archive and its checksum laid in the device's program folder ("ORV_100500").
void layProgramOn(const SftpTestServer& server, const std::string& stem) {
  for (const char* suffix : {".tar.gz", ".sha256"})
    server.write("ORV/12/programme/" + stem + suffix, stem + suffix);
}

// The HPF module's firmware 10.5 (its file module_HPF.v10.50.hex) laid in a server folder.
void layHpfFirmware(const SftpTestServer& server, ReceiveDevice& device,
                    const std::string& folder = "ORV/12/firmware") {
  server.write(folder + "/module_HPF.v10.5.tar.gz",
               device.archiveOf("module_HPF.v10.50.hex", ":00000001FF\n"));
}

class ReceivePass : public SftpServerTest {
protected:
  void layProgram(const std::string& stem) { layProgramOn(server_, stem); }
};

// Runs one receive pass with the platform layer's `n`-th call (of `call` alone, when named)
// throwing: true when the pass threw.
bool passThrows(ReceiveDevice& device, long n, const std::string& call = "") {
  orv::throwAtCall(n, call);
  bool threw = false;
  try {
    device.upd->receive_SFTP_files();
  } catch (const std::runtime_error&) {
    threw = true;
  }
  orv::throwAtCall(0);
  return threw;
}

// Runs `job` in a child process that `armed` sets up and SIGKILL stops: true when it was.
bool killedIn(const std::function<void()>& armed, const std::function<void()>& job) {
  const pid_t child = fork();
  if (child == 0) {
    armed();
    job();
    ::_exit(3);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return false;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Runs `job` in a child process that SIGKILL stops at the `n`-th write of any of the device
// files `paths` (the sync of its replacement, before the rename): true when it was stopped there.
bool killedAtWriteOf(ReceiveDevice& device, const std::vector<std::string>& paths, int n,
                     const std::function<void()>& job) {
  int writes = 0;
  return killedIn(
      [&] {
        fsyncHook = [&](int fd) {
          const std::string synced = fsyncPath(fd);
          for (const std::string& path : paths)
            if (synced.rfind(device.box.path(path) + ".", 0) == 0 && ++writes == n) ::raise(SIGKILL);
          return 0;
        };
      },
      job);
}

bool killedAtWriteOf(ReceiveDevice& device, const std::string& path, int n,
                     const std::function<void()>& job) {
  return killedAtWriteOf(device, std::vector<std::string>{path}, n, job);
}

// The files of the update script's steps, and with them the program record.
const std::vector<std::string> kStepFiles = {"/home/ORV/orvSysUpdate.notrun",
                                             "/home/ORV/orvSysUpdate.pending",
                                             "/home/ORV/orvSysUpdate.sh"};
const std::vector<std::string> kUpdateFiles = {"/home/ORV/programme_update.txt",
                                               "/home/ORV/orvSysUpdate.notrun",
                                               "/home/ORV/orvSysUpdate.pending",
                                               "/home/ORV/orvSysUpdate.sh"};

// Runs `job` in a child process stopped (SIGKILL) at the platform layer's `n`-th `call`, as
// a program killed at that moment: true when it was stopped there.
bool killedAtCall(long n, const std::string& call, const std::function<void()>& job) {
  return killedIn([&] { orv::throwAtCall(n, call); },
                  [&] {
                    try {
                      job();
                    } catch (const std::runtime_error&) {
                      ::raise(SIGKILL);
                    }
                  });
}

// `job` run by another program (a child process) that stops at the `n`-th write of any of the
// device files `paths` (the sync of its replacement) until the object lets it go on (at the
// latest when it goes) or kills it there.
class HeldAtWrite {
public:
  HeldAtWrite(ReceiveDevice& device, const std::vector<std::string>& paths, int n,
              const std::function<void()>& job) {
    int held[2], go[2];
    if (::pipe(held) != 0 || ::pipe(go) != 0) return;
    other_ = fork();
    if (other_ == 0) {
      ::close(held[0]);
      ::close(go[1]);
      int writes = 0;
      fsyncHook = [&](int fd) {
        const std::string synced = fsyncPath(fd);
        for (const std::string& path : paths)
          if (synced.rfind(device.box.path(path) + ".", 0) == 0 && ++writes == n) {
            char c = 'h';
            if (::write(held[1], &c, 1) != 1 || ::read(go[0], &c, 1) < 0) ::_exit(1);
          }
        return 0;
      };
      job();
      ::_exit(0);
    }
    ::close(held[1]);
    ::close(go[0]);
    go_ = go[1];
    char c = 0;
    held_ = ::read(held[0], &c, 1) == 1;
    ::close(held[0]);
  }
  ~HeldAtWrite() {
    if (other_ <= 0) return;
    ::close(go_);
    int status = 0;
    ::waitpid(other_, &status, 0);
  }
  HeldAtWrite(const HeldAtWrite&) = delete;
  HeldAtWrite& operator=(const HeldAtWrite&) = delete;
  bool held() const { return held_; }
  void kill() {
    if (other_ > 0) ::kill(other_, SIGKILL);
  }

private:
  pid_t other_ = -1;
  int go_ = -1;
  bool held_ = false;
};

// The program update held by another program (orvcore-cli beside orvQT) for the object's
// life.
class UpdateHeldElsewhere {
public:
  UpdateHeldElsewhere() {
    int held[2], release[2];
    if (::pipe(held) != 0 || ::pipe(release) != 0) return;
    other_ = fork();
    if (other_ == 0) {
      ::close(release[1]);
      {
        const ProgramRecordLock lock;
        char c = lock.held() ? 'y' : 'n';
        if (::write(held[1], &c, 1) != 1) ::_exit(1);
        (void)::read(release[0], &c, 1);  // until the object goes
      }
      ::_exit(0);
    }
    ::close(held[1]);
    ::close(release[0]);
    release_ = release[1];
    char c = 0;
    held_ = ::read(held[0], &c, 1) == 1 && c == 'y';
    ::close(held[0]);
  }
  ~UpdateHeldElsewhere() { giveBack(); }
  UpdateHeldElsewhere(const UpdateHeldElsewhere&) = delete;
  UpdateHeldElsewhere& operator=(const UpdateHeldElsewhere&) = delete;
  bool held() const { return held_; }
  // The other program ends.
  void giveBack() {
    if (other_ <= 0) return;
    ::close(release_);
    int status = 0;
    ::waitpid(other_, &status, 0);
    other_ = -1;
  }

private:
  pid_t other_ = -1;
  int release_ = -1;
  bool held_ = false;
};

// The same at the `n`-th write of the program record.
bool killedAtRecordWrite(ReceiveDevice& device, int n, const std::function<void()>& job) {
  return killedAtWriteOf(device, "/home/ORV/programme_update.txt", n, job);
}

// A server folder in which the account can neither add nor remove a file, for the life of
// the object.
class ReadOnlyServerFolder {
public:
  explicit ReadOnlyServerFolder(std::string path) : path_(std::move(path)) {
    struct stat st {};
    if (::stat(path_.c_str(), &st) == 0) mode_ = st.st_mode & 07777;
    ::chmod(path_.c_str(), 0555);
  }
  ~ReadOnlyServerFolder() { ::chmod(path_.c_str(), mode_); }
  ReadOnlyServerFolder(const ReadOnlyServerFolder&) = delete;
  ReadOnlyServerFolder& operator=(const ReadOnlyServerFolder&) = delete;

private:
  std::string path_;
  mode_t mode_ = 0755;
};

// A server file the account may not remove while the files beside it go, for the life of
// the object: the folder the server's own (sticky, open to all), the file the server's.
class KeptServerFile {
public:
  KeptServerFile(std::string folder, std::string file) : folder_(std::move(folder)), file_(std::move(file)) {
    struct stat st {};
    if (::stat(folder_.c_str(), &st) != 0) return;
    st_ = st;
    kept_ = ::chown(folder_.c_str(), 0, 0) == 0 && ::chmod(folder_.c_str(), 01777) == 0 &&
            ::chown(file_.c_str(), 0, 0) == 0;
  }
  ~KeptServerFile() {
    ::chmod(folder_.c_str(), st_.st_mode & 07777);
    if (::chown(folder_.c_str(), st_.st_uid, st_.st_gid) != 0 ||
        (::access(file_.c_str(), F_OK) == 0 && ::chown(file_.c_str(), st_.st_uid, st_.st_gid) != 0))
      std::perror(folder_.c_str());
  }
  KeptServerFile(const KeptServerFile&) = delete;
  KeptServerFile& operator=(const KeptServerFile&) = delete;
  bool kept() const { return kept_; }

private:
  std::string folder_, file_;
  struct stat st_ {};
  bool kept_ = false;
};

// The loop's check every 300 s comes once in this test: everything happens within it.
TEST_F(ReceivePass, ActionsFileCarriedOutWithinOneCheckOfTheLoop) {
  ReceiveDevice device;
  const std::string marker = "/tmp/orv-receive-command-ran";
  server_.write("ORV/12/SversD/actions.xml",
                "<actions>\n"
                "  <action type=\"1\" key=\"ALARME_TEMPORISATION\" value=\"120\" journal=\"1\"/>\n"
                "  <action type=\"14\" cmd=\"touch " + marker + "\"/>\n"
                "  <action type=\"2\" journal=\"1\"/>\n"
                "  <action type=\"4\" journal=\"1\"/>\n"
                "</actions>\n");
  device.upd->setNextCheckTime(orv::wallClockNow());
  device.upd->start();

  ASSERT_TRUE(waitUntil([&] {
    return server_.exists("ORV/Frequence/zORV-12") && device.journalHas("5003;;;NET;") &&
           device.has(server_.read("ORV/12/config.conf"), "\nALARME_TEMPORISATION=90\n");
  })) << server_.files().size() << " files on the server\n" << device.box.read("/home/ORV/journal.log");
  EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
  EXPECT_FALSE(device.box.exists("/tmp/actions.xml"));
  EXPECT_TRUE(device.configHas("ALARME_TEMPORISATION=90"));
  EXPECT_TRUE(device.journalHas("5000;ALARME_TEMPORISATION;90;NET;"));
  EXPECT_TRUE(device.journalHas("5001;;;NET;"));
  EXPECT_TRUE(device.has(device.box.platformCalls(), "server-command touch " + marker + "\n"));
  EXPECT_FALSE(device.box.exists(marker));
  EXPECT_NE(0, access(marker.c_str(), F_OK));
  EXPECT_TRUE(device.has(device.box.commands(), "cp /home/ORV/config.conf /usr/share/\n"));
  EXPECT_EQ(device.config(), device.box.read("/usr/share/config.conf"));
  EXPECT_TRUE(server_.exists("ORV/Alarmes/yORV.12"));
}

TEST_F(ReceivePass, TwoLineActionsFileIsDeletedAndChangesNothing) {
  ReceiveDevice device;
  const std::string config = device.config();
  server_.write("ORV/12/SversD/actions.xml",
                "<actions>\n  <action type=\"1\" key=\"CONFIG_DIAM_TUBE\" value=\"42\" journal=\"1\"/>\n");

  EXPECT_EQ(0, device.upd->CheckActions());

  EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
  EXPECT_FALSE(device.box.exists("/tmp/actions.xml"));
  EXPECT_EQ(config, device.config());
  // The journal holds only the server's key, pinned at this first contact.
  const std::vector<std::string> journal = device.journal();
  ASSERT_EQ(1u, journal.size());
  EXPECT_EQ(0u, journal[0].rfind("200;HOSTKEY 127.0.0.1;", 0)) << journal[0];
  EXPECT_FALSE(device.box.exists("/usr/share/config.conf"));
  EXPECT_TRUE(server_.exists("ORV/Frequence/zORV-12")) << "the download marker goes all the same";
}

TEST_F(ReceivePass, NewerProgramHandedToTheUpdateScriptThenTheBoardRestarts) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");  // the restart's output cycle and delay
  for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256", "ORV_100405.tar.gz", "ORV_100405.sha256"})
    server_.write(std::string("ORV/12/programme/") + name, name);
  server_.write("ORV/Programme/v10/ORV_100600.tar.gz", "common");  // the device's folder wins

  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  EXPECT_EQ(1u, server_.logins()) << "the pass's listings, downloads and removals: one login";

  EXPECT_EQ((std::vector<std::string>{"ORV_100500.sha256", "ORV_100500.tar.gz"}),
            device.localFiles("/home/ORV/programme"));
  EXPECT_EQ((std::vector<std::string>{"ORV_100405.sha256", "ORV_100405.tar.gz"}),
            server_.list("ORV/12/programme")) << "the running version stays on the server";
  EXPECT_TRUE(server_.exists("ORV/Programme/v10/ORV_100600.tar.gz"));
  EXPECT_TRUE(device.has(device.script(), "\n/usr/bin/orv_update /home/ORV/programme/ORV_100500.tar.gz\n"))
      << device.script();
  EXPECT_TRUE(device.has(device.script(), "  rm /home/ORV/programme/ORV_100500.sha256\n"
                                          "  rm /home/ORV/programme/ORV_100500.tar.gz\n"))
      << device.script();
  const std::string calls = device.box.platformCalls();
  EXPECT_TRUE(device.has(calls, "gpio PORTE7 OUTPUT 0\n"));
  EXPECT_EQ("reboot", calls.substr(calls.rfind('\n', calls.size() - 2) + 1, 6)) << calls;
}

// The program killed between the removals of an archive it handed over and of its
// checksum (at the write of the record between them, its third after taken and handed
// over): the next pass removes the checksum, or, when the server does not let it go,
// journals it once over two passes.
TEST_F(ReceivePass, ChecksumOfAnArchiveTakenBeforeACutLeavesTheServer) {
  const std::string folder = "ORV/12/programme";
  const std::string kept = "201;SERVEUR ~/ORV/12/programme/ORV_100500.sha256;not removed;KEPT;";
  for (const bool removable : {true, false}) {
    SCOPED_TRACE(removable ? "the server lets it go" : "the server keeps it");
    server_.clearFiles();
    ReceiveDevice device;
    for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
      server_.write(folder + "/" + name, name);
    ASSERT_TRUE(killedAtRecordWrite(device, 3, [&] { device.upd->CheckProgramNetUpgrade(); }));
    ASSERT_EQ(std::vector<std::string>{"ORV_100500.sha256"}, server_.list(folder));

    {
      std::unique_ptr<ReadOnlyServerFolder> readOnly(
          removable ? nullptr : new ReadOnlyServerFolder(server_.path(folder)));
      for (int pass = 0; pass < 2; ++pass) device.upd->CheckProgramNetUpgrade();
    }
    const std::string journal = device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(removable ? 0u : 1u, occurrences(journal, kept)) << journal;
    EXPECT_EQ(removable, server_.list(folder).empty());
    device.upd->CheckProgramNetUpgrade();
    EXPECT_TRUE(server_.list(folder).empty()) << "removed once the server lets it go";
    EXPECT_FALSE(device.has(device.box.read("/home/ORV/programme_update.txt"), "~/ORV/"));
  }
}

// A file an earlier pass could not remove stays marked when the same pass hands over a newer
// archive: the mark adds the new files to it, and every one leaves once the server lets go.
TEST_F(ReceivePass, ALeftoverTheServerKeepsStaysMarkedBesideANewHandOver) {
  const std::string folder = "ORV/12/programme";
  server_.clearFiles();
  ReceiveDevice device;
  server_.write(folder + "/ORV_100400.sha256", "old");
  device.box.write("/home/ORV/programme_taken.txt", "~/ORV/12/programme/ORV_100400.sha256\n");
  for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
    server_.write(folder + "/" + name, name);
  {
    ReadOnlyServerFolder readOnly(server_.path(folder));
    EXPECT_LE(1, device.upd->CheckProgramNetUpgrade());
  }
  const std::string mark = device.box.read("/home/ORV/programme_update.txt");
  for (const char* name : {"ORV_100400.sha256", "ORV_100500.tar.gz", "ORV_100500.sha256"})
    EXPECT_NE(std::string::npos, mark.find(name)) << name << " in\n" << mark;
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_taken.txt")) << "its files in the record";
  device.upd->CheckProgramNetUpgrade();
  EXPECT_TRUE(server_.list(folder).empty());
  EXPECT_FALSE(device.has(device.box.read("/home/ORV/programme_update.txt"), "~/ORV/"));
}

// A newer archive that the update script does not take (its checksum missing, or a script
// that cannot be written) stays on the server, journalled, and the board does not restart.
TEST_F(ReceivePass, ProgramNotHandedOverStaysOnTheServer) {
  struct Case {
    const char* what;
    std::vector<const char*> onServer;
    std::function<void(ReceiveDevice&)> setUp;
    const char* journalled;
  } cases[] = {
      {"no checksum", {"ORV_100500.tar.gz"}, [](ReceiveDevice&) {},
       "201;SERVEUR ~/ORV/12/programme/ORV_100500.tar.gz;update not handed over;REFUSED;"},
      // Room for the record and the small marks, not for the script: no refusal, the next
      // pass hands it over once there is room.
      {"script not written",
       {"ORV_100500.tar.gz", "ORV_100500.sha256"},
       [](ReceiveDevice& device) { device.box.write("/platform_stub/diskspace", "200 104857600\n"); },
       "201;/home/ORV/orvSysUpdate.sh;not written, tried again at the next pass;FAILED;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    c.setUp(device);
    for (const char* name : c.onServer) server_.write(std::string("ORV/12/programme/") + name, name);

    EXPECT_EQ(0, device.upd->CheckProgramNetUpgrade());

    std::vector<std::string> kept(c.onServer.begin(), c.onServer.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, server_.list("ORV/12/programme"));
    const std::string journal = device.box.read("/home/ORV/journal.log");
    EXPECT_TRUE(device.journalHas(c.journalled)) << journal;
    EXPECT_EQ(1u, occurrences(journal, ";REFUSED;") + occurrences(journal, ";FAILED;")) << journal;
    EXPECT_FALSE(device.has(device.box.platformCalls(), "reboot"));
  }
}

// Two newer archives: the one update script names the newer alone; the older, superseded,
// leaves the device and the server with it.
TEST_F(ReceivePass, OnlyTheProgramTheUpdateScriptNamesIsKeptOnTheDevice) {
  ReceiveDevice device;
  for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256", "ORV_100600.tar.gz", "ORV_100600.sha256"})
    server_.write(std::string("ORV/12/programme/") + name, name);

  EXPECT_EQ(2, device.upd->CheckProgramNetUpgrade());

  EXPECT_TRUE(device.has(device.script(), "\n/usr/bin/orv_update /home/ORV/programme/ORV_100600.tar.gz\n"))
      << device.script();
  EXPECT_EQ((std::vector<std::string>{"ORV_100600.sha256", "ORV_100600.tar.gz"}),
            device.localFiles("/home/ORV/programme"));
  EXPECT_TRUE(server_.list("ORV/12/programme").empty());
}

// The program killed once the steps of an update script are on the flash but not the script
// (at the hand-over, or at the start that writes it again after a failed boot): the boot
// that follows ran no script, so the start journals no try and writes the script again;
// the boot after it is the try the steps count.
TEST_F(ReceivePass, StepsWrittenWithoutTheirScriptAreNoTryOfABoot) {
  const std::string folder = "ORV/12/programme";
  const std::string failed = "201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, try ";
  struct Case {
    const char* what;
    int boots;  // before the one the cut stops
    const char* pendingAfterTheCut;
    const char* countedTry;
  } cases[] = {
      {"cut at the hand-over", 0, "1 0 /home/ORV/programme/ORV_100500.tar.gz\n", "1/3;FAILED;"},
      {"cut at the start after a failed boot", 1, "2 0 /home/ORV/programme/ORV_100500.tar.gz\n",
       "2/3;FAILED;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    device.box.scriptStub("orv_update", 1);
    layProgram("ORV_100500");
    const std::function<void()> pass = [&] { device.upd->receive_SFTP_files(); };
    const std::function<void()> boot = [&] { device.reboot(); };
    if (c.boots == 1) pass();
    ASSERT_TRUE(killedAtWriteOf(device, "/home/ORV/orvSysUpdate.sh", 1, c.boots == 0 ? pass : boot));
    ASSERT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.sh"));
    ASSERT_EQ(c.pendingAfterTheCut, device.box.read("/home/ORV/orvSysUpdate.pending"));

    device.reboot();  // no script to run
    EXPECT_FALSE(device.has(device.box.read("/home/ORV/journal.log"), "not run to its end"))
        << device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(c.pendingAfterTheCut, device.box.read("/home/ORV/orvSysUpdate.pending"));
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    EXPECT_TRUE(device.has(device.script(), "\n/usr/bin/orv_update /home/ORV/programme/ORV_100500.tar.gz\n"))
        << device.script();
    device.reboot();
    const std::string journal = device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(1u, occurrences(journal, failed + c.countedTry)) << journal;
    EXPECT_EQ(0u, occurrences(journal, "not run to its end")) << journal;
  }
}

// A record that does not read, or an archive whose checksum the server does not give: said
// once over passes and restarts, again only after the episode ended (the record read, the
// archive off the server) and a new one began.
TEST_F(ReceivePass, AProgramUpdateRefusedIsJournalledOncePerEpisodeWhateverTheRestarts) {
  const std::string folder = "ORV/12/programme";
  struct Case {
    const char* what;
    std::string line;
    std::function<void(ReceiveDevice&)> begin, end;
  } cases[] = {
      {"record unreadable", "201;/home/ORV/programme_update.txt;unreadable;REFUSED;",
       [](ReceiveDevice& device) { device.box.write("/home/ORV/programme_update.txt", "damaged\n"); },
       [](ReceiveDevice& device) { device.box.remove("/home/ORV/programme_update.txt"); }},
      // The device never writes an empty record: emptied, it no longer says what was held.
      {"record emptied", "201;/home/ORV/programme_update.txt;unreadable;REFUSED;",
       [](ReceiveDevice& device) { device.box.write("/home/ORV/programme_update.txt", ""); },
       [](ReceiveDevice& device) { device.box.remove("/home/ORV/programme_update.txt"); }},
      // What says it once across the restarts taken over by a folder: replaced by the mark.
      {"record unreadable, a folder in the said mark's place",
       "201;/home/ORV/programme_update.txt;unreadable;REFUSED;",
       [](ReceiveDevice& device) {
         device.box.write("/home/ORV/programme_update.txt", "damaged\n");
         device.box.mkdirs("/home/ORV/programme_said.txt/x");
       },
       [](ReceiveDevice& device) { device.box.remove("/home/ORV/programme_update.txt"); }},
      // A folder or a FIFO in the record's place no longer says what the device held either:
      // left for a technician, its path said.
      {"a folder in the record's place", "201;/home/ORV/programme_update.txt;unreadable;REFUSED;",
       [](ReceiveDevice& device) { device.box.write("/home/ORV/programme_update.txt/x", "x"); },
       [](ReceiveDevice& device) { device.box.remove("/home/ORV/programme_update.txt"); }},
      {"a FIFO in the record's place", "201;/home/ORV/programme_update.txt;unreadable;REFUSED;",
       [](ReceiveDevice& device) {
         ASSERT_EQ(0, ::mkfifo(device.box.path("/home/ORV/programme_update.txt").c_str(), 0644));
       },
       [](ReceiveDevice& device) { device.box.remove("/home/ORV/programme_update.txt"); }},
      {"not handed over",
       "201;SERVEUR ~/ORV/12/programme/ORV_100500.tar.gz;update not handed over;REFUSED;",
       [this, folder](ReceiveDevice&) { server_.write(folder + "/ORV_100500.tar.gz", "archive"); },
       [this, folder](ReceiveDevice&) { ::unlink(server_.path(folder + "/ORV_100500.tar.gz").c_str()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    for (int episode = 1; episode <= 2; ++episode) {
      c.begin(device);
      for (int boot = 0; boot < 3; ++boot) {
        device.upd->CheckProgramNetUpgrade();
        device.reboot();
      }
      const std::string journal = device.box.read("/home/ORV/journal.log");
      EXPECT_EQ(static_cast<size_t>(episode), occurrences(journal, c.line)) << journal;
      c.end(device);
      device.upd->CheckProgramNetUpgrade();
    }
  }
}

// Two programs on the device's flash (orvcore-cli beside orvQT): while the other holds the
// program update, a pass takes nothing and changes nothing; once it is given back, the next
// pass hands the archive over and the boot's start follows it up.
TEST_F(ReceivePass, AProgramUpdateHeldByAnotherProcessIsLeftAsItIs) {
  const std::string folder = "ORV/12/programme";
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  device.box.scriptStub("orv_update", 1);
  layProgram("ORV_100500");
  UpdateHeldElsewhere other;
  ASSERT_TRUE(other.held());

  EXPECT_EQ(0, device.upd->CheckProgramNetUpgrade());
  EXPECT_TRUE(device.localFiles("/home/ORV/programme").empty());
  EXPECT_EQ(2u, server_.list(folder).size());
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt"));

  other.giveBack();  // the other program ends
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  EXPECT_EQ("ORV_100500.tar.gz restart-asked 0 0 removes\n", device.record());
  device.reboot();
  EXPECT_TRUE(device.journalHas("201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, try 1/3;FAILED;"));
}

// An archive a newer hand-over supersedes, whether the same pass downloaded both or the
// newer one came while the older's restart was still to come: the record says it, it is
// journalled once whatever the passes and boots after, its files leave the device and, once
// the record holds that, the server.
TEST_F(ReceivePass, AnArchiveANewerHandOverSupersedesIsSaidOnceAndItsFilesGo) {
  const std::string folder = "ORV/12/programme";
  const std::string said =
      "201;orv_update /home/ORV/programme/ORV_100500.tar.gz;superseded by ORV_100600.tar.gz, "
      "not installed;SUPERSEDED;";
  struct Case {
    const char* what;
    std::vector<std::vector<const char*>> laidBeforeEachPass;
  } cases[] = {
      {"both in one pass",
       {{"ORV_100500.tar.gz", "ORV_100500.sha256", "ORV_100600.tar.gz", "ORV_100600.sha256"}}},
      {"the newer at the next pass, the older's reboot failed",
       {{"ORV_100500.tar.gz", "ORV_100500.sha256"}, {"ORV_100600.tar.gz", "ORV_100600.sha256"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    device.box.scriptStub("reboot", 1);
    for (const std::vector<const char*>& laid : c.laidBeforeEachPass) {
      for (const char* name : laid) server_.write(folder + "/" + name, name);
      EXPECT_EQ(1, device.upd->receive_SFTP_files());
    }
    EXPECT_TRUE(device.has(device.script(), "\n/usr/bin/orv_update /home/ORV/programme/ORV_100600.tar.gz\n"))
        << device.script();
    EXPECT_EQ((std::vector<std::string>{"ORV_100600.sha256", "ORV_100600.tar.gz"}),
              device.localFiles("/home/ORV/programme"));
    EXPECT_TRUE(server_.list(folder).empty()) << "the older decided, the newer used";
    EXPECT_EQ("ORV_100600.tar.gz restart-asked 0 0 removes\n", device.record());

    device.restartProgram();
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    device.box.scriptStub("reboot", 0);
    device.reboot();
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
    EXPECT_TRUE(device.localFiles("/home/ORV/programme").empty());
    const std::string journal = device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(1u, occurrences(journal, said)) << journal;
    EXPECT_EQ(0u, occurrences(journal, ";GIVEN UP;")) << journal;
  }
}

// The reboot that the hand-over asked fails: the board stays up, so every hold and the box
// kept for it go back and the workers measure on; the failure is journalled once and the
// script stays for the next boot, which installs the archive.
TEST_F(ReceivePass, AFailingRebootGivesBackTheHandOversHoldsAndTheNextBootInstalls) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  device.box.scriptStub("reboot", 1);
  for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
    server_.write(std::string("ORV/12/programme/") + name, name);

  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  EXPECT_EQ("-/-", device.paused());
  EXPECT_FALSE(device.core->programHandOverKept());
  EXPECT_TRUE(device.has(device.script(), "\n/usr/bin/orv_update /home/ORV/programme/ORV_100500.tar.gz\n"));
  EXPECT_TRUE(server_.list("ORV/12/programme").empty());
  EXPECT_EQ("ORV_100500.tar.gz restart-asked 0 0 removes\n", device.record());

  EXPECT_EQ(1, device.upd->receive_SFTP_files());  // nothing new: no hand-over, no restart
  EXPECT_EQ("-/-", device.paused());
  const std::string journal = device.box.read("/home/ORV/journal.log");
  EXPECT_EQ(1u, occurrences(journal, ";REBOOT;ERREUR;")) << journal;

  device.reboot();
  EXPECT_FALSE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  EXPECT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.sh"));
}

// Two newer archives with their checksums, and the reboot fails: the next pass finds the
// older one still on the server, and hands it over neither in place of the newer one under
// way nor forgets that one; the next boot installs the newer, and the older stays there.
TEST_F(ReceivePass, AFailingRebootLeavesTheNewerHandOverBeforeAnOlderArchiveOfTheServer) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  device.box.scriptStub("reboot", 1);
  for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256", "ORV_100600.tar.gz", "ORV_100600.sha256"})
    server_.write(std::string("ORV/12/programme/") + name, name);
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    if (pass == 2)  // the first superseded it and took it off: laid there again
      for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
        server_.write(std::string("ORV/12/programme/") + name, name);
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    EXPECT_TRUE(device.has(device.script(), "\n/usr/bin/orv_update /home/ORV/programme/ORV_100600.tar.gz\n"))
        << device.script();
    EXPECT_EQ("ORV_100600.tar.gz restart-asked 0 0 removes\n", device.record());
    EXPECT_EQ("-/-", device.paused());
  }
  device.box.scriptStub("reboot", 0);
  device.reboot();
  EXPECT_FALSE(device.box.exists("/home/ORV/programme/ORV_100600.tar.gz"));
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  EXPECT_EQ((std::vector<std::string>{"ORV_100500.sha256", "ORV_100500.tar.gz"}),
            server_.list("ORV/12/programme"));
}

// Two newer archives in one pass: whichever the later one is, the archive the script names
// gets its restart and leaves the server, and the hand-over's holds stay for that restart.
TEST_F(ReceivePass, OfTwoNewerArchivesTheOneTheScriptNamesGetsItsRestart) {
  struct Case {
    const char* what;
    std::vector<const char*> onServer;
    const char* named;
    std::vector<std::string> keptOnServer;
  } cases[] = {
      {"the later without its checksum yet",
       {"ORV_100500.tar.gz", "ORV_100500.sha256", "ORV_100600.tar.gz"},
       "ORV_100500.tar.gz",
       {"ORV_100600.tar.gz"}},
      {"the later with its checksum",
       {"ORV_100500.tar.gz", "ORV_100500.sha256", "ORV_100600.tar.gz", "ORV_100600.sha256"},
       "ORV_100600.tar.gz",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    for (const char* name : c.onServer) server_.write(std::string("ORV/12/programme/") + name, name);

    EXPECT_EQ(1, device.upd->receive_SFTP_files());

    EXPECT_TRUE(device.has(device.script(), std::string("\n/usr/bin/orv_update /home/ORV/programme/") +
                                                c.named + "\n"))
        << device.script();
    const std::string calls = device.box.platformCalls();
    EXPECT_EQ("reboot", calls.substr(calls.rfind('\n', calls.size() - 2) + 1, 6)) << calls;
    EXPECT_EQ("upd/proc", device.paused()) << "held for the restart under way";
    EXPECT_EQ(c.keptOnServer, server_.list("ORV/12/programme"));
    EXPECT_EQ(std::string(c.named) + " restart-asked 0 0 removes\n", device.record());
  }
}

// A program hand-over and a module flash in two passes, the first one's reboot failing: the
// second script keeps the first one's step, and the boot installs the archive and flashes
// the module, whichever came first.
TEST_F(ReceivePass, AScriptWrittenBeforeTheBootKeepsTheStepOfTheOneItReplaces) {
  for (const bool programFirst : {true, false}) {
    SCOPED_TRACE(programFirst ? "program, then firmware" : "firmware, then program");
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    device.box.scriptStub("reboot", 1);
    device.modules.set(1, 1, 10.2f);
    const std::function<void()> layProgram = [&] { layProgramOn(server_, "ORV_100500"); };
    const std::function<void()> layFirmware = [&] { layHpfFirmware(server_, device, "ORV/firmware"); };
    (programFirst ? layProgram : layFirmware)();
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    (programFirst ? layFirmware : layProgram)();
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    const std::string script = device.script();
    EXPECT_TRUE(device.has(script, "\n/usr/bin/orv_update /home/ORV/programme/ORV_100500.tar.gz\n")) << script;
    EXPECT_TRUE(device.has(script, "  fwloader 5 /home/ORV/firmware/module_HPF.v10.50.hex\n")) << script;

    device.box.scriptStub("reboot", 0);
    device.reboot();
    EXPECT_FALSE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));
    EXPECT_FALSE(device.box.exists("/home/ORV/firmware/module_HPF.v10.50.hex"));
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
    EXPECT_FALSE(device.has(device.box.read("/home/ORV/journal.log"), "GIVEN UP"));
  }
}

// A server whose program folder the account cannot change: the archive handed over is never
// taken again while the server keeps it, its three failing boots count on to given up, the
// kept files are journalled once whatever the restarts; once the server lets them go, the
// archive laid there again is taken with fresh tries, as the journal page says.
TEST_F(ReceivePass, AnArchiveTheServerKeepsIsNotTakenAgainAndIsGivenUpAfterItsThirdBoot) {
  const std::string folder = "ORV/12/programme";
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  device.box.scriptStub("orv_update", 1);
  for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
    server_.write(folder + "/" + name, name);
  {
    ReadOnlyServerFolder readOnly(server_.path(folder));
    for (int boot = 1; boot <= 3; ++boot) {
      SCOPED_TRACE("boot " + std::to_string(boot));
      EXPECT_EQ(1, device.upd->receive_SFTP_files());
      EXPECT_EQ(std::to_string(boot) + " 0 /home/ORV/programme/ORV_100500.tar.gz\n",
                device.box.read("/home/ORV/orvSysUpdate.pending"));
      device.reboot();
      const char* word = boot < 3 ? "boot-tried " : "given-up ";
      EXPECT_EQ(0u, device.record().rfind(std::string("ORV_100500.tar.gz ") + word +
                                          std::to_string(boot) + " 1 removes"))
          << device.record();
    }
    EXPECT_TRUE(device.journalHas("201;orv_update /home/ORV/programme/ORV_100500.tar.gz;"
                                  "status 1, try 3/3, kept for a technician;GIVEN UP;"));
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    EXPECT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.sh")) << "given up stays given up";
    EXPECT_EQ(std::string::npos, device.box.commands().find("/home/ORV/programme/ORV_100500.tar.gz.")) ;
    const std::string journal = device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(1u, occurrences(journal, ";not removed;KEPT;")) << journal;
    EXPECT_EQ(1u, occurrences(journal, ";GIVEN UP;")) << journal;
  }
  // The server lets its copies go, then the technician lays the archive there again.
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  EXPECT_TRUE(server_.list(folder).empty());
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
    server_.write(folder + "/" + name, name);
  device.box.scriptStub("orv_update", 0);
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  EXPECT_EQ("1 0 /home/ORV/programme/ORV_100500.tar.gz\n",
            device.box.read("/home/ORV/orvSysUpdate.pending"));
  device.reboot();
  EXPECT_FALSE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));
}

// A server that lays the archive there again after each removal (a folder kept in step with
// another): under way, the archive is not taken again, its tries count on to given up, and
// only its hand-over asks a restart.
TEST_F(ReceivePass, AnArchiveLaidAgainWhileUnderWayIsNotTakenAgainAndItsTriesCountOn) {
  const std::string folder = "ORV/12/programme";
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  device.box.scriptStub("orv_update", 1);
  for (int boot = 1; boot <= 3; ++boot) {
    SCOPED_TRACE("boot " + std::to_string(boot));
    for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
      server_.write(folder + "/" + name, name);
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    EXPECT_EQ(std::to_string(boot) + " 0 /home/ORV/programme/ORV_100500.tar.gz\n",
              device.box.read("/home/ORV/orvSysUpdate.pending"));
    device.reboot();
  }
  const std::string journal = device.box.read("/home/ORV/journal.log");
  EXPECT_EQ(1u, occurrences(journal, ";status 1, try 3/3, kept for a technician;GIVEN UP;")) << journal;
  EXPECT_EQ(1u, occurrences(journal, ";status 1, try 1/3;FAILED;")) << journal;
  EXPECT_EQ(1u, occurrences(device.box.platformCalls(), "\nreboot")) << device.box.platformCalls();
}

// A pass that throws at any command it runs, the reboot's included, leaves nothing held:
// the pause and the box kept for the hand-over's restart go back with the pass.
TEST_F(ReceivePass, APassThatThrowsBeforeTheRestartGivesTheHandOversHoldsBack) {
  bool threwOnceHandedOver = false;
  for (long n = 1;; ++n) {
    SCOPED_TRACE("throw at command " + std::to_string(n));
    ASSERT_LT(n, 50);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
      server_.write(std::string("ORV/12/programme/") + name, name);
    if (!passThrows(device, n, "runCommand")) {
      EXPECT_EQ("upd/proc", device.paused()) << "held for the restart under way";
      break;
    }
    EXPECT_EQ("-/-", device.paused());
    EXPECT_FALSE(device.core->programHandOverKept());
    threwOnceHandedOver = threwOnceHandedOver || device.box.exists("/home/ORV/orvSysUpdate.sh");
  }
  EXPECT_TRUE(threwOnceHandedOver) << "the reboot is one of the commands";
}

// A given-up archive the device cannot take off the server: laid there again at once it is
// not taken; taken off by the technician for one pass, then laid there again, it is taken
// anew with fresh tries, as the journal page says.
TEST_F(ReceivePass, AGivenUpArchiveIsTakenAnewOnceAPassSawItOffTheServer) {
  const std::string folder = "ORV/12/programme";
  const char* const files[] = {"ORV_100500.tar.gz", "ORV_100500.sha256"};
  ReceiveDevice device;
  device.box.write("/home/ORV/programme_update.txt",
                   "ORV_100500.tar.gz given-up 3 1 removes ~/ORV/12/programme/ORV_100500.tar.gz "
                   "~/ORV/12/programme/ORV_100500.sha256\n");
  auto layAgain = [&] {
    for (const char* name : files) server_.write(folder + "/" + name, name);
  };
  auto passWithTheFolderReadOnly = [&] {
    ReadOnlyServerFolder readOnly(server_.path(folder));
    device.upd->CheckProgramNetUpgrade();
  };
  layAgain();
  passWithTheFolderReadOnly();
  EXPECT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.sh")) << "the server keeps it";

  for (const char* name : files) ::unlink(server_.path(folder + "/" + name).c_str());
  layAgain();  // before any pass saw it gone: the same copies for the device
  passWithTheFolderReadOnly();
  EXPECT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.sh"));

  for (const char* name : files) ::unlink(server_.path(folder + "/" + name).c_str());
  passWithTheFolderReadOnly();
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  layAgain();
  passWithTheFolderReadOnly();
  EXPECT_EQ("1 0 /home/ORV/programme/ORV_100500.tar.gz\n",
            device.box.read("/home/ORV/orvSysUpdate.pending"));
}

// Server files still to remove, each the server keeps or lets go on its own: one refused
// does not stop the others from being tried in the same pass.
TEST_F(ReceivePass, TheNextServerRemovalIsStillTriedAfterOneIsRefused) {
  ReceiveDevice device;
  server_.write("ORV/Programme/v10/ORV_100300.sha256", "kept by its folder");
  server_.write("ORV/12/programme/ORV_100400.sha256", "free to go");
  device.box.write("/home/ORV/programme_taken.txt",
                   "~/ORV/Programme/v10/ORV_100300.sha256\n~/ORV/12/programme/ORV_100400.sha256\n");
  {
    ReadOnlyServerFolder readOnly(server_.path("ORV/Programme/v10"));
    device.upd->CheckProgramNetUpgrade();
  }
  EXPECT_TRUE(server_.list("ORV/12/programme").empty());
  EXPECT_EQ(std::vector<std::string>{"ORV_100300.sha256"}, server_.list("ORV/Programme/v10"));
  EXPECT_EQ("ORV_100300.tar.gz installed 0 1 removes ~/ORV/Programme/v10/ORV_100300.sha256\n",
            device.record());
  EXPECT_TRUE(device.journalHas("201;SERVEUR ~/ORV/Programme/v10/ORV_100300.sha256;not removed;KEPT;"));
}

// An older program's mark of 200 leftovers (7,400 bytes) is read whole, with its last line
// feed or without it: every file leaves the server and none is forgotten.
TEST_F(ReceivePass, AMarkOfTwoHundredLeftoversIsReadWhole) {
  for (const bool lastLineFeed : {true, false}) {
    SCOPED_TRACE(lastLineFeed ? "last line feed" : "no last line feed");
    server_.clearFiles();
    ReceiveDevice device;
    std::string mark;
    for (int i = 0; i < 200; ++i) {
      const std::string name = "ORV_" + std::to_string(100000 + i) + ".sha256";
      server_.write("ORV/12/programme/" + name, "old");
      mark += "~/ORV/12/programme/" + name + "\n";
    }
    ASSERT_GT(mark.size(), 7000u);
    if (!lastLineFeed) mark.pop_back();
    device.box.write("/home/ORV/programme_taken.txt", mark);

    device.upd->CheckProgramNetUpgrade();

    EXPECT_TRUE(server_.list("ORV/12/programme").empty()) << server_.list("ORV/12/programme").size();
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_taken.txt"));
    EXPECT_FALSE(device.has(device.record(), "~/ORV/"));
  }
}

// The program killed at each write of the program record in turn, from the archive taken to
// the restart asked: the next pass asks the restart of the script the cut left, and it and
// the boot after it still install the archive once and leave nothing on the server. The
// writes are cut in two ranges, one test each, so that they run side by side; the second
// runs on to the pass not cut. Returns the first write not cut (0 when all were).
int cutProgramUpdateRecordWrites(SftpTestServer& server, int first, int last) {
  const std::string folder = "ORV/12/programme";
  for (int cut = first; cut <= last; ++cut) {
    SCOPED_TRACE("cut at write " + std::to_string(cut));
    server.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256"})
      server.write(folder + "/" + name, name);
    const bool wasCut = killedAtRecordWrite(device, cut, [&] { device.upd->receive_SFTP_files(); });
    const bool handedOver = wasCut && device.box.exists("/home/ORV/orvSysUpdate.sh");
    const size_t restarts = occurrences(device.box.platformCalls(), "\nreboot");

    device.restartProgram();
    device.upd->receive_SFTP_files();
    if (handedOver) {
      EXPECT_EQ(restarts + 1, occurrences(device.box.platformCalls(), "\nreboot"))
          << "the hand-over's restart\n" << device.box.platformCalls();
    }
    device.reboot();
    const std::string install =
        "orv_update " + device.box.path("/home/ORV/programme/ORV_100500.tar.gz") + "\n";
    EXPECT_TRUE(server.list(folder).empty());
    EXPECT_FALSE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));
    EXPECT_EQ(1u, occurrences(device.box.platformCalls(), install)) << device.box.platformCalls();
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
    if (!wasCut) return cut;
  }
  return 0;
}

TEST_F(ReceivePass, AProgramUpdateCutAtEachWriteOfItsRecordEndsInstalledOnce) {
  EXPECT_EQ(0, cutProgramUpdateRecordWrites(server_, 1, 3)) << "each write of the range cut";
}

TEST_F(ReceivePass, AProgramUpdateCutAtEachLaterWriteOfItsRecordEndsInstalledOnce) {
  // Taken, handed over, each server file gone, restart asked.
  EXPECT_EQ(6, cutProgramUpdateRecordWrites(server_, 4, 19))
      << "writes of the record in one pass, plus the pass not cut";
}

// A program hand-over and a firmware hand-over beside each other in two programs (orvcore-cli
// beside orvQT): the first held at a write of its script's steps while the second comes, then
// let go or killed there. The second writes nothing meanwhile (a firmware archive stays on
// the server, a program archive is not taken), the program left takes the rest at its next
// passes, and the boots install the archive once and flash the module once. One test for
// each order, so that they run side by side.
struct HeldHandOver {
  bool programFirst;
  int heldAt;  // write of the steps' files: the not-run mark, the steps, the script
  bool killed;
};

void handOversBesideEachOther(SftpTestServer& server, const std::vector<HeldHandOver>& cases) {
  for (const HeldHandOver& c : cases) {
    SCOPED_TRACE(std::string(c.programFirst ? "program" : "firmware") + " first, held at write " +
                 std::to_string(c.heldAt) + (c.killed ? ", killed there" : ", let go"));
    server.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    device.box.scriptStub("reboot", 1);  // no boot before the test runs one
    device.modules.set(1, 1, 10.2f);
    const std::function<void()> layProgram = [&] { layProgramOn(server, "ORV_100500"); };
    const std::function<void()> layFirmware = [&] { layHpfFirmware(server, device); };
    const std::function<void()> pass = [&] { device.upd->receive_SFTP_files(); };
    (c.programFirst ? layProgram : layFirmware)();
    {
      HeldAtWrite first(device, kStepFiles, c.heldAt, pass);
      ASSERT_TRUE(first.held());
      (c.programFirst ? layFirmware : layProgram)();
      const std::string pending = device.box.read("/home/ORV/orvSysUpdate.pending");
      pass();
      EXPECT_EQ(pending, device.box.read("/home/ORV/orvSysUpdate.pending")) << "written while held";
      if (c.killed) first.kill();
    }
    // A boot that flashed the module leaves it at the file's version.
    const std::function<void()> boot = [&] {
      device.reboot();
      if (device.flashes(5, "module_HPF.v10.50.hex") > 0) device.modules.set(1, 1, 10.5f);
    };
    pass();
    device.box.scriptStub("reboot", 0);
    boot();
    pass();
    boot();
    EXPECT_EQ(1u, device.installs("ORV_100500.tar.gz")) << device.box.platformCalls();
    EXPECT_EQ(1u, device.flashes(5, "module_HPF.v10.50.hex")) << device.box.platformCalls();
    EXPECT_FALSE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));
    EXPECT_FALSE(device.box.exists("/home/ORV/firmware/module_HPF.v10.50.hex"));
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
    EXPECT_TRUE(server.list("ORV/12/programme").empty());
    // A firmware hand-over killed before its script was written left its archive, which the
    // steps written again flashed: the module, at its version, takes it no more.
    EXPECT_EQ(c.killed && !c.programFirst, !server.list("ORV/12/firmware").empty());
    const std::string journal = device.box.read("/home/ORV/journal.log");
    for (const char* word : {";FAILED;", ";GIVEN UP;", ";SUPERSEDED;"})
      EXPECT_EQ(0u, occurrences(journal, word)) << journal;
  }
}

TEST_F(ReceivePass, AProgramThenAFirmwareHandOverBesideEachOtherKeepBothSteps) {
  handOversBesideEachOther(server_, {{true, 3, false}, {true, 3, true}});
}
TEST_F(ReceivePass, AFirmwareThenAProgramHandOverBesideEachOtherKeepBothSteps) {
  handOversBesideEachOther(server_, {{false, 3, false}, {false, 3, true}});
}

// The start after a failed boot cannot write the script again (a full flash, a folder in its
// place that cannot be removed): the boot's failure and the script not written are said
// once, and the archive keeps its file, its tries and its step over the passes and boots
// that run nothing, never superseded nor given up; once the flash takes it, the next pass
// writes the script, none of those boots counted, and the boot after it installs.
TEST_F(ReceivePass, AScriptTheStartCannotWriteKeepsTheArchiveUnderWay) {
  const std::string script = "/home/ORV/orvSysUpdate.sh";
  std::unique_ptr<ReadOnlyBind> mount;
  struct Case {
    const char* what;
    std::function<void(ReceiveDevice&)> damage, mend;
  } cases[] = {
      {"a full flash",
       [](ReceiveDevice& device) { device.box.write("/platform_stub/diskspace", "200 104857600\n"); },
       [](ReceiveDevice& device) { device.box.remove("/platform_stub/diskspace"); }},
      {"a folder in its place on a read-only mount",
       [&](ReceiveDevice& device) {
         device.box.mkdirs(script + "/in-the-way");
         mount.reset(new ReadOnlyBind(device.box.path(script)));
         ASSERT_TRUE(mount->applies());
       },
       [&](ReceiveDevice& device) {
         mount.reset();
         device.box.remove(script);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    device.box.scriptStub("orv_update", 1);
    layProgram("ORV_100500");
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    device.reboot([&] { c.damage(device); });
    const std::string tried = "ORV_100500.tar.gz boot-tried 1 0 removes\n";
    EXPECT_EQ(tried, device.record());
    EXPECT_TRUE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));
    device.upd->receive_SFTP_files();
    device.reboot();
    EXPECT_EQ(tried, device.record());
    c.mend(device);
    device.upd->receive_SFTP_files();
    EXPECT_EQ(tried, device.record());
    device.box.scriptStub("orv_update", 0);
    device.reboot();
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
    EXPECT_EQ(2u, device.installs("ORV_100500.tar.gz"));
    const std::string journal = device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(1u, occurrences(journal, ";status 1, try 1/3;FAILED;")) << journal;
    EXPECT_EQ(1u, occurrences(journal, "201;/home/ORV/orvSysUpdate.sh;not written, tried again at "
                                       "the next pass;FAILED;"))
        << journal;
    EXPECT_EQ(0u, occurrences(journal, ";SUPERSEDED;") + occurrences(journal, ";GIVEN UP;")) << journal;
  }
}

// A firmware hand-over the full flash cannot write beside a program archive under way: the
// firmware stays on the server, and the archive keeps its step through the boot whose
// install fails: tried again, never superseded; once the flash has room, the next pass
// writes both, and the boot installs and flashes once.
TEST_F(ReceivePass, AFirmwareScriptNotWrittenLeavesTheProgramUnderWay) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  device.box.scriptStub("reboot", 1);
  device.box.scriptStub("orv_update", 1);
  device.modules.set(1, 1, 10.2f);
  layProgram("ORV_100500");
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  layHpfFirmware(server_, device);
  device.box.write("/platform_stub/diskspace", "200 104857600\n");
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  EXPECT_EQ(std::vector<std::string>{"module_HPF.v10.5.tar.gz"}, server_.list("ORV/12/firmware"));
  device.reboot();
  EXPECT_EQ("ORV_100500.tar.gz boot-tried 1 0 removes\n", device.record());
  EXPECT_TRUE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));

  device.box.remove("/platform_stub/diskspace");
  device.box.scriptStub("orv_update", 0);
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  device.box.scriptStub("reboot", 0);
  device.reboot();
  EXPECT_EQ(2u, device.installs("ORV_100500.tar.gz"));
  EXPECT_EQ(1u, device.flashes(5, "module_HPF.v10.50.hex"));
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  const std::string journal = device.box.read("/home/ORV/journal.log");
  EXPECT_EQ(0u, occurrences(journal, ";SUPERSEDED;")) << journal;
  EXPECT_EQ(1u, occurrences(journal, ";status 1, try 1/3;FAILED;")) << journal;
}

// What stands in the lock's place is removed as the other marks' are, and the pass hands
// over; one that cannot go (a folder on a read-only mount) stops every pass, said once
// whatever the passes and restarts, until it goes.
TEST_F(ReceivePass, ALockThatCannotBeOpenedIsMendedOrSaidOnce) {
  const std::string lock = "/home/ORV/programme_update.lock";
  const std::string said = "201;" + lock + ";cannot be opened;REFUSED;";
  struct Case {
    const char* what;
    std::function<void(TestSandbox&)> damage;
    bool stays;
  } cases[] = {
      {"a folder", [&](TestSandbox& box) { box.write(lock + "/inside", "x"); }, false},
      {"a FIFO", [&](TestSandbox& box) { ASSERT_EQ(0, ::mkfifo(box.path(lock).c_str(), 0644)); }, false},
      {"a folder on a read-only mount", [&](TestSandbox& box) { box.mkdirs(lock); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    c.damage(device.box);
    layProgram("ORV_100500");
    {
      std::unique_ptr<ReadOnlyBind> mount(c.stays ? new ReadOnlyBind(device.box.path(lock)) : nullptr);
      ASSERT_TRUE(!mount || mount->applies());
      for (int pass = 0; pass < 2 && c.stays; ++pass) {
        EXPECT_EQ(1, device.upd->receive_SFTP_files());
        device.restartProgram();
      }
      if (c.stays) {
        EXPECT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.sh"));
        EXPECT_EQ(1u, occurrences(device.box.read("/home/ORV/journal.log"), said));
      }
    }
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    EXPECT_TRUE(device.has(device.script(), "\n/usr/bin/orv_update /home/ORV/programme/ORV_100500.tar.gz\n"));
    EXPECT_EQ("ORV_100500.tar.gz restart-asked 0 0 removes\n", device.record());
    EXPECT_EQ(c.stays ? 1u : 0u, occurrences(device.box.read("/home/ORV/journal.log"), said));
  }
}

// The program killed between the removals of its archive's server files, then started
// again while no server answers: the removals that find none are tried again at the next
// pass, unsaid (no "KEPT"), and go once the server is back.
TEST_F(ReceivePass, ARemovalThatFindsNoServerIsTriedAgainUnsaid) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  layProgram("ORV_100500");
  // Taken, handed over, then killed at the write that says the archive's file left.
  ASSERT_TRUE(killedAtRecordWrite(device, 3, [&] { device.upd->receive_SFTP_files(); }));
  ASSERT_EQ(std::vector<std::string>{"ORV_100500.sha256"}, server_.list("ORV/12/programme"));
  ASSERT_TRUE(server_.suspend());
  device.restartProgram();
  for (int pass = 0; pass < 2; ++pass) device.upd->CheckProgramNetUpgrade();
  EXPECT_TRUE(device.has(device.record(), " ~/ORV/12/programme/ORV_100500.sha256")) << device.record();
  ASSERT_TRUE(server_.resume());
  device.upd->CheckProgramNetUpgrade();
  EXPECT_TRUE(server_.list("ORV/12/programme").empty());
  EXPECT_FALSE(device.has(device.record(), "~/ORV/")) << device.record();
  EXPECT_FALSE(device.has(device.box.read("/home/ORV/journal.log"), ";KEPT;"))
      << device.box.read("/home/ORV/journal.log");
}

// The program stopped at any moment between its hand-over and the reboot command (at each
// step of the restart's output cycle): the next pass asks the restart, and the boot installs
// the archive once.
TEST_F(ReceivePass, AProgramStoppedBeforeItsRebootCommandGetsItsRestartAtTheNextPass) {
  bool stoppedOnceHandedOver = false;
  for (long n = 1;; ++n) {
    SCOPED_TRACE("stopped at platform record " + std::to_string(n));
    ASSERT_LT(n, 30);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    layProgram("ORV_100500");
    if (!killedAtCall(n, "recordPlatformCall", [&] { device.upd->receive_SFTP_files(); })) break;
    const size_t reboots = occurrences(device.box.platformCalls(), "\nreboot");
    const bool handedOver = device.box.exists("/home/ORV/orvSysUpdate.sh");
    stoppedOnceHandedOver = stoppedOnceHandedOver || (handedOver && reboots == 0);
    device.restartProgram();
    device.upd->receive_SFTP_files();
    if (handedOver) {
      EXPECT_EQ(reboots + 1, occurrences(device.box.platformCalls(), "\nreboot"))
          << device.box.platformCalls();
    }
    device.reboot();
    EXPECT_EQ(1u, device.installs("ORV_100500.tar.gz"));
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  }
  EXPECT_TRUE(stoppedOnceHandedOver) << "the restart's output cycle is on the platform's record";
}

// The program killed at its reboot command after a hand-over, and no reboot came (the
// supervisor starts it again): the record says the restart was asked and the not-run mark of
// its script is still there. Each start asks the restart again, three times at most, counted
// in that mark before it is asked and journalled once; passes ask none. The boot then runs
// the script as written and the archive installs once.
TEST_F(ReceivePass, ARestartAskedAndNotDoneIsAskedAgainByTheNextStarts) {
  const std::string asked = "201;orv_update /home/ORV/programme/ORV_100500.tar.gz;restart asked and "
                            "not done, asked again (3 times at most);RESTART;";
  // The reboot is the last command a pass runs.
  long commands = 0;
  {
    ReceiveDevice probe;
    probe.box.shortenWaits("0.01");
    layProgram("ORV_100500");
    orv::throwAtCall(1L << 30, "runCommand");
    EXPECT_EQ(1, probe.upd->receive_SFTP_files());
    commands = orv::callsCounted();
    orv::throwAtCall(0);
    ASSERT_EQ(1u, occurrences(probe.box.platformCalls(), "\nreboot\n"));
  }
  server_.clearFiles();
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  layProgram("ORV_100500");
  ASSERT_TRUE(killedAtCall(commands, "runCommand", [&] { device.upd->receive_SFTP_files(); }));
  ASSERT_EQ("ORV_100500.tar.gz restart-asked 0 0 removes\n", device.record());
  auto reboots = [&device] { return occurrences(device.box.platformCalls(), "\nreboot\n"); };
  ASSERT_EQ(0u, reboots()) << "killed at its reboot command";
  const std::string script = device.script();
  for (size_t start = 1; start <= ORV_fileManip::kRestartAsks + 1; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    device.restartProgram();
    device.start();
    EXPECT_EQ(std::min<size_t>(start, ORV_fileManip::kRestartAsks), reboots());
    device.upd->receive_SFTP_files();
    EXPECT_EQ(std::min<size_t>(start, ORV_fileManip::kRestartAsks), reboots()) << "asked by a pass";
  }
  EXPECT_EQ(script, device.script()) << "the script the boot will run";
  EXPECT_EQ(1u, occurrences(device.box.read("/home/ORV/journal.log"), asked));
  EXPECT_EQ(0u, device.installs("ORV_100500.tar.gz"));

  device.reboot();
  device.upd->receive_SFTP_files();
  EXPECT_EQ(1u, device.installs("ORV_100500.tar.gz"));
  EXPECT_EQ(ORV_fileManip::kRestartAsks, reboots()) << "a restart done asks no other";
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  EXPECT_FALSE(device.has(device.box.read("/home/ORV/journal.log"), ";FAILED;"));
}

// The restart came, but the boot's script stopped right after its first line took the not-run
// mark off, and the program started with the script still there: that restart was done, so
// none is asked again nor journalled as not done, and the next boot installs the archive once.
TEST_F(ReceivePass, AScriptABootStartedGetsNoRestartAskedAgain) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  layProgram("ORV_100500");
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  const std::string script = device.script();
  const size_t second = script.find('\n', script.find("orvSysUpdate.notrun")) + 1;
  orv::runCommand(script.substr(0, second) + "kill -9 $$\n" + script.substr(second));
  ASSERT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.notrun"));
  ASSERT_EQ(script, device.script());
  device.restartProgram();
  device.start();
  EXPECT_EQ(1u, occurrences(device.box.platformCalls(), "\nreboot\n")) << "the hand-over's alone";
  EXPECT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.notrun"));
  device.reboot();
  device.upd->receive_SFTP_files();
  EXPECT_EQ(1u, device.installs("ORV_100500.tar.gz"));
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  const std::string journal = device.box.read("/home/ORV/journal.log");
  EXPECT_EQ(0u, occurrences(journal, ";RESTART;") + occurrences(journal, ";FAILED;")) << journal;
}

// A power cut at each line of the boot's script between a program's 0 and its step's removals
// (a program install beside a module flash), the next boot running it again whole: the
// archive is installed once and the module flashed once, each marked done right after its
// program's 0 and before anything is removed.
TEST_F(ReceivePass, ABootCutBetweenAStepsZeroAndItsRemovalsInstallsAndFlashesOnce) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  device.box.scriptStub("reboot", 1);
  device.modules.set(1, 1, 10.2f);
  layProgram("ORV_100500");
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  layHpfFirmware(server_, device);
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  const std::string script = device.script();
  ASSERT_TRUE(device.has(script, "\n/usr/bin/orv_update ")) << script;
  ASSERT_TRUE(device.has(script, "fwloader 5 ")) << script;
  const std::string root = device.box.root(), snapshot = root + ".before-boot";
  ASSERT_EQ(0, device.box.run("cp -a '" + root + "' '" + snapshot + "'").status);
  // Cuts at each change of the flash between a program's 0 and its step's last removal: its
  // done mark synced, then each removal (before the mark the boot runs the program again, as
  // one cut while it ran).
  std::vector<size_t> cuts;
  for (size_t from = 0, end; (end = script.find('\n', from)) != std::string::npos; from = end + 1) {
    const std::string line = script.substr(from, end - from);
    if (line.find("rm /home/ORV/programme/") != std::string::npos ||
        line.find("rm /home/ORV/firmware/") != std::string::npos ||
        line.find("sync") != std::string::npos)
      cuts.push_back(end + 1);
  }
  ASSERT_GE(cuts.size(), 3u) << script;
  for (size_t cut : cuts) {
    SCOPED_TRACE("power cut after: " + script.substr(script.rfind('\n', cut - 2) + 1, cut));
    ASSERT_EQ(0, device.box.run("rm -rf '" + root + "' && cp -a '" + snapshot + "' '" + root + "'").status);
    orv::runCommand(script.substr(0, cut) + "kill -9 $$\n" + script.substr(cut));
    device.reboot();
    EXPECT_EQ(1u, device.installs("ORV_100500.tar.gz"));
    EXPECT_EQ(1u, device.flashes(5, "module_HPF.v10.50.hex"));
    EXPECT_FALSE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));
    EXPECT_FALSE(device.box.exists("/home/ORV/firmware/module_HPF.v10.50.hex"));
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
    EXPECT_FALSE(device.has(device.box.read("/home/ORV/journal.log"), ";FAILED;"));
  }
  device.box.run("rm -rf '" + snapshot + "'");
}

// A power cut right after the installer returned 0, before its done line reached the flash:
// nothing the boot's script can read tells that install done (the installer is the board's,
// and the program it installed starts only after the script), so the next boot installs the
// same archive again. Its 0 is marked then, the start settles the archive installed once,
// and nothing is said failed, counted as a try or asked again.
TEST_F(ReceivePass, ACutBetweenTheInstallersZeroAndItsDoneLineInstallsOnceMore) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  layProgram("ORV_100500");
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  const std::string script = device.script();
  const size_t returned = script.find("status=$?\n");
  ASSERT_NE(std::string::npos, returned) << script;
  orv::runCommand(script.substr(0, returned) + "kill -9 $$\n" + script.substr(returned));
  ASSERT_EQ(1u, device.installs("ORV_100500.tar.gz"));
  ASSERT_EQ(script, device.script()) << "the cut boot left the script";
  device.reboot();
  device.upd->receive_SFTP_files();
  EXPECT_EQ(2u, device.installs("ORV_100500.tar.gz"));
  EXPECT_FALSE(device.box.exists("/home/ORV/programme/ORV_100500.tar.gz"));
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  EXPECT_EQ(1u, occurrences(device.box.platformCalls(), "\nreboot\n")) << "the hand-over's alone";
  const std::string journal = device.box.read("/home/ORV/journal.log");
  EXPECT_EQ(0u, occurrences(journal, ";FAILED;") + occurrences(journal, ";GIVEN UP;") +
                    occurrences(journal, ";RESTART;"))
      << journal;
}

// An archive handed over whose file vanished before any boot ran, then a boot whose script
// stopped as its installer started (the boot script goes on, removes it and starts the
// program): no mark says it installed, nor could any have, so the start gives it up, said,
// and never settles it installed.
TEST_F(ReceivePass, AnArchiveWhoseFileVanishedBeforeItsBootIsNeverSettledInstalled) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  layProgram("ORV_100500");
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  device.box.remove("/home/ORV/programme/ORV_100500.tar.gz");
  const std::string script = device.script();
  const size_t install = script.find("\n/usr/bin/orv_update ") + 1;
  ASSERT_LT(0u, install) << script;
  orv::runCommand(script.substr(0, install) + "kill -9 $$\n" + script.substr(install));
  ASSERT_EQ(0u, device.installs("ORV_100500.tar.gz"));
  device.box.remove("/home/ORV/orvSysUpdate.sh");
  device.restartProgram();
  device.start();
  device.upd->receive_SFTP_files();
  EXPECT_TRUE(device.journalHas(
      "201;orv_update /home/ORV/programme/ORV_100500.tar.gz;its file gone, not installed;GIVEN UP;"))
      << device.box.read("/home/ORV/journal.log");
  EXPECT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.sh"));
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
}

// What stands in the place of the update script, one of its marks or the update's lock when
// a pass hands an archive over (a folder, a FIFO, a link to a file of the device) is removed
// and the update goes through: the hand-over, its restart, the boot with the script as
// written, the start and the next pass install the archive once, nothing refused or failed,
// and nothing is written through a link.
TEST_F(ReceivePass, WhatStandsInThePlaceOfAnUpdateFileIsRemovedAndTheUpdateGoes) {
  enum class Kind { Folder, Fifo, Link };
  const struct {
    const char* place;
    Kind kind;
  } cases[] = {
      {"/home/ORV/orvSysUpdate.sh", Kind::Folder},      {"/home/ORV/orvSysUpdate.notrun", Kind::Fifo},
      {"/home/ORV/orvSysUpdate.pending", Kind::Link},   {"/home/ORV/orvSysUpdate.done", Kind::Link},
      {"/home/ORV/programme_update.lock", Kind::Link},
  };
  for (const auto& c : cases) {
    const char* const kinds[] = {"a folder", "a FIFO", "a link"};
    SCOPED_TRACE(std::string(kinds[static_cast<int>(c.kind)]) + " in the place of " + c.place);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    device.box.write("/home/ORV/elsewhere.txt", "a file of the device\n");
    const std::string place = device.box.path(c.place);
    switch (c.kind) {
      case Kind::Folder: device.box.write(std::string(c.place) + "/inside", "x"); break;
      case Kind::Fifo: ASSERT_EQ(0, ::mkfifo(place.c_str(), 0644)); break;
      case Kind::Link: ASSERT_EQ(0, ::symlink(device.box.path("/home/ORV/elsewhere.txt").c_str(), place.c_str())); break;
    }
    layProgram("ORV_100500");
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    device.reboot();
    device.upd->receive_SFTP_files();
    EXPECT_EQ(1u, device.installs("ORV_100500.tar.gz"));
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
    EXPECT_TRUE(server_.list("ORV/12/programme").empty());
    struct stat st {};
    EXPECT_TRUE(::lstat(place.c_str(), &st) != 0 || S_ISREG(st.st_mode)) << "still in the way";
    EXPECT_EQ("a file of the device\n", device.box.read("/home/ORV/elsewhere.txt"));
    const std::string journal = device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(0u, occurrences(journal, ";REFUSED;") + occurrences(journal, ";FAILED;")) << journal;
  }
}

// An archive whose first server file the server keeps and the second it lets go: the second
// leaves the server in the same pass, the first is said once and tried at the next passes,
// and leaves once the server lets it go.
TEST_F(ReceivePass, EachServerFileOfAnArchiveIsTriedWhenTheServerKeepsTheFirst) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  layProgram("ORV_100500");
  {
    KeptServerFile kept(server_.path("ORV/12/programme"), server_.path("ORV/12/programme/ORV_100500.tar.gz"));
    ASSERT_TRUE(kept.kept());
    for (int pass = 0; pass < 2; ++pass) {
      EXPECT_EQ(1, device.upd->receive_SFTP_files());
      EXPECT_EQ(std::vector<std::string>{"ORV_100500.tar.gz"}, server_.list("ORV/12/programme"));
      EXPECT_EQ("ORV_100500.tar.gz restart-asked 0 1 removes ~/ORV/12/programme/ORV_100500.tar.gz\n",
                device.record());
    }
  }
  EXPECT_EQ(1u, occurrences(device.box.read("/home/ORV/journal.log"),
                            "201;SERVEUR ~/ORV/12/programme/ORV_100500.tar.gz;not removed;KEPT;"));
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  EXPECT_TRUE(server_.list("ORV/12/programme").empty());
  EXPECT_EQ("ORV_100500.tar.gz restart-asked 0 1 removes\n", device.record());
}

// The program killed at each write of the script's steps, at the hand-over or at the start
// that writes them again after a failed boot: each boot counts once, as what it did (the
// failure said once, no boot that ran nothing taken for a try), and the archive installs.
// One test for each, so that they run side by side.
void cutEachWriteOfTheSteps(SftpTestServer& server, bool atTheStart) {
  for (int cut = 1;; ++cut) {
    SCOPED_TRACE(std::string(atTheStart ? "the start after a failed boot" : "the hand-over") +
                 ", cut at write " + std::to_string(cut));
    ASSERT_LT(cut, 10);
    server.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    device.box.scriptStub("orv_update", 1);
    layProgramOn(server, "ORV_100500");
    const std::function<void()> pass = [&] { device.upd->receive_SFTP_files(); };
    const std::function<void()> boot = [&] { device.reboot(); };
    if (atTheStart) pass();
    const bool wasCut = killedAtWriteOf(device, kStepFiles, cut, atTheStart ? boot : pass);
    device.restartProgram();
    device.core->ORV_fileManip_Ptr()->followUpUpdateScript();
    if (!atTheStart) {
      pass();  // takes again what the cut left on the server
      device.reboot();
    }
    device.box.scriptStub("orv_update", 0);
    device.reboot();
    EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
    EXPECT_EQ(2u, device.installs("ORV_100500.tar.gz"));
    const std::string journal = device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(1u, occurrences(journal, ";status 1, try 1/3;FAILED;")) << journal;
    EXPECT_EQ(0u, occurrences(journal, "not run to its end")) << journal;
    if (!wasCut) break;
  }
}

TEST_F(ReceivePass, AnUpdateCutAtEachWriteOfItsStepsAtTheHandOverCountsEachBootOnce) {
  cutEachWriteOfTheSteps(server_, false);
}
TEST_F(ReceivePass, AnUpdateCutAtEachWriteOfItsStepsAtTheStartCountsEachBootOnce) {
  cutEachWriteOfTheSteps(server_, true);
}

// A newer archive's hand-over killed once its script is written, before the record says it:
// the boot installs the newer archive, and the older one, which no script ran, is settled
// superseded (said once, its files gone), never installed.
TEST_F(ReceivePass, AnArchiveNoScriptRanIsSupersededNotInstalled) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  device.box.scriptStub("reboot", 1);
  layProgram("ORV_100500");
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  layProgram("ORV_100600");
  // Taken, then killed at the write that says it handed over.
  ASSERT_TRUE(killedAtRecordWrite(device, 2, [&] { device.upd->receive_SFTP_files(); }));
  ASSERT_TRUE(device.has(device.script(), "/usr/bin/orv_update /home/ORV/programme/ORV_100600.tar.gz\n"));
  device.reboot();
  device.upd->receive_SFTP_files();
  EXPECT_EQ(0u, device.installs("ORV_100500.tar.gz"));
  EXPECT_EQ(1u, device.installs("ORV_100600.tar.gz"));
  EXPECT_TRUE(device.localFiles("/home/ORV/programme").empty());
  EXPECT_FALSE(device.box.exists("/home/ORV/programme_update.txt")) << device.record();
  EXPECT_TRUE(device.journalHas("201;orv_update /home/ORV/programme/ORV_100500.tar.gz;superseded "
                                "by ORV_100600.tar.gz, not installed;SUPERSEDED;"))
      << device.box.read("/home/ORV/journal.log");
}

// While another program holds the program update, none of its other writers changes the
// script, its steps or the record: the firmware hand-over of a pass, the tool's update-system,
// the actions file's firmware job, the start after a boot. Once it is given back, each does
// its part through the record: the archive under way keeps its step beside a flash, a newer
// one handed over by the tool supersedes it, a boot's failure is counted.
TEST_F(ReceivePass, EveryWriterOfTheUpdateWaitsItsTurnAndGoesThroughTheRecord) {
  const std::string install = "\n/usr/bin/orv_update /home/ORV/programme/ORV_100500.tar.gz\n";
  struct Case {
    const char* what;
    std::function<void(ReceiveDevice&)> layOut, write, thenGoesOn;
    bool booted = false;  // the boot ran the script, which removed itself
  } cases[] = {
      {"the firmware hand-over",
       [this](ReceiveDevice& device) {
         layHpfFirmware(server_, device);
       },
       [](ReceiveDevice& device) { device.upd->receive_SFTP_files(); },
       [&](ReceiveDevice& device) {
         EXPECT_EQ(1, device.upd->receive_SFTP_files());
         EXPECT_TRUE(server_.list("ORV/12/firmware").empty());
         EXPECT_TRUE(device.has(device.script(), "fwloader 5 /home/ORV/firmware/module_HPF.v10.50.hex\n"));
         EXPECT_TRUE(device.has(device.script(), install));
         device.box.scriptStub("reboot", 0);
         device.reboot();
         EXPECT_EQ(1u, device.installs("ORV_100500.tar.gz"));
         EXPECT_EQ(1u, device.flashes(5, "module_HPF.v10.50.hex"));
       }},
      {"the tool's update-system",
       [](ReceiveDevice& device) {
         for (const char* name : {"ORV_100600.tar.gz", "ORV_100600.sha256"})
           device.box.write(std::string("/home/ORV/programme/") + name, name);
       },
       [](ReceiveDevice& device) {
         const TestSandbox::CliResult r =
             device.box.cli("core update-system /home/ORV/programme/ORV_100600.tar.gz");
         EXPECT_TRUE(device.has(r.out, "update_system=") && !device.has(r.out, "update_system=2"))
             << r.out;
       },
       [](ReceiveDevice& device) {
         const TestSandbox::CliResult r =
             device.box.cli("core update-system /home/ORV/programme/ORV_100600.tar.gz");
         EXPECT_TRUE(device.has(r.out, "update_system=2\n")) << r.out;
         EXPECT_EQ("ORV_100500.tar.gz superseded 0 0 removes\nORV_100600.tar.gz handed-over 0 0 removes\n",
                   device.record());
         device.upd->receive_SFTP_files();
         device.box.scriptStub("reboot", 0);
         device.reboot();
         EXPECT_EQ(0u, device.installs("ORV_100500.tar.gz"));
         EXPECT_EQ(1u, device.installs("ORV_100600.tar.gz"));
         EXPECT_TRUE(device.localFiles("/home/ORV/programme").empty());
       }},
      {"the actions file's firmware job",
       [this](ReceiveDevice&) {
         server_.write("ORV/12/SversD/actions.xml",
                       "<actions>\n  <action type=\"11\" journal=\"0\"/>\n</actions>\n");
       },
       [](ReceiveDevice& device) {
         device.upd->receive_SFTP_files();
         EXPECT_TRUE(device.journalHas("201;FIRMWARE;/home/ORV/programme_update.lock;;"));
       },
       [](ReceiveDevice& device) {
         device.box.scriptStub("reboot", 0);
         device.reboot();
         EXPECT_EQ(1u, device.installs("ORV_100500.tar.gz"));
       }},
      {"the start after a boot",
       [](ReceiveDevice& device) { device.box.scriptStub("orv_update", 1); },
       [](ReceiveDevice& device) { device.reboot(); },
       [&](ReceiveDevice& device) {
         device.upd->receive_SFTP_files();
         EXPECT_EQ("ORV_100500.tar.gz boot-tried 1 0 removes\n", device.record());
         EXPECT_TRUE(device.journalHas("201;orv_update /home/ORV/programme/ORV_100500.tar.gz;status 1, try 1/3;FAILED;"));
         EXPECT_TRUE(device.has(device.script(), install));
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    device.box.scriptStub("reboot", 1);  // the board stays up
    device.modules.set(1, 1, 10.2f);
    layProgram("ORV_100500");
    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    const std::string script = device.script(), record = device.record(),
                      pending = device.box.read("/home/ORV/orvSysUpdate.pending");
    c.layOut(device);
    {
      UpdateHeldElsewhere other;
      ASSERT_TRUE(other.held());
      c.write(device);
      EXPECT_EQ(c.booted ? "" : script, device.script());
      EXPECT_EQ(record, device.record());
      EXPECT_EQ(pending, device.box.read("/home/ORV/orvSysUpdate.pending"));
    }
    c.thenGoesOn(device);
    EXPECT_FALSE(device.has(device.box.read("/home/ORV/journal.log"), ";GIVEN UP;"));
  }
}

TEST_F(ReceivePass, CommonProgramFolderServesWhenTheDevicesIsEmptyAndKeepsItsFiles) {
  ReceiveDevice device;
  server_.write("ORV/Programme/v10/ORV_100600.tar.gz", "archive");
  server_.write("ORV/Programme/v10/ORV_100600.sha256", "sum");

  EXPECT_EQ(2, device.upd->CheckProgramNetUpgrade());

  EXPECT_EQ((std::vector<std::string>{"ORV_100600.sha256", "ORV_100600.tar.gz"}),
            device.localFiles("/home/ORV/programme"));
  EXPECT_EQ((std::vector<std::string>{"ORV_100600.sha256", "ORV_100600.tar.gz"}),
            server_.list("ORV/Programme/v10"));
  EXPECT_TRUE(device.has(device.script(), "/usr/bin/orv_update /home/ORV/programme/ORV_100600.tar.gz\n"));
}

// Names that a shell would read: refused at the listing, left on the server, never
// downloaded, never in a script or a command.
TEST_F(ReceivePass, HostileNamesAreRefused) {
  ReceiveDevice device;
  device.modules.set(1, 1, 10.2f);
  const std::vector<std::string> hostile{
      "ORV/12/programme/ORV_100500.x;touch${IFS}PWN;.tar.gz",
      "ORV/12/programme/ORV_100500 $(touch PWN).tar.gz",
      "ORV/12/programme/ORV_100500.x;touch${IFS}PWN;.sha256",
      "ORV/firmware/module_HPF.v10.5;id;.tar.gz",
      "ORV/firmware/module_HPF.v10.6 $(touch PWN).tar.gz",
      "ORV/12/SversD/actions.xml;touch PWN",
  };
  for (const std::string& path : hostile) server_.write(path, "x");
  testing::internal::CaptureStdout();

  EXPECT_EQ(1, device.upd->receive_SFTP_files());

  const std::string trace = testing::internal::GetCapturedStdout();
  for (const std::string& path : hostile) {
    EXPECT_TRUE(server_.exists(path)) << path;
    const std::string name = path.substr(path.rfind('/') + 1);
    EXPECT_TRUE(device.has(trace, "refuse (nom non conforme): ~/" + path)) << name;
  }
  EXPECT_FALSE(device.box.exists("/home/ORV/orvSysUpdate.sh"));
  EXPECT_FALSE(device.has(device.box.commands(), "tar ")) << device.box.commands();
  EXPECT_EQ("", device.find("PWN"));
  EXPECT_TRUE(device.localFiles("/home/ORV/programme").empty());
  EXPECT_TRUE(device.localFiles("/home/ORV/firmware").empty());
  EXPECT_FALSE(device.has(device.box.platformCalls(), "reboot"));
}

// HPF at 10.2 takes 10.5; ENERGIE module 1 is at the file's version already, module 3 is
// older: the file is for it, and the flash script covers three ENERGIE modules.
TEST_F(ReceivePass, NewerFirmwareUnpackedAndFlashScriptWrittenThenTheBoardRestarts) {
  ReceiveDevice device;
  device.modules.set(1, 1, 10.2f).set(2, 1, 4.0f).set(4, 1, 3.0f);
  server_.write("ORV/firmware/module_HPF.v10.5.tar.gz",
                device.archiveOf("module_HPF.v10.50.hex", ":00000001FF\n"));
  server_.write("ORV/firmware/module_ENERGIE.v4.0.tar.gz",
                device.archiveOf("module_ENERGIE.v4.00.hex", ":00000001FE\n"));

  EXPECT_EQ(1, device.upd->receive_SFTP_files());

  const std::string commands = device.box.commands();
  EXPECT_TRUE(device.has(commands, "tar xvzf /home/ORV/firmware/module_HPF.v10.5.tar.gz -C /home/ORV/firmware/\n"))
      << commands;
  EXPECT_EQ((std::vector<std::string>{"module_ENERGIE.v4.00.hex", "module_HPF.v10.50.hex"}),
            device.localFiles("/home/ORV/firmware"));
  EXPECT_EQ(":00000001FF\n", device.box.read("/home/ORV/firmware/module_HPF.v10.50.hex"));
  EXPECT_EQ((std::vector<std::string>{"module_ENERGIE.v4.0.tar.gz", "module_HPF.v10.5.tar.gz"}),
            server_.list("ORV/firmware"))
      << "the common folder keeps its files";
  const std::string script = device.script();
  EXPECT_TRUE(device.has(script, "killall orv_stater.sh\nkillall orvQT\n")) << script;
  EXPECT_TRUE(device.has(script, "  fwloader 5 /home/ORV/firmware/module_HPF.v10.50.hex\n")) << script;
  EXPECT_TRUE(device.has(script, "  fwloader 8 /home/ORV/firmware/module_ENERGIE.v4.00.hex\n")) << script;
  EXPECT_FALSE(device.has(script, "MESURE")) << script;
  EXPECT_TRUE(device.has(device.box.platformCalls(), "reboot\n"));
}

// Which firmware file each module set-up takes, by the listing alone (tags: 1 MESURE,
// 2 HPF, 3..5 ENERGIE module 1..3; 0 not taken).
TEST_F(ReceivePass, FirmwareTakenOnlyByAConnectedOlderModuleOfTheSameLine) {
  struct Case {
    const char* what;
    std::function<void(FakeModules&)> modules;
    const char* file;
    int tag;
  } cases[] = {
      {"9.5 offered 10.1: other line", [](FakeModules& m) { m.set(1, 1, 9.5f); }, "module_HPF.v10.1.tar.gz", 0},
      {"10.0 offered 10.2", [](FakeModules& m) { m.set(1, 1, 10.0f); }, "module_HPF.v10.2.tar.gz", 2},
      {"10.5 offered 10.5", [](FakeModules& m) { m.set(1, 1, 10.5f); }, "module_HPF.v10.5.tar.gz", 0},
      {"unknown version 0", [](FakeModules& m) { m.set(1, 1, 0.0f); }, "module_HPF.v10.2.tar.gz", 0},
      {"lost module", [](FakeModules& m) { m.set(1, 2, 10.0f); }, "module_HPF.v10.2.tar.gz", 0},
      {"V2 card 3.1 offered 3.5", [](FakeModules& m) { m.set(0, 1, 3.1f); }, "module_MESURE.v3.5.tar.gz", 1},
      {"ENERGIE 2 older", [](FakeModules& m) { m.set(2, 1, 4.0f).set(3, 1, 3.0f); }, "module_ENERGIE.v4.tar.gz", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    server_.write(std::string("ORV/12/firmware/") + c.file, "x");
    ReceiveDevice device;
    c.modules(device.modules);
    SftpDownloadMap map;

    device.upd->OnListFilesFromServer(2, map);

    SftpDownloadMap expected;
    if (c.tag) expected[{std::string("~/ORV/12/firmware/") + c.file, "/home/ORV/firmware/"}] = {true, c.tag};
    EXPECT_EQ(expected, map);
  }
}

TEST_F(ReceivePass, NoPassWhileTheServerWasUnreachableAtTheLastCheck) {
  ReceiveDevice device(false);
  server_.write("ORV/12/SversD/actions.xml", "<actions>\n  <action type=\"6\" journal=\"0\"/>\n</actions>\n");
  EXPECT_EQ(0, device.upd->receive_SFTP_files());
  EXPECT_TRUE(server_.exists("ORV/12/SversD/actions.xml"));
  EXPECT_FALSE(server_.exists("ORV/Frequence/zORV-12"));
}

// The first pass is busy with the file's two commands (one second each) when the second
// call comes: it returns at once and leaves the server's new file alone.
TEST_F(ReceivePass, SecondPassWhileOneRunsReturnsAtOnce) {
  ReceiveDevice device;
  server_.write("ORV/12/SversD/actions.xml",
                "<actions>\n  <action type=\"14\" cmd=\"true\"/>\n  <action type=\"14\" cmd=\"true\"/>\n"
                "</actions>\n");
  int first = -1;
  JoinedThread pass([&] { first = device.upd->receive_SFTP_files(); });
  ASSERT_TRUE(waitUntil(
      [&] { return ReceiveDevice::has(device.box.platformCalls(), "server-command true"); }));
  server_.write("ORV/12/SversD/actions.xml", "<actions>\n  <action type=\"6\" journal=\"0\"/>\n</actions>\n");

  EXPECT_FALSE(device.upd->okTo_receive_SFTP_files());
  EXPECT_EQ(0, device.upd->receive_SFTP_files());

  pass.join();
  EXPECT_EQ(1, first);
  EXPECT_TRUE(server_.exists("ORV/12/SversD/actions.xml"));
  EXPECT_TRUE(device.upd->okTo_receive_SFTP_files());
}

// A pass that throws (at its first call of the platform layer, or further on) gives its
// turn back: the next pass runs.
TEST_F(ReceivePass, APassThatThrewLeavesTheNextOneIn) {
  ReceiveDevice device;
  for (long n : {1, 3, 10}) {
    EXPECT_TRUE(passThrows(device, n)) << "throw at call " << n;
    EXPECT_TRUE(device.upd->okTo_receive_SFTP_files()) << "throw at call " << n;
  }
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
}

TEST_F(ReceivePass, CommTestFileIsSentBackAndStaysOnTheServer) {
  ReceiveDevice device;
  EXPECT_EQ(0, device.upd->CheckTestCOMM());
  server_.write("ORV/compteur/testcom.txt", "testcom\r\n");
  EXPECT_EQ(2, device.upd->CheckTestCOMM());
  EXPECT_EQ("testcom\r\n", server_.read("ORV/12/DversS/testcom.txt"));
  EXPECT_TRUE(server_.exists("ORV/compteur/testcom.txt"));
  EXPECT_FALSE(device.box.exists("/tmp/testcom.txt"));
}

// The network page's downloads, from outside through orvcore-cli.
TEST_F(ReceivePass, ServerIdFileFetchedOnceByItsExactName) {
  TestSandbox box;
  server_.write("ORV/compteur/numerodossier.txt;touch PWN", "6\n6\n6\n");
  TestSandbox::CliResult r = box.cli("srv get-id");
  EXPECT_EQ(1, r.status) << r.out;
  EXPECT_FALSE(box.exists("/home/ORV/numerodossier.txt"));

  server_.write("ORV/compteur/numerodossier.txt", "1234\n3\n45\n");
  r = box.cli("srv get-id");
  EXPECT_EQ(0, r.status) << r.out;
  EXPECT_NE(std::string::npos, r.out.find("id=1234\nhour=3\nminute=45\n1234 3 45\n")) << r.out;
  EXPECT_EQ("1234\n3\n45\n", box.read("/home/ORV/numerodossier.txt"));
  EXPECT_FALSE(server_.exists("ORV/compteur/numerodossier.txt"));

  server_.write("ORV/compteur/numerodossier.txt", "5678\n4\n0\n");
  r = box.cli("srv get-id");
  EXPECT_NE(std::string::npos, r.out.find("\n1234 3 45\n")) << "the device's file is kept: " << r.out;
  EXPECT_TRUE(server_.exists("ORV/compteur/numerodossier.txt"));
  EXPECT_EQ("", box.run("find '" + box.root() + "' -name PWN").out);
}

// The server's ID file leaves it only once the device's copy reads: a refused file is said,
// journalled and stays there, and the next try fetches the corrected one. A device copy
// that does not read is no ID: the server's is fetched in its place.
TEST_F(ReceivePass, RefusedServerIdFileStaysOnTheServerUntilACorrectedOneIsFetched) {
  struct Case {
    const char* local;   // the device's copy before, nullptr for none
    const char* server;
    const char* refusal; // nullptr: read
    const char* read;
  } cases[] = {
      {nullptr, "4321\n3\n45", nullptr, "4321 3 45"},  // no line feed after the minute
      {nullptr, " 1234\n3\n45\n", nullptr, "1234 3 45"},
      {"1234\n3\n", "5678\n4\n0\r\n", nullptr, "5678 4 0"},
      {nullptr, "\xEF\xBB\xBF" "1234\r\n3\r\n45\r\n", nullptr, "1234 3 45"},  // a UTF-8 editor's mark
      {nullptr, "000000000001234\n0000000000003\n\t45\n", nullptr, "1234 3 45"},
      {nullptr, "0\n3\n45\n", "ID 0 not above 0", nullptr},
      {nullptr, "1234\n24\n45\n", "hour 24 outside 0-23", nullptr},
      {nullptr, "1234\n3\n", "fewer than three lines", nullptr},
      {nullptr, "", "fewer than three lines", nullptr},
      {nullptr, "<html>\nnot found\n</html>\n", "ID 0 not above 0", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.server);
    TestSandbox box;
    if (c.local) box.write("/home/ORV/numerodossier.txt", c.local);
    server_.write("ORV/compteur/numerodossier.txt", c.server);
    TestSandbox::CliResult r = box.cli("srv get-id");
    if (c.read) {
      EXPECT_EQ(0, r.status) << r.out;
      EXPECT_TRUE(ReceiveDevice::has(r.out, std::string("downloaded=1\n")));
      EXPECT_TRUE(ReceiveDevice::has(r.out, std::string("\n") + c.read + "\n")) << r.out;
      EXPECT_EQ(c.server, box.read("/home/ORV/numerodossier.txt"));
      EXPECT_FALSE(server_.exists("ORV/compteur/numerodossier.txt"));
      continue;
    }
    EXPECT_EQ(1, r.status);
    EXPECT_TRUE(ReceiveDevice::has(r.out, std::string("the server ID file is refused (") +
                                              c.refusal + "): it stays on the server"))
        << r.out;
    EXPECT_FALSE(ReceiveDevice::has(r.out, "\nid=")) << r.out;
    EXPECT_TRUE(ReceiveDevice::has(box.read("/home/ORV/journal.log"),
                                   std::string(";201;SERVEUR ~/ORV/compteur/numerodossier.txt;") +
                                       c.refusal + ";REFUSED;"))
        << box.read("/home/ORV/journal.log");
    EXPECT_EQ(c.server, server_.read("ORV/compteur/numerodossier.txt"));
    EXPECT_FALSE(box.exists("/home/ORV/numerodossier.txt"));

    server_.write("ORV/compteur/numerodossier.txt", "5678\n4\n0\n");
    r = box.cli("srv get-id");
    EXPECT_EQ(0, r.status) << r.out;
    EXPECT_TRUE(ReceiveDevice::has(r.out, "\n5678 4 0\n")) << r.out;
    EXPECT_FALSE(server_.exists("ORV/compteur/numerodossier.txt"));
  }
}

// A failed fetch says why, and leaves the server's file where it was.
TEST_F(ReceivePass, FailedServerIdFetchSaysWhy) {
  const std::string pinned = "127.0.0.1 ssh-ed25519 SHA256:xQ000SIySmzDOrNOlmBu3CheiC9sagqEgrqggve7SGc\n";
  struct Case {
    const char* what;
    bool onServer;
    std::function<void(TestSandbox&)> setUp;
    const char* said;
  } cases[] = {
      {"no file on the server", false, [](TestSandbox&) {}, "no server ID file on the server"},
      // with the temporary of a download cut by a power cut: removed before this one
      {"a full flash", true,
       [](TestSandbox& box) {
         box.write("/home/ORV/numerodossier.txt.tmp99999999_0", "1234\n");
         box.write("/platform_stub/diskspace", "4 104857599\n");
       },
       "no room on the device for the server ID file"},
      {"another server's key pinned", true,
       [&pinned](TestSandbox& box) { box.write("/home/ORV/server_hostkeys.txt", pinned); },
       "the server's host key is refused"},
      // a folder in the pins file's place and no copy: no key, and no first contact
      {"the pins file cannot be read", true,
       [](TestSandbox& box) { box.mkdirs("/home/ORV/server_hostkeys.txt/x"); },
       "the server's host key is refused: the pins file /home/ORV/server_hostkeys.txt cannot be read"},
      {"no server at the address", true,
       [](TestSandbox& box) { box.write("/home/ORV/config.conf", "[General]\nCONFIG_STFP_IP=127.0.0.9\n"); },
       "no server answers at 127.0.0.9"},
      {"a file the account cannot read", true,
       [](TestSandbox&) { ::chmod(server_.path("ORV/compteur/numerodossier.txt").c_str(), 0); },
       "the transfer from the server failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSandbox box;
    server_.clearFiles();
    if (c.onServer) server_.write("ORV/compteur/numerodossier.txt", "1234\n3\n45\n");
    c.setUp(box);
    TestSandbox::CliResult r = box.cli("srv get-id");
    EXPECT_EQ(1, r.status) << r.out;
    EXPECT_TRUE(ReceiveDevice::has(r.out, std::string("orvcore-cli srv: ") + c.said + "\n")) << r.out;
    EXPECT_EQ(c.onServer, server_.exists("ORV/compteur/numerodossier.txt"));
    EXPECT_FALSE(box.exists("/home/ORV/numerodossier.txt"));
    EXPECT_EQ("", box.run("ls '" + box.path("/home/ORV") + "' | grep numerodossier.txt.").out)
        << "no temporary left";
  }
}

// The server's folder refuses the removal: the device keeps its copy and the ID and says
// that the server kept the file; nothing is lost, and the ID is not fetched again.
TEST_F(ReceivePass, ServerIdFileTheServerDoesNotLetGoIsHeldAndSaid) {
  TestSandbox box;
  server_.write("ORV/compteur/numerodossier.txt", "1234\n3\n45\n");
  ReadOnlyServerFolder readOnly(server_.path("ORV/compteur"));

  TestSandbox::CliResult r = box.cli("srv get-id");
  EXPECT_EQ(0, r.status) << r.out;
  EXPECT_TRUE(ReceiveDevice::has(r.out, "server_copy=kept\n")) << r.out;
  EXPECT_TRUE(ReceiveDevice::has(r.out, "\n1234 3 45\n")) << r.out;
  EXPECT_TRUE(server_.exists("ORV/compteur/numerodossier.txt"));
  EXPECT_EQ("1234\n3\n45\n", box.read("/home/ORV/numerodossier.txt"));
  EXPECT_TRUE(ReceiveDevice::has(box.read("/home/ORV/journal.log"),
                                 ";201;SERVEUR ~/ORV/compteur/numerodossier.txt;not removed;KEPT;"))
      << box.read("/home/ORV/journal.log");

  r = box.cli("srv get-id");
  EXPECT_EQ(0, r.status) << r.out;
  EXPECT_TRUE(ReceiveDevice::has(r.out, "downloaded=0\n")) << r.out;
  EXPECT_TRUE(ReceiveDevice::has(r.out, "\n1234 3 45\n")) << r.out;
}

// An actions file whose removal the server refuses is carried out by the pass that removes
// it, and only by that one.
TEST_F(ReceivePass, ActionsFileTheServerDoesNotLetGoIsCarriedOutOnceItIsRemoved) {
  ReceiveDevice device;
  server_.write("ORV/12/SversD/actions.xml",
                "<actions>\n  <action type=\"1\" key=\"ALARME_TEMPORISATION\" value=\"45\" journal=\"1\"/>\n"
                "</actions>\n");
  {
    ReadOnlyServerFolder readOnly(server_.path("ORV/12/SversD"));
    EXPECT_EQ(0, device.upd->CheckActions());
    EXPECT_TRUE(server_.exists("ORV/12/SversD/actions.xml"));
    EXPECT_FALSE(device.configHas("ALARME_TEMPORISATION=45"));
    EXPECT_FALSE(device.journalHas("5000;ALARME_TEMPORISATION;45;NET;"));
    EXPECT_TRUE(device.journalHas("201;SERVEUR ~/ORV/12/SversD/actions.xml;not removed;KEPT;"));
    EXPECT_FALSE(device.box.exists("/tmp/actions.xml"));
  }
  EXPECT_EQ(1, device.upd->CheckActions());
  EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
  EXPECT_TRUE(device.configHas("ALARME_TEMPORISATION=45"));
  EXPECT_TRUE(device.journalHas("5000;ALARME_TEMPORISATION;45;NET;"));
}

// An actions file's cycle: a journalled setting, three commands, a journalled action code.
const char kCycleActions[] =
    "<actions>\n"
    "  <action type=\"1\" key=\"ALARME_TEMPORISATION\" value=\"45\" journal=\"1\"/>\n"
    "  <action type=\"14\" cmd=\"echo one\"/>\n"
    "  <action type=\"14\" cmd=\"echo two\"/>\n"
    "  <action type=\"14\" cmd=\"echo three\"/>\n"
    "  <action type=\"2\" journal=\"1\"/>\n"
    "</actions>\n";

// How often each step of kCycleActions took place on `device`, by its trace: the setting's
// journal line, each command's run in the call log, the acknowledgement's journal line.
// A step not run must be journalled as cut while it ran.
std::vector<size_t> cycleStepsRun(ReceiveDevice& device) {
  const std::string calls = device.box.platformCalls();
  const std::string journal = device.box.read("/home/ORV/journal.log");
  std::vector<size_t> runs{occurrences(journal, ";5000;ALARME_TEMPORISATION;45;NET;\n"),
                           occurrences(calls, "server-command echo one\n"),
                           occurrences(calls, "server-command echo two\n"),
                           occurrences(calls, "server-command echo three\n"),
                           occurrences(journal, ";5001;;;NET;\n")};
  for (size_t step = 1; step < runs.size(); ++step) {
    if (runs[step] != 0) continue;
    EXPECT_EQ(1u, occurrences(journal, ";201;ACTIONS ligne " + std::to_string(step + 2) +
                                           ";cut while running;NOT REPEATED;\n"))
        << "step " << step << " neither run nor said:\n" << journal;
  }
  return runs;
}

// The program killed at each of its writes to the flash from the actions file's download on
// (the sync of each file it writes: before a replaced file is renamed and after), then
// started again: the tool's receive pass carries out what is left. The server's copy goes
// only once the device keeps the file; the setting is applied and journalled once; a command
// or an action code runs once or, killed after its begun mark and before its end, is
// journalled (a command, which writes nothing, only in the one window before its run).
// The writes are cut in ranges, one test each, so that they run side by side: writes 1-2
// are the download, 3-6 the kept file and its taken mark, then two for each mark (begun,
// done) of each step, two for the configuration and the acknowledgement's own.
// `last` INT_MAX runs to the cycle's end.
void cutActionsCycle(SftpTestServer& server, int first, int last) {
  int cut = first;
  for (; cut <= last; ++cut) {
    SCOPED_TRACE("killed at write " + std::to_string(cut));
    ReceiveDevice device;
    device.box.shortenWaits("0.01");
    server.write("ORV/12/SversD/actions.xml", kCycleActions);
    const pid_t child = fork();
    ASSERT_LE(0, child);
    if (child == 0) {
      int writes = 0;
      const std::string folders[] = {device.box.path("/home/ORV"), device.box.path("/tmp")};
      fsyncHook = [&](int fd) {
        const std::string path = fsyncPath(fd);
        writes += writes > 0 || path.find("actions") != std::string::npos ? 1 : 0;
        if (writes == cut && (path.rfind(folders[0], 0) == 0 || path.rfind(folders[1], 0) == 0))
          ::raise(SIGKILL);
        return 0;
      };
      device.upd->CheckActions();
      ::_exit(3);
    }
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) break;  // the cycle had fewer writes
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    const bool kept = device.box.exists(ORV_UpdThread::kKeptActionsPath);
    if (!server.exists("ORV/12/SversD/actions.xml")) {
      EXPECT_TRUE(kept || cycleStepsRun(device).back() == 1) << "gone from both sides";
    }

    const TestSandbox::CliResult restart = device.box.cli("srv receive");
    EXPECT_EQ(0, restart.status) << restart.out;
    EXPECT_TRUE(ReceiveDevice::has(restart.out, "\nreceived=1\nactions_kept=0\n")) << restart.out;
    EXPECT_FALSE(server.exists("ORV/12/SversD/actions.xml"));
    EXPECT_FALSE(device.box.exists(ORV_UpdThread::kKeptActionsPath));
    EXPECT_FALSE(device.box.exists("/tmp/actions.xml"));
    EXPECT_TRUE(device.configHas("ALARME_TEMPORISATION=45"));
    const std::vector<size_t> runs = cycleStepsRun(device);
    EXPECT_EQ(1u, runs[0]) << "the setting's journal line";
    for (size_t step = 1; step < runs.size(); ++step) EXPECT_GE(1u, runs[step]) << "step " << step;
    if (::testing::Test::HasFailure()) break;
  }
  if (last == INT_MAX) {
    EXPECT_LT(first, cut) << "the cycle ends before this range";
  }
}

TEST_F(ReceivePass, ActionsCycleCutFromItsDownload) { cutActionsCycle(server_, 1, 8); }
TEST_F(ReceivePass, ActionsCycleCutFromItsSettings) { cutActionsCycle(server_, 9, 16); }
TEST_F(ReceivePass, ActionsCycleCutFromItsSecondCommand) { cutActionsCycle(server_, 17, 24); }
TEST_F(ReceivePass, ActionsCycleCutFromItsActionCode) { cutActionsCycle(server_, 25, INT_MAX); }

// A file kept on the device before its removal from the server was known: the server's
// copy tells whether it left. Gone or replaced by another file, the kept one is carried
// out (then the other); still there, it is taken then. Either way once.
TEST_F(ReceivePass, ActionsFileKeptBeforeItsRemovalIsCarriedOutOnce) {
  const std::string kept =
      "<actions>\n  <action type=\"1\" key=\"ALARME_TEMPORISATION\" value=\"45\" journal=\"1\"/>\n"
      "</actions>\n";
  const std::string other = "<actions>\n  <action type=\"2\" journal=\"1\"/>\n</actions>\n";
  const struct Case {
    const char* name;
    std::string onServer;  // "" for none
    std::vector<std::string> journal;
  } cases[] = {
      {"gone", "", {"5000;ALARME_TEMPORISATION;45;NET;"}},
      {"still there", kept, {"5000;ALARME_TEMPORISATION;45;NET;"}},
      {"another", other, {"5000;ALARME_TEMPORISATION;45;NET;", "5001;;;NET;"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiveDevice device;
    device.box.write("/home/ORV/journal.log", "");
    device.box.write(ORV_UpdThread::kKeptActionsPath,
                     "actions taken=0 done=0 begun=-1 journal=0 tries=0\n" + kept);
    if (!c.onServer.empty()) server_.write("ORV/12/SversD/actions.xml", c.onServer);

    EXPECT_EQ(1, device.upd->CheckActions());
    EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
    EXPECT_FALSE(ORV_UpdThread::actionsKept());
    std::vector<std::string> journal = device.journal();
    journal.erase(std::remove_if(journal.begin(), journal.end(),
                                 [](const std::string& line) { return line.rfind("200;HOSTKEY", 0) == 0; }),
                  journal.end());
    EXPECT_EQ(c.journal, journal);
    EXPECT_EQ(0, device.upd->CheckActions()) << "nothing left to do";
    EXPECT_EQ(c.journal.size() + 1, device.journal().size());
  }
}

// The tool killed from outside while its commands run (after the second one ran), then
// run again: every step took place once and the kept file is gone.
TEST_F(ReceivePass, ToolKilledAmidItsCommandsCarriesOnAtItsNextPass) {
  ReceiveDevice device;
  server_.write("ORV/12/SversD/actions.xml", kCycleActions);
  const pid_t tool = fork();
  ASSERT_LE(0, tool);
  if (tool == 0) {
    ::execl(testCli().c_str(), testCli().c_str(), "srv", "receive", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  const bool reached = waitUntil([&] {
    return ReceiveDevice::has(device.box.platformCalls(), "server-command echo two\n");
  });
  ::kill(tool, SIGKILL);
  int status = 0;
  ASSERT_EQ(tool, waitpid(tool, &status, 0));
  ASSERT_TRUE(reached) << device.box.read("/home/ORV/journal.log");
  ASSERT_TRUE(WIFSIGNALED(status)) << "the tool ended before the kill: " << status;
  EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
  EXPECT_TRUE(device.box.exists(ORV_UpdThread::kKeptActionsPath));

  const TestSandbox::CliResult restart = device.box.cli("srv receive");
  EXPECT_EQ(0, restart.status) << restart.out;
  EXPECT_TRUE(ReceiveDevice::has(restart.out, "\nactions_kept=0\n")) << restart.out;
  EXPECT_FALSE(device.box.exists(ORV_UpdThread::kKeptActionsPath));
  EXPECT_EQ((std::vector<size_t>{1, 1, 1, 1, 1}), cycleStepsRun(device));
}

// A reboot code is marked done before it runs, the reboot being what a cut would bring: the
// program stopped by the reboot (killed at its first write after it) starts again with the
// code neither run again nor journalled as cut while running.
TEST_F(ReceivePass, RebootCodeIsDoneOnceTheRebootStopsTheProgram) {
  ReceiveDevice device;
  device.box.shortenWaits("0.01");
  server_.write("ORV/12/SversD/actions.xml",
                "<actions>\n  <action type=\"2\" journal=\"1\"/>\n  <action type=\"7\" journal=\"1\"/>\n"
                "</actions>\n");
  const pid_t child = fork();
  ASSERT_LE(0, child);
  if (child == 0) {
    fsyncHook = [&](int) {
      if (ReceiveDevice::has(device.box.platformCalls(), "reboot")) ::raise(SIGKILL);
      return 0;
    };
    device.upd->CheckActions();
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFSIGNALED(status)) << "no write after the reboot: " << status;

  const TestSandbox::CliResult restart = device.box.cli("srv receive");
  EXPECT_EQ(0, restart.status) << restart.out;
  EXPECT_FALSE(device.box.exists(ORV_UpdThread::kKeptActionsPath));
  const std::string journal = device.box.read("/home/ORV/journal.log");
  EXPECT_EQ(0u, occurrences(journal, "cut while running")) << journal;
  EXPECT_EQ(1u, occurrences(journal, ";5001;;;NET;\n")) << journal;
  EXPECT_EQ(1u, occurrences(device.box.platformCalls(), "reboot")) << device.box.platformCalls();
}

// One archive of the list fails: the others are unpacked and flashed, and each leaves the
// server once unpacked; the failed one stays there, journalled, for the next pass.
TEST_F(ReceivePass, FirmwareListWithOneFailingEntryUnpacksTheOthers) {
  struct Case {
    const char* what;
    std::function<void()> spoil;  // the ENERGIE archive
    const char* journalled;
  } cases[] = {
      {"does not unpack",
       [] { server_.write("ORV/12/firmware/module_ENERGIE.v4.0.tar.gz", "not gzip"); },
       "archive not unpacked"},
      {"cannot be read on the server",
       [] { ::chmod(server_.path("ORV/12/firmware/module_ENERGIE.v4.0.tar.gz").c_str(), 0); },
       "download failed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    device.modules.set(1, 1, 10.2f).set(2, 1, 3.0f);
    server_.write("ORV/12/firmware/module_HPF.v10.5.tar.gz",
                  device.archiveOf("module_HPF.v10.50.hex", ":00000001FF\n"));
    server_.write("ORV/12/firmware/module_ENERGIE.v4.0.tar.gz",
                  device.archiveOf("module_ENERGIE.v4.00.hex", ":00000001FE\n"));
    c.spoil();

    EXPECT_EQ(1, device.upd->receive_SFTP_files());

    EXPECT_EQ((std::vector<std::string>{"module_ENERGIE.v4.0.tar.gz"}), server_.list("ORV/12/firmware"));
    EXPECT_EQ((std::vector<std::string>{"module_HPF.v10.50.hex"}), device.localFiles("/home/ORV/firmware"));
    const std::string script = device.script();
    EXPECT_TRUE(device.has(script, "  fwloader 5 /home/ORV/firmware/module_HPF.v10.50.hex\n")) << script;
    EXPECT_FALSE(device.has(script, "ENERGIE")) << script;
    EXPECT_TRUE(device.journalHas(std::string("201;SERVEUR ~/ORV/12/firmware/module_ENERGIE.v4.0.tar.gz;") +
                                  c.journalled + ";REFUSED;"))
        << device.box.read("/home/ORV/journal.log");
    EXPECT_TRUE(device.has(device.box.platformCalls(), "reboot\n"));
  }
}

// A firmware archive leaves the server once the written flash script flashes its version:
// the newest of a kind that unpacked is flashed, and one that no script names (an older
// one beside it, or every one when the script cannot be written) stays for the next pass.
TEST_F(ReceivePass, FirmwareLeavesTheServerOnlyOnceTheFlashScriptNamesIt) {
  struct Case {
    const char* what;
    bool newerUnpacks;  // v10.6 beside v10.5
    bool scriptWritten;
    std::vector<std::string> kept;
    const char* flashed;  // nullptr: nothing
    const char* journalled;
  } cases[] = {
      {"the newer does not unpack", false, true, {"module_HPF.v10.6.tar.gz"}, "module_HPF.v10.50.hex",
       "201;SERVEUR ~/ORV/12/firmware/module_HPF.v10.6.tar.gz;archive not unpacked;REFUSED;"},
      {"both unpack", true, true, {"module_HPF.v10.5.tar.gz"}, "module_HPF.v10.60.hex", nullptr},
      {"script not written", true, false, {"module_HPF.v10.5.tar.gz", "module_HPF.v10.6.tar.gz"},
       nullptr, "201;/home/ORV/orvSysUpdate.sh;not written, tried again at the next pass;FAILED;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.clearFiles();
    ReceiveDevice device;
    device.modules.set(1, 1, 10.2f);
    server_.write("ORV/12/firmware/module_HPF.v10.5.tar.gz",
                  device.archiveOf("module_HPF.v10.50.hex", ":00000001FF\n"));
    server_.write("ORV/12/firmware/module_HPF.v10.6.tar.gz",
                  c.newerUnpacks ? device.archiveOf("module_HPF.v10.60.hex", ":00000001FF\n") : "not gzip");
    // Room for the archives and their files, not for the script.
    if (!c.scriptWritten) device.box.write("/platform_stub/diskspace", "200 104857600\n");

    EXPECT_EQ(1, device.upd->receive_SFTP_files());
    EXPECT_EQ(c.scriptWritten, device.has(device.box.platformCalls(), "reboot"))
        << "a script not written asks no reboot";

    EXPECT_EQ(c.kept, server_.list("ORV/12/firmware"));
    if (c.flashed) {
      EXPECT_TRUE(device.has(device.script(), std::string("  fwloader 5 /home/ORV/firmware/") +
                                                  c.flashed + "\n"))
          << device.script();
    }
    if (c.journalled) {
      EXPECT_TRUE(device.journalHas(c.journalled)) << device.box.read("/home/ORV/journal.log");
    }
  }
}

// A server file kept for the same reason at every check of the loop is journalled once,
// not at each check: a firmware archive that does not unpack, an actions file whose removal
// the server refuses. Once the server no longer lists it, the next one is said again.
TEST_F(ReceivePass, FileKeptOnTheServerIsJournalledOncePerEpisode) {
  ReceiveDevice device;
  device.modules.set(1, 1, 10.2f);
  const std::string firmware = "ORV/12/firmware/module_HPF.v10.5.tar.gz";
  server_.write(firmware, "not gzip");
  server_.write("ORV/12/SversD/actions.xml", "<actions>\n  <action type=\"2\" journal=\"1\"/>\n</actions>\n");
  auto count = [&device](const std::string& line) {
    const std::vector<std::string> journal = device.journal();
    return std::count(journal.begin(), journal.end(), line);
  };
  const std::string unpacked = "201;SERVEUR ~/" + firmware + ";archive not unpacked;REFUSED;";
  const std::string kept = "201;SERVEUR ~/ORV/12/SversD/actions.xml;not removed;KEPT;";
  {
    ReadOnlyServerFolder readOnly(server_.path("ORV/12/SversD"));
    for (int check = 0; check < 3; ++check) EXPECT_EQ(1, device.upd->receive_SFTP_files());
    EXPECT_EQ(1, count(unpacked)) << device.box.read("/home/ORV/journal.log");
    EXPECT_EQ(1, count(kept)) << device.box.read("/home/ORV/journal.log");
  }
  ASSERT_EQ(0, ::unlink(server_.path(firmware).c_str()));
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  server_.write(firmware, "not gzip either");
  EXPECT_EQ(1, device.upd->receive_SFTP_files());
  EXPECT_EQ(2, count(unpacked)) << device.box.read("/home/ORV/journal.log");
}

// Two tools fetching the ID at once each read the file whole or none: the one whose fetch
// lost the race reads the file the other put in place, never a piece of it. The first
// fetch (the device's) is held at a sync, at each point where the other tool can overtake
// it, while the other (orvcore-cli) runs whole.
TEST_F(ReceivePass, TwoToolsFetchingTheIdAtOnceNeverReadAPieceOfIt) {
  ReceiveDevice device;
  const std::string file = device.box.path("/home/ORV/numerodossier.txt");
  const std::string folder = device.box.path("/home/ORV");
  // The first contact pins the server's key, so that the folder is synced for the ID alone.
  EXPECT_EQ(1, device.box.cli("srv get-id").status);
  const struct {
    const char* heldWhere;
    std::function<bool(int fd)> heldAt;
  } cases[] = {
      {"its download written, not yet in place",
       [file](int fd) { return fsyncPath(fd).rfind(file + ".", 0) == 0; }},
      {"its file in place, the server's copy not yet removed",
       [folder](int fd) { return fsyncOfFolder(fd) && fsyncPath(fd) == folder; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heldWhere);
    device.box.remove("/home/ORV/numerodossier.txt");
    server_.write("ORV/compteur/numerodossier.txt", "1234\n3\n45\n");
    auto gate = std::make_shared<HoldGate>();
    fsyncHook = [gate, heldAt = c.heldAt](int fd) {
      if (heldAt(fd)) gate->hold(10000);
      return 0;
    };
    ORV_UpdThread::ServerIdOutcome first;
    TestSandbox::CliResult other;
    {
      JoinedThread fetch([&] { first = device.upd->fetchServerId(); });
      ASSERT_TRUE(gate->waitEntered(10000));
      other = device.box.cli("srv get-id");
      gate->release();
    }
    fsyncHook = nullptr;
    EXPECT_EQ(0, other.status) << other.out;
    EXPECT_TRUE(ReceiveDevice::has(other.out, "\n1234 3 45\n")) << other.out;
    EXPECT_EQ(first.result, ORV_UpdThread::ServerIdFetch::Fetched);
    EXPECT_FALSE(first.serverCopyKept);
    EXPECT_EQ("1234\n3\n45\n", device.box.read("/home/ORV/numerodossier.txt"));
    EXPECT_EQ("", device.box.run("ls '" + folder + "' | grep numerodossier.txt.").out)
        << "no temporary left";
    EXPECT_FALSE(server_.exists("ORV/compteur/numerodossier.txt"));
  }
}

// The first server the tool met keeps its key, across the tool's runs; another at the
// same address serves nothing (journalled once per run, both keys named) until the key is
// forgotten, and the next server met is then pinned.
TEST_F(ReceivePass, ToolPinsTheServerAndForgetsItsKeyOnRequest) {
  TestSandbox box;
  auto journal = [&box] { return box.read("/home/ORV/journal.log"); };
  TestSandbox::CliResult r = box.cli("srv hostkey");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("pins_file=intact\npins=0\n", r.out);

  server_.write("ORV/compteur/numerodossier.txt", "1234\n3\n45\n");
  ASSERT_EQ(0, box.cli("srv get-id").status);
  const std::string first = server_.hostKeyFingerprint();
  r = box.cli("srv hostkey");
  EXPECT_EQ("pins_file=intact\npins=1\naddress=127.0.0.1\nkey_type=ssh-ed25519\nfingerprint=" +
                first + "\n",
            r.out);
  EXPECT_TRUE(ReceiveDevice::has(journal(), ";200;HOSTKEY 127.0.0.1;ssh-ed25519 " + first + ";PIN;"))
      << journal();

  ASSERT_TRUE(server_.restartWithHostKey(""));
  const std::string second = server_.hostKeyFingerprint();
  ASSERT_EQ(0, box.run("rm '" + box.path("/home/ORV/numerodossier.txt") + "'").status);
  server_.write("ORV/compteur/numerodossier.txt", "5678\n4\n0\n");
  for (int run = 0; run < 2; ++run) EXPECT_EQ(1, box.cli("srv get-id").status);
  EXPECT_FALSE(box.exists("/home/ORV/numerodossier.txt"));
  EXPECT_TRUE(server_.exists("ORV/compteur/numerodossier.txt"));
  const std::string refused = ";201;HOSTKEY 127.0.0.1 ssh-ed25519 " + first + ";ssh-ed25519 " +
                              second + ";REFUSED;";
  size_t lines = 0;
  const std::string text = journal();
  for (size_t at = text.find(refused); at != std::string::npos; at = text.find(refused, at + 1))
    ++lines;
  EXPECT_EQ(2u, lines) << "one line per run of the tool:\n" << text;

  r = box.cli("srv forget-hostkey 127.0.0.1");
  EXPECT_EQ(0, r.status) << r.out;
  EXPECT_EQ("forgotten=1\n", r.out);
  EXPECT_TRUE(ReceiveDevice::has(journal(), ";200;HOSTKEY 127.0.0.1 ssh-ed25519 " + first +
                                                ";;FORGET CLI;"))
      << journal();
  r = box.cli("srv forget-hostkey 127.0.0.1");
  EXPECT_EQ(1, r.status);
  EXPECT_TRUE(ReceiveDevice::has(r.out, "no host key pinned for 127.0.0.1")) << r.out;

  ASSERT_EQ(0, box.cli("srv get-id").status);
  EXPECT_EQ("5678\n4\n0\n", box.read("/home/ORV/numerodossier.txt"));
  r = box.cli("srv hostkey");
  EXPECT_TRUE(ReceiveDevice::has(r.out, "fingerprint=" + second + "\n")) << r.out;
}

TEST_F(ReceivePass, BackupReplacesBothLiveFilesOrNeither) {
  TestSandbox box;
  ASSERT_EQ(0, box.cli("cfg load").status);
  box.write("/home/ORV/moy.msr", "live means\n");
  const std::string liveConfig = box.read("/home/ORV/config.conf");
  ASSERT_EQ(0, box.run("mkdir -p '" + server_.path("ORV/99") + "' && chown --reference='" +
                       server_.path("ORV/12") + "' '" + server_.path("ORV/99") + "'").status);
  server_.write("ORV/99/config.conf", "[General]\nCONFIG_SRV_ID=99\n");

  TestSandbox::CliResult r = box.cli("srv get-backup 99");
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos, r.out.find("backup=false\n")) << r.out;
  EXPECT_EQ(liveConfig, box.read("/home/ORV/config.conf"));
  EXPECT_EQ("live means\n", box.read("/home/ORV/moy.msr"));
  EXPECT_EQ("", box.run("ls '" + box.path("/home/ORV") + "' | grep download").out);

  // Both downloaded, but the means file cannot be replaced (a folder stands in its place)
  // after the configuration was: the configuration gets its live copy back.
  server_.write("ORV/99/moy.msr", "server means\n");
  ASSERT_EQ(0, box.run("rm '" + box.path("/home/ORV/moy.msr") + "'").status);
  box.write("/home/ORV/moy.msr/in-the-way", "");
  r = box.cli("srv get-backup 99");
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos, r.out.find("backup=false\n")) << r.out;
  EXPECT_EQ(liveConfig, box.read("/home/ORV/config.conf"));
  // Beside the live files, only the journal and the server's key of the first contact (its
  // copy, the lock of the two and the known-hosts file libcurl is given).
  const std::string kept =
      "config.conf\njournal.log\nmoy.msr\nserver_hostkeys.txt\nserver_hostkeys.txt.copy\n"
      "server_hostkeys.txt.lock\nserver_known_hosts\n";
  EXPECT_EQ(kept, box.run("ls '" + box.path("/home/ORV") + "'").out) << "no temporary left";

  ASSERT_EQ(0, box.run("rm -r '" + box.path("/home/ORV/moy.msr") + "'").status);
  box.write("/home/ORV/moy.msr", "live means\n");

  // A configuration without settings in section General would bring the device up on
  // defaults: neither file is put in place.
  for (const char* broken : {"[Autre]\nX=1\n", "[General]\n# vide\n", ""}) {
    SCOPED_TRACE(broken);
    server_.write("ORV/99/config.conf", broken);
    r = box.cli("srv get-backup 99");
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(liveConfig, box.read("/home/ORV/config.conf"));
    EXPECT_EQ("live means\n", box.read("/home/ORV/moy.msr"));
    EXPECT_EQ(kept, box.run("ls '" + box.path("/home/ORV") + "'").out);
  }
  server_.write("ORV/99/config.conf", "[General]\nCONFIG_SRV_ID=99\n");
  r = box.cli("srv get-backup 99");
  EXPECT_EQ(0, r.status);
  EXPECT_NE(std::string::npos, r.out.find("backup=true\n")) << r.out;
  EXPECT_EQ("[General]\nCONFIG_SRV_ID=99\n", box.read("/home/ORV/config.conf"));
  EXPECT_EQ("server means\n", box.read("/home/ORV/moy.msr"));
  EXPECT_TRUE(server_.exists("ORV/99/moy.msr")) << "a backup stays on the server";
}

// A restore cut by a power loss, at each point between its mark and its end: the start
// finishes one that was going on and undoes one that was going back, from the mark.
TEST(CutRestore, IsFinishedOrUndoneAtTheStartFromItsMark) {
  const char* const config = "/home/ORV/config.conf";
  const char* const means = "/home/ORV/moy.msr";
  const std::string both = "config.conf 1\nmoy.msr 1\n";
  struct Case {
    const char* cut;
    std::string mark;
    // What the files hold at the cut: "" for none.
    const char *liveConfig, *liveMeans, *downloadConfig, *downloadMeans, *keptConfig, *keptMeans;
    const char* said;
    const char *endConfig, *endMeans;
  } cases[] = {
      {"before the first rename", "replace\n" + both, "old", "old", "new", "new", "old", "old",
       "cut, finished at the start", "new", "new"},
      {"between the renames", "replace\n" + both, "new", "old", "", "new", "old", "old",
       "cut, finished at the start", "new", "new"},
      {"after both renames", "replace\n" + both, "new", "new", "", "", "old", "", "cut, finished at the start",
       "new", "new"},
      {"going back, one file back", "undo\n" + both, "old", "new", "", "", "", "old",
       "cut, undone at the start", "old", "old"},
      {"going back, no means before", "undo\nconfig.conf 1\nmoy.msr 0\n", "new", "new", "", "",
       "old", "", "cut, undone at the start", "old", ""},
      {"mark unreadable", "replace\nconfig.conf\n", "new", "old", "", "new", "old", "old",
       "cut, its mark unreadable: files left as they are", "new", "old"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cut);
    TestSandbox box;
    box.write("/home/ORV/backup.restore", c.mark);
    const std::pair<std::string, const char*> files[] = {
        {config, c.liveConfig},         {means, c.liveMeans},
        {std::string(config) + ".download", c.downloadConfig},
        {std::string(means) + ".download", c.downloadMeans},
        {std::string(config) + ".before-backup", c.keptConfig},
        {std::string(means) + ".before-backup", c.keptMeans}};
    for (const auto& f : files)
      if (*f.second) box.write(f.first, f.second);
    EXPECT_EQ(ORV_UpdThread::settleCutRestore(), c.said);
    EXPECT_EQ(box.read(config), c.endConfig);
    EXPECT_EQ(box.exists(means), *c.endMeans != 0);
    EXPECT_EQ(box.read(means), c.endMeans);
    const bool settled = std::string(c.said).find("unreadable") == std::string::npos;
    if (settled) {
      EXPECT_EQ(box.run("ls '" + box.path("/home/ORV") + "'").out,
                std::string("config.conf\n") + (*c.endMeans ? "moy.msr\n" : ""))
          << "nothing but the live files is left";
    }
    EXPECT_EQ(ORV_UpdThread::settleCutRestore(), settled ? "" : c.said);
  }
  TestSandbox box;
  EXPECT_EQ(ORV_UpdThread::settleCutRestore(), "") << "no restore, nothing said";
}

}  // namespace
