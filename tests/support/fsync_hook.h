// The test programs' fsync() and sync() (fsync_hook.cpp) stand before the C library's for
// the code they link, so that a test can hold a write at its sync, act at that moment or fail
// it, as a slow or failing flash would, or tell what a power cut would keep. With no hook set
// they are the C library's.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

// Called before each sync with the descriptor: the errno to fail it with, or 0 to sync.
extern std::function<int(int fd)> fsyncHook;
// Called before each sync() of the whole machine.
extern std::function<void()> syncHook;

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
