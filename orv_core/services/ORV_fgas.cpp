#include "ORV_fgas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "FLuidsNorvale.h"

namespace fgas {
namespace {

// ---------------------------------------------------------------------------------------
// The law's figures. Sources:
// - Hydrofluorocarbons and perfluorocarbons: the 100-year GWPs of Annex I of Regulation
//   (EU) 2024/573 (the IPCC's fourth assessment values, those of Annex I of Regulation
//   (EU) 517/2014): HFC-32 675, HFC-125 3500, HFC-134a 1430, HFC-143a 4470, ...
// - Unsaturated hydro(chloro)fluorocarbons: Annex II of Regulation (EU) 517/2014
//   (HFO-1234yf 4, HFO-1234ze(E) 7, HCFO-1233zd(E) 4.5). With them R448A is 1387 and R449A
//   1397, the figures the industry states.
// - Substances without fluorine that blends hold: the GWPs of the regulation's method for
//   the GWP of a mixture (Annex IV of 517/2014): propane 3, butane 4, isobutane 3, ...,
//   ammonia 0; carbon dioxide 1.
// - Blends: mass compositions of their designation in ASHRAE 34 / ISO 817. A blend's GWP is
//   the sum of its components' mass fractions times their GWP, rounded to the unit.
// - Leak checks (Articles 4 and 5): with a leak detection system, from 5 t CO2e every 24
//   months, from 50 t every 12 months, from 500 t every 6 months.
// HCFCs and CFCs (R22, R124, R142b, R12, R115, ...) are no gases of this regulation: they
// are not listed, so that a refrigerant holding one has no GWP here ("---").
// ---------------------------------------------------------------------------------------

struct CheckBound {
  double fromTCo2e;
  int months;
};
// Highest bound first.
constexpr CheckBound kCheckBounds[] = {{500.0, 6}, {50.0, 12}, {5.0, 24}};

enum Kind {
  kAnnexI,       // fluorinated greenhouse gas whose charge calls for leak checks
  kUnsaturated,  // Annex II: reported, but no leak checks of its own
  kOther,        // no fluorinated gas
};

struct Substance {
  const char* name;  // as the controller's list and the property library's files name it
  long gwpTenths;    // GWP x 10 (HCFO-1233zd(E) is 4.5)
  Kind kind;
};

constexpr Substance kSubstances[] = {
    // Annex I, section 1: hydrofluorocarbons
    {"R23", 148000, kAnnexI},     // HFC-23
    {"R32", 6750, kAnnexI},       // HFC-32
    {"R41", 920, kAnnexI},        // HFC-41
    {"R125", 35000, kAnnexI},     // HFC-125
    {"R134", 11000, kAnnexI},     // HFC-134
    {"R134A", 14300, kAnnexI},    // HFC-134a
    {"R143", 3530, kAnnexI},      // HFC-143
    {"R143A", 44700, kAnnexI},    // HFC-143a
    {"R152", 530, kAnnexI},       // HFC-152
    {"R152A", 1240, kAnnexI},     // HFC-152a
    {"R161", 120, kAnnexI},       // HFC-161
    {"R227EA", 32200, kAnnexI},   // HFC-227ea
    {"R236CB", 13400, kAnnexI},   // HFC-236cb
    {"R236EA", 13700, kAnnexI},   // HFC-236ea
    {"R236FA", 98100, kAnnexI},   // HFC-236fa
    {"R245CA", 6930, kAnnexI},    // HFC-245ca
    {"R245FA", 10300, kAnnexI},   // HFC-245fa
    {"R365MFC", 7940, kAnnexI},   // HFC-365mfc
    {"R4310MEE", 16400, kAnnexI}, // HFC-43-10mee
    // Annex I, section 2: perfluorocarbons
    {"R116", 122000, kAnnexI},    // PFC-116, hexafluoroethane
    {"R218", 88300, kAnnexI},     // PFC-218, octafluoropropane
    {"RC318", 103000, kAnnexI},   // PFC-c-318, octafluorocyclobutane
    // Annex II, section 1: unsaturated
    {"R1234YF", 40, kUnsaturated},  // HFO-1234yf
    {"R1234ZE", 70, kUnsaturated},  // HFO-1234ze(E)
    {"R1233ZD", 45, kUnsaturated},  // HCFO-1233zd(E)
    // Other substances
    {"R170", 60, kOther},    // ethane
    {"R290", 30, kOther},    // propane
    {"R600", 40, kOther},    // butane
    {"R600A", 30, kOther},   // isobutane
    {"R601", 50, kOther},    // pentane
    {"R601A", 50, kOther},   // isopentane
    {"R1270", 20, kOther},   // propene
    {"RE170", 10, kOther},   // dimethyl ether
    {"R717", 0, kOther},     // ammonia
    {"R744", 10, kOther},    // carbon dioxide
};

// Other names of the same substances: the controller's list and the library's files.
struct Alias {
  const char* name;
  const char* substance;
};
constexpr Alias kAliases[] = {
    {"CO2", "R744"},          {"AMMONIA", "R717"},   {"NH3", "R717"},
    {"BUTANE", "R600"},       {"ISOBUTAN", "R600A"}, {"ISOBUTANE", "R600A"},
    {"PROPANE", "R290"},      {"PENTANE", "R601"},   {"IPENTANE", "R601A"},
    {"ISOPENTANE", "R601A"},  {"PROPYLEN", "R1270"}, {"PROPYLENE", "R1270"},
    {"ETHANE", "R170"},       {"DME", "RE170"},
};

struct Part {
  const char* substance;
  int permille;  // mass fraction in tenths of a percent
};
struct Blend {
  const char* name;
  Part parts[6];  // ended by the first part without a substance
};

constexpr Blend kBlends[] = {
    {"R404A", {{"R125", 440}, {"R143A", 520}, {"R134A", 40}}},
    {"R407A", {{"R32", 200}, {"R125", 400}, {"R134A", 400}}},
    {"R407B", {{"R32", 100}, {"R125", 700}, {"R134A", 200}}},
    {"R407C", {{"R32", 230}, {"R125", 250}, {"R134A", 520}}},
    {"R407D", {{"R32", 150}, {"R125", 150}, {"R134A", 700}}},
    {"R407E", {{"R32", 250}, {"R125", 150}, {"R134A", 600}}},
    {"R407F", {{"R32", 300}, {"R125", 300}, {"R134A", 400}}},
    {"R410A", {{"R32", 500}, {"R125", 500}}},
    {"R410B", {{"R32", 450}, {"R125", 550}}},
    {"R413A", {{"R218", 90}, {"R134A", 880}, {"R600A", 30}}},
    {"R417A", {{"R125", 466}, {"R134A", 500}, {"R600", 34}}},
    {"R417B", {{"R125", 790}, {"R134A", 183}, {"R600", 27}}},
    {"R417C", {{"R125", 195}, {"R134A", 788}, {"R600", 17}}},
    {"R419A", {{"R125", 770}, {"R134A", 190}, {"RE170", 40}}},
    {"R419B", {{"R125", 485}, {"R134A", 480}, {"RE170", 35}}},
    {"R421A", {{"R125", 580}, {"R134A", 420}}},
    {"R421B", {{"R125", 850}, {"R134A", 150}}},
    {"R422A", {{"R125", 851}, {"R134A", 115}, {"R600A", 34}}},
    {"R422B", {{"R125", 550}, {"R134A", 420}, {"R600A", 30}}},
    {"R422C", {{"R125", 820}, {"R134A", 150}, {"R600A", 30}}},
    {"R422D", {{"R125", 651}, {"R134A", 315}, {"R600A", 34}}},
    {"R422E", {{"R125", 580}, {"R134A", 393}, {"R600A", 27}}},
    {"R423A", {{"R134A", 525}, {"R227EA", 475}}},
    {"R424A", {{"R125", 505}, {"R134A", 470}, {"R600A", 9}, {"R600", 10}, {"R601A", 6}}},
    {"R425A", {{"R32", 185}, {"R134A", 695}, {"R227EA", 120}}},
    {"R426A", {{"R125", 51}, {"R134A", 930}, {"R600", 13}, {"R601A", 6}}},
    {"R427A", {{"R32", 150}, {"R125", 250}, {"R143A", 100}, {"R134A", 500}}},
    {"R428A", {{"R125", 775}, {"R143A", 200}, {"R290", 6}, {"R600A", 19}}},
    {"R429A", {{"RE170", 600}, {"R152A", 100}, {"R600A", 300}}},
    {"R430A", {{"R152A", 760}, {"R600A", 240}}},
    {"R431A", {{"R290", 710}, {"R152A", 290}}},
    {"R432A", {{"R1270", 800}, {"RE170", 200}}},
    {"R433A", {{"R1270", 300}, {"R290", 700}}},
    {"R433B", {{"R1270", 50}, {"R290", 950}}},
    {"R433C", {{"R1270", 250}, {"R290", 750}}},
    {"R434A", {{"R125", 632}, {"R143A", 180}, {"R134A", 160}, {"R600A", 28}}},
    {"R435A", {{"RE170", 800}, {"R152A", 200}}},
    {"R436A", {{"R290", 560}, {"R600A", 440}}},
    {"R436B", {{"R290", 520}, {"R600A", 480}}},
    {"R437A", {{"R125", 195}, {"R134A", 785}, {"R600", 14}, {"R601", 6}}},
    {"R438A", {{"R32", 85}, {"R125", 450}, {"R134A", 442}, {"R600", 17}, {"R601A", 6}}},
    {"R439A", {{"R32", 500}, {"R125", 470}, {"R600A", 30}}},
    {"R440A", {{"R290", 6}, {"R134A", 16}, {"R152A", 978}}},
    {"R441A", {{"R170", 31}, {"R290", 548}, {"R600A", 60}, {"R600", 361}}},
    {"R442A", {{"R32", 310}, {"R125", 310}, {"R134A", 300}, {"R152A", 30}, {"R227EA", 50}}},
    {"R443A", {{"R1270", 550}, {"R290", 400}, {"R600A", 50}}},
    {"R444A", {{"R32", 120}, {"R152A", 50}, {"R1234ZE", 830}}},
    {"R444B", {{"R32", 415}, {"R152A", 100}, {"R1234ZE", 485}}},
    {"R445A", {{"R744", 60}, {"R134A", 90}, {"R1234ZE", 850}}},
    {"R446A", {{"R32", 680}, {"R1234ZE", 290}, {"R600", 30}}},
    {"R447A", {{"R32", 680}, {"R125", 35}, {"R1234ZE", 285}}},
    {"R448A", {{"R32", 260}, {"R125", 260}, {"R1234YF", 200}, {"R134A", 210}, {"R1234ZE", 70}}},
    {"R449A", {{"R32", 243}, {"R125", 247}, {"R1234YF", 253}, {"R134A", 257}}},
    {"R449B", {{"R32", 252}, {"R125", 243}, {"R1234YF", 232}, {"R134A", 273}}},
    {"R450A", {{"R134A", 420}, {"R1234ZE", 580}}},
    {"R451A", {{"R1234YF", 898}, {"R134A", 102}}},
    {"R451B", {{"R1234YF", 888}, {"R134A", 112}}},
    {"R452A", {{"R32", 110}, {"R125", 590}, {"R1234YF", 300}}},
    {"R453A",
     {{"R32", 200}, {"R125", 200}, {"R134A", 538}, {"R227EA", 50}, {"R600", 6}, {"R601A", 6}}},
    {"R454A", {{"R32", 350}, {"R1234YF", 650}}},
    {"R454B", {{"R32", 689}, {"R1234YF", 311}}},
    {"R507A", {{"R125", 500}, {"R143A", 500}}},
    {"R508A", {{"R23", 390}, {"R116", 610}}},
    {"R508B", {{"R23", 460}, {"R116", 540}}},
    {"R510A", {{"RE170", 880}, {"R600A", 120}}},
    {"R511A", {{"R290", 950}, {"RE170", 50}}},
    {"R512A", {{"R134A", 50}, {"R152A", 950}}},
    {"R513A", {{"R1234YF", 560}, {"R134A", 440}}},
};

// ---------------------------------------------------------------------------------------

constexpr bool sameName(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

constexpr const Substance* substanceNamed(const char* name) {
  for (const Substance& s : kSubstances)
    if (sameName(s.name, name)) return &s;
  return nullptr;
}

// A typing slip in the table stops the build: every part names a listed substance, every
// blend's fractions make 100.0 %.
constexpr bool blendsAreWhole() {
  for (const Blend& blend : kBlends) {
    int total = 0;
    for (const Part& part : blend.parts) {
      if (!part.substance) break;
      if (!substanceNamed(part.substance) || part.permille <= 0) return false;
      total += part.permille;
    }
    if (total != 1000) return false;
  }
  return true;
}
static_assert(blendsAreWhole(), "a blend of the table names an unlisted substance or is not 100 %");

std::string upper(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The table's substance for a component name: "R134a", "R134A.FLD", "ISOBUTAN", "CO2" ...
const Substance* substanceOf(const std::string& name) {
  std::string key = upper(name);
  const size_t dot = key.rfind(".FLD");
  if (dot != std::string::npos && dot + 4 == key.size()) key.erase(dot);
  for (const Alias& alias : kAliases)
    if (key == alias.name) return substanceNamed(alias.substance);
  return substanceNamed(key.c_str());
}

constexpr double kDaysPerMonth = 30.0;  // the curves' rates are per 30 days
constexpr double kDaysPerYear = 365.0;
constexpr double kKgPerTonne = 1000.0;
// A customer mixture's fractions must make 1 within this.
constexpr double kFractionsTolerance = 0.01;

}  // namespace

Gwp gwpOf(const std::string& refrigerant) {
  Gwp gwp;
  const std::string name = upper(refrigerant.substr(0, refrigerant.find(' ')));
  if (name.empty()) return gwp;
  for (const Blend& blend : kBlends) {
    if (name != blend.name) continue;
    long sum = 0;  // permille x GWP tenths: exact, rounded once
    for (const Part& part : blend.parts) {
      if (!part.substance) break;
      const Substance* s = substanceNamed(part.substance);
      sum += part.permille * s->gwpTenths;
      gwp.fluorinated = gwp.fluorinated || s->kind == kAnnexI;
    }
    gwp.known = true;
    gwp.value = static_cast<double>((sum + 5000) / 10000);
    return gwp;
  }
  if (const Substance* s = substanceOf(name)) {
    gwp.known = true;
    gwp.value = s->gwpTenths / 10.0;
    gwp.fluorinated = s->kind == kAnnexI;
  }
  return gwp;
}

Gwp mixtureGwp(const std::vector<std::string>& components, const std::vector<double>& fractions) {
  Gwp gwp;
  if (components.empty() || components.size() != fractions.size()) return gwp;
  double total = 0.0, sum = 0.0;
  bool fluorinated = false;
  for (size_t i = 0; i < components.size(); ++i) {
    const Substance* s = substanceOf(components[i]);
    if (!s || !std::isfinite(fractions[i]) || !(fractions[i] > 0.0)) return gwp;
    total += fractions[i];
    sum += fractions[i] * s->gwpTenths / 10.0;
    fluorinated = fluorinated || s->kind == kAnnexI;
  }
  if (std::fabs(total - 1.0) > kFractionsTolerance) return gwp;
  gwp.known = true;
  gwp.value = std::floor(sum / total + 0.5);
  gwp.fluorinated = fluorinated;
  return gwp;
}

int leakCheckMonths(double tCo2e) {
  for (const CheckBound& bound : kCheckBounds)
    if (tCo2e >= bound.fromTCo2e) return bound.months;
  return kNoCheck;
}

Leak leakOf(const masscurve::Curve& curve) {
  Leak leak;
  leak.days = curve.rateKnown ? curve.days : 0;
  if (!curve.rateKnown || curve.rateKgPerMonth + curve.rateCi95KgPerMonth >= 0.0) return leak;
  const double perYear = kDaysPerYear / kDaysPerMonth;
  leak.known = true;
  leak.kgPerYear = -curve.rateKgPerMonth * perYear;
  leak.ci95KgPerYear = curve.rateCi95KgPerMonth * perYear;
  return leak;
}

Leak readLeak(time_t now, const masscurve::Plant& plant) {
  for (int days : kLeakRanges) {
    // The rate does not depend on the columns: one is enough.
    const masscurve::Curve curve = masscurve::readCurve(days, now, 1, plant);
    if (curve.rateKnown) return leakOf(curve);
  }
  return Leak();
}

Figures figuresOf(const std::string& refrigerant, const Gwp& gwp, double chargeKg,
                  const Leak& leak) {
  Figures f;
  f.refrigerant = refrigerant;
  f.gwp = gwp;
  f.chargeKnown = chargeKg > 0.0;
  f.chargeKg = f.chargeKnown ? chargeKg : 0.0;
  f.chargeCo2eKnown = f.chargeKnown && gwp.known;
  if (f.chargeCo2eKnown) f.chargeTCo2e = chargeKg * gwp.value / kKgPerTonne;
  f.leak = leak;
  f.leakCo2eKnown = leak.known && gwp.known;
  if (f.leakCo2eKnown) {
    f.leakTCo2ePerYear = leak.kgPerYear * gwp.value / kKgPerTonne;
    f.leakCi95TCo2ePerYear = leak.ci95KgPerYear * gwp.value / kKgPerTonne;
  }
  // A refrigerant without a gas of Annex I needs no check, whatever its charge.
  if (gwp.known && !gwp.fluorinated)
    f.checkMonths = kNoCheck;
  else
    f.checkMonths = f.chargeCo2eKnown ? leakCheckMonths(f.chargeTCo2e) : kCheckUnknown;
  return f;
}

Figures readFigures(const std::string& refrigerant, double chargeKg, time_t now,
                    const masscurve::Plant& plant) {
  Gwp gwp;
  if (refrigerant.compare(0, 3, "NV-") == 0) {
    std::vector<std::string> components;
    std::vector<double> fractions;
    if (FLuidsNorvale::mixtureFormula(refrigerant, &components, &fractions))
      gwp = mixtureGwp(components, fractions);
  } else {
    gwp = gwpOf(refrigerant);
  }
  return figuresOf(refrigerant, gwp, chargeKg, readLeak(now, plant));
}

}  // namespace fgas
