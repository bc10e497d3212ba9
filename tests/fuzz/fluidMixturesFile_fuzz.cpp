// The customer mixtures file "/home/ORV/fluides.norvale": read into the refrigerant list,
// and each customer mixture's formula read from it. Both are compared with a model of the
// file read straight from the bytes: its lines, "\n" ended, the last one by the file's end
// too, a "\r" before the end left out, each added to the list after the built-in ones; a
// mixture's formula is the last line naming it ("NAME COMPONENTS FRACTIONS", three fields
// between single blanks, the components and the fractions between "|", as many pieces as
// the fields hold).
#include <cmath>
#include <cstdlib>

#include "FLuidsNorvale.h"
#include "fuzz_forms.h"
#include "fuzz_input.h"

namespace {
const char kMixturesFile[] = "/home/ORV/fluides.norvale";

std::vector<std::string> modelLines(const std::string& bytes) {
  std::vector<std::string> lines = fuzz::textLines(bytes);
  for (std::string& line : lines)
    if (!line.empty() && line.back() == '\r') line.pop_back();
  return lines;
}

std::vector<std::string> fieldsOf(const std::string& text, char between) {
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == between)
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  static const size_t builtIn = [&box] {
    box.remove(kMixturesFile);
    std::vector<std::string> list;
    FLuidsNorvale().get_FluidListVector(&list);
    return list.size();
  }();
  const std::string bytes = fuzz::text(data, size);
  box.write(kMixturesFile, bytes);
  FLuidsNorvale fluids;
  std::vector<std::string> list;
  fluids.get_FluidListVector(&list);
  fuzz::require(list.size() >= builtIn, "the built-in refrigerants stay in the list");
  const std::vector<std::string> lines = modelLines(bytes);
  fuzz::require(std::vector<std::string>(list.begin() + static_cast<long>(builtIn), list.end()) == lines,
                "the list holds the file's lines after the built-in refrigerants");
  for (size_t i = builtIn; i < list.size(); ++i) {
    const std::string name = list[i].substr(0, list[i].find(' '));
    std::vector<std::string> components;
    std::vector<double> fractions;
    const bool read = FLuidsNorvale::mixtureFormula(name, &components, &fractions);
    const std::string* named = nullptr;
    for (const std::string& line : lines)
      if (line.compare(0, name.size(), name) == 0 && (line.size() == name.size() || line[name.size()] == ' '))
        named = &line;
    const std::vector<std::string> fields = fieldsOf(*named, ' ');
    fuzz::require(read == (fields.size() == 3), "a formula is read exactly from a line of three fields");
    fluids.isFluidInList(name);
    if (!read) continue;
    fuzz::require(components == fieldsOf(fields[1], '|'),
                  "the components are the line's second field's");
    const std::vector<std::string> pieces = fieldsOf(fields[2], '|');
    bool same = fractions.size() == pieces.size();
    for (size_t k = 0; same && k < pieces.size(); ++k) {
      const double f = std::strtod(pieces[k].c_str(), nullptr);
      same = fractions[k] == f || (std::isnan(f) && std::isnan(fractions[k]));
    }
    fuzz::require(same, "the fractions are the line's third field's, one a piece");
  }
  return 0;
}
