// own_network COMMAND [ARG...]: runs COMMAND in a network namespace of its own, whose only
// interface is its loopback, up. ctest starts every test through it, so that no two tests
// share the loopback: each has port 22 to itself for its SFTP server or listener, and what a
// test connects to is never another test's server. Where no namespace can be made (not
// root), COMMAND runs as it is; the tests that need port 22 then take it in turn through
// their lock (tests/support/port22_claim.h) or skip.
//
// COMMAND replaces this program (no shell, no helper program), so that ctest's time limit
// stops the test itself, and a test costs one process start more than its own.
#define _GNU_SOURCE
#include <errno.h>
#include <net/if.h>
#include <sched.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

// Brings up the loopback of the namespace this process is in (only ever called once the
// namespace is its own).
static int loopbackUp(void) {
  int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  struct ifreq request;
  memset(&request, 0, sizeof request);
  strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  int status = ioctl(fd, SIOCGIFFLAGS, &request);
  if (status == 0 && !(request.ifr_flags & IFF_UP)) {
    request.ifr_flags |= IFF_UP;
    status = ioctl(fd, SIOCSIFFLAGS, &request);
  }
  int saved = errno;
  close(fd);
  errno = saved;
  return status;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: %s COMMAND [ARG...]\n", argv[0]);
    return 2;
  }
  if (unshare(CLONE_NEWNET) == 0 && loopbackUp() != 0) {
    fprintf(stderr, "own_network: cannot bring the loopback up: %s\n", strerror(errno));
    return 1;
  }
  execvp(argv[1], argv + 1);
  fprintf(stderr, "own_network: cannot run %s: %s\n", argv[1], strerror(errno));
  return errno == ENOENT ? 127 : 126;
}
