#include "orv_utils.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <glob.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <mutex>

#include "orvLineFile.h"
#include "orvPlatform.h"

namespace {
std::string hostPath(const char* path) { return orv::devicePath(path ? path : ""); }

// The appends of this process to one file go one at a time: a write that fails is cut back
// to the size before it, which must not take away a line another thread appended meanwhile.
// A file picks its lock by its device and inode (files may share one, never a file two).
std::mutex& appendLockOf(const struct stat& st) {
  static std::mutex locks[64];
  const size_t key = static_cast<size_t>(st.st_ino) * 31u + static_cast<size_t>(st.st_dev);
  return locks[key % 64];
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// File systems that cannot sync an entry (some cannot sync a folder) say EINVAL: nothing
// more can be done there, so it counts as synced.
bool syncHostPath(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0 || errno == EINVAL;
  ::close(fd);
  return ok;
}

// A new temporary file beside `target`, named after it, the process and a counter, so that
// two writers of one file never share it; a leftover of an earlier run is stepped over.
int createTemporary(const std::string& target, std::string* temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temp = target + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    int fd = ::open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// When the process `pid` started (wall clock, seconds), from its entry in /proc; -1 when
// that cannot be read.
long long processStartTime(unsigned long pid) {
  static const long long bootTime = [] {
    std::ifstream stat("/proc/stat");
    for (std::string word; stat >> word;)
      if (word == "btime") {
        long long seconds = -1;
        stat >> seconds;
        return seconds;
      }
    return -1LL;
  }();
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  const long ticks = ::sysconf(_SC_CLK_TCK);
  if (bootTime < 0 || close == std::string::npos || ticks <= 0) return -1;
  // Fields after the name: state is field 3, the start time (clock ticks since boot) 22.
  std::istringstream fields(text.substr(close + 1));
  std::string field;
  for (int n = 3; n <= 22 && fields >> field; ++n)
    if (n == 22) return bootTime + std::strtoll(field.c_str(), nullptr, 10) / ticks;
  return -1;
}

// A temporary "<target>.tmp<pid>_<n>" no process writes any more: its process is gone, or
// the pid now names a process started after the temporary's last write (the writer died
// with the power and the pid was given again after the restart).
bool temporaryIsDead(const std::string& path, unsigned long pid) {
  if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) return true;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  const long long started = processStartTime(pid);
  // The boot time is known to the second: a margin keeps the writer's own temporary.
  return started > static_cast<long long>(st.st_mtime) + 2;
}

// Removes the temporaries of `target` ("<name>.tmp<pid>_<n>"), or of every file of the
// folder for an empty `target`, that a process killed during a write left behind. Those of
// a live process are its writes in progress and stay.
void removeDeadTemporaries(const std::string& folder, const std::string& target) {
  const std::string name = target.substr(target.find_last_of('/') + 1);
  const std::string prefix = name.empty() ? "" : name + ".tmp";
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (struct dirent* entry = ::readdir(dir)) {
    const std::string file = entry->d_name;
    size_t from = prefix.size();
    if (prefix.empty()) {
      const size_t at = file.rfind(".tmp");
      if (at == std::string::npos || at == 0) continue;
      from = at + 4;
    } else if (file.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    unsigned long pid = 0, counter = 0;
    int used = 0;
    if (std::sscanf(file.c_str() + from, "%lu_%lu%n", &pid, &counter, &used) != 2 ||
        from + static_cast<size_t>(used) != file.size() ||
        file.find_first_not_of("0123456789_", from) != std::string::npos || pid == 0)
      continue;
    const std::string path = folder + "/" + file;
    if (temporaryIsDead(path, pid)) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

std::string folderOf(const std::string& target) {
  const size_t slash = target.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
}

// A temporary for the replacement of `target`, with the permission bits the new file
// takes: `mode`, or those of the old file for -1. -1 on failure, nothing left behind.
int openReplacement(const std::string& target, int mode, std::string* temp) {
  int fd = createTemporary(target, temp);
  if (fd < 0) return -1;
  struct stat old;
  bool ok = true;
  if (mode >= 0)
    ok = ::fchmod(fd, static_cast<mode_t>(mode)) == 0;
  else if (::stat(target.c_str(), &old) == 0)
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  if (ok) return fd;
  ::close(fd);
  ::unlink(temp->c_str());
  return -1;
}

// Renames a written and synced temporary over `target` and syncs the folder: 1, or 0 (the
// temporary removed when the rename failed).
int putReplacementInPlace(const std::string& temp, const std::string& target, bool* inPlace) {
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    ::unlink(temp.c_str());
    return 0;
  }
  if (inPlace) *inPlace = true;
  const std::string folder = folderOf(target);
  removeDeadTemporaries(folder, target);
  return syncHostPath(folder) ? 1 : 0;
}
}  // namespace

int64_t getDISK_FreeSpace(const char* path) {
  int64_t free, total;
  if (path && orvFileExist(path) && orv::diskSpaceOverride(&free, &total)) return free;
  struct statfs st;
  if (!path || statfs(hostPath(path).c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.f_bavail) * st.f_bsize;
}

int64_t getDISK_TotalSpace(const char* path) {
  int64_t free, total;
  if (path && orvFileExist(path) && orv::diskSpaceOverride(&free, &total)) return total;
  struct statfs st;
  if (!path || statfs(hostPath(path).c_str(), &st) != 0) return -1;
  return static_cast<int64_t>(st.f_blocks) * st.f_bsize;
}

int getFreeDiskSize(const char* path) {
  int64_t bytes = getDISK_FreeSpace(path);
  return bytes < 0 ? 0 : static_cast<int>(static_cast<double>(bytes) / 1048576.0);
}

int getTotalDiskSize(const char* path) {
  int64_t bytes = getDISK_TotalSpace(path);
  return bytes < 0 ? 0 : static_cast<int>(static_cast<double>(bytes) / 1048576.0);
}

int PrintSystemSpace(const char* path) {
  int total = getTotalDiskSize(path);
  int free = getFreeDiskSize(path);
  std::printf("******************************************\n");
  std::printf("Detail de la partition de '%s' :\n", path ? path : "");
  std::printf("total      : %d MB\n", total);
  std::printf("free       : %d MB\n", free);
  std::printf("******************************************\n");
  return free;
}

float puiss_frigo(float a, float b, float c) { return (b - a) * c; }

float finiteOr(float value, float marker) { return std::isfinite(value) ? value : marker; }

uint32_t truncatedU32(float value) {
  if (!(value > 0.0f)) return 0;
  if (value >= 4294967296.0f) return UINT32_MAX;
  return static_cast<uint32_t>(value);
}

int truncatedWithin(double value, int lowest, int highest) {
  if (!(value > lowest)) return lowest;  // a NaN fails every comparison
  if (value >= highest) return highest;
  return static_cast<int>(value);
}

float calcule_moyenne_ref(const float* p, int n, int start) {
  if (n <= 0 || !p) return 0;
  float sum = 0;
  for (int i = start; i < start + n; ++i) {
    std::printf("str [%d]=%.4f\n", i, p[i]);
    sum += p[i];
  }
  return sum / n;
}

int linear_regression(const float* x, const float* y, int n, float* slope, float* intercept) {
  if (n < 2) {
    *slope = 0;
    *intercept = 0;
    std::printf("Pas assez de donnees pour faire l'analyse de regression ");
    return -1;
  }
  float sx = 0, sy = 0, sxy = 0;
  for (int i = 0; i < n; ++i) {
    sx += x[i];
    sy += y[i];
    sxy += x[i] * y[i];
  }
  std::printf("n = %d\n", n);
  float mx = sx / n;
  float v = sxy / n - mx * mx;
  if (v <= 0) return -1;
  *slope = ((sxy / n - mx * (sy / n)) / v) * 10000 / 100;
  *intercept = (sy - *slope * sx) / n;
  return 0;
}

int string_startsWith(const char* s, const char* prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0 ? 1 : 0;
}

int string_endsWith(const char* s, const char* suffix) {
  size_t ls = std::strlen(s), lf = std::strlen(suffix);
  return ls >= lf && std::strcmp(s + ls - lf, suffix) == 0 ? 1 : 0;
}

void string_replaceChar(std::string& s, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  size_t pos = 0;
  while ((pos = s.find(from, pos)) != std::string::npos) {
    s.replace(pos, from.size(), to);
    pos += to.size();
  }
}

bool string_findSubStr(const std::string& s, const std::string& sub) {
  return s.find(sub) != std::string::npos;
}

void filterVectorContainsStr(std::vector<std::string>& v, const std::string& sub) {
  std::vector<std::string> kept;
  for (auto& e : v)
    if (e.find(sub) != std::string::npos) kept.push_back(e);
  v.swap(kept);
}

void eraseVectorContainsStr(std::vector<std::string>& v, const std::string& sub) {
  std::vector<std::string> kept;
  for (auto& e : v)
    if (e.find(sub) == std::string::npos) kept.push_back(e);
  v.swap(kept);
}

std::string get_FileNameFromPath(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(slash + 1);
}

int orvFileExist(const char* path) {
  if (!path) return 0;
  return access(hostPath(path).c_str(), F_OK) == 0 ? 1 : 0;
}

int orvFileCopyReplace(const char* src, const char* dst, int mode) {
  if (!src || !dst) return 0;
  // Opened as the readers open it: a FIFO or a device in the file's place never holds the
  // copy, nor is it copied.
  int fd = openRegularFile(src);
  if (fd < 0) return 0;
  std::string text;
  char buf[65536];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0) text.append(buf, static_cast<size_t>(n));
  ::close(fd);
  if (n < 0) return 0;  // a half-read day file must not replace the whole one on flash
  return orvFileReplace(dst, text, mode);
}

int orvFileReplace(const char* devicePath, const std::string& text, int mode, bool* inPlace) {
  if (inPlace) *inPlace = false;
  if (!devicePath || !*devicePath) return 0;
  // The new content is written whole beside the old one before it replaces it.
  if (!orv::diskSpaceTakes(devicePath, text.size())) {
    errno = ENOSPC;
    return 0;
  }
  const std::string target = hostPath(devicePath);
  std::string temp;
  int fd = openReplacement(target, mode, &temp);
  if (fd < 0) return 0;
  bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temp.c_str());
    return 0;
  }
  return putReplacementInPlace(temp, target, inPlace);
}

orvFileReplacement::orvFileReplacement(const std::string& devicePath, int mode) {
  if (devicePath.empty()) return;
  devicePath_ = devicePath;
  target_ = hostPath(devicePath.c_str());
  // One left by a cut download of this file goes first: on a flash with room for one copy
  // it would refuse every later one.
  removeDeadTemporaries(folderOf(target_), target_);
  int fd = openReplacement(target_, mode, &temp_);
  if (fd < 0) return;
  stream_ = ::fdopen(fd, "wb");
  if (stream_) return;
  ::close(fd);
  ::unlink(temp_.c_str());
}

int orvFileReplacement::commit() {
  if (!stream_) return 0;
  FILE* stream = stream_;
  stream_ = nullptr;
  bool ok = std::fflush(stream) == 0 && !std::ferror(stream);
  const long size = std::ftell(stream);
  if (ok && size >= 0 &&
      !orv::diskSpaceTakes(devicePath_.c_str(), static_cast<uint64_t>(size))) {
    ok = false;
    errno = ENOSPC;
  }
  ok = ok && size >= 0 && ::fsync(::fileno(stream)) == 0;
  const int failure = errno;
  ok = std::fclose(stream) == 0 && ok;
  if (!ok) {
    ::unlink(temp_.c_str());
    errno = failure;
    return 0;
  }
  return putReplacementInPlace(temp_, target_, nullptr);
}

void orvFileReplacement::abandon() {
  if (!stream_) return;
  std::fclose(stream_);
  stream_ = nullptr;
  ::unlink(temp_.c_str());
}

void orvRemoveDeadTemporaries(const char* folder) {
  if (folder && *folder) removeDeadTemporaries(hostPath(folder), "");
}

int orvFileSync(const char* devicePath) {
  if (!devicePath || !*devicePath) return 0;
  return syncHostPath(hostPath(devicePath)) ? 1 : 0;
}

int orvFileAppend(const char* devicePath, const std::string& text, bool ownLine,
                  std::string* left) {
  if (left) left->clear();
  if (!devicePath || !*devicePath) return 0;
  if (!orv::diskSpaceTakes(devicePath, text.size() + (ownLine ? 1 : 0))) {
    errno = ENOSPC;
    return 0;
  }
  int fd = ::open(hostPath(devicePath).c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return 0;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return 0;
  }
  std::lock_guard<std::mutex> oneAtATime(appendLockOf(st));
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return 0;
  }
  const off_t before = st.st_size;
  std::string whole = text;
  char last = '\n';
  const bool newLine =
      ownLine && before > 0 && ::pread(fd, &last, 1, before - 1) == 1 && last != '\n';
  if (newLine) whole.insert(whole.begin(), '\n');
  ssize_t written;
  do {
    written = ::write(fd, whole.data(), whole.size());
  } while (written < 0 && errno == EINTR);
  if (written == static_cast<ssize_t>(whole.size())) {
    ::close(fd);
    return 1;
  }
  // What the write left of the text is taken back; the error of the write is what the
  // caller reports.
  const int writeError = written < 0 ? errno : ENOSPC;
  if (::fstat(fd, &st) == 0 && st.st_size > before) {
    if (::ftruncate(fd, before) == 0) {
      ::fsync(fd);
    } else if (left) {
      *left = whole.substr(0, static_cast<size_t>(st.st_size - before));
      if (newLine) left->erase(0, 1);
    }
  }
  ::close(fd);
  errno = writeError;
  return 0;
}

