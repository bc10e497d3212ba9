#include "orv_utils.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <thread>

#include "file_size_limit.h"
#include "orv_test_sandbox.h"

TEST(LinearRegression, KeepsTheScaledSlopeTheThresholdsAreCalibratedTo) {
  struct Case {
    std::vector<float> y;
    int rc;
    float slope, intercept;
  } cases[] = {
      {{100, 99, 98, 97}, 0, -0.5236f, 99.809f},
      {{100, 90, 80, 70}, 0, -6.4516f, 0},
  };
  const float x[] = {1, 2, 3, 4};
  for (const auto& c : cases) {
    float slope = 0, intercept = 0;
    EXPECT_EQ(linear_regression(x, c.y.data(), 4, &slope, &intercept), c.rc);
    EXPECT_NEAR(slope, c.slope, 1e-4);
    if (c.intercept != 0) {
      EXPECT_NEAR(intercept, c.intercept, 1e-3);
    }
  }
}

TEST(LinearRegression, RefusesTooFewPointsAndANonPositiveDivisor) {
  const float x[] = {1, 2, 3, 4}, flat[] = {2, 2, 2, 2};
  float slope = 7, intercept = 8;
  EXPECT_EQ(linear_regression(x, flat, 4, &slope, &intercept), -1);
  EXPECT_EQ(slope, 7);  // left as they were
  EXPECT_EQ(intercept, 8);
  EXPECT_EQ(linear_regression(x, flat, 1, &slope, &intercept), -1);
  EXPECT_EQ(slope, 0);
  EXPECT_EQ(intercept, 0);
}

TEST(Strings, Splitting) {
  using V = std::vector<std::string>;
  EXPECT_EQ(strsplit("a;;b", ';'), (V{"a", "", "b"}));
  EXPECT_EQ(strsplit("", ';'), (V{""}));
  EXPECT_EQ(strsplit("a;", ';'), (V{"a", ""}));
  EXPECT_EQ(string_split_stringDelim("a;;b", ";"), (V{"a", "b"}));
  EXPECT_EQ(string_split_multiCharDelim("a;b", ";"), (V{"a;", "b"}));
  EXPECT_EQ(string_split_multiCharDelim("1.5;2 3", "; "), (V{"1.5;", "2 ", "3"}));
  EXPECT_EQ(double_split_multiCharDelim("1.5;2 x", "; "), (std::vector<double>{1.5, 2, 0}));
  EXPECT_EQ(strsplit_toDdouble("0.5|0.5|", '|'), (std::vector<double>{0.5, 0.5, 0}));
  EXPECT_EQ(strjoin({}, ","), "");
  EXPECT_EQ(strjoin({"a", "b"}, "|"), "a|b");
  EXPECT_EQ(get_FileNameFromPath("moy.msr"), "");
  EXPECT_EQ(get_FileNameFromPath("/home/ORV/moy.msr"), "moy.msr");
  std::string s = "aXbXX";
  string_replaceChar(s, "X", "XX");  // inserted text is not searched again
  EXPECT_EQ(s, "aXXbXXXX");
  V v{"ORV1.msr", "moy.msr", "ORV2.msr"};
  filterVectorContainsStr(v, "ORV");
  EXPECT_EQ(v, (V{"ORV1.msr", "ORV2.msr"}));
  eraseVectorContainsStr(v, "1");
  EXPECT_EQ(v, (V{"ORV2.msr"}));
  EXPECT_EQ(calcule_moyenne_ref(nullptr, 0, 0), 0);
}

TEST(Files, HelpersWorkOnDevicePathsAndReportFailures) {
  TestSandbox box;
  box.write("/home/ORV/three.txt", "a\nb\nc");
  EXPECT_EQ(orvFileExist("/home/ORV/three.txt"), 1);
  EXPECT_EQ(orvFileExist(nullptr), 0);
  EXPECT_EQ(orvFileLineNum("/home/ORV/three.txt"), 2);
  EXPECT_EQ(orvFileCopy("/home/ORV/three.txt", "/ramdisk/copy.txt", 0), 1);
  EXPECT_EQ(box.read("/ramdisk/copy.txt"), "a\nb\nc");
  EXPECT_EQ(orvFileCopy("/home/ORV/missing", "/ramdisk/x", 0), 0);
  EXPECT_EQ(orvFileCopy("/home/ORV/three.txt", "/nodir/x", 0), 0);
  EXPECT_EQ(orvFileDelete("/home/ORV/missing"), 0);
  EXPECT_EQ(orvFileDelete("/ramdisk/copy.txt"), 1);
  EXPECT_EQ(orvFileRename("/home/ORV/three.txt", "/home/ORV/3.txt"), 1);
  EXPECT_EQ(getDirFilesList("/home/ORV/*.txt"), std::vector<std::string>{"/home/ORV/3.txt"});

  EXPECT_EQ(orvDirCreate("/home/ORV/sub"), 1);
  EXPECT_EQ(orvDirExist("/home/ORV/sub"), 1);
  EXPECT_EQ(orvDirCopy("/home/ORV/sub", "/home/ORV/sub2"), 1);
  box.write("/home/ORV/sub/f", "x");
  EXPECT_EQ(orvDirDelete("/home/ORV/sub"), 0);  // not empty: the directory stays, and says so
  EXPECT_EQ(orvDirExist("/home/ORV/sub"), 1);
  EXPECT_EQ(orvDirDelete("/home/ORV/sub2"), 1);
  EXPECT_EQ(getFreeDiskSize("/no/such/place"), 0);
  EXPECT_GT(getTotalDiskSize("/home/ORV"), 0);
  box.write("/platform_stub/diskspace", "46137344 134217728\n");  // 44 MiB of 128 MiB free
  EXPECT_EQ(getFreeDiskSize("/home/ORV"), 44);
  EXPECT_EQ(getTotalDiskSize("/home/ORV"), 128);
}

