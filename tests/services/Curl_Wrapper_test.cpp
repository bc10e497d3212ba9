// The SFTP client against a real OpenSSH server on 127.0.0.1:22 of the test's private
// network namespace (see platform/sftp-server/).
#include "Curl_Wrapper.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include "ServerHostKeys.h"
#include "file_size_limit.h"
#include "fsync_hook.h"
#include "journal_recorder.h"
#include "orv_test_sandbox.h"
#include "read_only_bind.h"
#include "support/sftp_test_server.h"
#include "time_bounds.h"

namespace {

const std::string kBase = SftpTestServer::kBaseUrl;
const std::string kUser = SftpTestServer::kAccount;
const std::string kPassword = SftpTestServer::kPassword;

const char kPins[] = "/home/ORV/server_hostkeys.txt";

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The pins file holding the test server's address with an ed25519 key.
std::string pinLine(const std::string& address, const std::string& fingerprint) {
  return address + " ssh-ed25519 " + fingerprint + "\n";
}

// Whether a server's sshd log, from `from` on, shows a connection but nothing of the
// account: the password was never asked for.
void expectNoAccountLine(const SftpTestServer& server, size_t from) {
  const std::string log = server.sshdLog().substr(from);
  EXPECT_TRUE(has(log, "Connection from 127.0.0.1")) << log;
  for (const char* authentication : {"Voredane", "password", "Accepted", "Failed"})
    EXPECT_FALSE(has(log, authentication)) << authentication << " in\n" << log;
}

class Curl_WrapperTest : public SftpServerTest {
protected:
  TestSandbox sandbox_;
  ServerHostKeys keys_;
  Curl_Wrapper curl_{&keys_};
};

TEST_F(Curl_WrapperTest, UploadSendsExistingFilesAndDeletesOnlyWhatWentUp) {
  sandbox_.write("/home/ORV/zORV_12", "12\r\n");
  sandbox_.write("/home/ORV/journal.log", "01/02/2024;08:00:00;100;a;b;ORV;\n");
  sandbox_.write("/tmp/sysCmds.log", "left behind\n");
  SftpUploadMap files{
      {{"/home/ORV/zORV_12", "~/ORV/Chargement"}, true},
      {{"/home/ORV/journal.log", "~/ORV/12"}, false},
      {{"/home/ORV/traceroute.log", "~/ORV/12"}, true},      // missing: skipped
      {{"/tmp/sysCmds.log", "~/ORV/12/NoSuchFolder"}, true},  // refused by the server
  };

  EXPECT_EQ(1, curl_.Upload(kBase, kUser, kPassword, files));

  EXPECT_EQ("12\r\n", server_.read("ORV/Chargement/zORV_12"));
  EXPECT_EQ("01/02/2024;08:00:00;100;a;b;ORV;\n", server_.read("ORV/12/journal.log"));
  EXPECT_FALSE(sandbox_.exists("/home/ORV/zORV_12"));
  EXPECT_TRUE(sandbox_.exists("/home/ORV/journal.log"));
  EXPECT_TRUE(sandbox_.exists("/tmp/sysCmds.log")) << "a failed upload keeps its file";
  EXPECT_FALSE(server_.exists("ORV/12/NoSuchFolder"));
}

TEST_F(Curl_WrapperTest, UploadWithNothingToSendReportsFailure) {
  SftpUploadMap missing{{{"/home/ORV/moy.msr", "~/ORV/12"}, false}};
  EXPECT_EQ(0, curl_.Upload(kBase, kUser, kPassword, missing));
  EXPECT_EQ(0, curl_.Upload(kBase, kUser, kPassword, SftpUploadMap()));
  EXPECT_TRUE(server_.list("ORV/12").size() == 4u) << "only the four device folders";
}

TEST_F(Curl_WrapperTest, WrongPasswordOrEmptyAddressTransfersNothing) {
  sandbox_.write("/home/ORV/config.conf", "[General]\n");
  SftpUploadMap files{{{"/home/ORV/config.conf", "~/ORV/12"}, true}};
  EXPECT_EQ(0, curl_.Upload(kBase, kUser, "wrong", files));
  EXPECT_EQ(0, curl_.Upload("", kUser, kPassword, files));
  EXPECT_TRUE(sandbox_.exists("/home/ORV/config.conf"));
  EXPECT_FALSE(server_.exists("ORV/12/config.conf"));
  EXPECT_TRUE(curl_.TestConnection(kBase, kUser, kPassword));
  EXPECT_FALSE(curl_.TestConnection(kBase, kUser, "wrong"));
  EXPECT_FALSE(curl_.TestConnection("", kUser, kPassword));
}

TEST_F(Curl_WrapperTest, ListDirFiltersNamesByPattern) {
  for (const char* name : {"ORV_100500.tar.gz", "ORV_100500.sha256", "module_HPF.v2.1.tar.gz",
                           ".hidden.tar.gz"})
    server_.write(std::string("ORV/12/programme/") + name, "x");
  const std::string dir = "~/ORV/12/programme/";
  struct Case {
    const char* pattern;
    std::vector<std::string> names;
  } cases[] = {
      {"", {"ORV_100500.sha256", "ORV_100500.tar.gz", "module_HPF.v2.1.tar.gz"}},
      {"ORV_10*.*", {"ORV_100500.sha256", "ORV_100500.tar.gz"}},
      {"sha256*ORV_", {"ORV_100500.sha256"}},  // pieces in any order
      {"ORV_*.zip", {}},                         // one piece missing
      {"***", {"ORV_100500.sha256", "ORV_100500.tar.gz", "module_HPF.v2.1.tar.gz"}},
      {"tar.gz", {"ORV_100500.tar.gz", "module_HPF.v2.1.tar.gz"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> out{"kept"};
    ASSERT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, dir, out, c.pattern)) << c.pattern;
    std::vector<std::string> expected{"kept"};
    for (const std::string& n : c.names) expected.push_back(dir + n);
    std::sort(out.begin() + 1, out.end());
    EXPECT_EQ(expected, out) << "pattern \"" << c.pattern << "\"";
  }
}

TEST_F(Curl_WrapperTest, ListDirOfEmptyAndMissingFolders) {
  std::vector<std::string> out;
  EXPECT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/SversD/", out, ""));
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/99/SversD/", out, ""));
  EXPECT_TRUE(out.empty());
}

TEST_F(Curl_WrapperTest, DownloadOneFileAndDeleteItFromTheServer) {
  server_.write("ORV/12/SversD/actions.xml", "<actions>\n</actions>\n");
  server_.write("ORV/compteur/testcom.txt", "test\r\n");
  sandbox_.write("/tmp/actions.xml", "an older copy that is much longer\n");

  EXPECT_EQ(1, curl_.Download(kBase, kUser, kPassword, "~/ORV/12/SversD/actions.xml",
                              "/tmp/actions.xml", true));
  EXPECT_EQ(1, curl_.Download(kBase, kUser, kPassword, "~/ORV/compteur/testcom.txt",
                              "/tmp/testcom.txt", false));

  EXPECT_EQ("<actions>\n</actions>\n", sandbox_.read("/tmp/actions.xml"));
  EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
  EXPECT_EQ("test\r\n", sandbox_.read("/tmp/testcom.txt"));
  EXPECT_TRUE(server_.exists("ORV/compteur/testcom.txt"));
  EXPECT_EQ(0, curl_.Download(kBase, kUser, kPassword, "~/ORV/compteur/none.txt",
                              "/tmp/none.txt", true));
}

TEST_F(Curl_WrapperTest, DownloadMapDropsFailedEntriesAndKeepsTheirLocalFiles) {
  server_.write("ORV/12/config.conf", "[General]\nCONFIG_SRV_ID=12\n");
  SftpDownloadMap files{
      {{"~/ORV/12/config.conf", "/home/ORV/"}, {true, 1}},
      {{"~/ORV/12/moy.msr", "/home/ORV/"}, {false, 1}},  // not on the server
  };
  sandbox_.write("/home/ORV/moy.msr", "local means\n");

  EXPECT_EQ(0, curl_.Download(kBase, kUser, kPassword, files));

  EXPECT_EQ("[General]\nCONFIG_SRV_ID=12\n", sandbox_.read("/home/ORV/config.conf"));
  EXPECT_FALSE(server_.exists("ORV/12/config.conf"));
  EXPECT_EQ("local means\n", sandbox_.read("/home/ORV/moy.msr"))
      << "a failed entry leaves the previous local file";
  ASSERT_EQ(1u, files.size());
  EXPECT_EQ("~/ORV/12/config.conf", files.begin()->first.first);

  SftpDownloadMap none;
  EXPECT_EQ(1, curl_.Download(kBase, kUser, kPassword, none));
}

// A download cut mid-way (the flash full) or whose file cannot be synced puts nothing in
// place: the previous local file stays, or none, no piece of the transfer is left, and the
// server keeps its file for the next pass though it was to be removed after. A
// piece that a power cut left (its process gone) goes with the next download of the file.
TEST_F(Curl_WrapperTest, CutDownloadLeavesThePreviousFileOrNone) {
  const std::string remote = "~/ORV/12/firmware/module_HPF.v10.5.tar.gz";
  const std::string local = "/home/ORV/firmware/module_HPF.v10.5.tar.gz";
  const std::string archive(256 * 1024, 'a');
  struct Case {
    const char* name;
    bool map;        // the map download, else the one-file one
    bool before;     // a previous local file
    bool fullFlash;  // else the sync of the received file fails
  } cases[] = {
      {"one file over a previous one, flash full", false, true, true},
      {"one file, none before, sync fails", false, false, false},
      {"map over a previous file, sync fails", true, true, false},
      {"map, none before, flash full", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.write("ORV/12/firmware/module_HPF.v10.5.tar.gz", archive);
    sandbox_.remove("/home/ORV/firmware");
    sandbox_.mkdirs("/home/ORV/firmware");
    if (c.before) sandbox_.write(local, "previous\n");
    if (!c.fullFlash)
      fsyncHook = [](int fd) { return has(fsyncPath(fd), "module_HPF") ? EIO : 0; };
    {
      std::unique_ptr<FileSizeLimit> limit(c.fullFlash ? new FileSizeLimit(64 * 1024) : nullptr);
      if (c.map) {
        SftpDownloadMap files{{{remote, "/home/ORV/firmware/"}, {true, 2}}};
        EXPECT_EQ(0, curl_.Download(kBase, kUser, kPassword, files));
        EXPECT_TRUE(files.empty());
      } else {
        EXPECT_EQ(0, curl_.Download(kBase, kUser, kPassword, remote, local, true));
      }
    }
    fsyncHook = nullptr;
    EXPECT_EQ(c.before ? "module_HPF.v10.5.tar.gz\n" : "",
              sandbox_.run("ls '" + sandbox_.path("/home/ORV/firmware") + "'").out);
    if (c.before) {
      EXPECT_EQ("previous\n", sandbox_.read(local));
    }
    // The server's file goes only once the device holds it: a cut transfer or a copy the
    // flash refused deletes nothing there.
    EXPECT_TRUE(server_.exists("ORV/12/firmware/module_HPF.v10.5.tar.gz"));
  }

  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  sandbox_.write(local + ".tmp" + std::to_string(gone) + "_0", "piece of a download cut by a power cut");
  server_.write("ORV/12/firmware/module_HPF.v10.5.tar.gz", archive);
  EXPECT_EQ(1, curl_.Download(kBase, kUser, kPassword, remote, local, true));
  EXPECT_EQ(archive, sandbox_.read(local));
  EXPECT_EQ("module_HPF.v10.5.tar.gz\n",
            sandbox_.run("ls '" + sandbox_.path("/home/ORV/firmware") + "'").out);
  EXPECT_FALSE(server_.exists("ORV/12/firmware/module_HPF.v10.5.tar.gz"));
}

TEST_F(Curl_WrapperTest, QuoteCommandAndDeleteFile) {
  server_.write("ORV/12/SversD/actions.xml", "a\nb\nc\n");
  server_.write("ORV/Alarmes/yORV.12", "12\n");
  std::vector<std::string> pre;
  std::vector<std::string> post{"rename ORV/12/SversD/actions.xml ORV/12/SversD/done.xml"};

  EXPECT_EQ(1, curl_.QuoteCommand(kBase, "/~/ORV/12/SversD/actions.xml", "/tmp/q.xml", kUser,
                                  kPassword, pre, post));
  EXPECT_EQ("a\nb\nc\n", sandbox_.read("/tmp/q.xml"));
  EXPECT_EQ(std::vector<std::string>{"done.xml"}, server_.list("ORV/12/SversD"));

  EXPECT_TRUE(curl_.DeleteFile(kBase, "~/ORV/Alarmes/yORV.12", kUser, kPassword));
  EXPECT_FALSE(server_.exists("ORV/Alarmes/yORV.12"));
  EXPECT_FALSE(curl_.DeleteFile(kBase, "~/ORV/Alarmes/yORV.12", kUser, kPassword));
}

// The first contact that completes pins the server's key. A server with another key at that
// address is refused during the handshake, before the password: nothing goes up or comes
// down, whatever the operation, its sshd sees no user, and the journal says it once. The
// first server, back, is served again.
TEST_F(Curl_WrapperTest, ServerWithAnotherKeyIsRefusedBeforeThePassword) {
  JournalRecorder journal;
  const std::string first = server_.hostKeyFingerprint();
  const std::string firstKey = sandbox_.path("/first_host_key");
  ASSERT_TRUE(server_.saveHostKey(firstKey));
  std::vector<std::string> out;
  ASSERT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  EXPECT_EQ(pinLine("127.0.0.1", first), sandbox_.read(kPins));
  EXPECT_TRUE(has(server_.sshdLog(), "Accepted password for Voredane")) << server_.sshdLog();

  ASSERT_TRUE(server_.restartWithHostKey(""));
  const std::string second = server_.hostKeyFingerprint();
  ASSERT_NE(first, second);
  const size_t logFrom = server_.sshdLog().size();
  server_.write("ORV/12/SversD/actions.xml", "<actions>\n</actions>\n");
  sandbox_.write("/home/ORV/journal.log", "x\n");
  SftpUploadMap uploads{{{"/home/ORV/journal.log", "~/ORV/12"}, true},
                        {{"/home/ORV/journal.log", "~/ORV/12/DversS"}, true}};
  SftpDownloadMap downloads{{{"~/ORV/12/SversD/actions.xml", "/tmp/"}, {true, 0}},
                            {{"~/ORV/12/SversD/other.xml", "/tmp/"}, {true, 0}}};
  std::vector<std::string> pre, post{"rm ORV/12/SversD/actions.xml"};
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(0, curl_.Upload(kBase, kUser, kPassword, uploads));
    EXPECT_EQ(0, curl_.Download(kBase, kUser, kPassword, "~/ORV/12/SversD/actions.xml",
                                "/tmp/actions.xml", true));
    SftpDownloadMap map = downloads;
    EXPECT_EQ(0, curl_.Download(kBase, kUser, kPassword, map));
    EXPECT_TRUE(map.empty()) << "every entry failed";
    EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
    EXPECT_EQ(0, curl_.QuoteCommand(kBase, "/~/ORV/12/SversD/actions.xml", "/tmp/q.xml", kUser,
                                    kPassword, pre, post));
    EXPECT_FALSE(curl_.DeleteFile(kBase, "~/ORV/12/SversD/actions.xml", kUser, kPassword));
    EXPECT_FALSE(curl_.TestConnection(kBase, kUser, kPassword));
  }
  EXPECT_EQ(std::vector<std::string>{"ORV/12/SversD/actions.xml"}, server_.files());
  EXPECT_TRUE(sandbox_.exists("/home/ORV/journal.log")) << "an upload refused keeps its file";
  EXPECT_FALSE(sandbox_.exists("/tmp/other.xml"));
  EXPECT_EQ(pinLine("127.0.0.1", first), sandbox_.read(kPins)) << "the pin stays";
  expectNoAccountLine(server_, logFrom);
  const std::vector<std::string> lines{
      "200;HOSTKEY 127.0.0.1;ssh-ed25519 " + first + ";PIN",
      "201;HOSTKEY 127.0.0.1 ssh-ed25519 " + first + ";ssh-ed25519 " + second + ";REFUSED"};
  EXPECT_EQ(lines, journal.lines());

  ASSERT_TRUE(server_.restartWithHostKey(firstKey));
  EXPECT_EQ(1, curl_.Upload(kBase, kUser, kPassword, uploads));
  EXPECT_TRUE(server_.exists("ORV/12/journal.log"));
  EXPECT_EQ(lines, journal.lines());
}

// The pin outlives the program; forgotten, the next server met at the address is pinned.
// Each address has its own: the same server reached by another name is pinned under it.
TEST_F(Curl_WrapperTest, PinHoldsAcrossARestartUntilForgotten) {
  ASSERT_TRUE(curl_.TestConnection(kBase, kUser, kPassword));
  const std::string first = server_.hostKeyFingerprint();
  ASSERT_TRUE(server_.restartWithHostKey(""));
  const std::string second = server_.hostKeyFingerprint();

  ServerHostKeys keys;  // the program started again
  Curl_Wrapper curl(&keys);
  EXPECT_FALSE(curl.TestConnection(kBase, kUser, kPassword));
  EXPECT_TRUE(curl.TestConnection("sftp://localhost", kUser, kPassword));
  EXPECT_EQ(pinLine("127.0.0.1", first) + pinLine("localhost", second), sandbox_.read(kPins));

  EXPECT_EQ(ServerHostKeys::Forget::Forgotten, keys.forget("127.0.0.1", "CLI"));
  EXPECT_TRUE(curl.TestConnection(kBase, kUser, kPassword));
  EXPECT_EQ(pinLine("localhost", second) + pinLine("127.0.0.1", second), sandbox_.read(kPins));
}

// A pinned server that gains key types (what "ssh-keygen -A" or a reinstall gives) keeps
// being served: the SSH layer asks for the pinned type first. One whose key of the pinned
// type changed is refused before the password, whatever other keys it still has.
TEST_F(Curl_WrapperTest, ServerThatAddsKeyTypesIsStillServedOneWhosePinnedKeyChangedIsNot) {
  JournalRecorder journal;
  std::vector<std::string> out;
  ASSERT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  const std::string pinned = pinLine("127.0.0.1", server_.hostKeyFingerprint());
  ASSERT_EQ(pinned, sandbox_.read(kPins));

  for (const char* added : {"ecdsa", "rsa"}) {  // two, then three key types
    SCOPED_TRACE(added);
    ASSERT_TRUE(server_.addHostKeyTypes(added));
    EXPECT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
    EXPECT_TRUE(curl_.TestConnection(kBase, kUser, kPassword));
  }
  EXPECT_EQ(pinned, sandbox_.read(kPins));
  EXPECT_EQ(journal.lines().size(), 1u) << "the pin alone";

  const std::string ecdsa = server_.hostKeyFingerprint("ecdsa");
  ASSERT_TRUE(server_.restartWithHostKey("", "ed25519"));
  const size_t logFrom = server_.sshdLog().size();
  EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  EXPECT_FALSE(curl_.TestConnection(kBase, kUser, kPassword));
  expectNoAccountLine(server_, logFrom);
  EXPECT_EQ(pinned, sandbox_.read(kPins));
  EXPECT_EQ(journal.lines().back(), "201;HOSTKEY " + pinned.substr(0, pinned.size() - 1) +
                                        ";ssh-ed25519 " + server_.hostKeyFingerprint() +
                                        ";REFUSED")
      << "refused for its ed25519 key, not for its ECDSA one (" << ecdsa << ")";
}

// A first contact that fails after the handshake (the account refused, a folder missing)
// pins nothing: only an operation that completed vouches for the server.
TEST_F(Curl_WrapperTest, FirstContactThatFailsAfterTheHandshakePinsNothing) {
  JournalRecorder journal;
  std::vector<std::string> out;
  EXPECT_FALSE(curl_.TestConnection(kBase, kUser, "wrong"));
  EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/99/", out, ""));
  EXPECT_EQ(0, curl_.Download(kBase, kUser, kPassword, "~/ORV/none.txt", "/tmp/none.txt", false));
  EXPECT_FALSE(sandbox_.exists(kPins));
  EXPECT_TRUE(keys_.pins().empty());
  EXPECT_TRUE(journal.lines().empty());
}

// A pins file whose last line is cut gives no key from that line, and with no copy to say
// what it held, the server at the address is not met for the first time: refused before
// the password until the key is forgotten, then pinned anew.
TEST_F(Curl_WrapperTest, CutPinsFileGivesNoKeyAndNoFirstContact) {
  JournalRecorder journal;
  const std::string whole = pinLine("127.0.0.1", server_.hostKeyFingerprint());
  sandbox_.write(kPins, whole.substr(0, 40));
  const size_t logFrom = server_.sshdLog().size();
  std::vector<std::string> out;
  EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  EXPECT_FALSE(curl_.TestConnection(kBase, kUser, kPassword));
  expectNoAccountLine(server_, logFrom);
  EXPECT_TRUE(keys_.pins().empty());
  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{
                "201;HOSTKEY /home/ORV/server_hostkeys.txt;line 1;DAMAGED",
                "201;HOSTKEY 127.0.0.1 unknown;ssh-ed25519 " + server_.hostKeyFingerprint() +
                    ";REFUSED"}));

  EXPECT_EQ(ServerHostKeys::Forget::Forgotten, keys_.forget("127.0.0.1", "CLI"));
  EXPECT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  EXPECT_EQ(whole, sandbox_.read(kPins));
}

