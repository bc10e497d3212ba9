#include "orvPlatform.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "orv_test_sandbox.h"

TEST(DevicePath, ResolvesUnderTheSandboxRoot) {
  TestSandbox box;
  EXPECT_EQ(orv::devicePath("/home/ORV/config.conf"), box.root() + "/home/ORV/config.conf");
  EXPECT_EQ(orv::devicePath("/dev/ttyS1"), box.root() + "/dev/ttyS1");
  EXPECT_EQ(orv::devicePath("gui_langues/orvQT_de.qm"), "gui_langues/orvQT_de.qm");
  EXPECT_EQ(orv::devicePath(box.root() + "/ramdisk/x"), box.root() + "/ramdisk/x");
  EXPECT_EQ(orv::devicePath("/dev/null"), "/dev/null");
}

TEST(DevicePath, HostPathsTurnBackIntoDevicePaths) {
  TestSandbox box;
  EXPECT_EQ(orv::devicePathFromHost(box.root() + "/home/usbkey1/my backup"),
            "/home/usbkey1/my backup");
  EXPECT_EQ(orv::devicePathFromHost(orv::devicePath("/media/usb_drive/")), "/media/usb_drive/");
  EXPECT_EQ(orv::devicePathFromHost(box.root()), "/");
  EXPECT_EQ(orv::devicePathFromHost(box.root() + "x/y"), box.root() + "x/y");  // a neighbour
  EXPECT_EQ(orv::devicePathFromHost("/srv/elsewhere"), "/srv/elsewhere");
}

TEST(DevicePath, NeverResolvesToTheRealRoot) {
  setenv("ORV_ROOT", "/", 1);
  EXPECT_NE(orv::devicePath("/etc/init.d/rcS"), "/etc/init.d/rcS");
  unsetenv("ORV_ROOT");
  EXPECT_NE(orv::devicePath("/etc/init.d/rcS"), "/etc/init.d/rcS");
}

TEST(CommandText, RewritesDevicePathsAndStubsMachinePrograms) {
  TestSandbox box;
  const std::string stubs = testSourceDir() + "/platform/stubs";
  struct Case {
    const char* in;
    std::string out;
  } cases[] = {
      {"cp /ramdisk/a.msr /home/ORV/", "cp " + box.root() + "/ramdisk/a.msr " + box.root() + "/home/ORV/"},
      {"ls > /dev/null 2>&1", "ls > /dev/null 2>&1"},
      {"/sbin/reboot", stubs + "/reboot"},
      {"/sbin/hwclock -w; /usr/bin/fwloader 5 /home/ORV/firmware/x.hex",
       stubs + "/hwclock -w; " + box.root() + "/usr/bin/fwloader 5 " + box.root() + "/home/ORV/firmware/x.hex"},
      {"echo a/home/ORV", "echo a/home/ORV"},
      {"cat /homeless", "cat " + box.root() + "/homeless"},
      // Whatever path a command names, the machine's own files stay out of reach...
      {"cp /home/ORV/config.conf /usr/share/", "cp " + box.root() + "/home/ORV/config.conf " + box.root() + "/usr/share/"},
      {"rm -rf /var/lib/x /root", "rm -rf " + box.root() + "/var/lib/x " + box.root() + "/root"},
      // ...but programs, zone files, a lone "/" and URLs stay as they are.
      {"ln -s /usr/share/zoneinfo/Etc/GMT-2 /etc/localtime",
       "ln -s /usr/share/zoneinfo/Etc/GMT-2 " + box.root() + "/etc/localtime"},
      {"/bin/sh -c true", "/bin/sh -c true"},
      {"tar -xzf a.tgz -C /", "tar -xzf a.tgz -C /"},
      {"curl sftp://127.0.0.1/x", "curl sftp://127.0.0.1/x"},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::deviceCommandText(c.in), c.out) << c.in;
}

TEST(Commands, MachineChangingProgramsOnlyRecordTheirCall) {
  TestSandbox box;
  box.scriptStub("ifconfig", 3);
  EXPECT_EQ(WEXITSTATUS(orv::runCommand("reboot")), 0);
  EXPECT_EQ(WEXITSTATUS(orv::runCommand("/sbin/ifconfig eth0 10.0.0.2 up")), 3);
  int status = -1;
  EXPECT_EQ(orv::captureCommand("uname -r", &status), "2.6.35.3-orv-host\n");
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(orv::captureCommand("dmesg"), "");
  EXPECT_EQ(box.platformCalls(), "reboot\nifconfig eth0 10.0.0.2 up\nuname -r\ndmesg\n");
  EXPECT_EQ(box.commands(), "reboot\n/sbin/ifconfig eth0 10.0.0.2 up\nuname -r\ndmesg\n");
}