// The scripted free space is the flash's: each way of writing a file fails there with
// ENOSPC, and the RAM disk, a file system of its own, still takes the same writes.
TEST(Files, AFullFlashLeavesTheRamDiskWritable) {
  TestSandbox box;
  box.write("/platform_stub/diskspace", "4 104857600\n");
  for (const char* path : {"/home/ORV/marks.txt", "/ramdisk/marks.txt"}) {
    SCOPED_TRACE(path);
    const bool fits = std::string(path).rfind("/ramdisk/", 0) == 0;
    EXPECT_EQ(orvFileReplace(path, "0123456789\n"), fits ? 1 : 0);
    EXPECT_EQ(orvFileAppend(path, "0123456789", true), fits ? 1 : 0);
    orvFileReplacement replacement(path);
    ASSERT_NE(replacement.stream(), nullptr);
    std::fputs("0123456789\n", replacement.stream());
    EXPECT_EQ(replacement.commit(), fits ? 1 : 0);
  }
}

TEST(Files, CopyToAFullDeviceFails) {
  TestSandbox box;
  box.write("/home/ORV/data", std::string(10000, 'x'));
  std::string full = "/dev/full";
  if (access(full.c_str(), W_OK) != 0) GTEST_SKIP() << "no /dev/full here";
  std::error_code linked;
  std::filesystem::create_symlink(full, box.path("/ramdisk/full"), linked);
  ASSERT_FALSE(linked) << linked.message();
  EXPECT_EQ(orvFileCopy("/home/ORV/data", "/ramdisk/full", 0), 0);
}

