#include "ORV_fgas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "FLuidsNorvale.h"
#include "ORV_MeansFile.h"
#include "orvDatas.h"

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
// - Blends: mass compositions of their designation in ASHRAE 34 / ISO 817, to the hundredth
//   of a percent (R417B 79.0/18.25/2.75, GWP 3026). A blend's GWP is the sum of its
//   components' mass fractions times their GWP, rounded to the unit.
// - Leak checks, Article 5 of Regulation (EU) 2024/573: equipment holding gases of Annex I
//   (HFCs, PFCs and blends holding them) by its charge in t CO2e, from 5 t every 12 months,
//   from 50 t every 6, from 500 t every 3; equipment holding gases of Annex II, section 1
//   (the unsaturated HFOs and HCFOs) by its charge in kg, from 1 kg every 12 months, from
//   10 kg every 6, from 100 kg every 3. Each interval is doubled (24, 12, 6 months) where a
//   leak detection system is in service (Article 6): this controller, once commissioned and
//   with its leak alarms armed.
// HCFCs and CFCs (R22, R124, R142b, R12, R115, ...) are no gases of this regulation: they
// are not listed, so that a refrigerant holding one has no GWP here ("---").
// ---------------------------------------------------------------------------------------

struct CheckBound {
  double from;  // t CO2e or kg
  int months;   // without a leak detection system in service
  int monthsWithDetection;
};
// Highest bound first.
constexpr CheckBound kCo2eBounds[] = {{500.0, 3, 6}, {50.0, 6, 12}, {5.0, 12, 24}};
constexpr CheckBound kKgBounds[] = {{100.0, 3, 6}, {10.0, 6, 12}, {1.0, 12, 24}};

enum Kind {
  kAnnexI,       // Annex I: checks by the charge in t CO2e
  kUnsaturated,  // Annex II, section 1: checks by the charge in kg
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
  int hundredths;  // mass fraction in hundredths of a percent
};
struct Blend {
  const char* name;
  Part parts[6];  // ended by the first part without a substance
};