// The pins file turned into a folder (a damaged flash): the copy written before it keeps
// the key, and an impostor at the address never gets the password; without the copy no
// server is met for the first time there either.
TEST_F(Curl_WrapperTest, PinsFileTurnedIntoAFolderNeverLetsTheImpostorHaveThePassword) {
  JournalRecorder journal;
  std::vector<std::string> out;
  ASSERT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  const std::string pinned = sandbox_.read(kPins);
  const std::string firstKey = sandbox_.path("/first_host_key");
  ASSERT_TRUE(server_.saveHostKey(firstKey));
  ASSERT_TRUE(server_.restartWithHostKey(""));
  for (bool withCopy : {true, false}) {
    SCOPED_TRACE(withCopy ? "with its copy" : "without its copy");
    sandbox_.remove(kPins);
    sandbox_.mkdirs(std::string(kPins) + "/x");
    if (!withCopy) ::unlink(sandbox_.path(std::string(kPins) + ".copy").c_str());
    ServerHostKeys keys;  // the program started again
    Curl_Wrapper curl(&keys);
    const size_t logFrom = server_.sshdLog().size();
    sandbox_.write("/home/ORV/journal.log", "x\n");
    SftpUploadMap uploads{{{"/home/ORV/journal.log", "~/ORV/12"}, false}};
    EXPECT_EQ(0, curl.Upload(kBase, kUser, kPassword, uploads));
    EXPECT_EQ(0, curl.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
    expectNoAccountLine(server_, logFrom);
    EXPECT_TRUE(server_.files().empty());
    EXPECT_EQ(keys.fileState(), withCopy ? ServerHostKeys::FileState::CopyInUse
                                         : ServerHostKeys::FileState::Unknown);
    if (withCopy) {
      EXPECT_EQ(pinned, sandbox_.read(std::string(kPins) + ".copy"));
      // The pinned server back is served.
      ASSERT_TRUE(server_.restartWithHostKey(firstKey));
      EXPECT_EQ(1, curl.Upload(kBase, kUser, kPassword, uploads));
      server_.clearFiles();
      ASSERT_TRUE(server_.restartWithHostKey(""));
    }
  }
}

// A damaged pins file beside a copy that cannot say what it held, or that holds keys: an
// impostor at the pinned address never gets the password. Only a device with neither file
// meets a server there for the first time.
TEST_F(Curl_WrapperTest, DamagedPinsFilesNeverGiveTheImpostorThePassword) {
  const std::string copyPath = std::string(kPins) + ".copy";
  const std::string real = pinLine("127.0.0.1", server_.hostKeyFingerprint());
  const std::string realKey = sandbox_.path("/real_host_key");
  ASSERT_TRUE(server_.saveHostKey(realKey));
  ASSERT_TRUE(server_.restartWithHostKey(""));  // the impostor at the pinned address
  const std::function<void()> cut = [&] { sandbox_.write(kPins, real.substr(0, 30)); };
  const std::function<void()> folder = [&] { sandbox_.mkdirs(std::string(kPins) + "/x"); };
  const std::function<void()> fifo = [&] { ::mkfifo(sandbox_.path(kPins).c_str(), 0600); };
  const std::function<void()> emptyCopy = [&] { sandbox_.write(copyPath, ""); };
  const std::function<void()> keysCopy = [&] { sandbox_.write(copyPath, real); };
  const std::function<void()> nothing = [] {};
  const struct {
    const char* name;
    std::function<void()> file, copy;
    bool firstContact;
    bool pinned;  // a key for the address after the contact
  } cases[] = {
      {"cut, empty copy", cut, emptyCopy, false, false},
      {"folder, empty copy", folder, emptyCopy, false, false},
      {"fifo, empty copy", fifo, emptyCopy, false, false},
      {"cut, copy with keys", cut, keysCopy, false, true},
      {"folder, copy with keys", folder, keysCopy, false, true},
      {"neither", nothing, nothing, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    sandbox_.remove(kPins);
    sandbox_.remove(copyPath);
    c.file();
    c.copy();
    ServerHostKeys keys;  // the program started again
    Curl_Wrapper curl(&keys);
    const size_t logFrom = server_.sshdLog().size();
    std::vector<std::string> out;
    EXPECT_EQ(c.firstContact ? 1 : 0, curl.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
    if (!c.firstContact) expectNoAccountLine(server_, logFrom);
    EXPECT_EQ(keys.pinOf("127.0.0.1", nullptr), c.pinned);
  }
  ASSERT_TRUE(server_.restartWithHostKey(realKey));
}

// A pins file that cannot be replaced while its copy can (a read-only mount of the file
// alone): a server met at a new address is pinned in memory and said NOT WRITTEN, and an
// impostor there later is refused; the file keeps its keys for the next program.
TEST_F(Curl_WrapperTest, PinTheFileCannotTakeHoldsInMemory) {
  JournalRecorder journal;
  const std::string first = server_.hostKeyFingerprint();
  ASSERT_TRUE(curl_.TestConnection(kBase, kUser, kPassword));
  ReadOnlyBind readOnly(sandbox_.path(kPins));
  ASSERT_TRUE(readOnly.applies());
  EXPECT_TRUE(curl_.TestConnection("sftp://localhost", kUser, kPassword));
  const std::string realKey = sandbox_.path("/real_host_key");
  ASSERT_TRUE(server_.saveHostKey(realKey));
  ASSERT_TRUE(server_.restartWithHostKey(""));
  const size_t logFrom = server_.sshdLog().size();
  EXPECT_FALSE(curl_.TestConnection("sftp://localhost", kUser, kPassword));
  expectNoAccountLine(server_, logFrom);
  EXPECT_EQ(pinLine("127.0.0.1", first), sandbox_.read(kPins));
  EXPECT_EQ(journal.lines().at(2), "201;HOSTKEY localhost;ssh-ed25519 " + first + ";NOT WRITTEN");
  EXPECT_EQ(ServerHostKeys::Forget::NotWritten, keys_.forget("127.0.0.1", "CLI"));
  EXPECT_TRUE(keys_.pinOf("127.0.0.1", nullptr)) << "the pin stays in force";
  ASSERT_TRUE(server_.restartWithHostKey(realKey));
}

// The known-hosts file that tells the SSH layer which key type to ask for first: a folder
// in its place is replaced, so that a pinned ed25519 server that also offers ECDSA is still
// served. One that cannot be written at all is said once, and the ECDSA key met because
// the pinned type was not asked first is said as that, not as an impostor's.
TEST_F(Curl_WrapperTest, KnownHostsFileThatCannotBeWrittenRefusesNoPinnedServer) {
  JournalRecorder journal;
  const char kKnownHosts[] = "/home/ORV/server_known_hosts";
  std::vector<std::string> out;
  ASSERT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  const std::string pinned = "ssh-ed25519 " + server_.hostKeyFingerprint();
  ASSERT_TRUE(server_.addHostKeyTypes("ecdsa"));
  sandbox_.remove(kKnownHosts);
  sandbox_.mkdirs(std::string(kKnownHosts) + "/x");
  EXPECT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  EXPECT_EQ(journal.lines().size(), 1u) << "the pin alone";

  sandbox_.write(kKnownHosts, "");
  {
    ReadOnlyBind readOnly(sandbox_.path(kKnownHosts));
    ASSERT_TRUE(readOnly.applies());
    const size_t before = server_.logins();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
    EXPECT_EQ(server_.logins(), before) << "no login";
    EXPECT_FALSE(keys_.refusing("127.0.0.1")) << "no impostor";
    EXPECT_FALSE(keys_.checking());
  }
  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{
                "200;HOSTKEY 127.0.0.1;" + pinned + ";PIN",
                "201;HOSTKEY /home/ORV/server_known_hosts;pinned key types not asked first;NOT WRITTEN",
                "201;HOSTKEY 127.0.0.1 " + pinned + ";ecdsa-sha2-nistp256 " +
                    server_.hostKeyFingerprint("ecdsa") + ";TYPE NOT ASKED"}));
  EXPECT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  EXPECT_TRUE(keys_.checking());
}

// A server that offers no key of a type the contact can ask for fails the key exchange
// before any key is shown: at a pinned address it is still refused as a server with another
// key (an ECDSA key, or an RSA one, which the SSH layer cannot even ask for), and at first
// contact a server whose keys are all of types the SSH layer cannot take (an RSA key that
// current OpenSSH signs with SHA-2 only) is refused too, nothing pinned. Either is said once
// with what it offers, and never asked for the password.
TEST(Curl_WrapperOtherKeyType, ServerWithoutAKeyTypeTheContactAsksForIsRefusedAndSaid) {
  const std::string pin = "127.0.0.21 ssh-ed25519 SHA256:xQ000SIySmzDOrNOlmBu3CheiC9sagqEgrqggve7SGc";
  const struct {
    const char* keys;
    const char* type;
    bool pinned;
    const char* said;  // the journal line's second and third fields, before the offered key
  } servers[] = {
      {"ecdsa", "ecdsa-sha2-nistp256", true, "no ssh-ed25519 key, offers "},
      {"rsa", "ssh-rsa", true, "no ssh-ed25519 key, offers "},
      {"rsa", "ssh-rsa", false, "no key the device can take, offers "},
  };
  for (const auto& s : servers) {
    SCOPED_TRACE(std::string(s.keys) + (s.pinned ? ", pinned" : ", first contact"));
    SftpTestServer other;
    startServerOfTheTest(other, "127.0.0.21", s.keys);
    if (!other.running()) return;
    TestSandbox sandbox;
    if (s.pinned) sandbox.write(kPins, pin + "\n");
    JournalRecorder journal;
    ServerHostKeys keys;
    Curl_Wrapper curl(&keys);
    const size_t logFrom = other.sshdLog().size();
    std::vector<std::string> out;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(0, curl.ListDir(other.baseUrl(), kUser, kPassword, "~/ORV/12/", out, ""));
      EXPECT_FALSE(curl.TestConnection(other.baseUrl(), kUser, kPassword));
    }
    const std::string log = other.sshdLog().substr(logFrom);
    for (const char* authentication : {"Voredane", "password", "Accepted", "Failed"})
      EXPECT_FALSE(has(log, authentication)) << authentication << " in\n" << log;
    ServerHostKey offered;
    ASSERT_TRUE(keys.refusing("127.0.0.21", &offered));
    const std::string key = std::string(s.type) + " " + other.hostKeyFingerprint(s.keys);
    EXPECT_EQ(offered.text(), key);
    EXPECT_EQ(keys.pins().size(), s.pinned ? 1u : 0u);
    const std::string who = s.pinned ? pin.substr(11) : std::string("unknown");
    EXPECT_EQ(journal.lines(), std::vector<std::string>{"201;HOSTKEY 127.0.0.21 " + who + ";" +
                                                        s.said + key + ";REFUSED"});
  }
}

