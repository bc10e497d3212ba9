#include "orvPlatform.h"

#include "childStart.h"
#include "orvLineFile.h"
#include "orvSafeText.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace orv {

namespace {

#ifndef ORV_DEVICE_BUILD
// In command texts every absolute path resolves under the sandbox, except the real
// programs and system data below, the kernel's special files and a lone "/" (which only
// the tar stub sees, and refuses). The machine's own files are out of a command's reach
// whatever path the program builds.
const char* const kRealPrefixes[] = {"/bin/", "/sbin/", "/usr/bin/", "/usr/sbin/",
                                     "/usr/local/bin/", "/lib/", "/usr/lib/",
                                     "/usr/share/zoneinfo/"};
// Device files that live below a real prefix and still belong in the sandbox.
const char* const kDeviceFilesUnderRealPrefixes[] = {"/usr/bin/fwloader"};

// Programs that change the machine. In command texts an absolute path to one of them is
// replaced by its stub (a bare name already finds the stub first on PATH).
const char* const kStubbedPrograms[] = {
    "reboot",  "halt",     "poweroff", "shutdown", "ifconfig",  "route",   "udhcpc",
    "hwclock", "date",     "insmod",   "rmmod",    "modprobe",  "killall", "mount",
    "umount",  "ntpclient", "tar",     "traceroute", "watchdog", "telnetd", "ip",
    "iwconfig", "ping",    "uname",    "dmesg",    "gpio",      "orv_update", "ntpnet_check"};

const char* const kProgramDirs[] = {"/sbin/", "/bin/", "/usr/sbin/", "/usr/bin/"};

// Start-up scripts of the device that change the machine: in command texts they run as
// the stub of that name ("/etc/init.d/networking restart" records "networking restart").
struct StubbedScript {
  const char* path;
  const char* stub;
};
const StubbedScript kStubbedScripts[] = {{"/etc/init.d/networking", "networking"}};

// The calling thread's injected fault (throwAtCall): which call, at which count.
struct InjectedFault {
  long at = 0;  // 0: none armed
  long counted = 0;
  std::string call;
};
thread_local InjectedFault injectedFault;

void faultPoint(const char* call) {
  InjectedFault& fault = injectedFault;
  if (fault.at <= 0 || (!fault.call.empty() && fault.call != call)) return;
  if (++fault.counted < fault.at) return;
  fault.at = 0;
  throw std::runtime_error(std::string("injected fault at ") + call);
}
#else
inline void faultPoint(const char*) {}
#endif

#ifndef ORV_DEVICE_BUILD
std::string stubDir() {
  const char* env = std::getenv("ORV_STUB_DIR");
  if (env && *env) return env;
  return ORV_STUB_DIR_DEFAULT;
}

bool isPathBoundary(char c) { return c == '\0' || c == '/' || c == ' ' || c == '"' ||
                                     c == '\'' || c == ';' || c == '\t' || c == '\n' ||
                                     c == ')' || c == '|' || c == '&' || c == '>' || c == '<' ||
                                     c == '*'; }

bool isWordStart(const std::string& text, size_t pos) {
  if (pos == 0) return true;
  char c = text[pos - 1];
  return c == ' ' || c == '"' || c == '\'' || c == '=' || c == '>' || c == '<' || c == '\t' ||
         c == ';' || c == '(' || c == '|' || c == '&' || c == ':' || c == '\n' || c == '`';
}

// Kernel special files that stay real in the host build ("> /dev/null").
const char* const kRealDeviceFiles[] = {"/dev/null", "/dev/zero", "/dev/stdout", "/dev/stderr",
                                        "/dev/stdin", "/dev/urandom", "/dev/random", "/dev/tty"};

bool startsWithRoot(const std::string& text, size_t pos, const char* root) {
  size_t n = std::strlen(root);
  if (text.compare(pos, n, root) != 0) return false;
  char next = pos + n < text.size() ? text[pos + n] : '\0';
  return isPathBoundary(next);
}

// The absolute path at `pos` of a command text stays as it is (see kRealPrefixes).
bool isRealPathInCommand(const std::string& text, size_t pos, const std::string& root) {
  if (text.compare(pos, root.size(), root) == 0) return true;  // already in the sandbox
  // A lone "/", or "//" as in a URL.
  if (isPathBoundary(pos + 1 < text.size() ? text[pos + 1] : '\0')) return true;
  for (const char* f : kRealDeviceFiles)
    if (startsWithRoot(text, pos, f)) return true;
  for (const char* f : kDeviceFilesUnderRealPrefixes)
    if (startsWithRoot(text, pos, f)) return false;
  for (const char* p : kRealPrefixes)
    if (text.compare(pos, std::strlen(p), p) == 0) return true;
  return false;
}
#endif

std::mutex clockMutex;
bool clockReady = false;
// Program time minus system time, in microseconds: setting the clock to a whole second
// starts that second now, as settimeofday does, so that it reads the same for a second.
int64_t clockOffsetUs = 0;

int64_t systemTimeUs() {
  struct timeval tv {};
  gettimeofday(&tv, nullptr);
  return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

void prepareClockLocked() {
  if (clockReady) return;
  clockReady = true;
  clockOffsetUs = 0;
#ifndef ORV_DEVICE_BUILD
  const char* start = std::getenv("ORV_CLOCK_START");
  if (start && *start) {
    struct tm tm {};
    if (strptime(start, "%Y-%m-%d %H:%M:%S", &tm)) {
      tm.tm_isdst = -1;
      time_t wanted = mktime(&tm);
      if (wanted != static_cast<time_t>(-1))
        clockOffsetUs = static_cast<int64_t>(wanted) * 1000000 - systemTimeUs();
    } else {
      std::fprintf(stderr, "[orvPlatform] ORV_CLOCK_START '%s' is not YYYY-MM-DD HH:MM:SS\n",
                   start);
    }
  }
#endif
}

}  // namespace

std::string sandboxRoot() {
#ifdef ORV_DEVICE_BUILD
  return "";
#else
  const char* env = std::getenv("ORV_ROOT");
  std::string root;
  if (env && *env) {
    root = env;
  } else {
    char cwd[4096];
    root = getcwd(cwd, sizeof cwd) ? std::string(cwd) + "/orv_sandbox" : "orv_sandbox";
  }
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  // A sandbox at "/" would be the real machine.
  if (root == "/" || root.empty()) root = "./orv_sandbox";
  return root;
#endif
}

std::string devicePath(const std::string& path) {
  faultPoint("devicePath");
#ifdef ORV_DEVICE_BUILD
  return path;
#else
  if (path.empty() || path[0] != '/') return path;
  for (const char* f : kRealDeviceFiles)
    if (path == f) return path;
  std::string root = sandboxRoot();
  if (path.compare(0, root.size(), root) == 0 &&
      (path.size() == root.size() || path[root.size()] == '/'))
    return path;  // already resolved
  return root + path;
#endif
}

std::string devicePathFromHost(const std::string& hostPath) {
#ifdef ORV_DEVICE_BUILD
  return hostPath;
#else
  std::string root = sandboxRoot();
  char resolved[PATH_MAX];
  std::string roots[2] = {root, realpath(root.c_str(), resolved) ? std::string(resolved) : root};
  for (const std::string& r : roots) {
    if (hostPath.compare(0, r.size(), r) != 0) continue;
    if (hostPath.size() == r.size()) return "/";
    if (hostPath[r.size()] == '/') return hostPath.substr(r.size());
  }
  return hostPath;
#endif
}

std::string deviceCommandText(const std::string& command) {
#ifdef ORV_DEVICE_BUILD
  return command;
#else
  std::string root = sandboxRoot();
  std::string stubs = stubDir();
  std::string out;
  out.reserve(command.size() + 64);
  size_t i = 0;
  while (i < command.size()) {
    if (command[i] == '/' && isWordStart(command, i)) {
      bool done = false;
      for (const StubbedScript& script : kStubbedScripts) {
        if (startsWithRoot(command, i, script.path)) {
          out += stubs + "/" + script.stub;
          i += std::strlen(script.path);
          done = true;
          break;
        }
      }
      if (done) continue;
      for (const char* dir : kProgramDirs) {
        if (command.compare(i, std::strlen(dir), dir) != 0) continue;
        size_t nameStart = i + std::strlen(dir);
        for (const char* prog : kStubbedPrograms) {
          if (startsWithRoot(command, nameStart, prog) &&
              (nameStart + std::strlen(prog) >= command.size() ||
               command[nameStart + std::strlen(prog)] != '/')) {
            out += stubs + "/" + prog;
            i = nameStart + std::strlen(prog);
            done = true;
            break;
          }
        }
        if (done) break;
      }
      if (done) continue;
      if (!isRealPathInCommand(command, i, root)) out += root;
    }
    out += command[i++];
  }
  return out;
#endif
}

namespace {
#ifndef ORV_DEVICE_BUILD
// Environment of a host command: stubs first on PATH, the sandbox named for them.
std::string hostCommandPrefix() {
  return "export PATH='" + stubDir() + "':\"$PATH\" ORV_ROOT='" + sandboxRoot() + "'; ";
}

// Every command text is kept as the program built it, device paths and all, so that
// tests can check exactly what the device would have run.
void keepInCommandLog(const std::string& command) {
  std::string root = sandboxRoot();
  ::mkdir(root.c_str(), 0755);
  ::mkdir((root + "/log").c_str(), 0755);
  std::ofstream(commandLog(), std::ios::app) << command << '\n';
}
#endif

// The wait status of `pid`; -1 when it cannot be waited for.
int waitForChild(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return status;
}

// "/bin/sh -c TEXT" started as startChild does; -1 when the shell could not be started.
pid_t spawnShell(const std::string& text, int outputFd) {
  char shell[] = "/bin/sh";
  char dashC[] = "-c";
  char* argv[] = {shell, dashC, const_cast<char*>(text.c_str()), nullptr};
  return startChild(shell, argv, environ, outputFd);
}

// The environment of a program the runner starts: the program's own, in the host build
// with the stubs first on PATH and the sandbox named for them, as a host command gets.
std::vector<std::string> programEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
#ifndef ORV_DEVICE_BUILD
  for (auto it = env.begin(); it != env.end();)
    it = it->rfind("PATH=", 0) == 0 || it->rfind("ORV_ROOT=", 0) == 0 ? env.erase(it) : it + 1;
  const char* path = std::getenv("PATH");
  env.push_back("PATH=" + stubDir() + ":" + (path ? path : "/usr/bin:/bin"));
  env.push_back("ORV_ROOT=" + sandboxRoot());
#endif
  return env;
}

// Starts the program file `path` with the words `argv` and the environment `env`, as
// startChild does.
pid_t startProgram(const std::string& path, const std::vector<std::string>& argv,
                   const std::vector<std::string>& env, int outputFd) {
  std::vector<char*> args, envp;
  for (const auto& word : argv) args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  return startChild(path.c_str(), args.data(), envp.data(), outputFd);
}

#ifndef ORV_DEVICE_BUILD
// First words that the shell runs itself (its built-ins and reserved words, dash's and
// bash's) rather than as a program file.
const char* const kShellOwnWords[] = {
    ".",       ":",       "[",        "[[",       "]]",      "alias",   "bg",      "bind",
    "break",   "builtin", "caller",   "case",     "cd",      "chdir",   "command", "compgen",
    "complete", "compopt", "continue", "coproc",  "declare", "dirs",    "disown",  "do",
    "done",    "echo",    "elif",     "else",     "enable",  "esac",    "eval",    "exec",
    "exit",    "export",  "false",    "fc",       "fg",      "fi",      "for",     "function",
    "getopts", "hash",    "help",     "history",  "if",      "in",      "jobs",    "kill",
    "let",     "local",   "logout",   "mapfile",  "popd",    "printf",  "pushd",   "pwd",
    "read",    "readarray", "readonly", "return", "select",  "set",     "shift",   "shopt",
    "source",  "suspend", "test",     "then",     "time",    "times",   "trap",    "true",
    "type",    "typeset", "ulimit",   "umask",    "unalias", "unset",   "until",   "wait",
    "while"};

// The words of a command text that the shell would only split at its blanks and run as
// one program: letters, digits, "/._-+,:@" and spaces, and a first word that is no
// built-in of the shell. Empty for any other text.
std::vector<std::string> plainCommandWords(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || (c != '\0' && std::strchr("/._-+,:@", c));
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else if (plain) {
      word += c;
    } else {
      return {};
    }
  }
  if (!word.empty()) words.push_back(word);
  if (words.empty()) return {};
  for (const char* own : kShellOwnWords)
    if (words[0] == own) return {};
  return words;
}

