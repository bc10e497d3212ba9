// The plant's refrigerant in the terms of the European F-gas regulation: the GWP of the
// refrigerant in use, the charge and the leak a year in tonnes of CO2 equivalent, and how
// often the plant's leaks must be checked with this controller as its leak detection
// system. The GWP table and the check bounds are in ORV_fgas.cpp, the one place to follow
// the law. Every figure is known or not: nothing unknown is guessed, nothing built from an
// unknown is known.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "ORV_massCurve.h"

namespace fgas {

// The ranges (days) whose leak rate gives the leak a year, tried longest first.
constexpr int kLeakRanges[] = {180, 30, 7};

// A leak-check interval: a number of months, or one of these.
constexpr int kCheckUnknown = -1;  // the charge's t CO2e is unknown
constexpr int kNoCheck = 0;        // no check due (below the first bound, or no fluorinated gas)

struct Gwp {
  bool known = false;
  double value = 0.0;  // 100-year GWP (a blend's rounded to the unit, as the law states it)
  // Holds a fluorinated greenhouse gas of the regulation's Annex I (an HFC or a PFC), the
  // gases whose charge calls for leak checks.
  bool fluorinated = false;
};

// The GWP of a refrigerant of the controller's list by its stored name ("R404A", "R134A",
// "CO2", "AMMONIA", ...; any case, anything after a blank ignored). Unknown for a name the
// table does not hold and for a blend with a component it does not list (an HCFC, a CFC).
Gwp gwpOf(const std::string& refrigerant);

// The GWP of a customer mixture: its components (names as the property library's fluid
// files or the refrigerant list name them) and their mass fractions. Unknown when a
// component is not in the table, a fraction is not positive, or the fractions do not add
// up to 1 (within 1 %).
Gwp mixtureGwp(const std::vector<std::string>& components, const std::vector<double>& fractions);

// The leak-check interval in months of a plant holding `tCo2e` tonnes of CO2 equivalent of
// a refrigerant with a gas of Annex I, with this controller as its leak detection system;
// kNoCheck below the first bound.
int leakCheckMonths(double tCo2e);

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
// longest of kLeakRanges whose rate is known decides (a shorter range is not tried once a
// longer one has a rate).
Leak readLeak(time_t now, const masscurve::Plant& plant);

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
  // A number of months, kNoCheck (also for a refrigerant without a gas of Annex I) or
  // kCheckUnknown.
  int checkMonths = kCheckUnknown;
};

// The figures of `gwp`, a charge of `chargeKg` (0 or less: not entered) and `leak`.
Figures figuresOf(const std::string& refrigerant, const Gwp& gwp, double chargeKg,
                  const Leak& leak);

// The figures of the stored refrigerant `refrigerant` (a customer mixture "NV-..." taken
// from its formula in the customer mixtures file) and charge, with the leak a year from the
// files at `now` (see readLeak). Reads files: never in the GUI thread.
Figures readFigures(const std::string& refrigerant, double chargeKg, time_t now,
                    const masscurve::Plant& plant);

}  // namespace fgas