// A libcurl that refuses a host key option (one whose SSH layer has no known-hosts
// mechanism) checks nothing: no transfer is made, not even a connection, and the journal
// says why once. Once the option is taken again, all goes on.
TEST_F(Curl_WrapperTest, LibcurlThatRefusesAHostKeyOptionSendsNothing) {
  JournalRecorder journal;
  sandbox_.write("/home/ORV/journal.log", "x\n");
  SftpUploadMap uploads{{{"/home/ORV/journal.log", "~/ORV/12"}, false}};
  for (const char* option : {"CURLOPT_SSH_KNOWNHOSTS", "CURLOPT_SSH_KEYFUNCTION"}) {
    SCOPED_TRACE(option);
    const std::string knob = std::string("/platform_stub/curl_") + option + ".status";
    sandbox_.write(knob, "1\n");
    const size_t logFrom = server_.sshdLog().size();
    std::vector<std::string> out;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(0, curl_.Upload(kBase, kUser, kPassword, uploads));
      EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
      EXPECT_FALSE(curl_.TestConnection(kBase, kUser, kPassword));
    }
    EXPECT_FALSE(keys_.checking());
    EXPECT_EQ(server_.sshdLog().substr(logFrom), "") << "no connection at all";
    EXPECT_TRUE(server_.files().empty());
    ::unlink(sandbox_.path(knob).c_str());
  }
  EXPECT_EQ(journal.lines(),
            std::vector<std::string>{"201;HOSTKEY 127.0.0.1;CURLOPT_SSH_KNOWNHOSTS refused by "
                                     "libcurl (An unknown option was passed in to libcurl);NO CHECK"});
  EXPECT_EQ(1, curl_.Upload(kBase, kUser, kPassword, uploads));
  EXPECT_TRUE(keys_.checking());
}