// The file the shell would run for the command word `word` with `path` as PATH: the word
// itself when it holds a "/", else the first executable regular file of that name in
// PATH's folders (an empty entry is the working directory). "" when there is none: the
// shell then says why (127, 126) itself.
std::string programFileOnPath(const std::string& word, const std::string& path) {
  const auto runnable = [](const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           ::access(file.c_str(), X_OK) == 0;
  };
  if (word.find('/') != std::string::npos) return runnable(word) ? word : "";
  // dash reads "%" in an entry as an option of its own: such a PATH is the shell's to read.
  if (path.find('%') != std::string::npos) return "";
  size_t start = 0;
  for (;;) {
    const size_t end = path.find(':', start);
    const std::string dir = path.substr(start, end == std::string::npos ? end : end - start);
    const std::string file = dir.empty() ? word : dir + "/" + word;
    if (runnable(file)) return file;
    if (end == std::string::npos) return "";
    start = end + 1;
  }
}

// The PWD the shell exports: the one it was given when that names the working directory,
// else the working directory's own path. False when the working directory has none.
bool shellWorkingDirectory(std::string* pwd) {
  const char* given = std::getenv("PWD");
  struct stat here {}, named {};
  if (given && given[0] == '/' && ::stat(".", &here) == 0 && ::stat(given, &named) == 0 &&
      here.st_dev == named.st_dev && here.st_ino == named.st_ino) {
    *pwd = given;
    return true;
  }
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) return false;
  *pwd = cwd;
  return true;
}

