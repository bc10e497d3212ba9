// The customer mixtures file "/home/ORV/fluides.norvale": read into the refrigerant list,
// and each customer mixture's formula read from it.
#include "FLuidsNorvale.h"
#include "fuzz_input.h"

namespace {
const char kMixturesFile[] = "/home/ORV/fluides.norvale";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  static const size_t builtIn = [&box] {
    box.remove(kMixturesFile);
    std::vector<std::string> list;
    FLuidsNorvale().get_FluidListVector(&list);
    return list.size();
  }();
  box.write(kMixturesFile, fuzz::text(data, size));
  FLuidsNorvale fluids;
  std::vector<std::string> list;
  fluids.get_FluidListVector(&list);
  fuzz::require(list.size() >= builtIn, "the built-in refrigerants stay in the list");
  for (size_t i = builtIn; i < list.size(); ++i) {
    const std::string name = list[i].substr(0, list[i].find(' '));
    std::vector<std::string> components;
    std::vector<double> fractions;
    FLuidsNorvale::mixtureFormula(name, &components, &fractions);
    fluids.isFluidInList(name);
  }
  return 0;
}
