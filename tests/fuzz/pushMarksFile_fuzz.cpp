// The file of the module sections whose settings wait for their module: read, then written
// back tidy by a mark kept as it was; the sections marked stay the same.
// An input starting with byte 1 is built into lines (see built()), one of which may be put
// at the reading bound by lengths the target computes.
#include "fuzz_input.h"
#include "modulePushMarks.h"

namespace {
const char* const kSections[] = {"Module_Mesure_V2", "Module_HPF", "Module_Energie_0",
                                 "Module_Energie_1", "Module_Energie_2", "Module_Autre", ""};

// Whether the file's bytes mark `section`, by the file's rule: one of the lines within the
// reading bound, blanks, tabs and CRs around it aside, is its name; a line the bound cuts
// is not one.
bool markedIn(const std::string& bytes, const std::string& section) {
  const size_t bound = static_cast<size_t>(kModulePushMarksMaxBytes);
  for (size_t from = 0; from < bytes.size() && from < bound;) {
    size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    if (end > bound || (end == bound && bytes.size() > bound)) return false;
    size_t first = from, last = end;
    auto blank = [&bytes](size_t at) { return bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r'; };
    while (first < last && blank(first)) ++first;
    while (last > first && blank(last - 1)) --last;
    if (bytes.compare(first, last - first, section) == 0 && !section.empty()) return true;
    from = end + 1;
  }
  return false;
}
// The file's lines built from the input, 2 bytes a line, a kind and an argument: kind % 4
// 0 a section's name (kSections[argument % 7]), 1 a line of 16 x argument letters, 2 a
// section's name (kSections[argument / 8 % 7]) after a line of letters as long as makes
// the name's last character end at the reading bound moved by argument % 8 - 4, 3 the
// argument as a byte of its own; kind & 4 blanks, a tab and a CR around the name, kind & 8
// no line feed after the line.
std::string built(const uint8_t* data, size_t size) {
  const size_t bound = static_cast<size_t>(kModulePushMarksMaxBytes);
  std::string out;
  for (size_t at = 0; at + 2 <= size; at += 2) {
    const unsigned kind = data[at], argument = data[at + 1];
    std::string name = kSections[(kind % 4 == 2 ? argument / 8 : argument) % 7];
    if (kind & 4) name = " \t" + name + "\r";
    switch (kind % 4) {
      case 0: out += name; break;
      case 1: out += std::string(16 * argument, 'x'); break;
      case 2: {
        const size_t end = bound + argument % 8 - 4;  // past the name's last character
        if (out.size() + 1 + name.size() < end) out += std::string(end - name.size() - 1 - out.size(), 'x') + "\n";
        out += name;
        break;
      }
      default: out += static_cast<char>(argument);
    }
    if (!(kind & 8) && kind % 4 != 3) out += '\n';
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const std::string bytes = size > 0 && data[0] == 1 ? built(data + 1, size - 1) : fuzz::text(data, size);
  box.write(kModulePushMarksPath, bytes);
  box.remove("/home/ORV/journal.log");
  bool marked[7];
  for (int i = 0; i < 7; ++i) {
    marked[i] = modulePushMarked(kSections[i]);
    if (i < 5)
      fuzz::require(marked[i] == markedIn(bytes, kSections[i]),
                    "a module is marked exactly when a whole line within the bound names it");
  }
  fuzz::require(!marked[5] && !marked[6], "only module sections are marked");
  const bool hpf = marked[1];
  fuzz::require(keepModulePushMark("Module_HPF", [hpf] { return hpf ? 1 : 0; }), "written");
  for (int i = 0; i < 7; ++i)
    fuzz::require(modulePushMarked(kSections[i]) == marked[i], "the marks written are those read");
  return 0;
}