// Whether `name=value` is a variable the shell passes on: a name of letters, digits and
// "_" not starting with a digit (the shell leaves out any other entry of its environment).
bool isShellVariable(const std::string& entry) {
  const size_t eq = entry.find('=');
  if (eq == 0 || eq == std::string::npos || (entry[0] >= '0' && entry[0] <= '9')) return false;
  for (size_t i = 0; i < eq; ++i)
    if (!std::isalnum(static_cast<unsigned char>(entry[i])) && entry[i] != '_') return false;
  return true;
}

// Starts the command text `text` (device paths already translated) without a shell when
// it is plain words, with the environment the shell would have given the program. -1
// when it is not, or the program cannot be started that way: the shell then runs it and
// says what it says of it.
pid_t startPlainCommand(const std::string& text, int outputFd) {
  const std::vector<std::string> words = plainCommandWords(text);
  std::string pwd;
  if (words.empty() || !std::getenv("PATH") || !shellWorkingDirectory(&pwd)) return -1;
  std::vector<std::string> env = programEnvironment();
  std::string path;
  for (auto it = env.begin(); it != env.end();) {
    if (it->rfind("PATH=", 0) == 0) path = it->substr(5);
    it = isShellVariable(*it) && it->rfind("PWD=", 0) != 0 ? it + 1 : env.erase(it);
  }
  env.push_back("PWD=" + pwd);
  const std::string file = programFileOnPath(words[0], path);
  return file.empty() ? -1 : startProgram(file, words, env, outputFd);
}

