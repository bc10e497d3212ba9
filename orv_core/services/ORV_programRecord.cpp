// The program archives' record: read whole or refused whole, replaced whole.
#include "ORV_programRecord.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orv_utils.h"

namespace {

const char* const kStepWords[] = {"taken",     "handed-over", "restart-asked", "boot-tried",
                                  "installed", "given-up",    "superseded"};
constexpr int kStepCount = sizeof kStepWords / sizeof kStepWords[0];
const char kServerRootPrefix[] = "~/ORV/";

bool isNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.' || c == '-' || c == '+';
}

// "ORV_<digits>.tar.gz", the only archive name the receive pass takes.
bool archiveNameForm(const std::string& name) {
  const std::string suffix = ".tar.gz";
  if (name.size() <= 4 + suffix.size() || name.compare(0, 4, "ORV_") != 0 ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  for (size_t i = 4; i < name.size() - suffix.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return name.size() - suffix.size() - 4 <= 9;
}

// A server path as the listing gives it: "~/ORV/" then plain parts of letters, digits and
// "._+-" one "/" apart, none of them "." or "..".
bool isServerFilePath(const std::string& path) {
  if (path.compare(0, sizeof kServerRootPrefix - 1, kServerRootPrefix) != 0) return false;
  const std::string rest = path.substr(sizeof kServerRootPrefix - 1);
  // The split below passes over an empty part: "//" is looked for apart.
  if (rest.empty() || rest.front() == '/' || rest.back() == '/' || rest.find("//") != std::string::npos)
    return false;
  for (const std::string& part : string_split_stringDelim(rest, "/")) {
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (!isNameChar(c)) return false;
  }
  return true;
}

bool readCount(const std::string& word, int* value) {
  if (word.empty() || word.size() > 4) return false;
  for (char c : word)
    if (c < '0' || c > '9') return false;
  *value = std::stoi(word);
  return true;
}

bool parseLine(const std::string& line, ProgramArchiveState* a) {
  // Words apart by one blank each: the split would pass over a run of them.
  if (line.empty() || line.front() == ' ' || line.back() == ' ' ||
      line.find("  ") != std::string::npos)
    return false;
  const std::vector<std::string> words = string_split_stringDelim(line, " ");
  if (words.size() < 5 || !archiveNameForm(words[0])) return false;
  a->name = words[0];
  const auto step = std::find(kStepWords, kStepWords + kStepCount, words[1]);
  if (step == kStepWords + kStepCount) return false;
  a->step = static_cast<ProgramArchiveState::Step>(step - kStepWords);
  if (!readCount(words[2], &a->tries)) return false;
  if (words[3] != "0" && words[3] != "1") return false;
  a->keptSaid = words[3] == "1";
  if (words[4] != "removes" && words[4] != "kept") return false;
  a->deviceRemoves = words[4] == "removes";
  for (size_t i = 5; i < words.size(); ++i) {
    if (!isServerFilePath(words[i]) ||
        ProgramUpdateRecord::archiveNameOf(words[i]) != a->name ||
        std::find(a->serverFiles.begin(), a->serverFiles.end(), words[i]) != a->serverFiles.end())
      return false;
    a->serverFiles.push_back(words[i]);
  }
  return true;
}

// A superseded archive's files still on the device: it is still to be said, which deletes them.
bool supersededFilesThere(const std::string& name) {
  std::string sum = name;
  string_replaceChar(sum, ".tar.gz", ".sha256");
  return orvFileExist((std::string(ProgramUpdateRecord::kLocalDir) + name).c_str()) ||
         orvFileExist((std::string(ProgramUpdateRecord::kLocalDir) + sum).c_str());
}

}  // namespace

const char* programStepWord(ProgramArchiveState::Step step) {
  const int index = static_cast<int>(step);
  return index >= 0 && index < kStepCount ? kStepWords[index] : "?";
}

bool ProgramUpdateRecord::isArchiveName(const std::string& name) { return archiveNameForm(name); }

std::string ProgramUpdateRecord::archiveNameOf(const std::string& file) {
  std::string name = file.substr(file.find_last_of('/') + 1);  // npos + 1: the whole
  const std::string sum = ".sha256";
  if (name.size() > sum.size() && name.compare(name.size() - sum.size(), sum.size(), sum) == 0)
    name = name.substr(0, name.size() - sum.size()) + ".tar.gz";
  return name;
}

bool ProgramUpdateRecord::parse(const std::string& text, std::vector<ProgramArchiveState>* archives) {
  archives->clear();
  if (text.empty()) return true;
  if (text.back() != '\n') return false;  // a torn last line
  for (size_t from = 0, end; from < text.size(); from = end + 1) {
    end = text.find('\n', from);
    ProgramArchiveState a;
    if (!parseLine(text.substr(from, end - from), &a)) return false;  // an empty line too
    for (const ProgramArchiveState& other : *archives)
      if (other.name == a.name) return false;
    archives->push_back(a);
  }
  return true;
}

std::string ProgramUpdateRecord::format(const std::vector<ProgramArchiveState>& archives) {
  std::string text;
  for (const ProgramArchiveState& a : archives) {
    text += a.name + " " + programStepWord(a.step) + " " + std::to_string(a.tries) + " " +
            (a.keptSaid ? "1" : "0") + (a.deviceRemoves ? " removes" : " kept");
    for (const std::string& file : a.serverFiles) text += " " + file;
    text += "\n";
  }
  return text;
}

bool ProgramUpdateRecord::read() {
  archives.clear();
  oldMarkRead_ = false;
  std::string text;
  bool whole = false, present = false;
  // write() removes a record that holds nothing: an empty file is one the flash or a hand
  // emptied, which no longer tells what the device held (an archive given up would be taken
  // again with fresh tries).
  if (!readBoundedText(kPath, kMaxBytes, &text, &whole, &present) || !whole ||
      (present && text.empty()) || !parse(text, &archives)) {
    std::printf(" ** Erreur %s illisible: garde tel quel\n", kPath);
    archives.clear();
    return false;
  }
  // The older mark's files were taken off the server in turn after a hand-over and its
  // restart: most likely the archive that installed this program, so taken as installed,
  // held only while the server keeps its files.
  present = false;
  if (!readBoundedText(kOldTakenMarkPath, kMaxBytes, &text, &whole, &present) || !whole) {
    std::printf(" ** Erreur %s illisible: garde tel quel\n", kOldTakenMarkPath);
    archives.clear();
    return false;
  }
  oldMarkRead_ = present;
  for (const std::string& line : string_split_stringDelim(text, "\n")) {
    if (line.empty()) continue;
    if (!isServerFilePath(line) || !archiveNameForm(archiveNameOf(line))) {
      std::printf(" ** Erreur %s: ligne refusee, garde tel quel\n", kOldTakenMarkPath);
      archives.clear();
      return false;
    }
    const bool known = find(archiveNameOf(line)) != nullptr;
    ProgramArchiveState& a = entry(archiveNameOf(line));
    if (!known) a.step = ProgramArchiveState::Step::Installed;
    a.deviceRemoves = true;
    if (std::find(a.serverFiles.begin(), a.serverFiles.end(), line) == a.serverFiles.end())
      a.serverFiles.push_back(line);
  }
  return true;
}

bool ProgramUpdateRecord::write() {
  const std::string text = format(archives);
  // A record past the reading bound would be refused whole at the next read: it is not
  // written, as a write the flash refused, and the record before stays with the mark.
  if (text.size() > kMaxBytes) {
    std::printf(" ** Erreur %s: %zu octets, plus que la lecture n'en prend: non ecrit\n", kPath,
                text.size());
    return false;
  }
  const bool written = text.empty() ? orvFileDelete(kPath) == 1 || !orvFileExist(kPath)
                                    : orvFileReplace(kPath, text) == 1;
  if (!written) {
    std::printf(" ** Erreur ecriture %s\n", kPath);
    return false;
  }
  if (oldMarkRead_ && (orvFileDelete(kOldTakenMarkPath) == 1 || !orvFileExist(kOldTakenMarkPath)))
    oldMarkRead_ = false;
  return true;
}

ProgramArchiveState* ProgramUpdateRecord::find(const std::string& name) {
  for (ProgramArchiveState& a : archives)
    if (a.name == name) return &a;
  return nullptr;
}

ProgramArchiveState& ProgramUpdateRecord::entry(const std::string& name) {
  if (ProgramArchiveState* a = find(name)) return *a;
  ProgramArchiveState a;
  a.name = name;
  archives.push_back(a);
  return archives.back();
}

void ProgramUpdateRecord::erase(const std::string& name) {
  archives.erase(std::remove_if(archives.begin(), archives.end(),
                                [&name](const ProgramArchiveState& a) { return a.name == name; }),
                 archives.end());
}

void ProgramUpdateRecord::forgetSettled() {
  archives.erase(std::remove_if(archives.begin(), archives.end(),
                                [](const ProgramArchiveState& a) {
                                  return !a.inProgress() && a.serverFiles.empty() &&
                                         !(a.step == ProgramArchiveState::Step::Superseded &&
                                           supersededFilesThere(a.name));
                                }),
                 archives.end());
}

namespace {

// The process's hold of the lock: the thread that has it, how many scopes share it, and the
// descriptor that holds the flock.
std::recursive_timed_mutex lockTurn;
int lockDepth = 0;  // under lockTurn
int lockFd = -1;    // under lockTurn

// The lock file opened as a regular file of ours; a folder, a FIFO or a link in its place
// (which would stop every update for good) is removed first, as the other marks' are.
int openLockFile() {
  const std::string path = orv::devicePath(ProgramRecordLock::kLockPath);
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    if (fd >= 0) ::close(fd);
    if (!orvRemoveNonRegular(ProgramRecordLock::kLockPath)) break;
  }
  return -1;
}

}  // namespace

ProgramRecordLock::ProgramRecordLock() {
  const auto until =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(orv::waitLengthMs(kWaitMs));
  // Given back by its scope if opening the file throws.
  std::unique_lock<std::recursive_timed_mutex> turn(lockTurn, until);
  if (!turn.owns_lock()) {
    std::printf(" ** %s tenu par un autre fil: mise a jour du programme non touchee\n", kLockPath);
    return;
  }
  if (lockDepth > 0) {
    ++lockDepth;
    held_ = true;
    turn.release();
    return;
  }
  const int fd = openLockFile();
  if (fd < 0) {
    unopened_ = true;
    std::printf(" ** Erreur ouverture %s: mise a jour du programme non touchee\n", kLockPath);
    return;
  }
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      lockFd = fd;
      lockDepth = 1;
      held_ = true;
      turn.release();
      return;
    }
    if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= until) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::close(fd);
  std::printf(" ** %s tenu par un autre programme: mise a jour du programme non touchee\n",
              kLockPath);
}

ProgramRecordLock::~ProgramRecordLock() {
  if (!held_) return;
  if (--lockDepth == 0) {
    ::close(lockFd);  // the lock goes with its descriptor
    lockFd = -1;
  }
  lockTurn.unlock();
}
