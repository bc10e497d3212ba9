// The program archives' record, then after a NUL byte an older program's mark of server
// files: read as the receive pass and the start read them, then written and read back.
// What is taken is compared with a model of the two files stated here from what their
// writers write, read straight from the bytes: a record line is "NAME STEP TRIES SAID WHOSE
// [SERVER_FILE...]", one blank apart, ended by a line feed, where NAME is "ORV_", 1 to 9
// digits and ".tar.gz", STEP one of seven words, TRIES 1 to 4 digits, SAID "0" or "1", WHOSE
// "removes" or "kept", and each server file, held once, "~/ORV/" then parts of letters,
// digits and "._+-" one "/" apart (none "." or ".."), whose last part is NAME or its
// ".sha256"; an archive has one line. The mark holds such server files, one a line, of an
// archive of that form; the archives it names are added to the record (held, installed,
// when the record has none of them). Anything else, a file past 1 MB among it, refuses both
// whole. The record written must be the model's lines of what was taken, with TRIES as
// plain decimal, and read back the same; lines past 1 MB are not written.
// An input starting with byte 1 is built from a description (see built()); one starting with
// byte 2 too, after a byte that puts the record's end about its 1 MB reading bound (see
// endingAtTheBound()).
#include <algorithm>

#include "ORV_programRecord.h"
#include "fuzz_input.h"