// The wait status of a program started without a shell, made what the shell it stands
// in for gives: a program ended by a signal makes the shell say which on standard error
// (not for SIGINT and SIGPIPE) and exit with 128 + its number.
int shellWaitStatus(int status) {
  if (status == -1 || !WIFSIGNALED(status)) return status;
  const int number = WTERMSIG(status);
  if (number != SIGINT && number != SIGPIPE) {
    std::string said = strsignal(number);
    if (WCOREDUMP(status)) said += " (core dumped)";
    said += '\n';
    std::fflush(stderr);
    while (::write(STDERR_FILENO, said.data(), said.size()) < 0 && errno == EINTR) {
    }
  }
  return (128 + number) << 8;
}
#endif

// A command being run: its child, and whether that is the program itself (no shell).
struct StartedCommand {
  pid_t pid = -1;
  bool withoutShell = false;
};

// Starts a command text as the shell would run it, its standard output on `outputFd` when
// that is not -1. Host build: its device paths translated, and plain words started
// without the shell.
StartedCommand startCommand(const std::string& command, int outputFd) {
  StartedCommand started;
#ifdef ORV_DEVICE_BUILD
  started.pid = spawnShell(command, outputFd);
#else
  const std::string text = deviceCommandText(command);
  started.pid = startPlainCommand(text, outputFd);
  started.withoutShell = started.pid >= 0;
  if (!started.withoutShell) started.pid = spawnShell(hostCommandPrefix() + text, outputFd);
#endif
  return started;
}

int waitForCommand(const StartedCommand& started) {
  if (started.pid < 0) return -1;
  const int status = waitForChild(started.pid);
#ifndef ORV_DEVICE_BUILD
  if (started.withoutShell) return shellWaitStatus(status);
#endif
  return status;
}
}  // namespace

