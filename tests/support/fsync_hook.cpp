/*
 * Stands before the C library's fsync() and sync(): each runs its hook first when one is set, then
 * the real function, looked up once through dlsym(RTLD_NEXT).
 */
#include "fsync_hook.h"

#include <dlfcn.h>

#include <cerrno>

std::function<int(int fd)> fsyncHook;
std::function<void()> syncHook;

extern "C" int fsync(int fd) {
  using Sync = int (*)(int);
  static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "fsync"));
  if (fsyncHook) {
    // A nonzero errno from the hook fails the call with -1, and the real fsync is never reached.
    if (const int error = fsyncHook(fd)) {
      errno = error;
      return -1;
    }
  }
  return real(fd);
}

extern "C" void sync() noexcept {
  using Sync = void (*)();
  static const Sync real = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, "sync"));
  if (syncHook) syncHook();
  real();
}
