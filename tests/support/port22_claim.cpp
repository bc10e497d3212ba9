/*
 * Gives a test port 22 by taking an exclusive flock on a lock file named after the network
 * namespace, then asking the SFTP server set-up script to check the port. The open descriptor
 * holds the lock for the object's life. Any failure leaves its reason in refusal_.
 */
#include "port22_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "orv_test_sandbox.h"

namespace {

// Runs the set-up script; its output (stderr joined) and exit status.
int runScript(const std::string& args, std::string* output) {
  BoundedCommand r = runBounded("sh '" + sftpServerScript() + "' " + args + " 2>&1");
  output->append(r.out);
  return r.status;
}

std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

// "net:[4026531840]" -> "4026531840": one lock per network namespace.
std::string networkNamespaceId() {
  char link[64] = {0};
  ssize_t n = readlink("/proc/self/ns/net", link, sizeof link - 1);
  std::string id;
  // A failed readlink gives n = -1, leaving the id empty, hence "unknown".
  for (ssize_t i = 0; i < n; ++i)
    if (link[i] >= '0' && link[i] <= '9') id += link[i];
  return id.empty() ? "unknown" : id;
}

}  // namespace

std::string sftpServerScript() { return testSourceDir() + "/platform/sftp-server/sftp-server.sh"; }

Port22Claim::Port22Claim(const std::string& address) : lockFd_(-1) {
  const bool main = address == "127.0.0.1";
  std::string lock = "/tmp/orv-sftp-port22-net" + networkNamespaceId() +
                     (main ? std::string() : "-" + address) + ".lock";
  lockFd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // LOCK_EX blocks until the program holding the lock closes its descriptor.
  if (lockFd_ < 0 || flock(lockFd_, LOCK_EX) != 0) {
    refusal_ = "cannot take the port 22 lock " + lock;
    return;
  }
  std::string out;
  // The check runs only once the lock is held, so two claims never test the port at once.
  if (runScript("--address '" + address + "' check", &out) != 0) refusal_ = trimmed(out);
}

Port22Claim::~Port22Claim() {
  if (lockFd_ >= 0) close(lockFd_);  // releases the lock
}
