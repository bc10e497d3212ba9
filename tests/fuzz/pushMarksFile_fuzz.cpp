// The file of the module sections whose settings wait for their module: read, then written
// back tidy by a mark kept as it was; the sections marked stay the same.
#include "fuzz_input.h"
#include "modulePushMarks.h"

namespace {
const char* const kSections[] = {"Module_Mesure_V2", "Module_HPF", "Module_Energie_0",
                                 "Module_Energie_1", "Module_Energie_2", "Module_Autre", ""};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  box.write(kModulePushMarksPath, fuzz::text(data, size));
  box.remove("/home/ORV/journal.log");
  bool marked[7];
  for (int i = 0; i < 7; ++i) marked[i] = modulePushMarked(kSections[i]);
  fuzz::require(!marked[5] && !marked[6], "only module sections are marked");
  const bool hpf = marked[1];
  fuzz::require(keepModulePushMark("Module_HPF", [hpf] { return hpf ? 1 : 0; }), "written");
  for (int i = 0; i < 7; ++i)
    fuzz::require(modulePushMarked(kSections[i]) == marked[i], "the marks written are those read");
  return 0;
}