// A command of plain words starts its program without a shell, with what the shell would
// have given it (the stubs first on PATH, ORV_ROOT, the status the shell reports); any other
// text, a built-in of the shell and a file that is no program go through the shell. The
// fixture "whose-child" says which process started it.
TEST(Commands, PlainWordsStartTheirProgramWithoutAShell) {
  TestSandbox box;
  const char* realStubs = std::getenv("ORV_STUB_DIR");
  const std::string savedStubs = realStubs ? realStubs : "";
  setenv("ORV_STUB_DIR", box.path("/stubs").c_str(), 1);
  const std::string whoseChild =
      "#!/bin/sh\nread -r parent < /proc/$PPID/comm\n"
      "echo \"$parent $*\"\necho \"$parent $*\" >> \"$ORV_ROOT/children.log\"\n";
  box.write("/stubs/whose-child", whoseChild);
  box.write("/home/ORV/bin/whose-child", whoseChild);
  box.write("/home/ORV/bin/no-shebang", "echo ran\n");
  box.write("/home/ORV/bin/ends-by-term", "#!/bin/sh\nkill -TERM $$\n");
  box.write("/home/ORV/bin/not-executable", "#!/bin/sh\necho ran\n");
  for (const char* file : {"/stubs/whose-child", "/home/ORV/bin/whose-child",
                           "/home/ORV/bin/no-shebang", "/home/ORV/bin/ends-by-term"})
    ASSERT_EQ(::chmod(box.path(file).c_str(), 0755), 0) << file;
  std::string self;
  std::getline(std::ifstream("/proc/self/comm"), self);

  struct Case {
    std::string command;
    int exitStatus;
    std::string out;
    std::string children;  // what "whose-child" wrote to its log
  } cases[] = {
      // Plain words: the program's parent is this process.
      {"whose-child 1 2", 0, self + " 1 2\n", self + " 1 2\n"},
      {"/home/ORV/bin/whose-child 3", 0, self + " 3\n", self + " 3\n"},
      {"env -u ORV_UNSET whose-child 4", 0, self + " 4\n", self + " 4\n"},
      {"no-such-program 5", 127, "", ""},
      {"/home/ORV/bin/not-executable", 126, "", ""},
      {"/home/ORV/bin/no-shebang", 0, "ran\n", ""},
      {"/home/ORV/bin/ends-by-term", 128 + SIGTERM, "", ""},
      {"echo -e x", 0, "-e x\n", ""},
      // Anything else: the shell's child.
      {"whose-child 'a b'", 0, "sh a b\n", "sh a b\n"},
      {"whose-child 6 | cat", 0, "sh 6\n", "sh 6\n"},
      {"whose-child 7 > /home/ORV/out.txt", 0, "", "sh 7\n"},
      {"whose-child ${ORV_UNSET:-8}", 0, "sh 8\n", "sh 8\n"},
  };
  for (const Case& c : cases) {
    for (const bool captured : {false, true}) {
      SCOPED_TRACE(c.command + (captured ? " (captured)" : ""));
      const std::string logged = box.commands();
      int status = -1;
      if (captured) {
        EXPECT_EQ(orv::captureCommand(c.command, &status), c.out);
      } else {
        status = orv::runCommand(c.command);
      }
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exitStatus) << status;
      EXPECT_EQ(box.commands(), logged + c.command + "\n");
      EXPECT_EQ(box.exists("/children.log") ? box.read("/children.log") : "", c.children);
      box.remove("/children.log");
    }
  }

  // The program sees the environment the shell would have passed on: no entry whose name is
  // no shell variable, and PWD the working directory.
  const char* givenPwd = std::getenv("PWD");
  const std::string savedPwd = givenPwd ? givenPwd : "";
  setenv("PWD", box.path("/home/ORV").c_str(), 1);
  setenv("ORV-NO-VARIABLE", "1", 1);
  const auto lines = [](const std::string& text) {
    std::multiset<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.insert(line);
    return out;
  };
  EXPECT_EQ(lines(orv::captureCommand("env")), lines(orv::captureCommand("env | cat")));
  unsetenv("ORV-NO-VARIABLE");
  setenv("PWD", savedPwd.c_str(), 1);
  setenv("ORV_STUB_DIR", savedStubs.c_str(), 1);
}

TEST(Commands, TarRunsOnlyInsideTheSandbox) {
  TestSandbox box;
  box.write("/home/ORV/a.txt", "x");
  EXPECT_EQ(orv::runCommand("tar -czf /tmp/a.tgz -C /home/ORV a.txt"), 0);
  EXPECT_TRUE(box.exists("/tmp/a.tgz"));
  EXPECT_EQ(orv::runCommand("cd /tmp && tar -xzf a.tgz -C /"), 0);  // "/" stays real: only recorded
  EXPECT_NE(box.platformCalls().find("tar -xzf a.tgz -C /\n"), std::string::npos);

  // A folder of this machine outside the sandbox, named however tar may be told of it.
  char outsideTemplate[] = "/tmp/orv-tar-outside-XXXXXX";
  const std::string outside = mkdtemp(outsideTemplate);
  const std::string tarStub = "'" + testSourceDir() + "/platform/stubs/tar'";
  const std::string archive = box.path("/tmp/a.tgz");
  for (const std::string& words :
       {"-xzf " + archive + " --directory=" + outside, "-xzf " + archive + " -C" + outside,
        "-xzf " + archive + " -C " + box.root() + "/../" + outside.substr(5),
        "-xzPf " + archive + " -C " + box.root() + "/tmp", "xzPf " + archive + " -C " + box.root() + "/tmp"}) {
    box.run("ORV_ROOT='" + box.root() + "' " + tarStub + " " + words);
    EXPECT_NE(box.platformCalls().find("tar " + words + "\n"), std::string::npos) << words;
  }
  EXPECT_EQ(box.run("ls -A '" + outside + "'").out, "");
  EXPECT_FALSE(box.exists("/tmp/a.txt"));
  std::error_code ignored;
  std::filesystem::remove_all(outside, ignored);
}

