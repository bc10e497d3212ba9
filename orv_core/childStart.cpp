#include "childStart.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace orv {

namespace {

#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
#define ORV_SPAWN_CLOSES_DESCRIPTORS 1
pid_t startBySpawn(const char* path, char* const argv[], char* const envp[], int outputFd) {
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  int rc = 0;
  if (outputFd >= 0) rc = posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
  if (rc == 0) rc = posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t pid = -1;
  if (rc == 0) rc = posix_spawn(&pid, path, &actions, nullptr, argv, envp);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    errno = rc;
    return -1;
  }
  return pid;
}
#endif

// The highest descriptor number a process may hold, plus one. A limit set to "unlimited"
// counts as Linux's own ceiling of descriptors per process.
int descriptorLimit() {
  struct rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
  constexpr rlim_t kLinuxCeiling = 1 << 20;
  if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > kLinuxCeiling) return kLinuxCeiling;
  return static_cast<int>(limit.rlim_cur);
}

// Everything the child needs, made ready before it exists: between vfork and exec it
// shares the parent's memory and may make system calls only (no allocation, no lock).
struct ChildPlan {
  const char* path;
  char* const* argv;
  char* const* envp;
  int outputFd;
  int reportFd;  // where the child writes errno when it cannot become the program
  int limit;
  bool closeRange;
  const sigset_t* mask;  // the parent's signal mask, which the program starts with
};

// Closes every descriptor above standard error but `keep`.
void closeAllBut(int keep, const ChildPlan& plan) {
  const int first = STDERR_FILENO + 1;
#ifdef SYS_close_range
  // Where the kernel lacks it (before 5.9: ENOSYS), the numbers are closed one by one.
  if (plan.closeRange &&
      (keep == first || ::syscall(SYS_close_range, first, keep - 1, 0) == 0) &&
      ::syscall(SYS_close_range, keep + 1, ~0u, 0) == 0)
    return;
#endif
  for (int fd = first; fd < plan.limit; ++fd)
    if (fd != keep) ::close(fd);
}

[[noreturn]] void becomeProgram(const ChildPlan& plan) {
  // A signal that arrives before the exec must not run one of the program's handlers in
  // the child: the caught ones go back to their default (the exec would do it anyway).
  for (int sig = 1; sig < NSIG; ++sig) {
    struct sigaction action;
    if (::sigaction(sig, nullptr, &action) != 0 || action.sa_handler == SIG_DFL ||
        action.sa_handler == SIG_IGN)
      continue;
    action.sa_handler = SIG_DFL;
    action.sa_flags = 0;
    sigemptyset(&action.sa_mask);
    ::sigaction(sig, &action, nullptr);
  }
  int error = 0;
  if (plan.outputFd == STDOUT_FILENO) {
    if (::fcntl(STDOUT_FILENO, F_SETFD, 0) != 0) error = errno;
  } else if (plan.outputFd >= 0 && ::dup2(plan.outputFd, STDOUT_FILENO) < 0) {
    error = errno;
  }
  if (error == 0) {
    closeAllBut(plan.reportFd, plan);
    ::sigprocmask(SIG_SETMASK, plan.mask, nullptr);
    ::execve(plan.path, plan.argv, plan.envp);
    error = errno;
  }
  // The report descriptor is close-on-exec: the parent reads nothing once the exec worked.
  while (::write(plan.reportFd, &error, sizeof error) < 0 && errno == EINTR) {
  }
  ::_exit(127);
}

pid_t startByVfork(const char* path, char* const argv[], char* const envp[], int outputFd,
                   bool closeRange) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return -1;
  sigset_t all, parentMask;
  sigfillset(&all);
  const ChildPlan plan{path,      argv,       envp,       outputFd,
                       report[1], descriptorLimit(), closeRange, &parentMask};
  // No signal handler of the program may run in the child while it shares the memory.
  ::pthread_sigmask(SIG_SETMASK, &all, &parentMask);
  const pid_t pid = ::vfork();
  if (pid == 0) becomeProgram(plan);
  const int forkError = errno;
  ::pthread_sigmask(SIG_SETMASK, &parentMask, nullptr);
  ::close(report[1]);
  if (pid < 0) {
    ::close(report[0]);
    errno = forkError;
    return -1;
  }
  int childError = 0;
  ssize_t got;
  while ((got = ::read(report[0], &childError, sizeof childError)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (got != static_cast<ssize_t>(sizeof childError)) return pid;  // the exec worked
  while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
  errno = childError;
  return -1;
}

}  // namespace

pid_t startChild(const char* path, char* const argv[], char* const envp[], int outputFd,
                 DescriptorClosing way) {
  switch (way) {
    case DescriptorClosing::Best:
#ifdef ORV_SPAWN_CLOSES_DESCRIPTORS
      return startBySpawn(path, argv, envp, outputFd);
#else
      return startByVfork(path, argv, envp, outputFd, true);
#endif
    case DescriptorClosing::CloseRange:
      return startByVfork(path, argv, envp, outputFd, true);
    case DescriptorClosing::ByNumber:
      break;
  }
  return startByVfork(path, argv, envp, outputFd, false);
}

}  // namespace orv
