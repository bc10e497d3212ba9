#include "modulePushMarks.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "orvPlatform.h"
#include "orv_utils.h"

const char kModulePushMarksPath[] = "/home/ORV/modules_pending.conf";

namespace {

std::mutex& inTurn() {
  static std::mutex turn;
  return turn;
}

std::vector<std::string> readMarks() {
  std::vector<std::string> sections;
  std::ifstream in(orv::devicePath(kModulePushMarksPath));
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) sections.push_back(line);
  return sections;
}

}  // namespace

bool modulePushMarked(const std::string& section) {
  std::lock_guard<std::mutex> turn(inTurn());
  const std::vector<std::string> marks = readMarks();
  return std::find(marks.begin(), marks.end(), section) != marks.end();
}

bool keepModulePushMark(const std::string& section, const std::function<int()>& pending) {
  std::lock_guard<std::mutex> turn(inTurn());
  const int state = pending();
  if (state < 0) return true;
  std::vector<std::string> marks = readMarks();
  const auto at = std::find(marks.begin(), marks.end(), section);
  if ((at != marks.end()) == (state == 1)) return true;
  if (state == 1)
    marks.push_back(section);
  else
    marks.erase(at);
  std::ostringstream text;
  for (const std::string& mark : marks) text << mark << '\n';
  return orvFileReplace(kModulePushMarksPath, text.str()) == 1;
}
