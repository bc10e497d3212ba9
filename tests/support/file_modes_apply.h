// The tests run as root, for whom a read-only file or folder is still writable. In its
// scope, the calling thread (only it: capabilities are per thread) leaves its effective set
// without CAP_DAC_OVERRIDE, so that the modes of files and folders bind it as they bind the
// program on a read-only mount. applies() says whether they do.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class FileModesApply {
public:
  FileModesApply() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~FileModesApply() {
    if (lowered_) ::syscall(SYS_capset, &header_, saved_);
  }
  FileModesApply(const FileModesApply&) = delete;
  FileModesApply& operator=(const FileModesApply&) = delete;

  // True when the calling thread is bound by the modes (also when it never was root).
  bool applies() const { return lowered_ || ::geteuid() != 0; }

private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};
