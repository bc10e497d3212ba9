// A fresh sandbox root per test: a temporary folder that ORV_ROOT points at while the
// object lives, with small helpers to lay files and to run orvcore-cli inside it.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bounded_io.h"
#include "orvPlatform.h"

// Paths of the source tree, the build tree and orvcore-cli.
inline std::string testSourceDir() { return ORV_TEST_SOURCE_DIR; }
inline std::string testBuildDir() { return ORV_TEST_BUILD_DIR; }
inline std::string testCli() { return ORV_TEST_CLI; }

class TestSandbox {
public:
  TestSandbox() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    char tmpl[] = "/tmp/orv-test-XXXXXX";
    root_ = mkdtemp(tmpl) ? tmpl : "";
    setenv("ORV_ROOT", root_.c_str(), 1);
    unsetenv("ORV_CLOCK_START");
    orv::resetWallClock();
    mkdirs("/home/ORV");
    mkdirs("/ramdisk");
    mkdirs("/tmp");
  }
  ~TestSandbox() {
    if (!std::getenv("ORV_KEEP_SANDBOX") && !root_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(root_, ignored);
    }
    unsetenv("ORV_ROOT");
  }
  TestSandbox(const TestSandbox&) = delete;
  TestSandbox& operator=(const TestSandbox&) = delete;

  const std::string& root() const { return root_; }
  // Host path of a device path.
  std::string path(const std::string& devicePath) const { return root_ + devicePath; }

  void mkdirs(const std::string& devicePath) const {
    std::error_code ignored;
    std::filesystem::create_directories(path(devicePath), ignored);
  }
  // Removes a file or a whole folder, as "rm -rf" would.
  void remove(const std::string& devicePath) const {
    std::error_code ignored;
    std::filesystem::remove_all(path(devicePath), ignored);
  }
  // Opened without blocking: a FIFO that a test (or a fault of the code) left at the path
  // is never waited on, and one without a reader is not written.
  void write(const std::string& devicePath, const std::string& content) const {
    mkdirs(devicePath.substr(0, devicePath.find_last_of('/')));
    const int fd = ::open(path(devicePath).c_str(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return;
    for (size_t done = 0; done < content.size();) {
      const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(fd);
  }
  // The file's content; "" when missing, kNotARegularFile for a FIFO (never waited on).
  std::string read(const std::string& devicePath) const { return readRegularFile(path(devicePath)); }
  bool exists(const std::string& devicePath) const {
    struct stat st;
    return ::stat(path(devicePath).c_str(), &st) == 0;
  }
  // Lines recorded by the stub programs and the platform layer.
  std::string platformCalls() const { return read("/platform_calls.log"); }
  // Where a pin ("PORTE8") is in the GPIO register file: its port's data register, 4 bytes
  // past the port's 0x10 from port A, and its bit there.
  static void pinRegister(const char* pin, size_t* dataOffset, int* bit) {
    *dataOffset = static_cast<size_t>(pin[4] - 'A') * 0x10 + 4;
    *bit = std::atoi(pin + 5);
  }
  // The level of a pin in the GPIO register file.
  int pinLevel(const char* pin) const {
    size_t data = 0;
    int bit = 0;
    pinRegister(pin, &data, &bit);
    const std::string block = read("/dev/mem");
    uint32_t word = 0;
    if (block.size() >= data + 4) std::memcpy(&word, block.data() + data, 4);
    return static_cast<int>((word >> bit) & 1u);
  }
  // Every command text the program ran, as built (device paths).
  std::string commands() const { return read("/log/commands.log"); }
  // Scripts a stub program's answer.
  void scriptStub(const std::string& program, int status, const std::string& out = "") const {
    write("/platform_stub/" + program + ".status", std::to_string(status) + "\n");
    if (!out.empty()) write("/platform_stub/" + program + ".out", out);
  }
  // The program's own waits (lock timeouts, reports, retries, watchdogs, restarts,
  // reboot delays) at `factor` of their length in this sandbox (orv::waitLengthMs), for a
  // test that needs only their order. Before the sandbox's first wait: it is read once.
  void shortenWaits(const char* factor) const { write("/platform_stub/wait_scale", factor); }

  struct CliResult {
    int status;
    std::string out;
  };
  // Runs orvcore-cli with `args` (a shell word list) in this sandbox; stderr joins stdout.
  CliResult cli(const std::string& args, const std::string& env = "") const {
    return run(env + " '" + testCli() + "' " + args + " 2>&1");
  }
  // Runs a shell command line (ORV_ROOT names this sandbox); returns its stdout and exit code,
  // -1 for one killed at its bound.
  CliResult run(const std::string& cmd) const {
    BoundedCommand r = runBounded(cmd);
    return {r.status, std::move(r.out)};
  }

private:
  std::string root_;
};
