// fsync() of the test program that includes this header stands before the C library's for
// the code the program links, so that a test can hold a write at its sync, act at that
// moment or fail it, as a slow or failing flash would. It defines fsync(): include it in one
// file of a program only.
#pragma once

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <string>

// Called before each sync with the descriptor: the errno to fail it with, or 0 to sync.
inline std::function<int(int fd)> fsyncHook;

// The path a descriptor was opened on, "" when it cannot be told.
inline std::string fsyncPath(int fd) {
  char path[512] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  return ::readlink(link.c_str(), path, sizeof path - 1) > 0 ? path : "";
}

inline bool fsyncOfFolder(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

extern "C" int fsync(int fd) {
  using Sync = int (*)(int);
  static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
  if (fsyncHook) {
    if (const int error = fsyncHook(fd)) {
      errno = error;
      return -1;
    }
  }
  return real(fd);
}