int runCommand(const std::string& command) {
  faultPoint("runCommand");
  std::fflush(nullptr);
#ifndef ORV_DEVICE_BUILD
  keepInCommandLog(command);
#endif
  return waitForCommand(startCommand(command, -1));
}

namespace {
// Starts `argv` without a shell and waits for it; the command log keeps `logged`. The
// child's standard output goes to `outputFd` when it is not -1.
int spawnAndWait(const std::vector<std::string>& argv, const std::vector<std::string>& logged,
                 int outputFd = -1) {
  faultPoint("runProgram");
  if (argv.empty() || argv[0].empty()) return -1;
  std::fflush(nullptr);
  std::vector<std::string> words = argv;
#ifndef ORV_DEVICE_BUILD
  std::string line;
  for (const auto& word : logged) line += (line.empty() ? "" : " ") + word;
  keepInCommandLog(line);
  words[0] = deviceCommandText(words[0]);
#else
  (void)logged;
#endif
  const pid_t pid = startProgram(words[0], words, programEnvironment(), outputFd);
  if (pid < 0) {
    // A program that is missing or cannot be executed ends as a shell reports it.
    const bool notExecutable = errno == ENOENT || errno == EACCES || errno == ENOEXEC ||
                               errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG;
    return notExecutable ? 127 << 8 : -1;
  }
  return waitForChild(pid);
}
}  // namespace

int runProgram(const std::vector<std::string>& argv) { return spawnAndWait(argv, argv); }

int runProgramToFile(const std::vector<std::string>& argv, const std::string& outputPath) {
  const int fd = ::open(devicePath(outputPath).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC,
                        0644);
  if (fd < 0) return -1;
  const int status = spawnAndWait(argv, argv, fd);
  ::close(fd);
  return status;
}

int runProgramOnFiles(const std::vector<std::string>& argv) {
  std::vector<std::string> resolved = argv;
  for (size_t i = 1; i < resolved.size(); ++i)
    if (!resolved[i].empty() && resolved[i][0] == '/') resolved[i] = devicePath(resolved[i]);
  return spawnAndWait(resolved, argv);
}

int runServerCommand(const std::string& command) {
  faultPoint("runServerCommand");
#ifdef ORV_DEVICE_BUILD
  return runCommand(command);
#else
  keepInCommandLog(command);  // the text itself is never run here
  recordPlatformCall("server-command " + command);
  return 0;
#endif
}

