// The program archives' record, then after a NUL byte an older program's mark of server
// files: read as the receive pass and the start read them, then written and read back.
#include <algorithm>

#include "ORV_programRecord.h"
#include "fuzz_input.h"

namespace {

const char* const kSteps[] = {"taken",     "handed-over", "restart-asked", "boot-tried",
                              "installed", "given-up",    "superseded"};

// The lines of `text` cut at each line feed (the last, unended, kept apart).
std::vector<std::string> linesOf(const std::string& text, std::string* unended) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  *unended = text.substr(from);
  return lines;
}

// What any line the reader takes holds, by the record's form: an archive name, one blank,
// a step word, one blank, the tries, the said flag, who removes.
bool lineOfTheForm(const std::string& line) {
  if (line.compare(0, 4, "ORV_") != 0) return false;
  const size_t blank = line.find(' ');
  if (blank == std::string::npos || line.compare(blank - 7, 7, ".tar.gz") != 0) return false;
  const size_t next = line.find(' ', blank + 1);
  if (next == std::string::npos) return false;
  const std::string step = line.substr(blank + 1, next - blank - 1);
  if (std::find(std::begin(kSteps), std::end(kSteps), step) == std::end(kSteps)) return false;
  return line.find("  ") == std::string::npos && line.find('\r') == std::string::npos &&
         line.find('\0') == std::string::npos &&
         (line.find(" 0 removes") != std::string::npos || line.find(" 1 removes") != std::string::npos ||
          line.find(" 0 kept") != std::string::npos || line.find(" 1 kept") != std::string::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const std::vector<std::string> files = fuzz::parts(data, size, 2);
  // No record at all, as before the first archive (or with an older program's mark alone);
  // an emptied one is refused like any damage.
  if (files[0].empty()) box.remove(ProgramUpdateRecord::kPath);
  else box.write(ProgramUpdateRecord::kPath, files[0]);
  if (files[1].empty()) box.remove(ProgramUpdateRecord::kOldTakenMarkPath);
  else box.write(ProgramUpdateRecord::kOldTakenMarkPath, files[1]);

  ProgramUpdateRecord record;
  const bool taken = record.read();
  if (!taken) {
    fuzz::require(record.archives.empty(), "a record refused gives nothing to act on");
    fuzz::require(files[0].empty() ? !box.exists(ProgramUpdateRecord::kPath)
                                   : box.read(ProgramUpdateRecord::kPath) == files[0],
                  "a record refused stays as it was");
    return 0;
  }
  std::string unended;
  const std::vector<std::string> lines = linesOf(files[0], &unended);
  fuzz::require(unended.empty(), "a record is taken only when its last line is whole");
  for (const std::string& line : lines) fuzz::require(lineOfTheForm(line), "each line of the form");
  std::vector<std::string> marked = linesOf(files[1], &unended);
  if (!unended.empty()) marked.push_back(unended);
  size_t archivesInMark = 0;
  for (const std::string& path : marked) {
    if (path.empty()) continue;
    const ProgramArchiveState* a = record.find(ProgramUpdateRecord::archiveNameOf(path));
    fuzz::require(a && std::find(a->serverFiles.begin(), a->serverFiles.end(), path) !=
                           a->serverFiles.end(),
                  "every server file of the older mark is held, none forgotten");
    ++archivesInMark;
  }
  fuzz::require(record.archives.size() >= lines.size() &&
                    record.archives.size() <= lines.size() + archivesInMark,
                "one archive a line, and those the mark adds");

  // What the device writes reads back the same, and the older mark is gone.
  const std::vector<ProgramArchiveState> read = record.archives;
  std::vector<ProgramArchiveState> parsed;
  fuzz::require(ProgramUpdateRecord::parse(ProgramUpdateRecord::format(read), &parsed) &&
                    parsed == read,
                "the record's form reads back as written");
  fuzz::require(record.write(), "written");
  ProgramUpdateRecord again;
  fuzz::require(again.read() && again.archives == read, "the record written reads the same");
  fuzz::require(!box.exists(ProgramUpdateRecord::kOldTakenMarkPath), "the older mark is gone");
  return 0;
}
