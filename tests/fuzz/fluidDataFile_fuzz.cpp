// A data file of the stand-in property library, read as a fluid, as a blend and as the
// mixing rule's table. Its key/value lines are compared with a model of the format read
// straight from the bytes: lines "\n" ended, the last one by the file's end too; "#" starts
// a comment; a line with "=" is a key and a value, blanks, tabs and CRs around each left out.
// Where the values it needs are plain decimals, a fluid is taken exactly when cp0 holds 4
// numbers and its constants are above 0, its points are the lines of exactly 2 numbers,
// and a blend is taken exactly when it has a fraction of 0 or more for each component. An
// input starting with byte 1 is built into such lines (see builtFile()).
#include <sstream>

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

// The numbers of a value when each of its words is a plain decimal (a sign, digits, a
// point; 30 characters at most, far within a double), which any reader of numbers takes
// whole; false for a value with another word.
bool plainNumbers(const std::string& value, std::vector<double>* out) {
  out->clear();
  std::istringstream words(value);
  for (std::string w; words >> w;) {
    const size_t from = w[0] == '-' || w[0] == '+' ? 1 : 0;
    const size_t point = w.find('.', from);
    if (w.size() == from || w.size() > 30 ||
        w.find_first_not_of("0123456789.", from) != std::string::npos ||
        (point != std::string::npos && w.find('.', point + 1) != std::string::npos) ||
        w.find_first_of("0123456789", from) == std::string::npos)
      return false;
    out->push_back(std::strtod(w.c_str(), nullptr));
  }
  return true;
}

// The first value of `key` (none: ""), as the file's reader takes it.
std::string firstOf(const std::multimap<std::string, std::string>& kv, const std::string& key) {
  const auto it = kv.find(key);
  return it == kv.end() ? "" : it->second;
}

// What a fluid file of plain numbers gives, by the format's counts: cp0 exactly 4 numbers
// (its two temperatures apart), the molar mass and critical constants above 0; a point of
// psat or rho_liquid exactly 2 numbers. False when a value it needs is not plain.
bool modelFluid(const std::multimap<std::string, std::string>& kv, bool* taken, size_t* psat,
                size_t* rho) {
  std::vector<double> cp, v;
  if (!plainNumbers(firstOf(kv, "cp0"), &cp)) return false;
  bool constants = true;
  for (const char* key : {"molar_mass", "t_critical", "p_critical"}) {
    if (!plainNumbers(firstOf(kv, key), &v)) return false;
    constants = constants && !v.empty() && v[0] > 0;
  }
  *taken = cp.size() == 4 && cp[0] != cp[2] && constants;
  size_t* const counts[2] = {psat, rho};
  const char* const keys[2] = {"psat", "rho_liquid"};
  for (int k = 0; k < 2; ++k) {
    *counts[k] = 0;
    for (auto range = kv.equal_range(keys[k]); range.first != range.second; ++range.first) {
      if (!plainNumbers(range.first->second, &v)) return false;
      *counts[k] += v.size() == 2;
    }
  }
  return true;
}

// Whether a blend of plain fractions is taken: as many components as fractions, some,
// none below 0 and their sum above 0. False when the fractions are not plain.
bool modelBlend(const std::multimap<std::string, std::string>& kv, bool* taken) {
  const std::string mass = firstOf(kv, "mass_fractions");
  std::vector<double> fractions;
  if (!plainNumbers(mass.empty() ? firstOf(kv, "mole_fractions") : mass, &fractions)) return false;
  std::istringstream names(firstOf(kv, "components"));
  size_t components = 0;
  for (std::string n; names >> n;) ++components;
  double sum = 0;
  bool negative = false;
  for (double f : fractions) sum += f, negative = negative || f < 0;
  *taken = components > 0 && components == fractions.size() && !negative && sum > 0;
  return true;
}

// The lines of an input starting with byte 1: each a key byte (one of kKeys), a count byte
// (its low 3 bits 0 to 7 numbers, bit 3 a comment after them, bit 4 a word of no number
// among them) and a byte a number (its value, 0 as 0.5), so that each count of numbers is
// one mutation from the next.
std::string builtFile(const uint8_t* data, size_t size) {
  static const char* const kKeys[12] = {
      "name",       "molar_mass",     "t_critical",     "p_critical", "cp0",   "psat",
      "rho_liquid", "components",     "mass_fractions", "mole_fractions", "alias", "acentric"};
  std::string out;
  for (size_t at = 0; at + 2 <= size;) {
    const unsigned key = data[at] % 12, count = data[at + 1];
    at += 2;
    std::string line = std::string(kKeys[key]) + " =";
    for (unsigned i = 0; i < (count & 7); ++i) {
      const unsigned v = at < size ? data[at++] : 1;
      line += " " + (v == 0 ? std::string("0.5") : std::to_string(v));
      if ((count & 16) && i == 0) line += " x";
    }
    out += line + ((count & 8) ? "  # a comment\n" : "\n");
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const std::string bytes =
      size > 0 && data[0] == 1 ? builtFile(data + 1, size - 1) : fuzz::text(data, size);
  box.write("/fluids/FUZZ.FLD", bytes);
  const std::string path = box.path("/fluids/FUZZ.FLD");
  norfluid::Component fluid;
  const bool fluidTaken = norfluid::loadFluidFile(path, fluid).empty();
  std::multimap<std::string, std::string> kv;
  fuzz::require(norfluid::readKeyValues(path, kv), "the file is read");
  fuzz::require(kv == modelKeyValues(bytes), "the keys and values are the file's lines with \"=\"");
  bool taken = false;
  size_t psat = 0, rho = 0;
  if (kv.count("alias") == 0 && modelFluid(kv, &taken, &psat, &rho)) {
    fuzz::require(fluidTaken == taken,
                  "a fluid is taken exactly with cp0's 4 numbers and its constants");
    if (taken)
      fuzz::require(fluid.psatPoints.size() == psat && fluid.rhoLiquidPoints.size() == rho,
                    "a point is a line of exactly 2 numbers");
  }
  if (norfluid::isBlendFile(kv)) {
    norfluid::BlendFile blend;
    const bool blendTaken = norfluid::loadBlendFile(kv, blend).empty();
    if (modelBlend(kv, &taken))
      fuzz::require(blendTaken == taken,
                    "a blend is taken exactly with a fraction for each component");
    if (blendTaken) {
      double sum = 0.0;
      for (double f : blend.fractions) sum += f;
      fuzz::require(sum > 0.999 && sum < 1.001, "a blend's fractions add up to 1");
    }
  }
  norfluid::loadInteractions(path);
  return 0;
}
