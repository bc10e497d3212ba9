// A file the program cannot replace nor write while the files beside it stay writable, as on
// a flash where that one file sits on a read-only mount: in its scope, a read-only bind of
// the file onto itself, in a mount namespace of the test process's own (taken at the first
// use, so the machine's mounts are never touched). Tests run as root, whom file modes do not
// stop; a mount does. applies() says whether the bind is in place; declare it after the
// sandbox that holds the file, so that it goes first.
#pragma once

#include <sched.h>
#include <sys/mount.h>

#include <string>

class ReadOnlyBind {
public:
  explicit ReadOnlyBind(const std::string& hostPath) : path_(hostPath) {
    static const bool ownNamespace =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    bound_ = ownNamespace && ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (bound_ &&
        ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      ::umount2(path_.c_str(), MNT_DETACH);
      bound_ = false;
    }
  }
  ~ReadOnlyBind() {
    if (bound_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  ReadOnlyBind(const ReadOnlyBind&) = delete;
  ReadOnlyBind& operator=(const ReadOnlyBind&) = delete;

  bool applies() const { return bound_; }

private:
  std::string path_;
  bool bound_ = false;
};
