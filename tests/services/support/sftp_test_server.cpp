#include "sftp_test_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "orv_test_sandbox.h"
#include "time_bounds.h"

namespace {

// When a start or a stop of the server gives up: it only says that sshd never got there.
std::chrono::steady_clock::time_point giveUpAt() {
  return std::chrono::steady_clock::now() + timeBound(std::chrono::seconds(kReadyWaitSeconds));
}

// The processes under `root` (its children, theirs, ...), from each process's parent in
// /proc/<pid>/stat, whose name in parentheses may hold blanks.
std::vector<pid_t> descendants(pid_t root) {
  std::vector<std::pair<pid_t, pid_t>> parents;  // (pid, parent)
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    std::getline(in, stat);
    const size_t close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 1));
    std::string state;
    pid_t parent = 0;
    if (rest >> state >> parent) parents.emplace_back(std::stoi(name), parent);
  }
  std::vector<pid_t> found{root};
  for (size_t i = 0; i < found.size(); ++i)
    for (const auto& p : parents)
      if (p.second == found[i]) found.push_back(p.first);
  found.erase(found.begin());
  return found;
}

}  // namespace

std::string SftpTestServer::start(const std::vector<int>& ids, bool* failed,
                                  const std::string& address, const std::string& keyTypes) {
  *failed = false;
  address_ = address;
  keyTypes_ = keyTypes;
  startKeyTypes_ = keyTypes;
  allowedUser_ = kAccount;
  claim_ = new Port22Claim(address_);
  if (!claim_->refusal().empty()) {
    std::string why = claim_->refusal();
    stop();
    return why;
  }
  char tmpl[] = "/tmp/orv-sftp-server-XXXXXX";
  dir_ = mkdtemp(tmpl) ? tmpl : "";
  ids_.clear();
  for (int id : ids) ids_.push_back(std::to_string(id));
  std::string why;
  if (!launch(&why)) {
    *failed = true;
    stop();
    return why;
  }
  home_ = dir_ + "/home/" + kAccount;
  return "";
}

// sshd runs in the foreground as a child of this process, and is told to end (SIGTERM)
// when this process ends in any way: no server outlives its test, even a killed one.
// It serves once its PID file, written after it bound the port, names it: a listener
// that is not this sshd (another test's, or one left over) never passes for it.
bool SftpTestServer::launch(std::string* why) {
  std::vector<std::string> args{"sh",      sftpServerScript(), "--address",     address_,
                                "--keys",  keyTypes_,          "--allow-users", allowedUser_,
                                "run",     dir_};
  args.insert(args.end(), ids_.begin(), ids_.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  pid_t parent = getpid();
  pid_t child = fork();
  if (child < 0) {
    *why = "cannot fork";
    return false;
  }
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) _exit(1);
    execv("/bin/sh", argv.data());
    _exit(127);
  }
  daemon_ = child;
  // The script lays out the server's folder and account files with a dozen programs
  // before sshd binds the port: on a loaded machine that alone takes many seconds.
  for (const auto until = giveUpAt(); std::chrono::steady_clock::now() < until;) {
    int status;
    if (waitpid(child, &status, WNOHANG) == child) {
      daemon_ = -1;
      std::ifstream log(dir_ + "/sshd.log");
      std::stringstream text;
      text << log.rdbuf();
      *why = "sshd ended at start: " + text.str();
      return false;
    }
    if (pidFileNames(child) && portListening()) return true;
    usleep(25000);
  }
  *why = "sshd did not come up";
  stopDaemon();
  return false;
}

bool SftpTestServer::pidFileNames(pid_t pid) const {
  pid_t written = -1;
  std::ifstream(dir_ + "/sshd.pid") >> written;
  return written == pid;
}

bool SftpTestServer::portAnswers() const {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(22);
  inet_pton(AF_INET, address_.c_str(), &addr.sin_addr);
  bool open = fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  if (fd >= 0) close(fd);
  return open;
}

