// The servers' host keys the device trusts: the fingerprint of an offered key, the pins file
// in its one form, its copy when it can no longer be read, a key per address, keys kept in
// memory, one writer at a time across programs, forgetting, fall-backs, and the refusal
// episodes that the journal records once.
#include "ServerHostKeys.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "journal_recorder.h"
#include "orv_test_sandbox.h"
#include "read_only_bind.h"

namespace {

const char kPath[] = "/home/ORV/server_hostkeys.txt";
const char kCopy[] = "/home/ORV/server_hostkeys.txt.copy";
const std::string kFingerprintA = "SHA256:xQ000SIySmzDOrNOlmBu3CheiC9sagqEgrqggve7SGc";
const std::string kFingerprintB = "SHA256:4qnKjCr/2QjHU+taQPt1jKfED5vOA+Gz42ulBi0lbHw";

ServerHostKey key(const std::string& address, const std::string& fingerprint,
                  const std::string& type = "ssh-ed25519") {
  return ServerHostKey{address, type, fingerprint};
}

std::string line(const ServerHostKey& k) { return k.address + " " + k.text() + "\n"; }

// Whether a regular file is at `path`: a folder left there reads as empty.
bool regularFile(const TestSandbox& box, const char* path) {
  struct stat st;
  return ::lstat(box.path(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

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

// The file damaged with no copy beside it (as an older program left it): its good lines
// hold, the damage is journalled once, and since which addresses had keys is lost, no first
// contact is made anywhere until a technician forgets a key, which writes a sound file.
TEST(ServerHostKeys, DamagedFileWithoutItsCopyBarsFirstContactsUntilAForget) {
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
  EXPECT_EQ(keys.fileState(), ServerHostKeys::FileState::Unknown);
  EXPECT_TRUE(keys.contactAt("10.8.0.1").pinned) << "a good line holds";
  for (const char* address : {"10.8.0.2", "10.8.0.3", "10.8.0.9"}) {
    EXPECT_FALSE(keys.contactAt(address).firstContactAllowed) << address;
    EXPECT_FALSE(keys.pinFirst(key(address, kFingerprintB))) << address;
  }
  EXPECT_EQ(journal.lines(),
            std::vector<std::string>{"201;HOSTKEY /home/ORV/server_hostkeys.txt;line 2;DAMAGED"});

  // Forgetting an address the file held rewrites the keys still known: the device meets
  // new servers again.
  EXPECT_EQ(keys.forget("10.8.0.3", "CLI"), ServerHostKeys::Forget::Forgotten);
  EXPECT_EQ(box.read(kPath), good);
  EXPECT_EQ(box.read(kCopy), good);
  EXPECT_EQ(keys.fileState(), ServerHostKeys::FileState::Intact);
  EXPECT_TRUE(keys.pinFirst(key("10.8.0.2", kFingerprintB)));
  EXPECT_EQ(box.read(kPath), good + line(key("10.8.0.2", kFingerprintB)));
  EXPECT_EQ(journal.lines().at(1), "200;HOSTKEY 10.8.0.3;;FORGET CLI");

  // Damaged again later: journalled again. A file cut inside its last line, or one far
  // larger than any of ours, is damaged too; no key is read from a cut line.
  const struct {
    std::string text;
    const char* journalled;
  } later[] = {
      {good + "10.8.0.2 ssh-ed25519 SHA2", "line 2"},
      {good + std::string(20000, '#'), "line 2"},
  };
  for (const auto& c : later) {
    box.write(kPath, c.text);
    ::unlink(box.path(kCopy).c_str());
    EXPECT_EQ(keys.pins().size(), 1u);
    EXPECT_FALSE(keys.pinOf("10.8.0.2", nullptr));
    EXPECT_EQ(journal.lines().back(),
              std::string("201;HOSTKEY /home/ORV/server_hostkeys.txt;") + c.journalled + ";DAMAGED");
  }
}

// A file that held keys and can no longer be read (damaged, cut, emptied, deleted, a FIFO
// or a folder in its place): the copy written before it says which keys it held, they
// hold, the damage is journalled, and the file is written back from the copy where it can
// be; a folder cannot be written over, and the copy serves for as long as it stays.
TEST(ServerHostKeys, FileThatCanNoLongerBeReadFallsBackOnItsCopy) {
  const std::string held = line(key("10.8.0.1", kFingerprintA)) +
                           line(key("127.0.0.21", kFingerprintB, "ecdsa-sha2-nistp256"));
  const struct {
    const char* name;
    std::function<void(TestSandbox&)> damage;
    const char* detail;
    bool restored;
  } cases[] = {
      {"bad line", [&](TestSandbox& b) { b.write(kPath, "10.8.0.1 ssh-ed25519 x\n"); }, "line 1", true},
      {"cut", [&](TestSandbox& b) { b.write(kPath, held.substr(0, held.size() - 9)); }, "line 2", true},
      {"emptied", [](TestSandbox& b) { b.write(kPath, ""); }, "emptied", true},
      {"deleted", [](TestSandbox& b) { ::unlink(b.path(kPath).c_str()); }, "missing", true},
      {"fifo",
       [](TestSandbox& b) {
         ::unlink(b.path(kPath).c_str());
         ::mkfifo(b.path(kPath).c_str(), 0600);
       },
       "unreadable", true},
      {"folder",
       [](TestSandbox& b) {
         ::unlink(b.path(kPath).c_str());
         b.mkdirs(std::string(kPath) + "/inside");
       },
       "unreadable", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSandbox box;
    JournalRecorder journal;
    {
      ServerHostKeys writer;
      ASSERT_TRUE(writer.pinFirst(key("10.8.0.1", kFingerprintA)));
      ASSERT_TRUE(writer.pinFirst(key("127.0.0.21", kFingerprintB, "ecdsa-sha2-nistp256")));
    }
    EXPECT_EQ(box.read(kCopy), held);
    c.damage(box);
    ServerHostKeys keys;  // the program started again
    for (int read = 0; read < 2; ++read) EXPECT_EQ(line(keys.pins().at(0)) + line(keys.pins().at(1)), held);
    EXPECT_FALSE(keys.contactAt("10.8.0.1").firstContactAllowed);
    const std::vector<std::string> lines = journal.lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], std::string("201;HOSTKEY /home/ORV/server_hostkeys.txt;") + c.detail + ";DAMAGED");
    if (c.restored) {
      EXPECT_EQ(box.read(kPath), held);
      EXPECT_EQ(lines.at(3), "200;HOSTKEY /home/ORV/server_hostkeys.txt;2 keys of the copy;RESTORED");
      EXPECT_EQ(keys.fileState(), ServerHostKeys::FileState::Intact);
      EXPECT_EQ(lines.size(), 4u);
    } else {
      EXPECT_EQ(keys.fileState(), ServerHostKeys::FileState::CopyInUse);
      EXPECT_EQ(lines.size(), 3u) << "journalled once";
      // A new address is still met for the first time; its key goes to the copy.
      EXPECT_TRUE(keys.contactAt("10.8.0.7").firstContactAllowed);
      EXPECT_TRUE(keys.pinFirst(key("10.8.0.7", kFingerprintA)));
      EXPECT_TRUE(ServerHostKeys().pinOf("10.8.0.7", nullptr));
      EXPECT_EQ(box.read(kCopy), held + line(key("10.8.0.7", kFingerprintA)));
    }
  }
}

// The key of a first contact is in the journal (and the journal on the storage) before it
// is in either file: a power cut between the two leaves a journalled key, never an
// unjournalled one.
TEST(ServerHostKeys, KeyReachesTheJournalBeforeTheFiles) {
  TestSandbox box;
  static TestSandbox* sandbox;
  static std::vector<std::string> seen;
  sandbox = &box;
  seen.clear();
  setJournalWriter([](int event, const char* a, const char* b, const char* c) {
    seen.push_back(std::to_string(event) + ";" + a + ";" + b + ";" + c + " file=" +
                   sandbox->read(kPath) + " copy=" + sandbox->read(kCopy));
  });
  ServerHostKeys keys;
  EXPECT_TRUE(keys.pinFirst(key("10.8.0.1", kFingerprintA)));
  setJournalWriter(nullptr);
  EXPECT_EQ(seen, std::vector<std::string>{"200;HOSTKEY 10.8.0.1;ssh-ed25519 " + kFingerprintA +
                                           ";PIN file= copy="});
  EXPECT_EQ(box.read(kPath), line(key("10.8.0.1", kFingerprintA)));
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

// A key that no file can take (a full flash) is kept for the program's life and said
// once; the files keep what they held, a key of the file cannot be forgotten, one kept in
// memory can, and the next key written takes the others along.
TEST(ServerHostKeys, KeyThatCannotBeWrittenIsKeptInMemory) {
  TestSandbox box;
  JournalRecorder journal;
  ServerHostKeys keys;
  ASSERT_TRUE(keys.pinFirst(key("10.8.0.1", kFingerprintA)));
  ASSERT_TRUE(keys.pinFirst(key("10.8.0.2", kFingerprintA)));
  const std::string held = box.read(kPath);
  {
    FileSizeLimit full(10);
    EXPECT_TRUE(keys.pinFirst(key("10.8.0.3", kFingerprintB)));
    EXPECT_TRUE(keys.pinFirst(key("10.8.0.4", kFingerprintB)));
    EXPECT_FALSE(keys.pinFirst(key("10.8.0.3", kFingerprintA))) << "its key holds";
    EXPECT_TRUE(keys.pinOf("10.8.0.3", nullptr));
    EXPECT_EQ(keys.pins().size(), 4u);
    EXPECT_EQ(keys.forget("10.8.0.1", "ORV"), ServerHostKeys::Forget::NotWritten);
    EXPECT_EQ(keys.forget("10.8.0.4", "ORV"), ServerHostKeys::Forget::Forgotten);
  }
  EXPECT_EQ(box.read(kPath), held);
  EXPECT_FALSE(ServerHostKeys().pinOf("10.8.0.3", nullptr)) << "another program never saw it";
  const std::vector<std::string> lines = journal.lines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[2], "200;HOSTKEY 10.8.0.3;ssh-ed25519 " + kFingerprintB + ";PIN");
  EXPECT_EQ(lines[3], "201;HOSTKEY 10.8.0.3;ssh-ed25519 " + kFingerprintB + ";NOT WRITTEN");
  EXPECT_EQ(lines[6], "200;HOSTKEY 10.8.0.4 ssh-ed25519 " + kFingerprintB + ";;FORGET ORV");

  ASSERT_TRUE(keys.pinFirst(key("10.8.0.5", kFingerprintB)));
  EXPECT_EQ(box.read(kPath), held + line(key("10.8.0.3", kFingerprintB)) +
                                 line(key("10.8.0.5", kFingerprintB)));
}

// Programs pinning at the same moment (the controller and the command-line tool) take the
// files one after the other: no key is lost.
TEST(ServerHostKeys, ProgramsPinningAtOnceKeepEveryKey) {
  TestSandbox box;
  constexpr int kPrograms = 6;
  for (int round = 0; round < 20; ++round) {
    ::unlink(box.path(kPath).c_str());
    ::unlink(box.path(kCopy).c_str());
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kPrograms; ++i) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(go[1]);
        char c;
        (void)::read(go[0], &c, 1);  // all start when the pipe closes
        ServerHostKeys keys;
        _exit(keys.pinFirst(key("10.8.1." + std::to_string(i + 1), kFingerprintA)) ? 0 : 1);
      }
      children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (pid_t child : children) {
      int status = -1;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(ServerHostKeys().pins().size(), static_cast<size_t>(kPrograms)) << "round " << round;
    EXPECT_EQ(box.read(kCopy), box.read(kPath));
  }
}

// A fall-back server is logged in to only with a key pinned at its own address, or on a
// device that pinned nothing yet; a refusal is journalled once until the configured server
// answers again.
TEST(ServerHostKeys, FallbackServedOnlyWithItsOwnKey) {
  TestSandbox box;
  JournalRecorder journal;
  ServerHostKeys keys;
  EXPECT_TRUE(keys.mayUseFallback("127.0.0.21")) << "a device that pinned nothing";
  ASSERT_TRUE(keys.pinFirst(key("10.8.0.1", kFingerprintA)));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(keys.mayUseFallback("127.0.0.21"));
  EXPECT_FALSE(keys.mayUseFallback("127.0.0.22", true)) << "asked quietly";
  keys.configuredServerAnswered();
  EXPECT_FALSE(keys.mayUseFallback("127.0.0.21"));
  ASSERT_TRUE(keys.pinFirst(key("127.0.0.21", kFingerprintB)));
  EXPECT_TRUE(keys.mayUseFallback("127.0.0.21"));
  const std::vector<std::string> refusals{"201;HOSTKEY 127.0.0.21;no pin;FALLBACK REFUSED",
                                          "201;HOSTKEY 127.0.0.21;no pin;FALLBACK REFUSED"};
  std::vector<std::string> seen;
  for (const std::string& l : journal.lines())
    if (l.find("FALLBACK") != std::string::npos) seen.push_back(l);
  EXPECT_EQ(seen, refusals);
}

}  // namespace

namespace {

// What one of the two pins files can be found as.
enum class Found { Keys, Empty, Cut, Folder, Fifo, ReadOnly, Missing };
const char* name(Found f) {
  switch (f) {
    case Found::Keys: return "keys";
    case Found::Empty: return "empty";
    case Found::Cut: return "cut";
    case Found::Folder: return "folder";
    case Found::Fifo: return "fifo";
    case Found::ReadOnly: return "read-only";
    case Found::Missing: return "missing";
  }
  return "";
}

// Lays `path` as `f` holds it, the keys being `keys`; a read-only one is bound by `bind`.
void lay(TestSandbox& box, const char* path, Found f, const std::string& keys,
         std::unique_ptr<ReadOnlyBind>* bind) {
  switch (f) {
    case Found::Keys: box.write(path, keys); break;
    case Found::Empty: box.write(path, ""); break;
    case Found::Cut: box.write(path, keys.substr(0, keys.size() / 2)); break;
    case Found::Folder: box.mkdirs(std::string(path) + "/inside"); break;
    case Found::Fifo: ::mkfifo(box.path(path).c_str(), 0600); break;
    case Found::ReadOnly:
      box.write(path, keys);
      bind->reset(new ReadOnlyBind(box.path(path)));
      break;
    case Found::Missing: break;
  }
}

bool holdsKeys(Found f) { return f == Found::Keys || f == Found::ReadOnly; }
bool holdsNothing(Found f) { return f == Found::Empty || f == Found::Missing; }

}  // namespace

// The pins file decides, its copy is its backup: every pair of states of the two, with an
// impostor at the pinned address. Its key reaches the device only where neither file holds
// anything (a device that never pinned or forgot its last key); a forget either takes effect
// in the file, ending any state of no first contact, or says it did not.
TEST(ServerHostKeys, PinsFileDecidesItsCopyBacksItUp) {
  const std::vector<Found> states{Found::Keys,     Found::Empty,    Found::Cut,    Found::Folder,
                                  Found::Fifo,     Found::ReadOnly, Found::Missing};
  const std::string keys = line(key("10.8.0.1", kFingerprintA));
  const ServerHostKey impostor = key("10.8.0.1", kFingerprintB);
  for (Found file : states)
    for (Found copy : states) {
      SCOPED_TRACE(std::string("file ") + name(file) + ", copy " + name(copy));
      TestSandbox box;
      std::unique_ptr<ReadOnlyBind> fileBind, copyBind;
      lay(box, kPath, file, keys, &fileBind);
      lay(box, kCopy, copy, keys, &copyBind);
      if (fileBind) {
        ASSERT_TRUE(fileBind->applies()) << "no read-only bind here";
      }
      if (copyBind) {
        ASSERT_TRUE(copyBind->applies()) << "no read-only bind here";
      }
      JournalRecorder journal;
      ServerHostKeys device;

      const bool pinned = holdsKeys(file) || holdsKeys(copy);
      const bool firstContact = holdsNothing(file) && holdsNothing(copy);
      const ServerHostKeys::Contact contact = device.contactAt("10.8.0.1");
      EXPECT_EQ(contact.pinned, pinned);
      EXPECT_EQ(contact.firstContactAllowed, firstContact) << "the impostor got the password";
      EXPECT_EQ(device.contactAt("10.8.0.9").firstContactAllowed, pinned || firstContact);
      const ServerHostKeys::FileState state =
          pinned ? (file == Found::Folder ? ServerHostKeys::FileState::CopyInUse
                                          : ServerHostKeys::FileState::Intact)
                 : firstContact ? ServerHostKeys::FileState::Intact
                                : ServerHostKeys::FileState::Unknown;
      EXPECT_EQ(device.fileState(), state);
      // The file with keys rewrites a copy that differs, whatever was at its path.
      if (holdsKeys(file) && copy != Found::ReadOnly) {
        EXPECT_EQ(box.read(kCopy), keys);
      }
      // A copy with keys is written back over a file that lost them, where it can be.
      if (!holdsKeys(file) && holdsKeys(copy) && file != Found::Folder) {
        EXPECT_EQ(box.read(kPath), keys);
      }
      for (const std::string& l : journal.lines())
        EXPECT_EQ(l.find(";0 keys of the copy"), std::string::npos) << l;

      // The copy takes a change first, then the file; what is no file at either path is
      // replaced. A refusal names the file that refused.
      const bool writable = file != Found::ReadOnly && copy != Found::ReadOnly;
      std::string refusedBy;
      const ServerHostKeys::Forget forgot = device.forget("10.8.0.1", "CLI", &refusedBy);
      if (firstContact) {
        EXPECT_EQ(forgot, ServerHostKeys::Forget::NoPin);
      } else if (!writable) {
        EXPECT_EQ(forgot, ServerHostKeys::Forget::NotWritten);
        EXPECT_EQ(refusedBy, copy == Found::ReadOnly ? kCopy : kPath);
        EXPECT_EQ(device.contactAt("10.8.0.1").pinned, pinned) << "the key stays";
        EXPECT_EQ(device.fileState(), state);
        for (const std::string& l : journal.lines()) EXPECT_EQ(l.find("FORGET"), std::string::npos) << l;
      } else {
        EXPECT_EQ(forgot, ServerHostKeys::Forget::Forgotten);
        EXPECT_EQ(device.fileState(), ServerHostKeys::FileState::Intact);
        EXPECT_TRUE(device.pins().empty());
        EXPECT_TRUE(device.contactAt("10.8.0.1").firstContactAllowed);
        EXPECT_EQ(box.read(kPath), "");
        EXPECT_EQ(box.read(kCopy), "");
        EXPECT_TRUE(regularFile(box, kPath) && regularFile(box, kCopy));
        EXPECT_EQ(journal.lines().back(), std::string("200;HOSTKEY 10.8.0.1") +
                                              (pinned ? " " + key("", kFingerprintA).text() : "") +
                                              ";;FORGET CLI");
        // The next server met there is pinned, and it is the only key in force.
        EXPECT_TRUE(device.pinFirst(impostor));
        EXPECT_EQ(box.read(kPath), line(impostor));
      }
    }
}

// A key the pins file cannot take counts only in memory, even where its copy took it: it
// is said once, holds for the program's life, and the file, whole, stays the authority
// for the next program.
TEST(ServerHostKeys, KeyTheFileCannotTakeIsNotWritten) {
  TestSandbox box;
  const std::string held = line(key("10.8.0.1", kFingerprintA));
  box.write(kPath, held);
  ReadOnlyBind readOnly(box.path(kPath));
  ASSERT_TRUE(readOnly.applies());
  JournalRecorder journal;
  ServerHostKeys keys;
  EXPECT_TRUE(keys.pinFirst(key("10.8.0.2", kFingerprintB)));
  for (int read = 0; read < 3; ++read) {
    EXPECT_TRUE(keys.pinOf("10.8.0.2", nullptr));
    EXPECT_FALSE(keys.contactAt("10.8.0.2").firstContactAllowed);
  }
  EXPECT_FALSE(keys.pinFirst(key("10.8.0.2", kFingerprintA)));
  EXPECT_EQ(box.read(kPath), held);
  EXPECT_EQ(box.read(kCopy), held) << "the file's keys";
  EXPECT_FALSE(ServerHostKeys().pinOf("10.8.0.2", nullptr));
  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{
                "200;HOSTKEY 10.8.0.2;ssh-ed25519 " + kFingerprintB + ";PIN",
                "201;HOSTKEY 10.8.0.2;ssh-ed25519 " + kFingerprintB + ";NOT WRITTEN"}));
}

