// What the live pages show of the measurement record as a number, and what as the red fault
// mark: a module reading is known when it is neither the invalid marker nor flagged by its
// sensor state byte, and a value computed from readings is known when it is not the marker
// and every reading it is computed from is known. The processing pass keeps a refrigerant
// state it once computed while the reading under it is invalid, and leaves every computed
// value as it was while no measurement card answers: shown as current, such a value would
// be a number built from a marker.
#pragma once

#include <QString>

#include "struct_mesure.h"

class QLabel;

namespace known {

// The invalid marker of the record.
constexpr float kMarker = 999.0f;

// The readings (modval indexes of the exchange record) a computed value is built from.
using Inputs = unsigned;
constexpr Inputs of(int reading) { return 1u << reading; }

// Saturation at the high pressure (578, 584).
constexpr Inputs kCondensing = of(modval::HP);
// The liquid at the receiver outlet temperature (585 to 592 but the flash gas).
constexpr Inputs kLiquid = of(modval::TempSOR);
// Flash gas (589): the liquid against the saturated states at the high pressure.
constexpr Inputs kFlashGas = kCondensing | kLiquid;
// Dew point at the low pressure (608).
constexpr Inputs kDewPoint = of(modval::BP);
// The suction gas at its pressure and temperature (615 to 621).
constexpr Inputs kSuctionGas = kDewPoint | of(modval::TempASP);
// The compression cycle, from the suction gas to the high pressure and its liquid: mass
// flow, refrigeration capacity, discharge temperatures, powers and ratios (500, 503, 562,
// 567 to 577).
constexpr Inputs kCycle = kCondensing | kLiquid | kSuctionGas;
// The heat to reject against the condenser capacity at the outside temperature (559, 560).
constexpr Inputs kHeatRejection = kCycle | of(modval::TempEXT);

// The record copy a page refreshes from, asked what of it is known.
class Record {
public:
  explicit Record(const struct_mesure& m) : m(m) {}

  // Reading `k` of the modules: neither the marker (-999 too for the column weight) nor
  // flagged by its sensor state byte.
  bool reading(int k) const;
  // Every reading of `inputs` is known.
  bool builtFrom(Inputs inputs) const;
  // `value` is a number (not the marker) built from known readings.
  bool value(float value, Inputs inputs) const;
  // The discharge-side state (593 to 607): computed from the gas pressure of ENERGIE
  // module 2 where that module gives it, else from the high pressure.
  bool dischargeState() const;

private:
  const struct_mesure& m;
};

// The record as the live pages take it: every reading and power cumul they withhold (a
// module's values no reply renewed at one of its last polls) becomes the marker, and so is
// not known, nor anything computed from it.
void withhold(struct_mesure& m, const WithheldReadings& withheld);

// The mark of a value that is not known, and its red on a white backdrop of its own, which
// reads on any colour a page puts behind its values (red, magenta or cyan columns).
extern const QString kFaultMark;
extern const QString kFaultStyle;

// Writes `text` on `label` when `isKnown`, else the fault mark in `faultStyle`; the label's
// own style comes back with its first known value after a mark.
void show(QLabel* label, bool isKnown, const QString& text,
          const QString& faultStyle = kFaultStyle);

// Empties `label`, in its own style: no data has given the value yet (a page before its
// first refresh). Neither a number nor a fault: the forms hold no sample value either.
void showNothing(QLabel* label);

// A coefficient of performance (plantCop) with one decimal: the fault mark when it is not
// known (`isKnown` false, or the marker), nothing when it is not above 0: with no power
// drawn or no cold computed there is no COP, and a 0.0 would read as a plant making no cold
// for its power.
void showCop(QLabel* label, bool isKnown, float cop);

// `value` where it is known, the marker otherwise: for a view that takes plain numbers.
inline float orMarker(float value, bool isKnown) { return isKnown ? value : kMarker; }

}  // namespace known