// Whether this server's address has a listener on port 22, from the network namespace's
// socket table: unlike a connect, this leaves no connection in sshd's log for a test to
// find after its start. (The table gives an IPv4 address as its in-memory bytes in hex.)
bool SftpTestServer::portListening() const {
  in_addr addr{};
  if (inet_pton(AF_INET, address_.c_str(), &addr) != 1) return portAnswers();
  char local[32];
  std::snprintf(local, sizeof local, "%08X:%04X", static_cast<unsigned>(addr.s_addr), 22u);
  std::ifstream table("/proc/self/net/tcp");
  std::string line, slot, address, remote, state;
  std::getline(table, line);  // the column names
  while (table >> slot >> address >> remote >> state) {
    if (address == local && state == "0A") return true;  // 0A: listening
    std::getline(table, line);
  }
  return false;
}

// A connection process that sshd forked just before it ended keeps the listening socket
// until it runs and closes it, which a loaded machine may put off for a while: the port
// is free once nothing answers on it any more.
bool SftpTestServer::stopDaemon() {
  if (daemon_ <= 0) return !portAnswers();
  // The server goes as a machine that stops does: its open connections with it (sshd's
  // listener alone ending leaves each connection's processes serving their client).
  for (pid_t connection : descendants(daemon_)) ::kill(connection, SIGKILL);
  endChild(daemon_);
  daemon_ = -1;
  for (const auto until = giveUpAt(); std::chrono::steady_clock::now() < until;) {
    if (!portAnswers()) return true;
    usleep(25000);
  }
  return false;
}

bool SftpTestServer::suspend() { return stopDaemon(); }

bool SftpTestServer::resume() {
  std::string why;
  return launch(&why);
}

