// Reads and commands of the tests that end whatever the file or the command does: a file is
// opened without blocking and read only when it is a regular file (a FIFO left where a test
// expects a file fails the test instead of holding it), and a shell command that has not
// ended within its bound is killed with its process group.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "time_bounds.h"

// What a read of a path that is no regular file (a FIFO, a device) gives.
constexpr char kNotARegularFile[] = "<not a regular file>";

// The content of the file at `path`; "" when there is none (or a folder), kNotARegularFile
// for a FIFO or a device, which are never waited on.
inline std::string readRegularFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return "";
  struct stat st;
  std::string content;
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return "";
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    return kNotARegularFile;
  }
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) content.append(buf, static_cast<size_t>(n));
  ::close(fd);
  return content;
}

struct BoundedCommand {
  int status = -1;  // the exit status; -1 when it did not exit (killed, or at the bound)
  std::string out;  // what it wrote on its standard output
  bool timedOut = false;
};

// Runs a shell command line as popen() would, its standard output read until it ends. One
// still running after `limit` (with the build's margin) is killed with every process of its
// group, and said so on stderr.
inline BoundedCommand runBounded(const std::string& command,
                                 std::chrono::milliseconds limit = std::chrono::minutes(5)) {
  BoundedCommand r;
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return r;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return r;
  }
  if (child == 0) {
    ::setpgid(0, 0);
    ::dup2(out[1], STDOUT_FILENO);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::setpgid(child, child);
  ::close(out[1]);
  const auto until = std::chrono::steady_clock::now() + timeBound(limit);
  auto leftMs = [&until] {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
  };
  struct pollfd p {out[0], POLLIN, 0};
  for (;;) {
    const int ready = ::poll(&p, 1, leftMs());
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      r.timedOut = true;
      break;
    }
    char buf[4096];
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    r.out.append(buf, static_cast<size_t>(n));
  }
  ::close(out[0]);
  int st = 0;
  pid_t ended = 0;
  while (!r.timedOut && (ended = ::waitpid(child, &st, WNOHANG)) == 0) {
    if (leftMs() == 0) r.timedOut = true;
    else std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (r.timedOut) {
    ::kill(-child, SIGKILL);
    ::waitpid(child, &st, 0);  // killed: it ends at once
    std::fprintf(stderr, "[test] command stopped at its bound: %s\n", command.c_str());
    return r;
  }
  if (ended == child && WIFEXITED(st)) r.status = WEXITSTATUS(st);
  return r;
}

// Ends a child of the test: `signal` first (none when 0), SIGKILL once `limit` (with the
// build's margin) has passed without its end; whether it ended of itself within the bound.
inline bool endChild(pid_t child, int signal = SIGTERM,
                     std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  if (signal != 0) ::kill(child, signal);
  const auto until = std::chrono::steady_clock::now() + timeBound(limit);
  int st = 0;
  pid_t ended;
  while ((ended = ::waitpid(child, &st, WNOHANG)) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &st, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Ends the test program failed, where a thread of the code under test did not end within its
// bound and cannot be left behind: the test fails instead of waiting for it for good.
[[noreturn]] inline void endFailed(const char* what) {
  std::fflush(stdout);
  std::fprintf(stderr, "[test] %s: the test program ends here\n", what);
  std::abort();
}
