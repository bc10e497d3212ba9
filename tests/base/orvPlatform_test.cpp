#include "orvPlatform.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
