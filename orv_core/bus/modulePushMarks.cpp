#include "modulePushMarks.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "orvJournal.h"
#include "orvLineFile.h"
#include "orv_utils.h"

const char kModulePushMarksPath[] = "/home/ORV/modules_pending.conf";

namespace {

// The module sections a mark may name, with the module's name in the journal.
const struct {
  const char* section;
  const char* module;
} kMarkable[] = {
    {"Module_Mesure_V2", "MESURE V2"}, {"Module_HPF", "HPF"},
    {"Module_Energie_0", "ENERGIE 0"}, {"Module_Energie_1", "ENERGIE 1"},
    {"Module_Energie_2", "ENERGIE 2"},
};

std::mutex& inTurn() {
  static std::mutex turn;
  return turn;
}

// The file as read: the sections it marks, in its order, and whether its text is exactly
// what a write would leave (no CR, no blank or unknown line, no name twice, within bound).
struct Marks {
  std::vector<std::string> sections;
  bool tidy = true;
};

std::string textOf(const std::vector<std::string>& sections) {
  std::string text;
  for (const std::string& s : sections) text += s + '\n';
  return text;
}

// Called in turn.
Marks readMarks() {
  Marks marks;
  std::string raw;
  bool whole = true;
  readBoundedText(kModulePushMarksPath, kModulePushMarksMaxBytes, &raw, &whole);
  if (!whole) {
    // The line the bound cuts is no line: its start may read as another module's name.
    const size_t lastEnd = raw.rfind('\n');
    raw.erase(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    // Once a run: the next write leaves the file small again.
    static bool told = false;
    if (!told) {
      told = true;
      std::printf("[modulePushMarks] %s: plus de %ld octets, seul le debut est lu\n",
                  kModulePushMarksPath, kModulePushMarksMaxBytes);
      std::fflush(stdout);
      writeJournal(kJournalLogError, "modules_pending.conf", "fichier trop grand, tronque",
                   "AUTO");
    }
  }
  size_t start = 0;
  while (start < raw.size()) {
    size_t end = raw.find('\n', start);
    if (end == std::string::npos) end = raw.size();
    std::string name = raw.substr(start, end - start);
    start = end + 1;
    const size_t first = name.find_first_not_of(" \t\r");
    const size_t last = name.find_last_not_of(" \t\r");
    name = first == std::string::npos ? "" : name.substr(first, last - first + 1);
    if (name.empty() || modulePushMarkModule(name) == nullptr ||
        std::find(marks.sections.begin(), marks.sections.end(), name) != marks.sections.end())
      continue;
    marks.sections.push_back(name);
  }
  marks.tidy = whole && raw == textOf(marks.sections);
  return marks;
}

// Called in turn: writes the file when `marks` differ from what it holds or it is not tidy.
bool writeMarks(const Marks& read, const std::vector<std::string>& marks) {
  if (read.tidy && read.sections == marks) return true;
  if (orvFileReplace(kModulePushMarksPath, textOf(marks)) == 1) return true;
  std::printf("[modulePushMarks] %s non ecrit\n", kModulePushMarksPath);
  std::fflush(stdout);
  return false;
}

}  // namespace

const char* modulePushMarkModule(const std::string& section) {
  for (const auto& m : kMarkable)
    if (section == m.section) return m.module;
  return nullptr;
}

bool modulePushMarked(const std::string& section) {
  std::lock_guard<std::mutex> turn(inTurn());
  const Marks marks = readMarks();
  return std::find(marks.sections.begin(), marks.sections.end(), section) != marks.sections.end();
}

bool keepModulePushMark(const std::string& section, const std::function<int()>& pending) {
  std::lock_guard<std::mutex> turn(inTurn());
  const int state = pending();
  if (state < 0) return true;
  const Marks read = readMarks();
  std::vector<std::string> marks = read.sections;
  const auto at = std::find(marks.begin(), marks.end(), section);
  if (state == 1 && at == marks.end()) marks.push_back(section);
  if (state == 0 && at != marks.end()) marks.erase(at);
  if (writeMarks(read, marks)) return true;
  if (state == 1 && at == read.sections.end()) {
    const char* module = modulePushMarkModule(section);
    writeJournal(kJournalLogError, module ? module : section.c_str(),
                 "reglages en attente non enregistres", "AUTO");
  }
  return false;
}

bool dropModulePushMark(const std::string& section, const char* why) {
  std::lock_guard<std::mutex> turn(inTurn());
  const Marks read = readMarks();
  std::vector<std::string> marks = read.sections;
  const auto at = std::find(marks.begin(), marks.end(), section);
  if (at == marks.end()) return writeMarks(read, marks);
  marks.erase(at);
  const char* module = modulePushMarkModule(section);
  const std::string what = std::string("reglages en attente abandonnes (") + why + ")";
  std::printf("[modulePushMarks] %s: %s\n", section.c_str(), what.c_str());
  std::fflush(stdout);
  writeJournal(kJournalLogError, module ? module : section.c_str(), what.c_str(), "AUTO");
  return writeMarks(read, marks);
}
