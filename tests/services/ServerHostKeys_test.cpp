// The servers' host keys the device trusts: the fingerprint of an offered key, the pins file
// in its one form and read leniently, a key per address, forgetting, and the refusal
// episodes that the journal records once.
#include "ServerHostKeys.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <string>
#include <vector>

#include "file_size_limit.h"
#include "journal_recorder.h"
#include "orv_test_sandbox.h"

namespace {

const char kPath[] = "/home/ORV/server_hostkeys.txt";
const std::string kFingerprintA = "SHA256:xQ000SIySmzDOrNOlmBu3CheiC9sagqEgrqggve7SGc";
const std::string kFingerprintB = "SHA256:4qnKjCr/2QjHU+taQPt1jKfED5vOA+Gz42ulBi0lbHw";

ServerHostKey key(const std::string& address, const std::string& fingerprint,
                  const std::string& type = "ssh-ed25519") {
  return ServerHostKey{address, type, fingerprint};
}

std::string line(const ServerHostKey& k) { return k.address + " " + k.text() + "\n"; }

// An offered key's fingerprint is OpenSSH's (ssh-keygen -l of the same public keys), its
// type the name the key blob begins with.
TEST(ServerHostKey, FingerprintAndTypeAsOpenSshShowThem) {
  const struct {
    const char* blobBase64;
    const char* type;
    std::string fingerprint;
  } cases[] = {
      {"AAAAC3NzaC1lZDI1NTE5AAAAIPTGrc9LHkk/jhLagSeg0jbc+Oelw4G5D+IupoQfRdwU", "ssh-ed25519",
       kFingerprintA},
      {"AAAAE2VjZHNhLXNoYTItbmlzdHAyNTYAAAAIbmlzdHAyNTYAAABBBLhYdtieWxfCjkMNvdbsDRViT2FelP8sl+"
       "xElQLPBHw9a09bB3vDjtzlpbkOVixzQF8UR0J8rldKQaPqQwnGs3I=",
       "ecdsa-sha2-nistp256", kFingerprintB},
  };
  for (const auto& c : cases) {
    const QByteArray blob = QByteArray::fromBase64(c.blobBase64);
    const ServerHostKey k =
        ServerHostKey::offered("10.8.0.1", blob.constData(), static_cast<size_t>(blob.size()), "x");
    EXPECT_EQ(k.address, "10.8.0.1");
    EXPECT_EQ(k.type, c.type);
    EXPECT_EQ(k.fingerprint, c.fingerprint);
  }
  // A blob whose name cannot be read takes the type the SSH layer gave.
  const char truncated[] = {0, 0, 0, 40, 's', 's', 'h'};
  EXPECT_EQ(ServerHostKey::offered("a", truncated, sizeof truncated, "ssh-rsa").type, "ssh-rsa");
}

TEST(ServerHostKeys, LineForm) {
  const std::string fp = kFingerprintA;
  const struct {
    std::string text;
    bool taken;
  } cases[] = {
      {"10.8.0.1 ssh-ed25519 " + fp, true},
      {"srv-2.example.net ecdsa-sha2-nistp256 " + fp, true},
      {"10.8.0.1  ssh-ed25519 " + fp, false},          // two blanks
      {"10.8.0.1 ssh-ed25519 " + fp + " ", false},     // trailing blank
      {"10.8.0.1 ssh-ed25519 " + fp + "\r", false},    // a CR line end
      {"10.8.0.1 ssh-ed25519", false},                 // no fingerprint
      {"10.8.0.1 ssh-ed25519 " + fp.substr(0, 49), false},   // one character short
      {"10.8.0.1 ssh-ed25519 MD5:" + fp.substr(7), false},   // another hash
      {"10.8.0.1 ssh-ed25519 " + fp.substr(0, 49) + "=", false},
      {"10.8.0.1 SSH-ED25519 " + fp, false},           // key types are lower case
      {"10.8.0.1;x ssh-ed25519 " + fp, false},         // no server address
      {"", false},
  };
  for (const auto& c : cases) {
    ServerHostKey k;
    EXPECT_EQ(ServerHostKeys::parseLine(c.text, &k), c.taken) << "\"" << c.text << "\"";
  }
}

// Each address has its own key; the first key of an address stays until it is forgotten,
// and the file is written whole.
TEST(ServerHostKeys, OneKeyPerAddressUntilForgotten) {
  TestSandbox box;
  JournalRecorder journal;
  ServerHostKeys keys;
  EXPECT_TRUE(keys.pins().empty()) << "no file: no key";

  EXPECT_TRUE(keys.pinFirst(key("10.8.0.1", kFingerprintA)));
  EXPECT_TRUE(keys.pinFirst(key("203.0.113.10", kFingerprintB, "ecdsa-sha2-nistp256")));
  EXPECT_FALSE(keys.pinFirst(key("10.8.0.1", kFingerprintB))) << "the first key stays";
  EXPECT_EQ(box.read(kPath), line(key("10.8.0.1", kFingerprintA)) +
                                 line(key("203.0.113.10", kFingerprintB, "ecdsa-sha2-nistp256")));
  ServerHostKey pin;
  ASSERT_TRUE(keys.pinOf("203.0.113.10", &pin));
  EXPECT_EQ(pin.text(), "ecdsa-sha2-nistp256 " + kFingerprintB);
  EXPECT_FALSE(keys.pinOf("203.0.113.11", &pin));

  EXPECT_EQ(keys.forget("10.8.0.1", "ORV"), ServerHostKeys::Forget::Forgotten);
  EXPECT_EQ(keys.forget("10.8.0.1", "ORV"), ServerHostKeys::Forget::NoPin);
  EXPECT_EQ(box.read(kPath), line(key("203.0.113.10", kFingerprintB, "ecdsa-sha2-nistp256")));
  EXPECT_TRUE(keys.pinFirst(key("10.8.0.1", kFingerprintB))) << "a forgotten address takes the next";

  // Another store on the same file (the program started again) reads the same keys.
  ServerHostKeys again;
  ASSERT_TRUE(again.pinOf("10.8.0.1", &pin));
  EXPECT_EQ(pin.fingerprint, kFingerprintB);

  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{
                "200;HOSTKEY 10.8.0.1;ssh-ed25519 " + kFingerprintA + ";PIN",
                "200;HOSTKEY 203.0.113.10;ecdsa-sha2-nistp256 " + kFingerprintB + ";PIN",
                "200;HOSTKEY 10.8.0.1 ssh-ed25519 " + kFingerprintA + ";;FORGET ORV",
                "200;HOSTKEY 10.8.0.1;ssh-ed25519 " + kFingerprintB + ";PIN"}));
}

