// The remote actions file as the exchange thread reads it, with no core and no store: every
// line is read and judged, nothing is applied or run. The input is the file, or (first byte
// 1) a list of elements the file is built from, whose field lengths mutate one byte at a
// time, or (first byte 2) such a file after a progress line whose numbers lie about their
// bounds. The plan the reader traces (each
// setting, command and action code it takes, in file order) is compared with a model of the
// element forms read straight from the bytes. The same bytes are then read as the file kept
// on the flash: taken exactly when its first line is a whole progress line, removed
// otherwise, so that a damaged progress line never has the file carried out again.
#include <sys/mman.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "ORV_UpdThread.h"
#include "fuzz_forms.h"
#include "fuzz_input.h"

namespace {

const char kActionsPath[] = "/home/ORV/download/actions.xml";
const char kTraced[] = "ORV_UpdThread:: --- _iActionType=";

// The element forms, as a reader of scanf formats reads them: a blank in the form stands
// for any run of white space (none too), a number is white space, a sign and digits.
class Scan {
public:
  explicit Scan(const std::string& line) : text_(line.c_str()) {}  // read up to a NUL
  Scan& blanks() {
    while (ok_ && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    return *this;
  }
  Scan& word(const char* w) {
    const size_t n = std::strlen(w);
    ok_ = ok_ && std::strncmp(text_ + at_, w, n) == 0;
    if (ok_) at_ += n;
    return *this;
  }
  // A number; one beyond `most` (an int's, or a long long's) leaves the input undecided
  // (the reader's conversion of it is the C library's).
  Scan& number(long long* value, long long most = INT_MAX) {
    blanks();
    size_t at = at_;
    const bool negative = text_[at] == '-';
    if (text_[at] == '-' || text_[at] == '+') ++at;
    if (!ok_ || !std::isdigit(static_cast<unsigned char>(text_[at]))) {
      ok_ = false;
      return *this;
    }
    long long n = 0;
    for (; std::isdigit(static_cast<unsigned char>(text_[at])); ++at) {
      const int digit = text_[at] - '0';
      if (n > (most - digit) / 10) undecided = true, n = most;
      else n = n * 10 + digit;
    }
    *value = negative ? -n : n;
    at_ = at;
    return *this;
  }
  // One to `width` characters of `set`.
  Scan& field(const char* set, size_t width, std::string* out) {
    out->clear();
    while (ok_ && out->size() < width && text_[at_] && std::strchr(set, text_[at_])) *out += text_[at_++];
    ok_ = ok_ && !out->empty();
    return *this;
  }
  bool ok() const { return ok_; }
  size_t at() const { return at_; }
  bool undecided = false;

private:
  const char* text_;
  size_t at_ = 0;
  bool ok_ = true;
};

const char kKeySet[] = "-_.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const char kValueSet[] = "-_. abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
const char kCommandSet[] =
    "~&'|?+=(){,};:!$*_-.%<>/ abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool has(const std::string& line, const char* part) { return line.find(part) != std::string::npos; }

// After a setting's journal flag: blanks and tabs, the closing quote, then "/>" or
// ">" and "</action>", blanks and tabs between.
bool settingClosed(const std::string& line, size_t at) {
  auto skip = [&line](size_t from) {
    while (from < line.size() && (line[from] == ' ' || line[from] == '\t')) ++from;
    return from;
  };
  at = skip(at);
  if (at >= line.size() || line[at] != '"') return false;
  at = skip(at + 1);
  if (line.compare(at, 2, "/>") == 0) return true;
  if (at >= line.size() || line[at] != '>') return false;
  return line.compare(skip(at + 1), 9, "</action>") == 0;
}

// The trace of the element on `line`, "" when it is no element the reader takes.
std::string element(const std::string& line, bool* undecided) {
  Scan s(line);
  long long type = 0, journal = 0;
  s.blanks().word("<action").blanks().word("type=\"").number(&type).word("\"").blanks();
  std::string key, value;
  if (has(line, "type=\"1\"")) {
    if (!has(line, "key=") || !has(line, "value=")) return "";
    s.word("key=\"").field(kKeySet, 512, &key).word("\"").blanks();
    s.word("value=\"").field(kValueSet, 64, &value).word("\"").blanks();
    s.word("journal=\"").number(&journal);
    *undecided = s.undecided;
    if (!s.ok() || !settingClosed(line, s.at()) || key.size() > 511 || value.size() > 63) return "";
    return " " + std::to_string(type) + ", _sKey= " + key + ", _sValue= " + value +
           ", _bJournal=" + std::to_string(journal);
  }
  if (has(line, "type=\"14\"")) {
    if (!has(line, "cmd=")) return "";
    s.word("cmd=\"").field(kCommandSet, 512, &value).word("\"/>");
    *undecided = s.undecided;
    if (!s.ok() || value.size() > 511) return "";
    return " " + std::to_string(type) + ", cmd=" + value;
  }
  if (!has(line, "type=") || !has(line, "journal=")) return "";
  s.word("journal=\"").number(&journal);
  *undecided = s.undecided;
  if (!s.ok()) return "";
  return " " + std::to_string(type) + ", _bJournal=" + std::to_string(journal);
}

// The plan's trace, one entry an element, from the lines between the first and the last.
std::vector<std::string> modelPlan(const std::vector<std::string>& lines, bool* undecided) {
  std::vector<std::string> plan;
  for (size_t n = 1; n + 1 < lines.size(); ++n) {
    bool u = false;
    const std::string traced = element(lines[n], &u);
    *undecided = *undecided || u;
    if (!traced.empty()) plan.push_back(traced);
  }
  return plan;
}

// Whether the kept file's first line is its progress line, read whole:
// "actions taken=T done=D begun=B journal=J tries=N", T 0 or 1, D, J and N from 0, B from -1.
bool modelProgressLine(const std::string& line, bool* undecided) {
  Scan s(line);
  long long taken = 0, done = 0, begun = 0, journal = 0, tries = 0;
  s.word("actions").blanks().word("taken=").number(&taken).blanks().word("done=").number(&done);
  s.blanks().word("begun=").number(&begun).blanks().word("journal=").number(&journal, LLONG_MAX);
  s.blanks().word("tries=").number(&tries);
  *undecided = s.undecided;
  return s.ok() && s.at() == line.size() && (taken == 0 || taken == 1) && done >= 0 &&
         begun >= -1 && journal >= 0 && tries >= 0;
}

// The file an input starting with byte 1 describes, so that every field length is one byte
// of a mutation away: after that byte, elements of five bytes each (kind, number, the first
// field's length in two bytes, the value's length), each field's characters taken in turn
// from the bytes after the element, mapped into its set. Kind 0 is a setting, 1 a command,
// 2 an action code of type `number`. The first field's length is its low byte and the 2 low
// bits of the next; that byte's bit 7 puts it about the key's and command's width instead
// (512, moved by the low byte % 4 less 2), its bit 6 the value's length about the value's
// width (64, moved the same by the value's byte): a mutation of one byte then lands a field
// at its bound or one past it.
std::string builtFile(const std::string& input) {
  std::string file = "<actions>\n";
  size_t at = 1;
  auto fill = [&input, &at](size_t length, const char* set) {
    const size_t n = std::strlen(set);
    std::string out;
    for (size_t i = 0; i < length; ++i)
      out += at < input.size() ? set[static_cast<unsigned char>(input[at++]) % n] : set[i % n];
    return out;
  };
  while (at + 5 <= input.size()) {
    const auto byte = [&input](size_t i) { return static_cast<unsigned char>(input[i]); };
    const int kind = byte(at) % 3, number = byte(at + 1);
    const unsigned low = byte(at + 2), high = byte(at + 3), valueByte = byte(at + 4);
    const size_t first = (high & 0x80) ? 510 + low % 4 : low | (high & 3) << 8;
    const size_t value = (high & 0x40) ? 62 + valueByte % 4 : valueByte;
    at += 5;
    const std::string flag = std::to_string(number % 3);
    if (kind == 0) {
      const std::string key = fill(first, kKeySet);
      file += "  <action type=\"1\" key=\"" + key + "\" value=\"" + fill(value, kValueSet) +
              "\" journal=\"" + flag + "\"/>\n";
    } else if (kind == 1) {
      file += "  <action type=\"14\" cmd=\"" + fill(first, kCommandSet) + "\"/>\n";
    } else {
      file += "  <action type=\"" + std::to_string(number) + "\" journal=\"" + flag + "\"/>\n";
    }
  }
  return file + "</actions>\n";
}

// The kept file an input starting with byte 2 describes: a progress line whose numbers
// are the next 5 bytes, each picking a value about its field's bounds (taken 0 or 1, done,
// journal and tries from 0, begun from -1, an int's and a long long's bounds and one past,
// a sign, a leading zero, a blank, a letter after, none), then the actions file the rest
// describes as above.
std::string builtKeptFile(const std::string& input) {
  static const char* const kValues[16] = {
      "-2",         "-1",         "0",           "1",          "2",
      "2147483647", "2147483648", "-2147483648", "-2147483649", "9223372036854775807",
      "9223372036854775808",      "+1",          "01",         " 1",
      "1x",         ""};
  static const char* const kFields[5] = {"taken=", "done=", "begun=", "journal=", "tries="};
  std::string line = "actions";
  for (size_t i = 0; i < 5; ++i)
    line += std::string(" ") + kFields[i] + kValues[(i + 1 < input.size() ? input[i + 1] : 0) & 15];
  return line + "\n" + builtFile(input.size() > 5 ? input.substr(5) : std::string(1, '\0'));
}

// What the program prints while `run` runs: its standard output, taken into a file in memory.
template <typename Run>
std::string printedBy(Run run) {
  static const int into = ::memfd_create("actions-trace", MFD_CLOEXEC);
  std::fflush(stdout);
  const int saved = ::dup(1);
  if (::ftruncate(into, 0) != 0 || ::lseek(into, 0, SEEK_SET) != 0 || ::dup2(into, 1) < 0) std::abort();
  run();
  std::fflush(stdout);
  ::dup2(saved, 1);
  ::close(saved);
  std::string out(static_cast<size_t>(::lseek(into, 0, SEEK_CUR)), '\0');
  if (::pread(into, &out[0], out.size(), 0) != static_cast<ssize_t>(out.size())) std::abort();
  return out;
}

std::vector<std::string> tracedPlan(const std::string& printed) {
  std::vector<std::string> plan;
  for (const std::string& line : fuzz::textLines(printed))
    if (line.rfind(kTraced, 0) == 0) plan.push_back(line.substr(sizeof kTraced - 1));
  return plan;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::text(data, size);
  const std::string bytes = size > 0 && data[0] == 1   ? builtFile(input)
                            : size > 0 && data[0] == 2 ? builtKeptFile(input)
                                                       : input;
  const std::vector<std::string> lines = fuzz::textLines(bytes);
  // Without a core the commands wait in the kept file: each input starts with none kept,
  // or every input after the first would wait for it.
  fuzz::sandbox().remove(ORV_UpdThread::kKeptActionsPath);
  fuzz::sandbox().write(kActionsPath, bytes);
  static ORV_UpdThread thread(nullptr);
  int read = 0;
  const std::string printed = printedBy([&] { read = thread.decodeActionFile(kActionsPath); });
  fuzz::require(read == (lines.size() < 3 ? 0 : static_cast<int>(lines.size()) - 2),
                "every line between the frame lines is read");
  fuzz::require(!fuzz::sandbox().exists(kActionsPath), "the file is gone once read");
  bool undecided = false;
  const std::vector<std::string> expected = lines.size() < 3 ? std::vector<std::string>()
                                                             : modelPlan(lines, &undecided);
  if (!undecided)
    fuzz::require(tracedPlan(printed) == expected,
                  "the plan is the file's settings, commands and codes in order, each field whole");

  fuzz::sandbox().write(ORV_UpdThread::kKeptActionsPath, bytes);
  const bool kept = ORV_UpdThread::actionsKept();
  undecided = false;
  const bool whole = !lines.empty() && modelProgressLine(lines[0], &undecided);
  if (!undecided)
    fuzz::require(kept == whole, "a kept file is taken exactly when its progress line is whole");
  fuzz::require(kept == fuzz::sandbox().exists(ORV_UpdThread::kKeptActionsPath),
                "a kept file that does not read is removed, and so never carried out again");
  return 0;
}