std::string captureCommand(const std::string& command, int* status) {
  faultPoint("captureCommand");
  std::fflush(nullptr);
  std::string out;
#ifndef ORV_DEVICE_BUILD
  keepInCommandLog(command);
#endif
  // Both ends close-on-exec: a child another thread starts meanwhile keeps neither.
  int ends[2];
  StartedCommand started;
  if (pipe2(ends, O_CLOEXEC) == 0) {
    started = startCommand(command, ends[1]);
    ::close(ends[1]);
    if (started.pid < 0) ::close(ends[0]);
  }
  if (started.pid < 0) {
    if (status) *status = -1;
    return out;
  }
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(ends[0], buf, sizeof buf);
    if (n > 0) {
      out.append(buf, static_cast<size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  ::close(ends[0]);
  const int rc = waitForCommand(started);
  if (status) *status = rc;
  return out;
}

std::string commandLog() {
#ifdef ORV_DEVICE_BUILD
  return "";
#else
  return sandboxRoot() + "/log/commands.log";
#endif
}

std::string platformCallLog() {
#ifdef ORV_DEVICE_BUILD
  return "";
#else
  return sandboxRoot() + "/platform_calls.log";
#endif
}

int directionControlIoctl(int fd, const std::string& device, int level) {
#ifdef ORV_DEVICE_BUILD
  return ::ioctl(fd, static_cast<unsigned long>(level), 0);
#else
  (void)fd;
  recordPlatformCall("ioctl " + device.substr(device.find_last_of('/') + 1) + " " +
                     std::to_string(level));
  return 0;
#endif
}

void recordPlatformCall(const std::string& line) {
  faultPoint("recordPlatformCall");
#ifndef ORV_DEVICE_BUILD
  std::string root = sandboxRoot();
  ::mkdir(root.c_str(), 0755);
  std::ofstream log(platformCallLog(), std::ios::app);
  log << line << '\n';
#else
  (void)line;
#endif
}

bool diskSpaceOverride(int64_t* freeBytes, int64_t* totalBytes) {
#ifdef ORV_DEVICE_BUILD
  (void)freeBytes;
  (void)totalBytes;
  return false;
#else
  std::ifstream in(sandboxRoot() + "/platform_stub/diskspace");
  long long free = 0, total = 0;
  if (!(in >> free >> total)) return false;
  *freeBytes = free;
  *totalBytes = total;
  return true;
#endif
}

bool diskSpaceTakes(const char* devicePath, uint64_t bytes) {
  if (devicePath && std::strncmp(devicePath, "/ramdisk/", 9) == 0) return true;
  int64_t freeBytes = 0, totalBytes = 0;
  if (!diskSpaceOverride(&freeBytes, &totalBytes)) return true;
  return freeBytes >= 0 && bytes <= static_cast<uint64_t>(freeBytes);
}

bool stubStatusFails(const std::string& knob) {
#ifdef ORV_DEVICE_BUILD
  (void)knob;
  return false;
#else
  // Read as the program's small files are (a regular file only, without blocking,
  // close-on-exec): a FIFO left there never holds the caller.
  std::string text;
  bool whole = false;
  if (!readBoundedText("/platform_stub/" + knob + ".status", 64, &text, &whole)) return false;
  std::istringstream in(text);
  int status = 0;
  return (in >> status) && status != 0;
#endif
}

bool curlOptionRefused(const char* option) { return stubStatusFails(std::string("curl_") + option); }

time_t wallClockNow() { return wallClockTimeOfDay().tv_sec; }

struct timeval wallClockTimeOfDay() {
  faultPoint("wallClock");
  int64_t offsetUs;
  {
    std::lock_guard<std::mutex> lock(clockMutex);
    prepareClockLocked();
    offsetUs = clockOffsetUs;
  }
  const int64_t us = systemTimeUs() + offsetUs;
  struct timeval tv {};
  tv.tv_sec = static_cast<time_t>(us / 1000000);
  tv.tv_usec = static_cast<suseconds_t>(us % 1000000);
  return tv;
}

int setWallClock(time_t when) {
#ifdef ORV_DEVICE_BUILD
  struct timeval tv {when, 0};
  return settimeofday(&tv, nullptr) == 0 ? 0 : -1;
#else
  {
    std::lock_guard<std::mutex> lock(clockMutex);
    prepareClockLocked();
    clockOffsetUs = static_cast<int64_t>(when) * 1000000 - systemTimeUs();
  }
  recordPlatformCall("settimeofday " + std::to_string(static_cast<long long>(when)));
  return 0;
#endif
}

void resetWallClock() {
  std::lock_guard<std::mutex> lock(clockMutex);
  clockReady = false;
}

int64_t monotonicMs() {
  struct timespec ts {};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

#ifndef ORV_DEVICE_BUILD
namespace {
// The factor of "platform_stub/wait_scale" in the sandbox `root`, 1 without a usable one.
double readWaitScale(const std::string& root) {
  const std::string path = "/platform_stub/wait_scale";
  std::string text;
  bool whole = false;
  if (!readBoundedText(path, 64, &text, &whole) || text.empty()) return 1.0;
  double factor = 0;
  if (!whole || !readWholeNumber(text, &factor) || !(factor > 0) || factor > 1) {
    std::fprintf(stderr, "[orvPlatform] %s%s ignored: not a factor above 0 and at most 1\n",
                 root.c_str(), path.c_str());
    return 1.0;
  }
  return factor;
}
}  // namespace
#endif

int64_t waitLengthMs(int64_t ms) {
#ifdef ORV_DEVICE_BUILD
  return ms;
#else
  if (ms <= 0) return ms;
  static std::mutex scaleMutex;
  static std::string scaleRoot;
  static double scale = 1.0;
  static bool scaleRead = false;
  const std::string root = sandboxRoot();
  double factor;
  {
    std::lock_guard<std::mutex> lock(scaleMutex);
    if (!scaleRead || root != scaleRoot) {
      scale = readWaitScale(root);
      scaleRoot = root;
      scaleRead = true;
    }
    factor = scale;
  }
  if (factor >= 1.0) return ms;
  const int64_t scaled = static_cast<int64_t>(static_cast<double>(ms) * factor + 0.5);
  return scaled < 1 ? 1 : scaled;
#endif
}

#ifndef ORV_DEVICE_BUILD
void throwAtCall(long n, const std::string& call) {
  injectedFault.at = n > 0 ? n : 0;
  injectedFault.counted = 0;
  injectedFault.call = call;
}

long callsCounted() { return injectedFault.counted; }
#endif

}  // namespace orv
