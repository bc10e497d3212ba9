// How the command runner starts a program: with the standard descriptors and no other.
//
// The program keeps files open in many threads (the bus port with its lock, the register
// file, sockets, a transfer's file, a std::ifstream being read), and not all of them can be
// opened close-on-exec. A started program that ran on with one of them (a background
// command, the flasher) would hold it for minutes: the bus port's lock, say. So the child
// closes every descriptor above standard error before it becomes the program, on any C
// library and any kernel.
#pragma once

#include <sys/types.h>

namespace orv {

// How the child closes the descriptors above standard error.
enum class DescriptorClosing {
  // posix_spawn's own closing where the C library has it (glibc 2.34 and later), otherwise
  // CloseRange: what the command runner uses.
  Best,
  // A child of vfork calls close_range(2) (Linux 5.9), or ByNumber where the kernel or the
  // C library's headers do not have it.
  CloseRange,
  // A child of vfork closes every number up to the descriptor limit: any kernel, any
  // C library (the board's).
  ByNumber,
};

// Starts `path` with `argv` and `envp` (null-terminated), its standard output on `outputFd`
// when that is not -1, and nothing else open beside the standard descriptors. The child's
// pid, for the caller to wait for; -1 with errno set when it could not be started
// (ENOENT, EACCES, ... for a program that cannot be executed; nothing is left to wait for).
pid_t startChild(const char* path, char* const argv[], char* const envp[], int outputFd,
                 DescriptorClosing way = DescriptorClosing::Best);

}  // namespace orv