namespace {

const char* const kSteps[] = {"taken",     "handed-over", "restart-asked", "boot-tried",
                              "installed", "given-up",    "superseded"};
constexpr int kStepCount = 7;

bool digit(char c) { return c >= '0' && c <= '9'; }
bool nameChar(char c) {
  return digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '.' ||
         c == '+' || c == '-';
}
bool digits(const std::string& s, size_t from, size_t to) {
  if (from >= to) return false;
  for (size_t i = from; i < to; ++i)
    if (!digit(s[i])) return false;
  return true;
}

// The words of `s` one blank apart, none empty; false for any other run of blanks.
bool wordsOf(const std::string& s, std::vector<std::string>* words) {
  words->clear();
  size_t from = 0;
  for (;;) {
    const size_t blank = s.find(' ', from);
    const std::string word = s.substr(from, blank == std::string::npos ? std::string::npos : blank - from);
    if (word.empty()) return false;
    words->push_back(word);
    if (blank == std::string::npos) return true;
    from = blank + 1;
  }
}

bool archiveName(const std::string& s) {
  const size_t end = s.size() >= 7 ? s.size() - 7 : 0;
  return s.size() > 11 && s.compare(0, 4, "ORV_") == 0 && s.compare(end, 7, ".tar.gz") == 0 &&
         digits(s, 4, end) && end - 4 <= 9;
}

bool serverPath(const std::string& s) {
  if (s.compare(0, 6, "~/ORV/") != 0 || s.size() == 6) return false;
  size_t from = 6;
  for (;;) {
    const size_t slash = s.find('/', from);
    const std::string part = s.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    if (part.empty() || part == "." || part == ".." || !std::all_of(part.begin(), part.end(), nameChar))
      return false;
    if (slash == std::string::npos) return true;
    from = slash + 1;
  }
}

// The archive a server file is of: its last part, a checksum's named by its archive.
std::string archiveOf(const std::string& path) {
  std::string last = path.substr(path.rfind('/') + 1);
  const size_t n = last.size();
  if (n > 7 && last.compare(n - 7, 7, ".sha256") == 0) last = last.substr(0, n - 7) + ".tar.gz";
  return last;
}

struct Archive {
  std::string name;
  int step = 0;
  int tries = 0;
  bool said = false, removes = true;
  std::vector<std::string> files;
};

bool recordLine(const std::string& line, Archive* a) {
  std::vector<std::string> w;
  if (!wordsOf(line, &w) || w.size() < 5 || !archiveName(w[0])) return false;
  a->name = w[0];
  a->step = static_cast<int>(std::find(kSteps, kSteps + kStepCount, w[1]) - kSteps);
  if (a->step == kStepCount || w[2].size() > 4 || !digits(w[2], 0, w[2].size())) return false;
  a->tries = std::stoi(w[2]);
  if ((w[3] != "0" && w[3] != "1") || (w[4] != "removes" && w[4] != "kept")) return false;
  a->said = w[3] == "1";
  a->removes = w[4] == "removes";
  for (size_t i = 5; i < w.size(); ++i) {
    if (!serverPath(w[i]) || archiveOf(w[i]) != a->name ||
        std::find(a->files.begin(), a->files.end(), w[i]) != a->files.end())
      return false;
    a->files.push_back(w[i]);
  }
  return true;
}

// The archives the two files hold, or false when either is refused.
bool modelRead(const std::string& record, bool recordThere, const std::string& mark,
               std::vector<Archive>* archives) {
  archives->clear();
  if (record.size() > ProgramUpdateRecord::kMaxBytes || mark.size() > ProgramUpdateRecord::kMaxBytes)
    return false;  // past the reading bound: not read whole
  if (recordThere && (record.empty() || record.back() != '\n')) return false;
  for (size_t from = 0; from < record.size();) {
    const size_t end = record.find('\n', from);
    Archive a;
    if (!recordLine(record.substr(from, end - from), &a)) return false;
    for (const Archive& other : *archives)
      if (other.name == a.name) return false;
    archives->push_back(a);
    from = end + 1;
  }
  for (size_t from = 0; from < mark.size();) {
    size_t end = mark.find('\n', from);
    if (end == std::string::npos) end = mark.size();
    const std::string path = mark.substr(from, end - from);
    from = end + 1;
    if (path.empty()) continue;
    if (!serverPath(path) || !archiveName(archiveOf(path))) return false;
    auto held = std::find_if(archives->begin(), archives->end(),
                             [&path](const Archive& a) { return a.name == archiveOf(path); });
    if (held == archives->end()) {
      Archive a;
      a.name = archiveOf(path);
      a.step = 4;  // installed
      archives->push_back(a);
      held = archives->end() - 1;
    }
    held->removes = true;
    if (std::find(held->files.begin(), held->files.end(), path) == held->files.end())
      held->files.push_back(path);
  }
  return true;
}

std::string modelText(const std::vector<Archive>& archives) {
  std::string text;
  for (const Archive& a : archives) {
    text += a.name + " " + kSteps[a.step] + " " + std::to_string(a.tries) + (a.said ? " 1" : " 0") +
            (a.removes ? " removes" : " kept");
    for (const std::string& f : a.files) text += " " + f;
    text += "\n";
  }
  return text;
}

bool same(const std::vector<Archive>& model, const std::vector<ProgramArchiveState>& read) {
  if (model.size() != read.size()) return false;
  for (size_t i = 0; i < model.size(); ++i) {
    const Archive& m = model[i];
    const ProgramArchiveState& r = read[i];
    if (m.name != r.name || m.step != static_cast<int>(r.step) || m.tries != r.tries ||
        m.said != r.keptSaid || m.removes != r.deviceRemoves || m.files != r.serverFiles)
      return false;
  }
  return true;
}

// Record lines built from the input, 4 bytes a line, and the mark after them:
// - byte 0: the archive number's digits (% 11: 0 and 10 out of the form), the step (/ 11
//   % 8, 7 a word of none), bit 7 the line to the mark instead (its server files alone);
// - byte 1: the tries word (% 8: 0 the number, 1 with leading zeros to 4 digits, 2 to 5
//   digits, 3 a minus, 4 a plus, 5 none, 6 two blanks before, 7 a letter after) and the
//   number (/ 8);
// - byte 2: SAID (bit 0, bit 1 a "2"), WHOSE (bit 2, bit 3 "remove"), the line end (bit 4
//   none, bit 5 "\r\n"), bit 6 the name of the line before, bit 7 the number's digits all 9;
// - byte 3: 0 to 3 server files (% 4), each (by the next bits) the archive or its checksum,
//   in the device's folder, the common one, "~/ORV/" itself, a "..", a "//", another
//   archive's, or the one before again.
std::string built(const uint8_t* data, size_t size) {
  std::string record, mark;
  std::string before;  // the name of the line before
  for (size_t at = 0; at + 4 <= size; at += 4) {
    const unsigned a = data[at], b = data[at + 1], c = data[at + 2], d = data[at + 3];
    const unsigned count = a % 11;
    std::string number;
    for (unsigned i = 0; i < count; ++i) number += (c & 0x80) ? '9' : static_cast<char>('1' + (i + a) % 9);
    std::string name = "ORV_" + number + ".tar.gz";
    if ((c & 0x40) && !before.empty()) name = before;
    before = name;
    const unsigned step = a / 11 % 8;
    std::string tries = std::to_string(b / 8);
    switch (b % 8) {
      case 1: tries = std::string(tries.size() < 4 ? 4 - tries.size() : 0, '0') + tries; break;
      case 2: tries = std::string(tries.size() < 5 ? 5 - tries.size() : 0, '0') + tries; break;
      case 3: tries = "-" + tries; break;
      case 4: tries = "+" + tries; break;
      case 5: tries = ""; break;
      case 6: tries = " " + tries; break;
      case 7: tries += "x"; break;
      default: break;
    }
    std::vector<std::string> files;
    const std::string stem = name.substr(0, name.size() < 7 ? 0 : name.size() - 7);
    const char* const kFolders[] = {"~/ORV/12/programme/", "~/ORV/Programme/v10/", "~/ORV/",
                                    "~/ORV/12/../",        "~/ORV/12//programme/", "~/ORV/12/programme/"};
    for (unsigned i = 0, bits = d / 4; i < d % 4; ++i, bits /= 7) {
      const unsigned form = bits % 7;
      if (form == 6 && !files.empty()) {
        files.push_back(files.back());
        continue;
      }
      const std::string own = (i % 2) ? stem + ".sha256" : name;
      files.push_back(std::string(kFolders[form % 6]) + (form == 5 ? "ORV_7.tar.gz" : own));
    }
    if (a & 0x80) {
      for (const std::string& f : files) mark += f + "\n";
      continue;
    }
    std::string line = name + " " + (step < kStepCount ? kSteps[step] : "done") + " " + tries + " " +
                       ((c & 2) ? "2" : (c & 1) ? "1" : "0") + " " +
                       ((c & 8) ? "remove" : (c & 4) ? "kept" : "removes");
    for (const std::string& f : files) line += " " + f;
    record += line + ((c & 0x10) ? "" : (c & 0x20) ? "\r\n" : "\n");
  }
  return mark.empty() ? record : record + '\0' + mark;
}

// The record of `files` (record, NUL, mark) with a line of its own after its lines, an
// archive whose server file has a part as long as ends the record at its reading bound
// moved by `move`.
std::string endingAtTheBound(const std::string& files, int move) {
  const size_t nul = files.find('\0');
  const std::string record = files.substr(0, nul);
  const std::string rest = nul == std::string::npos ? "" : files.substr(nul);
  const std::string head = "ORV_999999999.tar.gz installed 0 0 removes ~/ORV/";
  const std::string tail = "/ORV_999999999.tar.gz\n";
  const size_t end = static_cast<size_t>(static_cast<long>(ProgramUpdateRecord::kMaxBytes) + move);
  const size_t around = record.size() + head.size() + tail.size();
  const size_t part = end > around ? end - around : 1;
  return record + head + std::string(part, 'x') + tail + rest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  std::string input = fuzz::text(data, size);
  if (size > 0 && data[0] == 1) input = built(data + 1, size - 1);
  if (size > 1 && data[0] == 2) input = endingAtTheBound(built(data + 2, size - 2), data[1] % 8 - 4);
  const std::vector<std::string> files =
      fuzz::parts(reinterpret_cast<const uint8_t*>(input.data()), input.size(), 2);
  // No record at all, as before the first archive (or with an older program's mark alone);
  // an emptied one is refused like any damage.
  if (files[0].empty()) box.remove(ProgramUpdateRecord::kPath);
  else box.write(ProgramUpdateRecord::kPath, files[0]);
  if (files[1].empty()) box.remove(ProgramUpdateRecord::kOldTakenMarkPath);
  else box.write(ProgramUpdateRecord::kOldTakenMarkPath, files[1]);

  std::vector<Archive> expected;
  const bool takes = modelRead(files[0], !files[0].empty(), files[1], &expected);
  ProgramUpdateRecord record;
  const bool taken = record.read();
  fuzz::require(taken == takes, "the files are taken exactly when both are of their forms");
  if (!taken) {
    fuzz::require(record.archives.empty(), "a record refused gives nothing to act on");
    fuzz::require(files[0].empty() ? !box.exists(ProgramUpdateRecord::kPath)
                                   : box.read(ProgramUpdateRecord::kPath) == files[0],
                  "a record refused stays as it was");
    return 0;
  }
  fuzz::require(same(expected, record.archives), "what is taken is what the bytes say");

  // What the device writes is the form's lines of what it holds, and the older mark goes;
  // lines past the reading bound are not written, and both files stay as they were.
  const std::string text = modelText(expected);
  const bool fits = text.size() <= ProgramUpdateRecord::kMaxBytes;
  fuzz::require(record.write() == fits, "written exactly when the record reads back whole");
  if (fits) {
    fuzz::require(text.empty() ? !box.exists(ProgramUpdateRecord::kPath)
                               : box.read(ProgramUpdateRecord::kPath) == text,
                  "the record written is the lines of what was taken");
    fuzz::require(!box.exists(ProgramUpdateRecord::kOldTakenMarkPath), "the older mark is gone");
  } else {
    fuzz::require(box.read(ProgramUpdateRecord::kPath) == files[0] &&
                      box.read(ProgramUpdateRecord::kOldTakenMarkPath) == files[1],
                  "a record not written leaves both files as they were");
  }
  ProgramUpdateRecord again;
  fuzz::require(again.read() && same(expected, again.archives), "the record written reads the same");
  return 0;
}