// A damaged file never stops the device: its good lines hold, a damaged line or an address
// given twice is no key, the damage is journalled once, and the next key written leaves a
// clean file.
TEST(ServerHostKeys, DamagedFileReadsAsNoKeyForWhatIsDamaged) {
  TestSandbox box;
  JournalRecorder journal;
  ServerHostKeys keys;
  const std::string good = line(key("10.8.0.1", kFingerprintA));
  const std::string twice = line(key("10.8.0.2", kFingerprintA));
  box.write(kPath, good + "10.8.0.3 ssh-ed25519 SHA256:cut\n" + twice +
                       line(key("10.8.0.2", kFingerprintB)) + "\x01\xff garbage");

  for (int read = 0; read < 3; ++read) {
    const std::vector<ServerHostKey> pins = keys.pins();
    ASSERT_EQ(pins.size(), 1u);
    EXPECT_EQ(pins[0].address, "10.8.0.1");
  }
  EXPECT_EQ(journal.lines(),
            std::vector<std::string>{"201;HOSTKEY /home/ORV/server_hostkeys.txt;line 2;DAMAGED"});

  EXPECT_TRUE(keys.pinFirst(key("10.8.0.2", kFingerprintB)));
  EXPECT_EQ(box.read(kPath), good + line(key("10.8.0.2", kFingerprintB)));

  // Damaged again later: journalled again. A file cut inside its last line, or one far
  // larger than any of ours, is damaged too.
  const struct {
    std::string text;
    const char* journalled;
  } later[] = {
      {good + "10.8.0.2 ssh-ed25519 SHA2", "line 2"},
      {good + std::string(20000, '#'), "line 2"},
  };
  for (const auto& c : later) {
    box.write(kPath, c.text);
    EXPECT_EQ(keys.pins().size(), 1u);
    EXPECT_EQ(journal.lines().back(),
              std::string("201;HOSTKEY /home/ORV/server_hostkeys.txt;") + c.journalled + ";DAMAGED");
  }
}