namespace {

std::string hostKeyFile(const std::string& dir, const std::string& type) {
  return dir + "/etc/ssh_host_" + type + "_key";
}

// What a shell command printed, its last line end dropped.
std::string commandOutput(const std::string& command) {
  std::string out = runBounded(command).out;
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

// Copies a key and its ".pub" beside it over `to` and its ".pub", their modes kept (sshd
// refuses a private key that others may read).
bool copyKeyPair(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  std::error_code failed;
  for (const char* suffix : {"", ".pub"})
    if (!fs::copy_file(from + suffix, to + suffix, fs::copy_options::overwrite_existing, failed))
      return false;
  return true;
}

}  // namespace

bool SftpTestServer::restartWithHostKey(const std::string& keyFile, const std::string& type) {
  if (!stopDaemon()) return false;
  const std::string key = hostKeyFile(dir_, type);
  if (keyTypes_.find(type) == std::string::npos) keyTypes_ += "," + type;
  // The set-up script makes a key of each of its types that the folder lacks.
  if (keyFile.empty()) {
    ::unlink(key.c_str());
    ::unlink((key + ".pub").c_str());
  } else if (!copyKeyPair(keyFile, key)) {
    return false;
  }
  return resume();
}

bool SftpTestServer::addHostKeyTypes(const std::string& types) {
  if (!stopDaemon()) return false;
  keyTypes_ += "," + types;
  return resume();
}

bool SftpTestServer::resetHostKeyTypes() {
  if (keyTypes_ == startKeyTypes_) return true;
  if (!stopDaemon()) return false;
  for (const char* type : {"ed25519", "ecdsa", "rsa"})
    if (startKeyTypes_.find(type) == std::string::npos) {
      const std::string key = hostKeyFile(dir_, type);
      ::unlink(key.c_str());
      ::unlink((key + ".pub").c_str());
    }
  keyTypes_ = startKeyTypes_;
  return resume();
}

bool SftpTestServer::restartAllowingUser(const std::string& user) {
  if (user == allowedUser_) return true;
  if (!stopDaemon()) return false;
  allowedUser_ = user;
  return resume();
}

bool SftpTestServer::saveHostKey(const std::string& keyFile, const std::string& type) const {
  const std::string key = hostKeyFile(dir_, type);
  return copyKeyPair(key, keyFile);
}

std::string SftpTestServer::hostKeyFingerprint(const std::string& type) const {
  // "256 SHA256:... orv-sftp-server (ED25519)": the second word.
  const std::string line =
      commandOutput("ssh-keygen -l -f '" + hostKeyFile(dir_, type) + ".pub'");
  const size_t from = line.find(' ') + 1;
  return line.substr(from, line.find(' ', from) - from);
}

std::string SftpTestServer::sshdLog() const {
  std::ifstream in(dir_ + "/sshd.log", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t SftpTestServer::logins() const {
  const std::string log = sshdLog();
  size_t n = 0;
  for (size_t at = 0; (at = log.find("Accepted password", at)) != std::string::npos; ++at) ++n;
  return n;
}

void SftpTestServer::stop() {
  stopDaemon();
  if (!dir_.empty() && !std::getenv("ORV_KEEP_SANDBOX")) {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  dir_.clear();
  home_.clear();
  delete claim_;
  claim_ = nullptr;
}

// Files laid by the test belong to the account, like the files it uploads itself.
void SftpTestServer::write(const std::string& relative, const std::string& content) const {
  std::string p = path(relative);
  std::ofstream(p, std::ios::binary) << content;
  struct stat home;
  if (::stat(home_.c_str(), &home) == 0 && chown(p.c_str(), home.st_uid, home.st_gid) != 0)
    std::perror(p.c_str());
}

std::string SftpTestServer::read(const std::string& relative) const {
  return readRegularFile(path(relative));
}

bool SftpTestServer::exists(const std::string& relative) const {
  struct stat st;
  return ::stat(path(relative).c_str(), &st) == 0;
}

namespace {

// Lines printed by a shell command, without "." entries, sorted.
std::vector<std::string> sortedLines(const std::string& command) {
  const std::string out = runBounded(command).out;
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '.') lines.push_back(line);
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

std::vector<std::string> SftpTestServer::list(const std::string& relative) const {
  return sortedLines("ls -1 '" + path(relative) + "' 2>/dev/null");
}

std::vector<std::string> SftpTestServer::files() const {
  return sortedLines("cd '" + home_ + "' && find ORV -type f");
}

void SftpTestServer::clearFiles() const {
  namespace fs = std::filesystem;
  std::error_code ignored;
  std::vector<fs::path> found;
  for (fs::recursive_directory_iterator it(home_ + "/ORV", ignored), end; it != end;
       it.increment(ignored))
    if (it->symlink_status(ignored).type() == fs::file_type::regular) found.push_back(it->path());
  for (const fs::path& file : found) fs::remove(file, ignored);
}

SilentListener::~SilentListener() {
  if (fd_ >= 0) close(fd_);
  delete claim_;
}

std::string SilentListener::start(bool* failed) {
  *failed = false;
  claim_ = new Port22Claim();
  if (!claim_->refusal().empty()) return claim_->refusal();
  // The kernel completes the connections in the backlog: nobody ever accepts or speaks.
  fd_ = listenOnLoopbackPort22();
  if (fd_ < 0) {
    *failed = true;
    return "cannot listen on 127.0.0.1:22";
  }
  return "";
}

int SilentListener::connectionsMade() {
  int made = 0;
  for (pollfd waiting{fd_, POLLIN, 0}; fd_ >= 0 && poll(&waiting, 1, 0) == 1; ++made) {
    const int fd = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) break;
    close(fd);
  }
  return made;
}

int listenOnLoopbackPort22() {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(22);
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && listen(fd, 16) == 0)
    return fd;
  close(fd);
  return -1;
}

UnansweredAddress::~UnansweredAddress() {
  if (filler_ >= 0) close(filler_);
  if (listener_ >= 0) close(listener_);
}

std::string UnansweredAddress::start(bool* failed) {
  *failed = false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(22);
  inet_pton(AF_INET, kAddress, &addr.sin_addr);
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      listen(listener_, 0) != 0)
    return std::string("cannot listen on ") + kAddress + ":22";
  // The one connection the queue holds: never accepted.
  filler_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (filler_ < 0 || connect(filler_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    *failed = true;
    return "cannot fill the accept queue";
  }
  // A further connect must stay unanswered.
  int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  int rc = connect(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  bool answered = rc == 0;
  if (rc != 0 && errno == EINPROGRESS) {
    pollfd waiting{probe, POLLOUT, 0};
    answered = poll(&waiting, 1, 1000) != 0;
  }
  close(probe);
  if (answered) {
    *failed = true;
    return std::string("a connect to ") + kAddress + ":22 was answered";
  }
  return "";
}
