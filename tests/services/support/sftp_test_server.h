// The supervision server for the services tests: platform/sftp-server/sftp-server.sh run
// by the test itself, an OpenSSH sshd on 127.0.0.1:22 (or another loopback address, a
// fall-back server's) of the test's private network namespace, with the account "Voredane",
// the server tree of one or more device IDs and host keys of one or more types. sshd is a
// child of the test process and ends with it.
//
// Port 22 is claimed first through a lock file named after the network namespace, so
// that test programs sharing a namespace take it one after the other (ctest gives each
// test a namespace of its own: tests/support/own_network.c).
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "port22_claim.h"

class SftpTestServer {
public:
  static constexpr const char* kAccount = "Voredane";
  static constexpr const char* kPassword = "Morvi@27tdx";
  static constexpr const char* kBaseUrl = "sftp://127.0.0.1";

  SftpTestServer() = default;
  ~SftpTestServer() { stop(); }
  SftpTestServer(const SftpTestServer&) = delete;
  SftpTestServer& operator=(const SftpTestServer&) = delete;

  // Starts the server with the tree of `ids` at `address`, with host keys of `keyTypes`
  // ("ed25519,ecdsa,rsa"). Returns "" when it serves, else the reason to skip (`failed`
  // tells a refusal to skip from a start that went wrong).
  std::string start(const std::vector<int>& ids, bool* failed,
                    const std::string& address = "127.0.0.1",
                    const std::string& keyTypes = "ed25519");
  const std::string& address() const { return address_; }
  std::string baseUrl() const { return "sftp://" + address_; }
  void stop();
  bool running() const { return !home_.empty(); }
  // Stops and restarts sshd alone, keeping port 22 claimed and the tree as it is: the
  // server "unreachable" for a while. Every stop drops the server's open connections.
  bool suspend();
  bool resume();
  // Restarts sshd with another host key of `type`, the tree, its other keys and the claim
  // on port 22 kept: the key saved in `keyFile` by saveHostKey(), or a new one when
  // `keyFile` is empty. A server replaced (or an impostor) at the same address.
  bool restartWithHostKey(const std::string& keyFile, const std::string& type = "ed25519");
  // Restarts sshd with new keys of these types beside the ones it has ("ecdsa,rsa"): a
  // server that gained key types.
  bool addHostKeyTypes(const std::string& types);
  // Back to the key types it started with, when a test added others (their keys deleted).
  bool resetHostKeyTypes();
  // Restarts sshd letting only `user` log in (its AllowUsers), the tree, the keys and the
  // claim on port 22 kept: another name refuses the device's account after its password,
  // as a server whose account for the device was withdrawn. Restarts only for a change.
  bool restartAllowingUser(const std::string& user);
  // Back to the device's account, when a test refused it.
  bool allowTheAccount() { return restartAllowingUser(kAccount); }
  // Copies the host key of `type` (private and public) to `keyFile` and `keyFile`.pub.
  bool saveHostKey(const std::string& keyFile, const std::string& type = "ed25519") const;
  // "SHA256:..." of the host key of `type`, as ssh-keygen prints it.
  std::string hostKeyFingerprint(const std::string& type = "ed25519") const;
  // What sshd logged so far (LogLevel VERBOSE: connections, authentications).
  std::string sshdLog() const;
  // The logins its sshd log holds: one per connection that got past the password. sshd
  // writes the line before it serves the session: a client call that returned is counted.
  size_t logins() const;

  // Server side, read and written directly: paths relative to the account's home ("~").
  std::string path(const std::string& relative) const { return home_ + "/" + relative; }
  void write(const std::string& relative, const std::string& content) const;
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  // Names in a server folder, sorted, without "." entries.
  std::vector<std::string> list(const std::string& relative) const;
  // Every file of the tree, as paths relative to the home ("ORV/12/journal.log"), sorted.
  std::vector<std::string> files() const;
  // Empties every folder of the tree, keeping the folders.
  void clearFiles() const;

private:
  bool launch(std::string* why);
  bool pidFileNames(pid_t pid) const;
  // true once nothing answers on the port any more
  bool stopDaemon();
  bool portAnswers() const;
  bool portListening() const;