// In a session, the thread's operations of every kind share one login while the key pinned
// for the address is the one checked on the connection; a connection test, another
// thread's operation, a failed operation, a pin that changed and the session's end each
// leave the next operation a login of its own.
TEST_F(Curl_WrapperTest, ASessionsOperationsShareOneLoginWhileItsKeyIsPinned) {
  server_.write("ORV/12/SversD/actions.xml", "<actions>\n</actions>\n");
  server_.write("ORV/12/config.conf", "[General]\n");
  server_.write("ORV/12/old.txt", "x\n");
  sandbox_.write("/home/ORV/journal.log", "j\n");
  std::vector<std::string> out, pre, post;
  const auto list = [&] { return curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""); };
  const size_t before = server_.logins();
  {
    const Curl_Wrapper::Session session(curl_);
    ASSERT_EQ(1, list());
    EXPECT_EQ(1, curl_.Download(kBase, kUser, kPassword, "~/ORV/12/SversD/actions.xml",
                                "/tmp/actions.xml", true));
    SftpDownloadMap map{{{"~/ORV/12/config.conf", "/home/ORV/"}, {false, 0}}};
    EXPECT_EQ(1, curl_.Download(kBase, kUser, kPassword, map));
    EXPECT_EQ(1, curl_.Upload(kBase, kUser, kPassword, {{{"/home/ORV/journal.log", "~/ORV/12"}, false}}));
    EXPECT_EQ(1, curl_.QuoteCommand(kBase, "/~/ORV/12/config.conf", "/tmp/q.conf", kUser,
                                    kPassword, pre, post));
    EXPECT_EQ(1, curl_.DeleteFiles(kBase, {"~/ORV/12/old.txt"}, kUser, kPassword));
    EXPECT_EQ(before + 1, server_.logins()) << "six operations, one login";
    EXPECT_FALSE(server_.exists("ORV/12/SversD/actions.xml"));
    EXPECT_TRUE(server_.exists("ORV/12/journal.log"));
    EXPECT_FALSE(server_.exists("ORV/12/old.txt"));

    EXPECT_TRUE(curl_.TestConnection(kBase, kUser, kPassword));
    EXPECT_EQ(before + 2, server_.logins()) << "a connection test logs in itself";
    std::thread([&] {
      std::vector<std::string> theirs;
      EXPECT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", theirs, ""));
    }).join();
    EXPECT_EQ(before + 3, server_.logins()) << "another thread's operation";
    ASSERT_EQ(1, list());
    EXPECT_EQ(before + 3, server_.logins()) << "the session's connection still serves";

    EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/99/", out, ""));
    ASSERT_EQ(1, list());
    EXPECT_EQ(before + 4, server_.logins()) << "after a failure, a connection of its own";

    ASSERT_EQ(ServerHostKeys::Forget::Forgotten, keys_.forget("127.0.0.1", "CLI"));
    ASSERT_EQ(1, list());
    EXPECT_EQ(before + 5, server_.logins()) << "the pin gone, the key is checked anew";
    EXPECT_EQ(pinLine("127.0.0.1", server_.hostKeyFingerprint()), sandbox_.read(kPins));
    ASSERT_EQ(1, list());
    EXPECT_EQ(before + 5, server_.logins());
  }
  ASSERT_EQ(1, list());
  EXPECT_EQ(before + 6, server_.logins()) << "the session's end closed its connection";
  ASSERT_EQ(1, list());
  EXPECT_EQ(before + 7, server_.logins()) << "no session, a login per operation";
}

