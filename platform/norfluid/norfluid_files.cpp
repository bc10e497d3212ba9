/*
 * Reads fluid data from key = value text files. readKeyValues parses a file into a multimap, and
 * the loaders turn that into a Component or a BlendFile. loadFluidFile follows "alias" keys to
 * other files in the same directory before reading constants and point lists. loadInteractions
 * reads pair coefficients in both orders. The loaders return an error text, or an empty string on
 * success.
 */
#include "norfluid_files.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace norfluid {

namespace {

std::string trim(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

std::string upperText(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Reading stops at the first word that is not a number: "1 2 x 3" gives {1, 2}.
std::vector<double> numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> out;
  double v;
  while (in >> v) out.push_back(v);
  return out;
}

// Gives one value stored under key, or an empty string when the key is absent.
std::string first(const std::multimap<std::string, std::string>& kv, const std::string& key) {
  auto it = kv.find(key);
  return it == kv.end() ? "" : it->second;
}

// A missing or non-numeric value reads as 0.
double number(const std::multimap<std::string, std::string>& kv, const std::string& key) {
  std::vector<double> v = numbers(first(kv, key));
  return v.empty() ? 0.0 : v[0];
}

}  // namespace

std::string directoryOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// "/d/R134A.fld" gives "R134A". "x.tar.gz" gives "x.tar".
std::string stemOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// A dot inside a directory name is not a suffix: "/a.b/c" gives "" and "/d/R32.fld" gives ".fld".
std::string suffixOf(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  return path.substr(dot);
}

// Text from '#' onward is dropped, lines without '=' are skipped, and keys may repeat. " psat =
// 250 1.2 # x" gives ("psat", "250 1.2"). Entries are added to out without clearing it.
bool readKeyValues(const std::string& path, std::multimap<std::string, std::string>& out) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    out.emplace(trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
  }
  return true;
}

bool isBlendFile(const std::multimap<std::string, std::string>& kv) {
  return kv.count("components") > 0;
}

namespace {

// Aliases followed from one fluid file at most: a ring of aliases ("A" to "B" to "A", or
// "./A" in A, which names the same file by another path) ends there.
constexpr int kMostAliases = 8;

std::string loadFluidFileFollowing(const std::string& path, Component& c, int aliases);

}  // namespace

std::string loadFluidFile(const std::string& path, Component& c) {
  return loadFluidFileFollowing(path, c, 0);
}

namespace {

// The alias target keeps the directory and suffix and upper-cases the name. For example, alias
// "r32" in "/f/r22.fld" leads to "/f/R32.fld". Each step raises aliases, so at most eight aliases
// are followed.
std::string loadFluidFileFollowing(const std::string& path, Component& c, int aliases) {
  std::multimap<std::string, std::string> kv;
  if (!readKeyValues(path, kv)) return "fluid file not found: " + path;
  std::string alias = first(kv, "alias");
  if (!alias.empty()) {
    std::string target = directoryOf(path) + "/" + upperText(alias) + suffixOf(path);
    if (target == path) return "fluid file is an alias of itself: " + path;
    if (aliases >= kMostAliases) return "fluid file aliases go round: " + path;
    return loadFluidFileFollowing(target, c, aliases + 1);
  }
  // Named after the file finally read, not the one first asked for.
  c.file = upperText(stemOf(path));
  c.name = first(kv, "name");
  c.longName = first(kv, "long_name");
  c.cas = first(kv, "cas");
  c.M = number(kv, "molar_mass");
  c.Tc = number(kv, "t_critical");
  c.pc = number(kv, "p_critical");
  c.omega = number(kv, "acentric");
  c.Ttriple = number(kv, "t_triple");
  c.Tnbp = number(kv, "t_boiling");
  c.dipole = number(kv, "dipole");
  // Each psat line with exactly two numbers adds a point, and any other count is dropped.
  for (auto range = kv.equal_range("psat"); range.first != range.second; ++range.first) {
    std::vector<double> v = numbers(range.first->second);
    if (v.size() == 2) c.psatPoints.emplace_back(v[0], v[1]);
  }
  for (auto range = kv.equal_range("rho_liquid"); range.first != range.second; ++range.first) {
    std::vector<double> v = numbers(range.first->second);
    if (v.size() == 2) c.rhoLiquidPoints.emplace_back(v[0], v[1]);
  }
  std::vector<double> cp = numbers(first(kv, "cp0"));
  // Needs two points at different temperatures, so a single repeated temperature is refused.
  if (cp.size() != 4 || cp[0] == cp[2]) return "fluid file without cp0 (T1 cp1 T2 cp2): " + path;
  c.cpT1 = cp[0];
  c.cp1 = cp[1];
  c.cpT2 = cp[2];
  c.cp2 = cp[3];
  // Missing keys read as 0, so a file without these three constants fails here.
  if (c.M <= 0 || c.Tc <= 0 || c.pc <= 0) return "fluid file without its critical constants: " + path;
  return "";
}

}  // namespace

// mass_fractions wins when present. Fractions are scaled to sum to 1: "0.5 1.5" gives 0.25 and
// 0.75. Component names are upper-cased to match fluid file stems.
std::string loadBlendFile(const std::multimap<std::string, std::string>& kv, BlendFile& b) {
  b.name = first(kv, "name");
  b.longName = first(kv, "long_name");
  b.cas = first(kv, "cas");
  std::istringstream names(first(kv, "components"));
  std::string n;
  while (names >> n) b.components.push_back(upperText(n));
  std::string mass = first(kv, "mass_fractions"), mole = first(kv, "mole_fractions");
  b.massFractions = !mass.empty();
  b.fractions = numbers(b.massFractions ? mass : mole);
  if (b.components.empty() || b.components.size() != b.fractions.size())
    return "blend file: components and fractions do not match";
  double sum = 0;
  for (double f : b.fractions) {
    if (f < 0) return "blend file: negative fraction";
    sum += f;
  }
  if (sum <= 0) return "blend file: fractions sum to zero";
  for (double& f : b.fractions) f /= sum;
  return "";
}

// A missing file gives an empty map. Each pair is stored in both orders, and a later line for the
// same pair replaces the earlier value.
std::map<std::pair<std::string, std::string>, double> loadInteractions(const std::string& path) {
  std::map<std::pair<std::string, std::string>, double> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string a, b;
    double k;
    if (words >> a >> b >> k) {
      a = upperText(a);
      b = upperText(b);
      out[{a, b}] = k;
      out[{b, a}] = k;
    }
  }
  return out;
}

}  // namespace norfluid
