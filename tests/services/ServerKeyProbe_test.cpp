// The device's own key exchange that asks an SSH server which host key it offers: against
// the OpenSSH stand-in it shows the key ssh-keygen prints, whatever its type, and never gets
// as far as the account; a server that never speaks, or none at all, gives nothing within
// the probe's bound.
#include "ServerKeyProbe.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ServerKeyReader.h"
#include "orv_test_sandbox.h"
#include "port22_claim.h"
#include "support/sftp_test_server.h"
#include "time_bounds.h"

// The name lookup of this program: one name hangs until its test lets it go, as a resolver
// that gets no answer does; every other goes to the C library's.
namespace hanging_lookup {
const char kName[] = "lookup-hangs.orv.test";
std::mutex mutex;
std::condition_variable released;
bool hanging = false;
}  // namespace hanging_lookup

extern "C" int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints,
                           struct addrinfo** res) {
  using Real = int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**);
  static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "getaddrinfo"));
  if (node && std::string(node) == hanging_lookup::kName) {
    std::unique_lock<std::mutex> lock(hanging_lookup::mutex);
    hanging_lookup::released.wait(lock, [] { return !hanging_lookup::hanging; });
    return EAI_AGAIN;
  }
  return real(node, service, hints, res);
}

namespace {

// The server's side of an SSH key exchange, field by field.
std::string uint32Of(uint32_t v) {
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
  return out;
}
std::string stringOf(const std::string& s) { return uint32Of(static_cast<uint32_t>(s.size())) + s; }
std::string packetOf(const std::string& payload) {
  const size_t padding = 4 + (8 - (9 + payload.size()) % 8) % 8;
  return uint32Of(static_cast<uint32_t>(1 + payload.size() + padding)) +
         static_cast<char>(padding) + payload + std::string(padding, '\0');
}
const std::string kGreeting = "SSH-2.0-OpenSSH_9.2p1 Debian-2\r\n";
std::string kexInitOf(const std::string& exchanges, const std::string& hostKeys) {
  std::string p = "\x14" + std::string(16, 'c') + stringOf(exchanges) + stringOf(hostKeys);
  for (const char* list : {"aes128-ctr", "aes128-ctr", "hmac-sha2-256", "hmac-sha2-256", "none",
                           "none", "", ""})
    p += stringOf(list);
  return p + '\0' + uint32Of(0);
}
const std::string kSoundInit = packetOf(kexInitOf("curve25519-sha256", "ssh-ed25519"));
const std::string kEd25519Blob = stringOf("ssh-ed25519") + stringOf(std::string(32, 'k'));
std::string replyOf(const std::string& blob) {
  return packetOf("\x1f" + blob + stringOf(std::string(32, 'q')) + stringOf("signature"));
}
std::string manyNames(int count) {
  std::string list;
  for (int i = 0; i < count; ++i) list += (i ? ",algo-" : "algo-") + std::to_string(i);
  return list;
}

// A server on 127.0.0.1:22 that answers every connection with the bytes of the test, ends
// its side and reads until the other side leaves.
class ScriptedServer {
public:
  explicit ScriptedServer(std::string answer) : answer_(std::move(answer)) {}
  ~ScriptedServer() {
    stop_ = true;
    if (serving_.joinable()) serving_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  // "" when serving, else the reason to skip (`failed`: the reason is a fault).
  std::string start(bool* failed) {
    *failed = false;
    if (!claim_.refusal().empty()) return claim_.refusal();
    fd_ = listenOnLoopbackPort22();
    if (fd_ < 0) {
      *failed = true;
      return "cannot listen on 127.0.0.1:22";
    }
    serving_ = std::thread([this] { serve(); });
    return "";
  }

private:
  void serve() {
    while (!stop_) {
      struct pollfd p {fd_, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      ::send(c, answer_.data(), answer_.size(), MSG_NOSIGNAL);
      ::shutdown(c, SHUT_WR);
      char sink[4096];
      for (struct pollfd q {c, POLLIN, 0}; !stop_ && ::poll(&q, 1, 2000) > 0;)
        if (::recv(c, sink, sizeof sink, 0) <= 0) break;
      ::close(c);
    }
  }

  Port22Claim claim_;
  const std::string answer_;
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread serving_;
};

// One line of printable text, no field mark in it, within the journal's bound.
void expectOneBoundedField(const std::string& text) {
  EXPECT_EQ(text.find_first_of(";\r\n"), std::string::npos) << text;
  EXPECT_LE(text.size(), 200u);
}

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

// Whatever answers at the server's address: a key exchange init of any length short of its
// fields, lists with line ends, field marks or thousands of names, a reply whose key does not
// lie within it. No reply read whole gives a key; a list is given only when its init was read
// whole, and what it shows is one bounded field.
TEST(ServerKeyProbe, HostileRepliesGiveNoKeyAndNoUnreadList) {
  struct Case {
    std::string what;
    std::string bytes;  // after the greeting
    bool listRead;
    bool shown;
  };
  std::vector<Case> cases;
  for (size_t length = 0; length <= 40; ++length)
    for (char filler : {'\0', '\xff'}) {
      const std::string payload =
          length ? '\x14' + std::string(length - 1, filler) : std::string();
      // An empty payload still needs its packet: the padding length alone.
      const std::string packet =
          length ? packetOf(payload) : uint32Of(5) + '\x04' + std::string(4, '\0');
      cases.push_back({"init of " + std::to_string(length) + " bytes", packet, false, false});
    }
  const std::string forged = "\n14/12/2026;21:00:00;103;FORGED ALARM;;;";
  cases.push_back({"a packet longer than any", "\xff\xff\xff\xff\x04" + std::string(64, 'x'),
                   false, false});
  cases.push_back({"padding past its packet", uint32Of(12) + '\xc8' + std::string(12, 'x'),
                   false, false});
  cases.push_back({"a host key name with a line end",
                   packetOf(kexInitOf("curve25519-sha256", "ssh-ed25519" + forged)), false, false});
  cases.push_back({"an init one byte longer than its fields",
                   packetOf(kexInitOf("curve25519-sha256", "ssh-ed25519") + 'x'), false, false});
  cases.push_back({"host key names with field marks",
                   packetOf(kexInitOf("none", "rsa-sha2-512;103;FORGED")), true, false});
  cases.push_back({"3000 host key names", packetOf(kexInitOf("none", manyNames(3000))), true, false});
  cases.push_back({"a reply whose key runs past it",
                   kSoundInit + packetOf("\x1f" + uint32Of(0xfffffff0u) + "ssh-ed25519"), true,
                   false});
  cases.push_back({"a reply whose key has no type",
                   kSoundInit + replyOf(stringOf(uint32Of(40) + "ssh")), true, false});
  cases.push_back({"a reply cut after its key", kSoundInit + packetOf("\x1f" + stringOf(kEd25519Blob)),
                   true, false});
  cases.push_back({"a sound reply", kSoundInit + replyOf(stringOf(kEd25519Blob)), true, true});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ServerKeyReply read = readServerKeyReply(kGreeting + c.bytes);
    EXPECT_EQ(!read.algorithms.empty(), c.listRead);
    EXPECT_EQ(read.shown, c.shown);
  }

  ScriptedServer* server = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Against a listener for the cases that stand for the others: they take a connection each.
    if (c.what.find(" bytes") != std::string::npos && c.what != "init of 1 bytes" &&
        c.what != "init of 17 bytes" && c.what != "init of 40 bytes")
      continue;
    delete server;
    server = new ScriptedServer(kGreeting + c.bytes);
    bool failed = false;
    const std::string reason = server->start(&failed);
    if (failed) FAIL() << reason;
    if (!reason.empty()) {
      delete server;
      GTEST_SKIP() << "port 22 not ours here: " << reason;
    }
    const ServerKeyOffer offer = askServerHostKey("127.0.0.1", timeBound(10000L));
    EXPECT_EQ(!offer.algorithms.empty(), c.listRead);
    EXPECT_EQ(offer.shown, c.shown);
    const ServerHostKey shown = offer.offered("127.0.0.1");
    expectOneBoundedField(shown.text());
    if (c.shown) {
      EXPECT_EQ(shown.type, "ssh-ed25519");
    }
  }
  delete server;
}

// A string whose length is one byte more than what is left of its field is not read: here
// the key's type name, the last field of the key and of nothing else, and the key itself
// against the end of the reply.
TEST(ServerKeyReader, AStringEndsWithinItsField) {
  const std::string key32 = stringOf(std::string(32, 'k'));
  const struct {
    const char* what;
    std::string reply;
    bool shown;
  } cases[] = {
      {"a type name to the end of the key", replyOf(stringOf(stringOf("ssh-ed25519"))), true},
      {"a type name one byte past the key",
       replyOf(stringOf(uint32Of(12) + "ssh-ed25519")), false},
      {"a key one byte past the reply",
       packetOf("\x1f" + uint32Of(kEd25519Blob.size() + 1) + kEd25519Blob), false},
      {"a signature to the end of the reply",
       packetOf("\x1f" + stringOf(kEd25519Blob) + key32 + stringOf("sig")), true},
      {"a signature one byte past the reply",
       packetOf("\x1f" + stringOf(kEd25519Blob) + key32 + uint32Of(4) + "sig"), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ServerKeyReply read;
    EXPECT_NO_THROW(read = readServerKeyReply(kGreeting + kSoundInit + c.reply));
    EXPECT_EQ(read.shown, c.shown);
    if (c.shown) {
      EXPECT_EQ(read.keyBlob.substr(0, 15), stringOf("ssh-ed25519"));
    }
  }
}

// The reader's bounds, each at its limit and one past: the greeting's lines together, the
// packets read (the init, the reply and those in between), all the bytes of the stream and
// a packet's padding, which leaves at least its type byte.
TEST(ServerKeyReader, BoundsOfTheGreetingThePacketsAndTheStream) {
  const std::string ignore = packetOf("\x02" + stringOf("pad"));
  auto withIgnored = [&](int n) {
    std::string s = kSoundInit;
    for (int i = 0; i < n; ++i) s += ignore;
    return s + replyOf(stringOf(kEd25519Blob));
  };
  // Banner lines before the version line, the greeting `total` bytes long.
  auto greetingOf = [](size_t total) {
    std::string banner;
    while (banner.size() + kGreeting.size() + 100 < total) banner += std::string(98, 'b') + "\r\n";
    banner += std::string(total - kGreeting.size() - banner.size() - 2, 'b') + "\r\n";
    return banner + kGreeting;
  };
  const std::string sound = kGreeting + withIgnored(0);
  // an ignore packet of 6 bytes, 4 of them its padding, whose padding length byte is `padding`
  auto ignoreOf = [](char padding) {
    return uint32Of(6) + padding + "\x02" + std::string(4, '\0');
  };
  const size_t mostReceived = 8192 + 9 * (4 + 35000);
  const struct {
    const char* what;
    std::string stream;
    bool shown;
  } cases[] = {
      {"9 packets", kGreeting + withIgnored(7), true},
      {"10 packets", kGreeting + withIgnored(8), false},
      {"a greeting of 8192 bytes", greetingOf(8192) + withIgnored(0), true},
      {"a greeting of 8193 bytes", greetingOf(8193) + withIgnored(0), false},
      {"a stream of the most bytes", sound + std::string(mostReceived - sound.size(), 'z'), true},
      // what lies past the most bytes is not read, in one piece as in many
      {"a stream one byte longer", sound + std::string(mostReceived + 1 - sound.size(), 'z'),
       true},
      // a padding of the packet's length less 2 leaves it its type byte; one byte more leaves
      // none, and a padding of the whole packet or more lies about it: no packet
      {"padding of the length less 2", kGreeting + ignoreOf(4) + withIgnored(0), true},
      {"padding of the length less 1", kGreeting + ignoreOf(5) + withIgnored(0), false},
      {"padding of the length", kGreeting + ignoreOf(6) + withIgnored(0), false},
      {"padding of the length and 1", kGreeting + ignoreOf(7) + withIgnored(0), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(readServerKeyReply(c.stream).shown, c.shown);
  }
  // A greeting line that never ends is given up at its bound, not waited for.
  ServerKeyReader reader;
  const std::string line(8192, 'b');
  EXPECT_EQ(reader.take(line.data(), line.size()), ServerKeyReader::Next::Receive);
  EXPECT_EQ(reader.take("b", 1), ServerKeyReader::Next::Done);
}

// A name whose lookup hangs is left to its thread at the probe's deadline: the probe gives
// nothing and returns while the lookup still hangs.
TEST(ServerKeyProbe, LeavesAHangingNameLookupAtItsDeadline) {
  {
    std::lock_guard<std::mutex> lock(hanging_lookup::mutex);
    hanging_lookup::hanging = true;
  }
  // Lets the lookup go in any case, so that a probe that waits for it ends too.
  std::atomic<bool> probed{false};
  std::thread letGo([&probed] {
    const auto until = std::chrono::steady_clock::now() + timeBound(std::chrono::seconds(30));
    while (!probed && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::lock_guard<std::mutex> lock(hanging_lookup::mutex);
    hanging_lookup::hanging = false;
    hanging_lookup::released.notify_all();
  });
  const ServerKeyOffer offer = askServerHostKey(hanging_lookup::kName, 300);
  bool stillHanging;
  {
    std::lock_guard<std::mutex> lock(hanging_lookup::mutex);
    stillHanging = hanging_lookup::hanging;
  }
  probed = true;
  letGo.join();
  EXPECT_TRUE(stillHanging) << "the probe waited for the lookup past its deadline";
  EXPECT_FALSE(offer.shown);
  EXPECT_TRUE(offer.algorithms.empty());
}

// The server's whole stream in any pieces reads as at once.
TEST(ServerKeyProbe, ReplyReadInPiecesAsAtOnce) {
  const std::string stream = "a banner line\r\n" + kGreeting + packetOf("\x02" + stringOf("pad")) +
                             kSoundInit + replyOf(stringOf(kEd25519Blob));
  for (size_t piece : {size_t{1}, size_t{7}, size_t{4096}}) {
    SCOPED_TRACE(piece);
    ServerKeyReader reader;
    ServerKeyReader::Next next = ServerKeyReader::Next::Receive;
    bool sent = false;
    for (size_t at = 0; next == ServerKeyReader::Next::Send ||
                        (next == ServerKeyReader::Next::Receive && at < stream.size());) {
      if (next == ServerKeyReader::Next::Send) {
        sent = !reader.takeToSend().empty();
        next = reader.take(nullptr, 0);
        continue;
      }
      const size_t n = std::min(piece, stream.size() - at);
      next = reader.take(stream.data() + at, n);
      at += n;
    }
    EXPECT_TRUE(sent);
    EXPECT_EQ(reader.reply().algorithms, std::vector<std::string>{"ssh-ed25519"});
    EXPECT_TRUE(reader.reply().shown);
    EXPECT_EQ(reader.reply().keyBlob, kEd25519Blob);
  }
}

// From outside, as the network page's download is: a server that answers with a 1-byte
// init is refused, the tool goes on to its answer; one whose list carries field marks and
// thousands of names is refused and journalled on one line of six fields, within its bound.
TEST(ServerKeyProbe, ToolRefusesAHostileServerAndItsListKeepsTheJournalsLines) {
  const struct {
    const char* what;
    std::string bytes;
    bool refusalJournalled;
  } servers[] = {
      {"a 1-byte init", packetOf("\x14"), false},
      {"marks and 3000 names",
       packetOf(kexInitOf("curve25519-sha256", "rsa-sha2-512;103;FORGED-ALARM;," + manyNames(3000))),
       true},
  };
  for (const auto& s : servers) {
    SCOPED_TRACE(s.what);
    ScriptedServer server(kGreeting + s.bytes);
    bool failed = false;
    const std::string reason = server.start(&failed);
    if (failed) FAIL() << reason;
    if (!reason.empty()) GTEST_SKIP() << "port 22 not ours here: " << reason;
    TestSandbox box;
    const TestSandbox::CliResult r = box.cli("srv get-id");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out.find("terminate"), std::string::npos) << r.out;
    const std::string journal = box.read("/home/ORV/journal.log");
    EXPECT_EQ(journal.find(";REFUSED;") != std::string::npos, s.refusalJournalled) << journal;
    std::istringstream lines(journal);
    for (std::string line; std::getline(lines, line);) {
      EXPECT_EQ(std::count(line.begin(), line.end(), ';'), 6) << line;
      EXPECT_LE(line.size(), 3u * 200 + 40) << line;
    }
  }
}

// An impostor at the server's address: it shows an ed25519 key without holding its private
// half, so the signature of its key exchange reply does not verify.
std::string impostorStream() {
  const std::string signature = stringOf("ssh-ed25519") + stringOf(std::string(64, 's'));
  return kGreeting + kSoundInit +
         packetOf("\x1f" + stringOf(kEd25519Blob) + stringOf(std::string(32, 'q')) +
                  stringOf(signature));
}

// The impostor on 127.0.0.1:22 for the test's run (skipped where port 22 is not ours).
class ServerKeyImpostor : public testing::Test {
protected:
  void SetUp() override {
    bool failed = false;
    const std::string reason = server_.start(&failed);
    if (failed) FAIL() << reason;
    if (!reason.empty()) GTEST_SKIP() << "port 22 not ours here: " << reason;
  }

private:
  ScriptedServer server_{impostorStream()};
};

// The SSH layer ends the impostor's handshake, so the fetch fails, takes no file and pins no
// key.
TEST_F(ServerKeyImpostor, AKeyExchangeWhoseSignatureDoesNotVerifyTakesNothing) {
  TestSandbox box;
  const TestSandbox::CliResult r = box.cli("srv get-id");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("downloaded=0\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("terminate"), std::string::npos) << r.out;
  EXPECT_FALSE(box.exists("/home/ORV/numerodossier.txt"));
  const TestSandbox::CliResult keys = box.cli("srv hostkey");
  EXPECT_NE(keys.out.find("pins=0\n"), std::string::npos) << keys.out;
}

// The reports a sanitizer runtime left in `folder`, one after the other.
std::string reportsIn(const std::string& folder) {
  std::string all;
  std::error_code ignored;
  for (const auto& file : std::filesystem::directory_iterator(folder, ignored))
    all += file.path().string() + ":\n" + readRegularFile(file.path().string());
  return all;
}

// In the AddressSanitizer build, with the frame-pointer unwinding of the suite's programs
// and with the full unwinding of the screen programs': what libssh2 leaves of the
// impostor's key gives no leak report, and a key of our own making by the same libcrypto
// call, left unfreed (a test-only program), is reported, named where it was made.
TEST_F(ServerKeyImpostor, TheLeakCheckLeavesAsideTheSshLibrarysLeakAndNoKeyOfOurs) {
  const std::string planted = testBuildDir() + "/tests/planted_key_leak";
  if (::access(planted.c_str(), X_OK) != 0) GTEST_SKIP() << "not an AddressSanitizer build";
  TestSandbox box;
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full unwinding" : "frame-pointer unwinding");
    // The runs' reports go to folders of the test's own (the last of an option counts).
    auto options = [&](const std::string& folder) {
      box.mkdirs(folder);
      return "ASAN_OPTIONS=\"$ASAN_OPTIONS:fast_unwind_on_malloc=" + std::string(full ? "0" : "1") +
             ":log_path=" + box.path(folder) + "/report\"";
    };
    const std::string library = full ? "/reports/library-full" : "/reports/library-fast";
    const TestSandbox::CliResult r = box.cli("srv get-id", options(library));
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(reportsIn(box.path(library)), "");

    const std::string ours = full ? "/reports/ours-full" : "/reports/ours-fast";
    const TestSandbox::CliResult leak = box.run(options(ours) + " '" + planted + "' 2>&1");
    EXPECT_NE(leak.status, 0) << leak.out;
    const std::string report = reportsIn(box.path(ours));
    EXPECT_NE(report.find("ERROR: LeakSanitizer"), std::string::npos) << leak.out << report;
    if (full) {
      EXPECT_NE(report.find("plantedKeyLeak"), std::string::npos) << report;
    }
  }
}

}  // namespace