constexpr Blend kBlends[] = {
    {"R404A", {{"R125", 4400}, {"R143A", 5200}, {"R134A", 400}}},
    {"R407A", {{"R32", 2000}, {"R125", 4000}, {"R134A", 4000}}},
    {"R407B", {{"R32", 1000}, {"R125", 7000}, {"R134A", 2000}}},
    {"R407C", {{"R32", 2300}, {"R125", 2500}, {"R134A", 5200}}},
    {"R407D", {{"R32", 1500}, {"R125", 1500}, {"R134A", 7000}}},
    {"R407E", {{"R32", 2500}, {"R125", 1500}, {"R134A", 6000}}},
    {"R407F", {{"R32", 3000}, {"R125", 3000}, {"R134A", 4000}}},
    {"R410A", {{"R32", 5000}, {"R125", 5000}}},
    {"R410B", {{"R32", 4500}, {"R125", 5500}}},
    {"R413A", {{"R218", 900}, {"R134A", 8800}, {"R600A", 300}}},
    {"R417A", {{"R125", 4660}, {"R134A", 5000}, {"R600", 340}}},
    {"R417B", {{"R125", 7900}, {"R134A", 1825}, {"R600", 275}}},
    {"R417C", {{"R125", 1950}, {"R134A", 7880}, {"R600", 170}}},
    {"R419A", {{"R125", 7700}, {"R134A", 1900}, {"RE170", 400}}},
    {"R419B", {{"R125", 4850}, {"R134A", 4800}, {"RE170", 350}}},
    {"R421A", {{"R125", 5800}, {"R134A", 4200}}},
    {"R421B", {{"R125", 8500}, {"R134A", 1500}}},
    {"R422A", {{"R125", 8510}, {"R134A", 1150}, {"R600A", 340}}},
    {"R422B", {{"R125", 5500}, {"R134A", 4200}, {"R600A", 300}}},
    {"R422C", {{"R125", 8200}, {"R134A", 1500}, {"R600A", 300}}},
    {"R422D", {{"R125", 6510}, {"R134A", 3150}, {"R600A", 340}}},
    {"R422E", {{"R125", 5800}, {"R134A", 3930}, {"R600A", 270}}},
    {"R423A", {{"R134A", 5250}, {"R227EA", 4750}}},
    {"R424A", {{"R125", 5050}, {"R134A", 4700}, {"R600A", 90}, {"R600", 100}, {"R601A", 60}}},
    {"R425A", {{"R32", 1850}, {"R134A", 6950}, {"R227EA", 1200}}},
    {"R426A", {{"R125", 510}, {"R134A", 9300}, {"R600", 130}, {"R601A", 60}}},
    {"R427A", {{"R32", 1500}, {"R125", 2500}, {"R143A", 1000}, {"R134A", 5000}}},
    {"R428A", {{"R125", 7750}, {"R143A", 2000}, {"R290", 60}, {"R600A", 190}}},
    {"R429A", {{"RE170", 6000}, {"R152A", 1000}, {"R600A", 3000}}},
    {"R430A", {{"R152A", 7600}, {"R600A", 2400}}},
    {"R431A", {{"R290", 7100}, {"R152A", 2900}}},
    {"R432A", {{"R1270", 8000}, {"RE170", 2000}}},
    {"R433A", {{"R1270", 3000}, {"R290", 7000}}},
    {"R433B", {{"R1270", 500}, {"R290", 9500}}},
    {"R433C", {{"R1270", 2500}, {"R290", 7500}}},
    {"R434A", {{"R125", 6320}, {"R143A", 1800}, {"R134A", 1600}, {"R600A", 280}}},
    {"R435A", {{"RE170", 8000}, {"R152A", 2000}}},
    {"R436A", {{"R290", 5600}, {"R600A", 4400}}},
    {"R436B", {{"R290", 5200}, {"R600A", 4800}}},
    {"R437A", {{"R125", 1950}, {"R134A", 7850}, {"R600", 140}, {"R601", 60}}},
    {"R438A", {{"R32", 850}, {"R125", 4500}, {"R134A", 4420}, {"R600", 170}, {"R601A", 60}}},
    {"R439A", {{"R32", 5000}, {"R125", 4700}, {"R600A", 300}}},
    {"R440A", {{"R290", 60}, {"R134A", 160}, {"R152A", 9780}}},
    {"R441A", {{"R170", 310}, {"R290", 5480}, {"R600A", 600}, {"R600", 3610}}},
    {"R442A", {{"R32", 3100}, {"R125", 3100}, {"R134A", 3000}, {"R152A", 300}, {"R227EA", 500}}},
    {"R443A", {{"R1270", 5500}, {"R290", 4000}, {"R600A", 500}}},
    {"R444A", {{"R32", 1200}, {"R152A", 500}, {"R1234ZE", 8300}}},
    {"R444B", {{"R32", 4150}, {"R152A", 1000}, {"R1234ZE", 4850}}},
    {"R445A", {{"R744", 600}, {"R134A", 900}, {"R1234ZE", 8500}}},
    {"R446A", {{"R32", 6800}, {"R1234ZE", 2900}, {"R600", 300}}},
    {"R447A", {{"R32", 6800}, {"R125", 350}, {"R1234ZE", 2850}}},
    {"R448A",
     {{"R32", 2600}, {"R125", 2600}, {"R1234YF", 2000}, {"R134A", 2100}, {"R1234ZE", 700}}},
    {"R449A", {{"R32", 2430}, {"R125", 2470}, {"R1234YF", 2530}, {"R134A", 2570}}},
    {"R449B", {{"R32", 2520}, {"R125", 2430}, {"R1234YF", 2320}, {"R134A", 2730}}},
    {"R450A", {{"R134A", 4200}, {"R1234ZE", 5800}}},
    {"R451A", {{"R1234YF", 8980}, {"R134A", 1020}}},
    {"R451B", {{"R1234YF", 8880}, {"R134A", 1120}}},
    {"R452A", {{"R32", 1100}, {"R125", 5900}, {"R1234YF", 3000}}},
    {"R453A",
     {{"R32", 2000}, {"R125", 2000}, {"R134A", 5380}, {"R227EA", 500}, {"R600", 60},
      {"R601A", 60}}},
    {"R454A", {{"R32", 3500}, {"R1234YF", 6500}}},
    {"R454B", {{"R32", 6890}, {"R1234YF", 3110}}},
    {"R507A", {{"R125", 5000}, {"R143A", 5000}}},
    {"R508A", {{"R23", 3900}, {"R116", 6100}}},
    {"R508B", {{"R23", 4600}, {"R116", 5400}}},
    {"R510A", {{"RE170", 8800}, {"R600A", 1200}}},
    {"R511A", {{"R290", 9500}, {"RE170", 500}}},
    {"R512A", {{"R134A", 500}, {"R152A", 9500}}},
    {"R513A", {{"R1234YF", 5600}, {"R134A", 4400}}},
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
      if (!substanceNamed(part.substance) || part.hundredths <= 0) return false;
      total += part.hundredths;
    }
    if (total != 10000) return false;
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
    long long sum = 0;  // hundredths of a percent x GWP tenths: exact, rounded once
    for (const Part& part : blend.parts) {
      if (!part.substance) break;
      const Substance* s = substanceNamed(part.substance);
      sum += static_cast<long long>(part.hundredths) * s->gwpTenths;
      gwp.fluorinated = gwp.fluorinated || s->kind == kAnnexI;
      gwp.unsaturated = gwp.unsaturated || s->kind == kUnsaturated;
    }
    gwp.known = true;
    gwp.value = static_cast<double>((sum + 50000) / 100000);
    return gwp;
  }
  if (const Substance* s = substanceOf(name)) {
    gwp.known = true;
    gwp.value = s->gwpTenths / 10.0;
    gwp.fluorinated = s->kind == kAnnexI;
    gwp.unsaturated = s->kind == kUnsaturated;
  }
  return gwp;
}