// A refusal is journalled once per episode: at its first try, again only for another
// offered key or after the server showed its key again; a forgotten key ends it.
TEST(ServerHostKeys, RefusalJournalledOncePerEpisode) {
  TestSandbox box;
  JournalRecorder journal;
  ServerHostKeys keys;
  const ServerHostKey pinned = key("10.8.0.1", kFingerprintA);
  const ServerHostKey impostor = key("10.8.0.1", kFingerprintB, "ecdsa-sha2-nistp256");
  const ServerHostKey other = key("10.8.0.1", kFingerprintB);
  ASSERT_TRUE(keys.pinFirst(pinned));
  const std::string refusedLine = "201;HOSTKEY 10.8.0.1 ssh-ed25519 " + kFingerprintA + ";";

  EXPECT_FALSE(keys.refusing("10.8.0.1"));
  for (int i = 0; i < 3; ++i) keys.refused(pinned, impostor);
  ServerHostKey seen;
  EXPECT_TRUE(keys.refusing("10.8.0.1", &seen));
  EXPECT_EQ(seen.text(), impostor.text());
  EXPECT_FALSE(keys.refusing("10.8.0.2")) << "another address has its own episode";
  keys.refused(pinned, other);
  keys.accepted("10.8.0.1");
  EXPECT_FALSE(keys.refusing("10.8.0.1"));
  keys.refused(pinned, impostor);
  EXPECT_EQ(keys.forget("10.8.0.1", "CLI"), ServerHostKeys::Forget::Forgotten);
  EXPECT_FALSE(keys.refusing("10.8.0.1"));
  // A contact refused by the forgotten key, ending after the forget, refuses nothing.
  keys.refused(pinned, impostor);
  EXPECT_FALSE(keys.refusing("10.8.0.1"));

  const std::vector<std::string> lines = journal.lines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], refusedLine + impostor.text() + ";REFUSED");
  EXPECT_EQ(lines[2], refusedLine + other.text() + ";REFUSED");
  EXPECT_EQ(lines[3], refusedLine + impostor.text() + ";REFUSED");
  EXPECT_EQ(lines[4], "200;HOSTKEY 10.8.0.1 ssh-ed25519 " + kFingerprintA + ";;FORGET CLI");
}

// A file that cannot be written (a full flash) keeps what it held: no key taken, none
// forgotten.
TEST(ServerHostKeys, UnwrittenFileChangesNothing) {
  TestSandbox box;
  ServerHostKeys keys;
  ASSERT_TRUE(keys.pinFirst(key("10.8.0.1", kFingerprintA)));
  ASSERT_TRUE(keys.pinFirst(key("10.8.0.2", kFingerprintA)));
  const std::string held = box.read(kPath);
  {
    FileSizeLimit full(10);
    EXPECT_FALSE(keys.pinFirst(key("10.8.0.3", kFingerprintA)));
    EXPECT_EQ(keys.forget("10.8.0.1", "ORV"), ServerHostKeys::Forget::NotWritten);
  }
  EXPECT_EQ(box.read(kPath), held);
  EXPECT_EQ(keys.pins().size(), 2u);
}

}  // namespace
