// The file of the module sections whose settings wait for their module: read, then written
// back tidy by a mark kept as it was; the sections marked stay the same.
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
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  box.write(kModulePushMarksPath, fuzz::text(data, size));
  box.remove("/home/ORV/journal.log");
  bool marked[7];
  const std::string bytes = fuzz::text(data, size);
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