// The tool's forget says whether the pins file took it: what is no file at the file's path
// or at its copy's (a folder) is replaced, and the forget of the last key leaves a device
// that meets its next server; a file that refuses the change (on a read-only mount) is
// named, and the key stays.
TEST(ServerHostKeysTool, ForgetSaysWhetherThePinsFileTookIt) {
  const std::string held = line(key("127.0.0.1", kFingerprintA));
  const struct {
    const char* name;
    const char* folderAt;  // the other path holds the keys
    const char* readOnly;  // both paths hold the keys, this one on a read-only mount
    int status;
    std::string out;
    const char* after;
  } cases[] = {
      {"folder at the file", kPath, nullptr, 0, "forgotten=1\n", "pins_file=intact\npins=0\n"},
      {"folder at the copy", kCopy, nullptr, 0, "forgotten=1\n", "pins_file=intact\npins=0\n"},
      {"read-only copy", nullptr, kCopy, 1, std::string(kCopy) + " not written: the key stays",
       "pins_file=intact\npins=1\n"},
      {"read-only file", nullptr, kPath, 1, std::string(kPath) + " not written: the key stays",
       "pins_file=intact\npins=1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSandbox box;
    std::unique_ptr<ReadOnlyBind> bind;
    for (const char* path : {kPath, kCopy}) {
      if (c.folderAt && std::string(c.folderAt) == path) {
        box.mkdirs(std::string(path) + "/x");
        continue;
      }
      box.write(path, held);
      if (c.readOnly && std::string(c.readOnly) == path) bind.reset(new ReadOnlyBind(box.path(path)));
    }
    if (bind) {
      ASSERT_TRUE(bind->applies()) << "no read-only bind here";
    }
    const TestSandbox::CliResult r = box.cli("srv forget-hostkey 127.0.0.1");
    EXPECT_EQ(r.status, c.status) << r.out;
    EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
    const std::string state = box.cli("srv hostkey").out;
    EXPECT_NE(state.find(c.after), std::string::npos) << state;
    if (c.status == 0) {
      EXPECT_EQ(box.read(kPath), "");
      EXPECT_EQ(box.read(kCopy), "");
      EXPECT_TRUE(regularFile(box, kPath) && regularFile(box, kCopy));
    }
  }
}
