#include "childStart.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "eventually.h"
#include "orv_test_sandbox.h"

namespace {

using orv::DescriptorClosing;

const struct {
  const char* name;
  DescriptorClosing way;
} kWays[] = {{"best", DescriptorClosing::Best},
             {"close_range", DescriptorClosing::CloseRange},
             {"by number", DescriptorClosing::ByNumber}};

// What each open descriptor of process `pid` ("self" for this one) leads to, by number.
std::map<int, std::string> descriptorsOf(const std::string& pid) {
  namespace fs = std::filesystem;
  std::map<int, std::string> out;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc/" + pid + "/fd", error)) {
    const fs::path target = fs::read_symlink(entry.path(), error);
    out[std::stoi(entry.path().filename().string())] = error ? "?" : target.string();
  }
  return out;
}

// The line `field` of "/proc/PATH/status".
std::string statusLine(const std::string& path, const std::string& field) {
  std::ifstream in("/proc/" + path + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(field + ":", 0) == 0) return line;
  return "";
}

pid_t start(const char* program, const char* argument, int outputFd, DescriptorClosing way) {
  char* argv[] = {const_cast<char*>(program), const_cast<char*>(argument), nullptr};
  return orv::startChild(program, argv, environ, outputFd, way);
}

}  // namespace

// A program started while the controller holds files open keeps none of them, whichever
// way its child closes them: by the C library's spawn, by close_range, or number by number
// up to the descriptor limit (the board's older C library and kernel). Its standard output
// is the one asked for, and it starts with the signals the program had unblocked.
TEST(ChildStart, TheProgramHoldsTheStandardDescriptorsOnly) {
  TestSandbox box;
  // What other threads may hold at that moment: a stream being written, which opens without
  // close-on-exec, a plain descriptor at the top of the numbers this process may have, and
  // the reading end of the program's own output.
  box.write("/home/ORV/journal.txt", "");
  std::ofstream journal(box.path("/home/ORV/journal.txt"), std::ios::app);
  ASSERT_TRUE(journal.is_open());
  struct rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  const int topNumber = static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 1 << 20)) - 1;
  const int plain = ::open(box.path("/home/ORV/config.conf").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(plain, 0);
  ASSERT_EQ(::dup2(plain, topNumber), topNumber) << std::strerror(errno);
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  const std::map<int, std::string> ours = descriptorsOf("self");
  ASSERT_EQ(ours.count(topNumber), 1u);

  for (const auto& w : kWays) {
    SCOPED_TRACE(w.name);
    const pid_t pid = start("/bin/sleep", "60", output[1], w.way);
    ASSERT_GT(pid, 0) << std::strerror(errno);
    // The child has become the program by the time startChild returns, but the program's
    // loader still opens and closes its libraries' files (and sleep its locale's) for a
    // moment: its descriptors are read once no more than the standard three are left, or at
    // the bound. One it inherited stays open, and fails the test then.
    const std::string child = std::to_string(pid);
    std::map<int, std::string> held;
    eventually([&] { return (held = descriptorsOf(child)).size() <= 3; }, 5000);
    const std::string blocked = statusLine(child, "SigBlk");
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);

    std::string numbers;
    for (const auto& open : held) numbers += std::to_string(open.first) + " ";
    EXPECT_EQ(numbers, "0 1 2 ");
    EXPECT_EQ(held.count(1) ? held.at(1) : "", ours.at(output[1]));
    EXPECT_EQ(blocked, statusLine("thread-self", "SigBlk"));
  }
  ::close(plain);
  ::close(topNumber);
  ::close(output[0]);
  ::close(output[1]);
}

// A program that cannot be executed is no child to wait for: the call fails with the exec's
// reason, and nothing is left behind, whichever way.
TEST(ChildStart, AProgramThatCannotRunIsAFailureWithItsReason) {
  TestSandbox box;
  box.write("/usr/bin/not-executable", "#!/bin/sh\n");
  ::chmod(box.path("/usr/bin/not-executable").c_str(), 0644);
  const struct {
    std::string program;
    int error;
  } cases[] = {{box.path("/usr/bin/missing"), ENOENT},
               {box.path("/usr/bin/not-executable"), EACCES},
               {box.path("/usr/bin"), EACCES}};
  for (const auto& w : kWays) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(w.name) + " " + c.program);
      errno = 0;
      EXPECT_EQ(start(c.program.c_str(), nullptr, -1, w.way), -1);
      EXPECT_EQ(errno, c.error) << std::strerror(errno);
      EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
      EXPECT_EQ(errno, ECHILD);
    }
  }
}
