// Exclusive use of port 22 in this network namespace, for the test SFTP server or a silent
// listener: a lock file named after the network namespace, so that test programs sharing a
// namespace take the port one after the other (under ctest each test has its own).
#pragma once

#include <string>

// The test SFTP server's set-up script (platform/sftp-server/sftp-server.sh).
std::string sftpServerScript();

class Port22Claim {
public:
  // Port 22 of `address` (a loopback address): 127.0.0.1 has the namespace's lock of old,
  // another address a lock of its own, so that servers at two addresses run side by side.
  explicit Port22Claim(const std::string& address = "127.0.0.1");
  ~Port22Claim();
  Port22Claim(const Port22Claim&) = delete;
  Port22Claim& operator=(const Port22Claim&) = delete;
  // Empty when port 22 is ours; otherwise why not (not a private namespace, port taken).
  const std::string& refusal() const { return refusal_; }

private:
  int lockFd_;
  std::string refusal_;
};
