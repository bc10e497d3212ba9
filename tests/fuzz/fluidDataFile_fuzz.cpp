// A data file of the stand-in property library, read as a fluid, as a blend and as the
// mixing rule's table. Its key/value lines are compared with a model of the format read
// straight from the bytes: lines "\n" ended, the last one by the file's end too; "#" starts
// a comment; a line with "=" is a key and a value, blanks, tabs and CRs around each left out.
#include "fuzz_forms.h"
#include "fuzz_input.h"
#include "norfluid_files.h"

namespace {

std::string trimmed(const std::string& s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  size_t first = 0, last = s.size();
  while (first < last && blank(s[first])) ++first;
  while (last > first && blank(s[last - 1])) --last;
  return s.substr(first, last - first);
}

std::multimap<std::string, std::string> modelKeyValues(const std::string& bytes) {
  std::multimap<std::string, std::string> out;
  for (std::string line : fuzz::textLines(bytes)) {
    line = line.substr(0, line.find('#'));
    const size_t eq = line.find('=');
    if (eq != std::string::npos) out.emplace(trimmed(line.substr(0, eq)), trimmed(line.substr(eq + 1)));
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const std::string bytes = fuzz::text(data, size);
  box.write("/fluids/FUZZ.FLD", bytes);
  const std::string path = box.path("/fluids/FUZZ.FLD");
  norfluid::Component fluid;
  norfluid::loadFluidFile(path, fluid);
  std::multimap<std::string, std::string> kv;
  fuzz::require(norfluid::readKeyValues(path, kv), "the file is read");
  fuzz::require(kv == modelKeyValues(bytes), "the keys and values are the file's lines with \"=\"");
  if (norfluid::isBlendFile(kv)) {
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
