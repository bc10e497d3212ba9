// The plant's refrigerant in the terms of the European F-gas regulation (EU) 2024/573: the
// GWP of the refrigerant in use, the charge and the leak a year in tonnes of CO2 equivalent,
// and how often the plant's leaks must be checked: by the charge in t CO2e for the gases of
// Annex I and the blends holding them, by the charge in kg for the gases of Annex II,
// section 1, the longer intervals only while this controller is in service as the plant's
// leak detection system. The GWP table and the check bounds are in ORV_fgas.cpp, the one
// place to follow the law. Every figure is known or not: nothing unknown is guessed, nothing
// built from an unknown is known.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "ORV_massCurve.h"

class orvDatas;

namespace fgas {

// The ranges (days) whose leak rate gives the leak a year: the longest, unless the recent
// one shows a faster loss beyond both intervals (a leak that began within it); the shortest
// when neither has a rate.
constexpr int kLongRangeDays = 180;
constexpr int kRecentRangeDays = 30;
constexpr int kShortRangeDays = 7;

// A leak-check interval: a number of months, or one of these.
constexpr int kCheckUnknown = -1;  // the charge, or what it is counted in, is unknown
constexpr int kNoCheck = 0;        // no check: below the first bound, or no gas of the annexes

struct Gwp {
  bool known = false;
  double value = 0.0;  // 100-year GWP (a blend's rounded to the unit, as the law states it)
  // Holds a fluorinated greenhouse gas of the regulation's Annex I (an HFC or a PFC): its
  // charge calls for leak checks by its t CO2e.
  bool fluorinated = false;
  // Holds a gas of Annex II, section 1 (an unsaturated HFO or HCFO): without a gas of
  // Annex I, its charge calls for leak checks by its kg.
  bool unsaturated = false;
};

// What a plant's charge is weighed in for its leak checks.
enum class CheckBasis {
  kUnknown,  // the refrigerant's composition is unknown
  kNone,     // no gas of Annex I nor of Annex II, section 1: no check
  kCo2e,     // t CO2e: a gas of Annex I, alone or in a blend
  kKg,       // kg: gases of Annex II, section 1, without a gas of Annex I
};

// Whether this controller is in service as the plant's leak detection system, the condition
// of the longer check intervals.
enum class Detection {
  kUnknown,          // not read (yet): taken as not in service
  kInService,        // commissioned, its 3-day and long-period leak alarms armed
  kNotCommissioned,  // FLAG_PREM_DEMARRAGE not set
  kAlarmsOff,        // STAT3J_CHECK or STATLP_CHECK off
};

// The controller's state as the configuration store holds it.
Detection detectionOf(orvDatas& store);

// The GWP of a refrigerant of the controller's list by its stored name ("R404A", "R134A",
// "CO2", "AMMONIA", ...; any case, anything after a blank ignored). Unknown for a name the
// table does not hold and for a blend with a component it does not list (an HCFC, a CFC).
Gwp gwpOf(const std::string& refrigerant);

// The GWP of a customer mixture: its components (names as the property library's fluid
// files or the refrigerant list name them) and their mass fractions. Unknown when a
// component is not in the table, a fraction is not positive, or the fractions do not add
// up to 1 (within 1 %).
Gwp mixtureGwp(const std::vector<std::string>& components, const std::vector<double>& fractions);

// What a refrigerant of `gwp` is checked by.
CheckBasis checkBasisOf(const Gwp& gwp);

// The leak-check interval in months of a charge of `amount` (t CO2e or kg, by `basis`),
// with a leak detection system in service or not; kNoCheck below the first bound and for a
// basis without checks.
int leakCheckMonths(CheckBasis basis, double amount, bool detection);

// The leak a year taken from a leak rate.
struct Leak {
  bool known = false;           // a rate stands and the mass falls beyond its uncertainty
  double kgPerYear = 0.0;       // refrigerant lost in 365 days, positive
  double ci95KgPerYear = 0.0;   // half-width of its 95 % interval
  int days = 0;                 // the range whose rate gave it; 0 when no range had one
};

// The leak a year of one curve's rate: unknown when the rate is, or when the mass is not
// falling beyond the rate's 95 % interval (rate + half-width >= 0).
Leak leakOf(const masscurve::Curve& curve);

// The leak a year from the curves that end at `now`, their masses bounded for `plant`: the
// rate of kLongRangeDays, or of kRecentRangeDays when that one's rate and interval lie
// wholly below the longest's (a leak that began within it) or when the longest has none;
// kShortRangeDays when neither has a rate. `days` names the range taken.
Leak readLeak(time_t now, const masscurve::Plant& plant);
// The same from hourly means already read (meansfile::readHours).
Leak leakOfHours(const std::vector<meansfile::Hour>& hours, time_t now,
                 const masscurve::Plant& plant);

struct Figures {
  std::string refrigerant;  // as stored; empty when none is
  Gwp gwp;
  bool chargeKnown = false;  // a charge of 0 is one not entered
  double chargeKg = 0.0;
  bool chargeCo2eKnown = false;
  double chargeTCo2e = 0.0;
  Leak leak;
  bool leakCo2eKnown = false;
  double leakTCo2ePerYear = 0.0;
  double leakCi95TCo2ePerYear = 0.0;
  CheckBasis checkBasis = CheckBasis::kUnknown;
  Detection detection = Detection::kUnknown;
  // The interval that applies in the controller's state `detection`: a number of months,
  // kNoCheck (also for a refrigerant without a gas of either annex) or kCheckUnknown.
  int checkMonths = kCheckUnknown;
};

// The figures of `gwp`, a charge of `chargeKg` (0 or less: not entered), `leak` and the
// controller in the state `detection`.
Figures figuresOf(const std::string& refrigerant, const Gwp& gwp, double chargeKg,
                  const Leak& leak, Detection detection);

// The figures of the stored refrigerant `refrigerant` (a customer mixture "NV-..." taken
// from its formula in the customer mixtures file) and charge, with the leak a year from the
// means at `now` (see readLeak; from `hours` when given, else read from the file). Reads
// files: never in the GUI thread.
Figures readFigures(const std::string& refrigerant, double chargeKg, time_t now,
                    const masscurve::Plant& plant, Detection detection,
                    const std::vector<meansfile::Hour>* hours = nullptr);

}  // namespace fgas