TEST(WallClock, StartsAtTheConfiguredTimeAndCanBeSet) {
  TestSandbox box;
  setenv("ORV_CLOCK_START", "2026-03-01 23:59:30", 1);
  orv::resetWallClock();
  time_t now = orv::wallClockNow();
  struct tm tm {};
  localtime_r(&now, &tm);
  EXPECT_EQ(tm.tm_year, 126);
  EXPECT_EQ(tm.tm_mon, 2);
  EXPECT_EQ(tm.tm_hour, 23);
  EXPECT_NEAR(tm.tm_sec, 30, 2);

  EXPECT_EQ(orv::setWallClock(1000000000), 0);
  // The second set starts now, as on the board: it reads the same for the next second.
  usleep(300000);
  EXPECT_EQ(orv::wallClockNow(), 1000000000);
  EXPECT_GE(orv::wallClockTimeOfDay().tv_usec, 300000);
  EXPECT_EQ(box.platformCalls(), "settimeofday 1000000000\n");
  unsetenv("ORV_CLOCK_START");
  orv::resetWallClock();
}

// The program's own waits: their length without a scale, at the sandbox's factor with one,
// never below 1 ms; a file that holds no factor from above 0 to 1 leaves them whole.
TEST(WaitLength, FollowsTheSandboxFactorReadOncePerSandbox) {
  struct Case {
    const char* file;  // nullptr: no file
    int64_t ms;
    int64_t expected;
  } cases[] = {
      {nullptr, 1500, 1500}, {"0.1\n", 1500, 150},  {"0.1", 2000, 200}, {"1", 8000, 8000},
      {"0.25", 3, 1},        {"0.0001", 1500, 1},   {"0.5", 0, 0},      {"0.5", -1, -1},
      {"0", 1500, 1500},     {"1.5", 1500, 1500},   {"-0.5", 1500, 1500}, {"fast", 1500, 1500},
      {"0.1 0.2", 1500, 1500}, {"", 1500, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(none)");
    TestSandbox box;
    if (c.file) box.write("/platform_stub/wait_scale", c.file);
    EXPECT_EQ(orv::waitLengthMs(c.ms), c.expected);
  }
  // Seconds: a watchdog of 180 s at 0.1 is 18 s, a wait of 1 s stays at least 1 s.
  TestSandbox box;
  box.shortenWaits("0.1");
  EXPECT_EQ(orv::waitLengthSeconds(180), 18);
  EXPECT_EQ(orv::waitLengthSeconds(1), 1);
  EXPECT_EQ(orv::waitLengthSeconds(0), 0);
  // Read once for the sandbox: a change of the file later does not move the waits under way.
  box.write("/platform_stub/wait_scale", "0.5");
  EXPECT_EQ(orv::waitLengthMs(1000), 100);
}

// The injected fault: the n-th call of the arming thread throws, once; a named call counts
// only itself; another thread's calls are not counted.
TEST(InjectedFault, TheNthCallOfThisThreadThrowsOnce) {
  TestSandbox box;
  orv::throwAtCall(3);
  EXPECT_NO_THROW(orv::devicePath("/a"));
  EXPECT_NO_THROW(orv::wallClockNow());
  std::thread([] { EXPECT_NO_THROW(orv::devicePath("/other")); }).join();
  EXPECT_THROW(orv::recordPlatformCall("x"), std::runtime_error);
  EXPECT_EQ(orv::callsCounted(), 3);
  EXPECT_NO_THROW(orv::devicePath("/b"));
  EXPECT_EQ(orv::callsCounted(), 3) << "disarmed once thrown";
  EXPECT_EQ(box.platformCalls(), "");

  orv::throwAtCall(2, "runServerCommand");
  EXPECT_NO_THROW(orv::runServerCommand("first"));
  EXPECT_NO_THROW(orv::devicePath("/c"));
  try {
    orv::runServerCommand("second");
    ADD_FAILURE() << "the second server command did not throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "injected fault at runServerCommand");
  }
  orv::throwAtCall(1);
  orv::throwAtCall(0);
  EXPECT_NO_THROW(orv::devicePath("/d"));
  EXPECT_EQ(orv::callsCounted(), 0);
}
