// The device's own key exchange that asks an SSH server which host key it offers: against
// the OpenSSH stand-in it shows the key ssh-keygen prints, whatever its type, and never gets
// as far as the account; a server that never speaks, or none at all, gives nothing within
// the probe's bound.
#include "ServerKeyProbe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/sftp_test_server.h"
#include "time_bounds.h"

namespace {

TEST(ServerKeyProbe, ShowsTheServersKeyWhateverItsType) {
  const struct {
    const char* keys;
    const char* type;
  } servers[] = {{"rsa", "ssh-rsa"}, {"ecdsa", "ecdsa-sha2-nistp256"}, {"ed25519", "ssh-ed25519"}};
  for (const auto& s : servers) {
    SCOPED_TRACE(s.keys);
    SftpTestServer server;
    startServerOfTheTest(server, "127.0.0.21", s.keys);
    if (!server.running()) return;
    const size_t logFrom = server.sshdLog().size();

    const ServerKeyOffer offer = askServerHostKey("127.0.0.21", timeBound(30000L));
    ASSERT_TRUE(offer.shown);
    EXPECT_EQ(offer.key.address, "127.0.0.21");
    EXPECT_EQ(offer.key.text(), std::string(s.type) + " " + server.hostKeyFingerprint(s.keys));
    EXPECT_TRUE(offer.offersKeyType(s.type));
    EXPECT_FALSE(offer.offersKeyType("ssh-dss"));
    const std::string log = server.sshdLog().substr(logFrom);
    for (const char* account : {"Voredane", "password", "Accepted"})
      EXPECT_EQ(log.find(account), std::string::npos) << account << " in\n" << log;
  }
}

// What a server lists says which key types it has: an RSA key by its SHA-2 algorithms, and
// a certificate is no key of its type. Without a key shown, the list stands for the offer.
TEST(ServerKeyProbe, KeyTypesFromTheServersList) {
  ServerKeyOffer offer;
  offer.algorithms = {"rsa-sha2-512", "ssh-ed25519-cert-v01@openssh.com"};
  EXPECT_TRUE(offer.offersKeyType("ssh-rsa"));
  EXPECT_FALSE(offer.offersKeyType("ssh-ed25519"));
  EXPECT_EQ(offer.offered("10.8.0.1").text(), "rsa-sha2-512,ssh-ed25519-cert-v01@openssh.com");
  EXPECT_EQ(offer.offered("10.8.0.1").address, "10.8.0.1");
}

TEST(ServerKeyProbe, SilentOrAbsentServerGivesNothingWithinItsBound) {
  const auto start = std::chrono::steady_clock::now();
  ServerKeyOffer none = askServerHostKey("127.0.0.9", 2000);  // nothing listens there
  EXPECT_TRUE(none.algorithms.empty());
  EXPECT_FALSE(none.shown);

  SilentListener silent;
  bool failed = false;
  const std::string reason = silent.start(&failed);
  if (failed) FAIL() << reason;
  if (!reason.empty()) GTEST_SKIP() << "port 22 not ours here: " << reason;
  none = askServerHostKey("127.0.0.1", 2000);
  EXPECT_TRUE(none.algorithms.empty());
  EXPECT_FALSE(none.shown);
  EXPECT_LT(std::chrono::steady_clock::now() - start, timeBound(std::chrono::seconds(30)))
      << "the probe waited past its bound";
}

}  // namespace