namespace {
int modeOf(const TestSandbox& box, const std::string& devicePath) {
  struct stat st {};
  return ::stat(box.path(devicePath).c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}
}  // namespace

TEST(FileReplace, WritesTheWholeTextAndKeepsOrSetsTheMode) {
  TestSandbox box;
  const char* p = "/home/ORV/f.conf";
  EXPECT_EQ(orvFileReplace(p, "new\n"), 1);
  EXPECT_EQ(box.read(p), "new\n");
  ::chmod(box.path(p).c_str(), 0640);
  EXPECT_EQ(orvFileReplace(p, ""), 1);  // an empty text empties the file
  EXPECT_EQ(box.read(p), "");
  EXPECT_EQ(modeOf(box, p), 0640);
  EXPECT_EQ(orvFileReplace(p, "#!/bin/sh\n", 0774), 1);
  EXPECT_EQ(modeOf(box, p), 0774);
  EXPECT_EQ(orvFileReplace("/ramdisk/new.sh", "x", 0774), 1);
  EXPECT_EQ(modeOf(box, "/ramdisk/new.sh"), 0774);
  EXPECT_EQ(orv::captureCommand("ls -a /home/ORV"), ".\n..\nf.conf\n");  // no temporary left
}

TEST(FileReplace, AFailureLeavesWhatWasThere) {
  TestSandbox box;
  box.mkdirs("/home/ORV/dir.conf");
  box.write("/home/ORV/dir.conf/inside", "kept");
  EXPECT_EQ(orvFileReplace("/home/ORV/dir.conf", "x"), 0);  // a folder cannot be replaced
  EXPECT_EQ(box.read("/home/ORV/dir.conf/inside"), "kept");
  EXPECT_EQ(orvFileReplace("/home/ORV/nofolder/f", "x"), 0);
  EXPECT_EQ(orvFileReplace("", "x"), 0);
  EXPECT_EQ(orvFileReplace(nullptr, "x"), 0);
  EXPECT_EQ(orv::captureCommand("ls -a /home/ORV"), ".\n..\ndir.conf\n");
}

TEST(FileReplace, StepsOverTemporariesLeftByAnEarlierRun) {
  // After a power cut the program restarts with the same process id: the temporaries the
  // cut left behind must not block the next write, nor be taken for its own.
  TestSandbox box;
  const std::string p = "/home/ORV/config.conf";
  box.write(p, "old\n");
  for (int n = 0; n < 50; ++n)
    box.write(p + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(n), "stale");
  EXPECT_EQ(orvFileReplace(p.c_str(), "new\n"), 1);
  EXPECT_EQ(box.read(p), "new\n");
  EXPECT_EQ(box.read(p + ".tmp" + std::to_string(::getpid()) + "_0"), "stale");
}

TEST(FileReplace, RemovesTheTemporariesOfAWriterKilledMidWrite) {
  TestSandbox box;
  const std::string p = "/home/ORV/config.conf";
  box.write(p, "old\n");
  // A writer killed with SIGKILL between creating its temporary and renaming it.
  pid_t writer = ::fork();
  if (writer == 0) {
    std::ofstream(box.path(p) + ".tmp" + std::to_string(::getpid()) + "_3") << "half";
    ::kill(::getpid(), SIGKILL);
  }
  ASSERT_GT(writer, 0);
  ::waitpid(writer, nullptr, 0);
  const std::string dead = ".tmp" + std::to_string(writer) + "_3";
  box.write("/home/ORV/moy.msr" + dead, "another file's");
  box.write(p + ".tmp" + std::to_string(::getpid()) + "_9", "a write of this process");
  ASSERT_TRUE(box.exists(p + dead));

  EXPECT_EQ(orvFileReplace(p.c_str(), "new\n"), 1);
  EXPECT_EQ(box.read(p), "new\n");
  EXPECT_EQ(orv::captureCommand("ls /home/ORV"),
            "config.conf\nconfig.conf.tmp" + std::to_string(::getpid()) + "_9\nmoy.msr" + dead +
                "\n");
}

// A file written in pieces replaces the old one only when committed whole: abandoned, or
// cut by a full flash, the old file (or none) stays and no temporary is left.
TEST(FileReplacement, ReplacesTheFileOnlyOnceCommittedWhole) {
  TestSandbox box;
  const std::string p = "/home/ORV/actions.xml";
  const std::string big(64 * 1024, 'x');
  struct Case {
    const char* name;
    const char* old;        // nullptr: no file before
    std::string written;
    bool commit;
    bool fullFlash;         // the file may not grow beyond 4 kB
    const char* expected;   // nullptr: no file after
  } cases[] = {
      {"committed over a file", "old\n", "new\n", true, false, "new\n"},
      {"committed, no file before", nullptr, "new\n", true, false, "new\n"},
      {"abandoned", "old\n", "new\n", false, false, "old\n"},
      {"abandoned, no file before", nullptr, "new\n", false, false, nullptr},
      {"cut by a full flash", "old\n", big, true, true, "old\n"},
      {"cut by a full flash, no file before", nullptr, big, true, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box.remove(p);
    if (c.old) box.write(p, c.old);
    {
      orvFileReplacement file(p);
      ASSERT_NE(file.stream(), nullptr);
      EXPECT_TRUE(::fcntl(::fileno(file.stream()), F_GETFD) & FD_CLOEXEC);
      std::unique_ptr<FileSizeLimit> limit(c.fullFlash ? new FileSizeLimit(4096) : nullptr);
      std::fwrite(c.written.data(), 1, c.written.size(), file.stream());
      EXPECT_EQ(c.old ? c.old : "", box.read(p)) << "nothing in place before the commit";
      if (c.commit) {
        EXPECT_EQ(file.commit(), c.fullFlash ? 0 : 1);
      }
    }
    EXPECT_EQ(box.exists(p), c.expected != nullptr);
    if (c.expected) {
      EXPECT_EQ(box.read(p), c.expected);
    }
    EXPECT_EQ(orv::captureCommand("ls /home/ORV"), c.expected ? "actions.xml\n" : "");
  }
  EXPECT_EQ(orvFileReplacement("/home/ORV/nofolder/f").stream(), nullptr);
  EXPECT_EQ(orvFileReplacement("").stream(), nullptr);
}

TEST(FileSync, FilesAndFolders) {
  TestSandbox box;
  box.write("/home/ORV/moy.msr", "1\n");
  EXPECT_EQ(orvFileSync("/home/ORV/moy.msr"), 1);
  EXPECT_EQ(orvFileSync("/home/ORV"), 1);
  EXPECT_EQ(orvFileSync("/home/ORV/missing"), 0);
  EXPECT_EQ(orvFileSync(""), 0);
  EXPECT_EQ(orvFileSync(nullptr), 0);
}

TEST(VersionTexts, ComeFromTheKernelAndTheBootLog) {
  TestSandbox box;
  EXPECT_EQ(read_KernelVersion(), "2.6.35.3-orv-host");
  EXPECT_EQ(read_DM9000_version(), "DM9000-X");
  box.scriptStub("dmesg", 0, "eth0: dm9000b at c4870000\n");
  EXPECT_EQ(read_DM9000_version(), "DM9000-B");
}

TEST(Cli, Regress) {
  TestSandbox box;
  auto r = box.cli("regress 1,2,3,4 100,99,98,97");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("slope=-0.5236"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("intercept=99.809"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("rc=0"), std::string::npos);
  r = box.cli("regress 1,2,3,4 2,2,2,2");
  EXPECT_NE(r.out.find("rc=-1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("slope=0.0000\n"), std::string::npos) << r.out;
}

TEST(Files, CopyReplaceLeavesTheOldCopyWholeOnFailure) {
  TestSandbox box;
  box.write("/ramdisk/day.msr", "line 1\nline 2\n");
  box.write("/home/ORV/day.msr", "line 1\n");
  EXPECT_EQ(orvFileCopyReplace("/ramdisk/day.msr", "/home/ORV/day.msr"), 1);
  EXPECT_EQ(box.read("/home/ORV/day.msr"), "line 1\nline 2\n");
  EXPECT_EQ(orvFileCopyReplace("/ramdisk/missing.msr", "/home/ORV/day.msr"), 0);
  EXPECT_EQ(orvFileCopyReplace("/ramdisk", "/home/ORV/day.msr"), 0);  // unreadable: a folder
  EXPECT_EQ(box.read("/home/ORV/day.msr"), "line 1\nline 2\n");
}

// Two threads append to one nearly full file: a line that does not fit is taken back, and
// the one that fitted, reported written, stays whatever the order they ran in.
TEST(FileAppend, ALineThatDoesNotFitNeverTakesAnotherWritersLineWithIt) {
  TestSandbox box;
  const std::string start(4000, '#');
  const std::string fits = "short line\n", tooLong = std::string(200, 'L') + "\n";
  FileSizeLimit nearlyFull(start.size() + 100);
  int lost = 0;
  for (int run = 0; run < 300; ++run) {
    box.write("/home/ORV/day.msr", start);
    std::atomic<bool> go{false};
    int fitted = -1, refused = -1;
    std::thread a([&] {
      while (!go) {
      }
      refused = orvFileAppend("/home/ORV/day.msr", tooLong);
    });
    std::thread b([&] {
      while (!go) {
      }
      fitted = orvFileAppend("/home/ORV/day.msr", fits);
    });
    go = true;
    a.join();
    b.join();
    ASSERT_EQ(refused, 0);
    // Appended whole, or refused only because the other's cut piece was in the way.
    if (fitted != 1 || box.read("/home/ORV/day.msr") != start + fits) ++lost;
  }
  EXPECT_EQ(lost, 0) << "runs that lost the short line";
}

// A reading for an unsigned field (a compressor power for the HPF module) is truncated and
// bounded: never a wrapped figure, never the undefined cast of a value beyond the field.
TEST(OrvUtils, truncatedU32IsBoundedByTheField) {
  const struct {
    float value;
    uint32_t expected;
  } cases[] = {
      {12.9f, 12u},          {0.0f, 0u},          {-3.0f, 0u},           {1e-40f, 0u},
      {4.0e9f, 4000000000u}, {4294967296.0f, UINT32_MAX}, {1e30f, UINT32_MAX},
      {3.4e38f, UINT32_MAX}, {INFINITY, UINT32_MAX}, {-INFINITY, 0u}, {NAN, 0u},
  };
  for (const auto& c : cases) EXPECT_EQ(truncatedU32(c.value), c.expected) << c.value;
}

// A module setting shown in an integer box is truncated and held within the box: never the
// undefined cast of a value no int holds, nor of one that is no number.
TEST(OrvUtils, truncatedWithinIsBoundedByTheBox) {
  const struct {
    double value;
    int lowest, highest, expected;
  } cases[] = {
      {7.9, 0, 100, 7},     {-0.5, -1, 0, 0},     {-1.0, -1, 0, -1},   {-1.5, -1, 0, -1},
      {3.4e38, 0, 100, 100}, {-3.4e38, 0, 100, 0}, {NAN, -1, 0, -1},    {INFINITY, 0, 7, 7},
      {-INFINITY, 0, 7, 0}, {3e9, INT_MIN, INT_MAX, INT_MAX},           {-3e9, INT_MIN, INT_MAX, INT_MIN},
  };
  for (const auto& c : cases)
    EXPECT_EQ(truncatedWithin(c.value, c.lowest, c.highest), c.expected) << c.value;
}