Gwp mixtureGwp(const std::vector<std::string>& components, const std::vector<double>& fractions) {
  Gwp gwp;
  if (components.empty() || components.size() != fractions.size()) return gwp;
  double total = 0.0, sum = 0.0;
  bool fluorinated = false, unsaturated = false;
  for (size_t i = 0; i < components.size(); ++i) {
    const Substance* s = substanceOf(components[i]);
    if (!s || !std::isfinite(fractions[i]) || !(fractions[i] > 0.0)) return gwp;
    total += fractions[i];
    sum += fractions[i] * s->gwpTenths / 10.0;
    fluorinated = fluorinated || s->kind == kAnnexI;
    unsaturated = unsaturated || s->kind == kUnsaturated;
  }
  if (std::fabs(total - 1.0) > kFractionsTolerance) return gwp;
  gwp.known = true;
  gwp.value = std::floor(sum / total + 0.5);
  gwp.fluorinated = fluorinated;
  gwp.unsaturated = unsaturated;
  return gwp;
}

int leakCheckMonths(CheckBasis basis, double amount, bool detection) {
  if (basis != CheckBasis::kCo2e && basis != CheckBasis::kKg) return kNoCheck;
  for (const CheckBound& bound : basis == CheckBasis::kCo2e ? kCo2eBounds : kKgBounds)
    if (amount >= bound.from) return detection ? bound.monthsWithDetection : bound.months;
  return kNoCheck;
}

CheckBasis checkBasisOf(const Gwp& gwp) {
  if (!gwp.known) return CheckBasis::kUnknown;
  if (gwp.fluorinated) return CheckBasis::kCo2e;
  return gwp.unsaturated ? CheckBasis::kKg : CheckBasis::kNone;
}

Detection detectionOf(orvDatas& store) {
  auto key = [&store](const char* keyword) {
    return store.getCFG_struct(orvDatas::getCFG_ID_fromKeyString(keyword)).intValue;
  };
  // The core holds the processing thread while the commissioning time is not set.
  if (key("FLAG_PREM_DEMARRAGE") < 1) return Detection::kNotCommissioned;
  if (key("STAT3J_CHECK") != 1 || key("STATLP_CHECK") != 1) return Detection::kAlarmsOff;
  return Detection::kInService;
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

Leak leakOfHours(const std::vector<meansfile::Hour>& hours, time_t now,
                 const masscurve::Plant& plant) {
  // The rate does not depend on the columns: one is enough.
  const masscurve::Curve longest = masscurve::meansCurve(hours, kLongRangeDays, now, 1, plant);
  const masscurve::Curve recent = masscurve::meansCurve(hours, kRecentRangeDays, now, 1, plant);
  if (longest.rateKnown) {
    // A leak that began within the recent range: its rate lies wholly below the longest's.
    const bool fasterLoss =
        recent.rateKnown && recent.rateKgPerMonth + recent.rateCi95KgPerMonth <
                                longest.rateKgPerMonth - longest.rateCi95KgPerMonth;
    return leakOf(fasterLoss ? recent : longest);
  }
  if (recent.rateKnown) return leakOf(recent);
  const masscurve::Curve shortest = masscurve::meansCurve(hours, kShortRangeDays, now, 1, plant);
  return shortest.rateKnown ? leakOf(shortest) : Leak();
}

Leak readLeak(time_t now, const masscurve::Plant& plant) {
  std::vector<meansfile::Hour> hours;
  meansfile::readHours(&hours);  // a missing file: no rate
  return leakOfHours(hours, now, plant);
}

Figures figuresOf(const std::string& refrigerant, const Gwp& gwp, double chargeKg,
                  const Leak& leak, Detection detection) {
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
  f.detection = detection;
  f.checkBasis = checkBasisOf(gwp);
  const bool inService = detection == Detection::kInService;
  switch (f.checkBasis) {
    case CheckBasis::kNone:  // no gas of either annex: no check, whatever the charge
      f.checkMonths = kNoCheck;
      break;
    case CheckBasis::kCo2e:
      f.checkMonths = f.chargeCo2eKnown
                          ? leakCheckMonths(CheckBasis::kCo2e, f.chargeTCo2e, inService)
                          : kCheckUnknown;
      break;
    case CheckBasis::kKg:
      f.checkMonths = f.chargeKnown ? leakCheckMonths(CheckBasis::kKg, f.chargeKg, inService)
                                    : kCheckUnknown;
      break;
    case CheckBasis::kUnknown:
      f.checkMonths = kCheckUnknown;
      break;
  }
  return f;
}

Figures readFigures(const std::string& refrigerant, double chargeKg, time_t now,
                    const masscurve::Plant& plant, Detection detection,
                    const std::vector<meansfile::Hour>* hours) {
  Gwp gwp;
  if (refrigerant.compare(0, 3, "NV-") == 0) {
    std::vector<std::string> components;
    std::vector<double> fractions;
    if (FLuidsNorvale::mixtureFormula(refrigerant, &components, &fractions))
      gwp = mixtureGwp(components, fractions);
  } else {
    gwp = gwpOf(refrigerant);
  }
  const Leak leak = hours ? leakOfHours(*hours, now, plant) : readLeak(now, plant);
  return figuresOf(refrigerant, gwp, chargeKg, leak, detection);
}

}  // namespace fgas