// A session's connection is only ever the one whose key was checked: a server that took
// another key while it stayed open is met on the next connection, refused before the
// password, and the session's later operations are refused with it.
TEST_F(Curl_WrapperTest, ASessionMeetsAServerThatChangedItsKeyOnItsNextConnection) {
  JournalRecorder journal;
  std::vector<std::string> out;
  const Curl_Wrapper::Session session(curl_);
  ASSERT_EQ(1, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  const std::string first = server_.hostKeyFingerprint();
  ASSERT_TRUE(server_.restartWithHostKey(""));
  const size_t logFrom = server_.sshdLog().size();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(0, curl_.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  expectNoAccountLine(server_, logFrom);
  EXPECT_TRUE(keys_.refusing("127.0.0.1"));
  EXPECT_EQ(pinLine("127.0.0.1", first), sandbox_.read(kPins));
  EXPECT_EQ(journal.lines(),
            (std::vector<std::string>{"200;HOSTKEY 127.0.0.1;ssh-ed25519 " + first + ";PIN",
                                      "201;HOSTKEY 127.0.0.1 ssh-ed25519 " + first +
                                          ";ssh-ed25519 " + server_.hostKeyFingerprint() +
                                          ";REFUSED"}))
      << "refused once for the two operations";
}

TEST(Curl_WrapperPaths, FileNamesAndRemoveCommands) {
  EXPECT_EQ("journal.log", Curl_Wrapper::getFileNameFromPath("/home/ORV/journal.log"));
  EXPECT_EQ("", Curl_Wrapper::getFileNameFromPath("journal.log"));
  EXPECT_EQ("", Curl_Wrapper::getFileNameFromPath("~/ORV/12/"));
  EXPECT_EQ("rm ORV/12/SversD/actions.xml",
            Curl_Wrapper::removeCommand("~/ORV/12/SversD/actions.xml"));
  EXPECT_EQ("rm /srv/ORV/a.txt", Curl_Wrapper::removeCommand("/srv/ORV/a.txt"));
  EXPECT_EQ("10.8.0.1", Curl_Wrapper::addressOfUrl("sftp://10.8.0.1"));
  EXPECT_EQ("srv.example.net", Curl_Wrapper::addressOfUrl("sftp://srv.example.net/~/ORV/12/"));
}

// A server that takes the connection and never speaks fails the transfer at the connect
// time-out instead of holding the caller.
TEST(Curl_WrapperSilentServer, UploadGivesUpAtTheConnectTimeout) {
  SilentListener listener;
  bool failed = false;
  std::string reason = listener.start(&failed);
  if (failed) FAIL() << reason;
  if (!reason.empty()) GTEST_SKIP() << "port 22 not ours here: " << reason;
  TestSandbox sandbox;
  sandbox.write("/home/ORV/journal.log", "x\n");
  ServerHostKeys keys;
  Curl_Wrapper curl(&keys);
  curl.setTransferLimits(2, 2);

  auto begin = std::chrono::steady_clock::now();
  SftpUploadMap files{{{"/home/ORV/journal.log", "~/ORV/12"}, true}};
  EXPECT_EQ(0, curl.Upload(kBase, kUser, kPassword, files));
  std::vector<std::string> out;
  EXPECT_EQ(0, curl.ListDir(kBase, kUser, kPassword, "~/ORV/12/", out, ""));
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::steady_clock::now() - begin).count();

  EXPECT_LT(seconds, timeBound(30)) << "the time-out did not end the transfers";
  EXPECT_TRUE(sandbox.exists("/home/ORV/journal.log"));
}

}  // namespace