  Port22Claim* claim_ = nullptr;
  std::string address_ = "127.0.0.1";
  std::string keyTypes_ = "ed25519";
  std::string startKeyTypes_ = "ed25519";
  std::string allowedUser_ = kAccount;
  std::string dir_;
  std::string home_;
  std::vector<std::string> ids_;
  pid_t daemon_ = -1;
};

// Base of a test suite that shares one server with the trees of devices `Ids`: started
// before the suite's first test, stopped after its last; every test starts with no file on
// it and with the key types it started with. Where no server can run, each test skips with
// the reason.
template <int... Ids>
class SftpServerSuite : public ::testing::Test {
protected:
  static void SetUpTestSuite() { reason_ = server_.start({Ids...}, &failed_); }
  static void TearDownTestSuite() { server_.stop(); }
  void SetUp() override {
    if (failed_) FAIL() << "test server: " << reason_;
    if (!reason_.empty()) GTEST_SKIP() << "no test SFTP server here: " << reason_;
    if (!server_.resetHostKeyTypes()) FAIL() << "test server: its key types not set back";
    if (!server_.allowTheAccount()) FAIL() << "test server: the account not allowed back";
    server_.clearFiles();
  }

  static SftpTestServer server_;
  static std::string reason_;
  static bool failed_;
};
template <int... Ids>
SftpTestServer SftpServerSuite<Ids...>::server_;
template <int... Ids>
std::string SftpServerSuite<Ids...>::reason_;
template <int... Ids>
bool SftpServerSuite<Ids...>::failed_ = false;

// The suite of most exchange tests: the tree of device 12.
using SftpServerTest = SftpServerSuite<12>;

// Starts a server of the test's own (device 12's tree) at `address` with keys of `keyTypes`;
// where it cannot serve, the test fails (a start that went wrong) or is skipped (no server
// can run here), and `server.running()` is false for the caller to return.
inline void startServerOfTheTest(SftpTestServer& server, const std::string& address,
                                 const std::string& keyTypes) {
  bool failed = false;
  const std::string reason = server.start({12}, &failed, address, keyTypes);
  if (failed) FAIL() << "test server: " << reason;
  if (!reason.empty()) GTEST_SKIP() << "no test SFTP server here: " << reason;
}

// A socket listening on 127.0.0.1:22 (close-on-exec), or -1; the caller closes it.
int listenOnLoopbackPort22();

// A process that accepts TCP connections on 127.0.0.1:22 and never says a word.
class SilentListener {
public:
  SilentListener() = default;
  ~SilentListener();
  // "" when listening, else the reason to skip (`failed`: the reason is a fault).
  std::string start(bool* failed);
  // The connections made to it since the last call (taken from its queue and closed).
  int connectionsMade();

private:
  Port22Claim* claim_ = nullptr;
  int fd_ = -1;
};

// A server address whose connection requests are never answered, as a server that drops
// them: a listener on 127.0.0.5:22 whose accept queue (backlog 0) the fixture fills with one
// connection it never accepts, so that the kernel drops every further SYN.
class UnansweredAddress {
public:
  static constexpr const char* kAddress = "127.0.0.5";

  UnansweredAddress() = default;
  ~UnansweredAddress();
  UnansweredAddress(const UnansweredAddress&) = delete;
  UnansweredAddress& operator=(const UnansweredAddress&) = delete;
  // "" when a plain connect to the address does not complete within 1 s, else the reason
  // to skip (`failed`: the reason is a fault).
  std::string start(bool* failed);

private:
  int listener_ = -1;
  int filler_ = -1;
};