int orvFileCopy(const char* src, const char* dst, int mode) {
  (void)mode;
  if (!src || !dst) return 0;
  std::ifstream in(hostPath(src), std::ios::binary);
  if (!in) return 0;
  std::ofstream out(hostPath(dst), std::ios::binary | std::ios::trunc);
  if (!out) return 0;
  char buf[65536];
  while (in.read(buf, sizeof buf) || in.gcount() > 0) {
    out.write(buf, in.gcount());
    if (!out) return 0;  // full flash: report it, the caller must not delete the source
  }
  if (in.bad()) return 0;
  out.flush();
  if (!out) return 0;
  out.close();
  return out.fail() ? 0 : 1;
}

int orvFileRename(const char* from, const char* to) {
  if (!orvFileExist(from) || !to) return 0;
  return std::rename(hostPath(from).c_str(), hostPath(to).c_str()) == 0 ? 1 : 0;
}

int orvFileDelete(const char* path) {
  if (!orvFileExist(path)) return 0;
  std::remove(hostPath(path).c_str());
  return orvFileExist(path) ? 0 : 1;
}

bool orvRemoveNonRegular(const char* devicePath) {
  const std::string host = hostPath(devicePath);
  struct stat st {};
  if (::lstat(host.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return true;
  if (S_ISDIR(st.st_mode))
    ::nftw(host.c_str(), [](const char* p, const struct stat*, int, struct FTW*) { return ::remove(p); },
           16, FTW_DEPTH | FTW_PHYS);
  else
    ::unlink(host.c_str());
  return ::lstat(host.c_str(), &st) != 0;
}

float orvFileSize(const char* path) {
  if (!path) return 0;
  std::ifstream in(hostPath(path), std::ios::binary | std::ios::ate);
  if (!in) return 0;
  long long bytes = static_cast<long long>(in.tellg());
  return bytes < 0 ? 0 : static_cast<float>(bytes / 1000000);
}

int orvFileLineNum(const char* path) {
  if (!path) return 0;
  std::ifstream in(hostPath(path), std::ios::binary);
  if (!in) return 0;
  int lines = 0;
  char buf[65536];
  while (in.read(buf, sizeof buf) || in.gcount() > 0)
    for (std::streamsize i = 0; i < in.gcount(); ++i) lines += buf[i] == '\n';
  return lines;
}

int orvDirExist(const char* path) {
  struct stat st;
  if (!path || stat(hostPath(path).c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 1 : 0;
}

int orvDirCreate(const char* path) {
  if (!path) return 0;
  return mkdir(hostPath(path).c_str(), 0775) == 0 ? 1 : 0;
}

int orvDirRename(const char* from, const char* to) {
  if (!orvDirExist(from) || !to) return 0;
  return std::rename(hostPath(from).c_str(), hostPath(to).c_str()) == 0 ? 1 : 0;
}

int orvDirDelete(const char* path) {
  if (!orvDirExist(path)) return 0;
  return rmdir(hostPath(path).c_str()) == 0 ? 1 : 0;
}

int orvDirCopy(const char* src, const char* dst) {
  if (!src || !dst) return 0;
  return systemCommand((std::string("cp -R ") + src + " " + dst).c_str()) == 0 ? 1 : 0;
}

// Matches in the sandbox on a host but answers with device paths, as on the board: the
// callers compare and pass on device paths.
std::vector<std::string> getDirFilesList(const std::string& pattern) {
  std::vector<std::string> files;
  const std::string root = orv::sandboxRoot() + "/";
  glob_t g{};
  if (glob(orv::devicePath(pattern).c_str(), GLOB_TILDE | GLOB_MARK, nullptr, &g) == 0) {
    for (size_t i = 0; i < g.gl_pathc; ++i) {
      std::string path = g.gl_pathv[i];
      if (root.size() > 1 && path.compare(0, root.size(), root) == 0) path.erase(0, root.size() - 1);
      files.push_back(path);
    }
  }
  globfree(&g);
  return files;
}

int systemCommand(const char* cmd) { return cmd ? orv::runCommand(cmd) : -1; }

// Captured through a pipe rather than a shared file in "/ramdisk/": two threads capturing
// at once (time setting, self-test, version texts) must not read each other's output.
std::string getStdoutFromCommand(const char* cmd) {
  return cmd ? orv::captureCommand(cmd) : std::string();
}

unsigned _getTimeStampInSecs() { return static_cast<unsigned>(orv::wallClockNow()); }

double _get_time_ms() {
  struct timeval tv = orv::wallClockTimeOfDay();
  return (tv.tv_sec + tv.tv_usec / 1e6) * 1000;
}

std::string _getSysDateTime_string() {
  time_t now = orv::wallClockNow();
  struct tm tm {};
  localtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%d/%m/%Y_%H:%M:%S", &tm);
  return text;
}

std::string dayMeasureFileName(time_t when) {
  struct tm tm {};
  localtime_r(&when, &tm);
  char name[64];
  std::snprintf(name, sizeof name, "%s_%04i_%02i_%02i%s", "ORV", tm.tm_year + 1900,
                tm.tm_mon + 1, tm.tm_mday, ".msr");
  return name;
}

int appendDayMeasureLine(time_t when, const std::string& record) {
  const std::string name = dayMeasureFileName(when);
  const std::string ram = "/ramdisk/" + name;
  const std::string flash = "/home/ORV/" + name;
  if (!orvFileExist(ram.c_str()) && orvFileExist(flash.c_str())) orvFileCopy(flash.c_str(), ram.c_str());
  struct tm tm {};
  localtime_r(&when, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S;", &tm);
  return orvFileAppend(ram.c_str(), std::string(stamp) + '\t' + record + '\n', true);
}

std::vector<std::string> string_split_multiCharDelim(const std::string& s, const std::string& delims) {
  std::vector<std::string> pieces;
  size_t pos = 0;
  for (;;) {
    size_t hit = s.find_first_of(delims, pos);
    if (hit == std::string::npos) {
      pieces.push_back(s.substr(pos));
      return pieces;
    }
    pieces.push_back(s.substr(pos, hit - pos + 1));
    pos = hit + 1;
  }
}

std::vector<std::string> string_split_stringDelim(const std::string& s, const std::string& delim) {
  std::vector<std::string> pieces;
  if (delim.empty()) {
    if (!s.empty()) pieces.push_back(s);
    return pieces;
  }
  size_t pos = 0;
  while (pos < s.size()) {
    size_t hit = s.find(delim, pos);
    size_t end = hit == std::string::npos ? s.size() : hit;
    if (end > pos) pieces.push_back(s.substr(pos, end - pos));
    if (hit == std::string::npos) break;
    pos = hit + delim.size();
  }
  return pieces;
}

std::vector<double> double_split_multiCharDelim(const std::string& s, const std::string& delims) {
  std::vector<double> values;
  for (const auto& piece : string_split_multiCharDelim(s, delims))
    values.push_back(std::strtod(piece.c_str(), nullptr));
  return values;
}

std::vector<std::string> strsplit(const std::string& s, char c) {
  std::vector<std::string> pieces;
  size_t pos = 0;
  for (;;) {
    size_t hit = s.find(c, pos);
    if (hit == std::string::npos) {
      pieces.push_back(s.substr(pos));
      return pieces;
    }
    pieces.push_back(s.substr(pos, hit - pos));
    pos = hit + 1;
  }
}

std::vector<double> strsplit_toDdouble(const std::string& s, char c) {
  std::vector<double> values;
  for (const auto& piece : strsplit(s, c)) values.push_back(std::strtod(piece.c_str(), nullptr));
  return values;
}

std::string strjoin(const std::vector<std::string>& v, const std::string& sep) {
  std::string out;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i) out += sep;
    out += v[i];
  }
  return out;
}

std::string read_DM9000_version() {
  std::string log = getStdoutFromCommand("dmesg | grep -i dm9000");
  if (log.find("dm9000a") != std::string::npos) return "DM9000-A";
  if (log.find("dm9000b") != std::string::npos) return "DM9000-B";
  return "DM9000-X";
}

std::string read_KernelVersion() {
  std::string version = getStdoutFromCommand("uname -r");
  string_replaceChar(version, "\n", "");
  return version;
}
