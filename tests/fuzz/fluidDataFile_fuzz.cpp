// A data file of the stand-in property library, read as a fluid, as a blend and as the
// mixing rule's table.
#include "fuzz_input.h"
#include "norfluid_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  box.write("/fluids/FUZZ.FLD", fuzz::text(data, size));
  const std::string path = box.path("/fluids/FUZZ.FLD");
  norfluid::Component fluid;
  norfluid::loadFluidFile(path, fluid);
  std::multimap<std::string, std::string> kv;
  if (norfluid::readKeyValues(path, kv) && norfluid::isBlendFile(kv)) {
    norfluid::BlendFile blend;
    if (norfluid::loadBlendFile(kv, blend).empty()) {
      double sum = 0.0;
      for (double f : blend.fractions) sum += f;
      fuzz::require(sum > 0.999 && sum < 1.001, "a blend's fractions add up to 1");
    }
  }
  norfluid::loadInteractions(path);
  return 0;
}
