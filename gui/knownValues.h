// What the live pages show of the measurement record as a number, and what as the red fault
// mark: a module reading is known when it is neither the invalid marker nor flagged by its
// sensor state byte, a power cumul when it is not the marker, and a value computed from
// them when it is not the marker and every reading and power it is built from is known.
// The processing pass keeps a refrigerant state it once computed while the reading under it
// is invalid, leaves every computed value as it was while no measurement card answers, and
// computes from readings the pages withhold: shown as current, such a value would be a
// number built from a marker, or from a module that has left the bus.
#pragma once

#include <QString>

#include <cstdint>

#include "struct_mesure.h"

class QLabel;

namespace known {

// The invalid marker of the record.
constexpr float kMarker = 999.0f;

// What a value is built from, a bit each: the module readings of the exchange record
// (modval), the power cumuls of the ENERGIE blocks (the floats of struct_cumul_puissanse,
// in their order), and two inputs that are the one or the other as the processing pass
// took them (kDischarge, kMeasuredPower).
using Inputs = uint64_t;
constexpr int kReadings = 12;
constexpr int kCumuls = 40;
constexpr Inputs of(int reading) { return Inputs{1} << reading; }
constexpr Inputs power(int cumul) { return Inputs{1} << (kReadings + cumul); }

// The power cumuls the pages show, by their place in struct_cumul_puissanse.
namespace cumul {
enum {
  Compressor1 = 0,  // 0-5: compressors 1 to 6
  CompressorsTotal = 6,
  CondenserFans = 7,
  Pumps = 8,
  ParallelCompressors = 13,
};
}  // namespace cumul

constexpr Inputs kCompressorsPower = power(cumul::CompressorsTotal);
constexpr Inputs kFansPower = power(cumul::CondenserFans);
constexpr Inputs kPumpsPower = power(cumul::Pumps);
constexpr Inputs kParallelPower = power(cumul::ParallelCompressors);

// The gas pressure of the discharge side: ENERGIE module 1's pressure input where the pass
// took it (with the module's discharge temperature, where it took that too), else the high
// pressure of the card.
constexpr Inputs kDischarge = Inputs{1} << 62;
// The compressors' power where ENERGIE module 0 measures it; a plant without that module
// computes its cycle per unit of mass flow, with no power.
constexpr Inputs kMeasuredPower = Inputs{1} << 63;

// The computed values of the record and what each is built from, by measurement index.
// Saturation at the high pressure (578, 584).
constexpr Inputs kCondensing = of(modval::HP);
// The liquid at the receiver outlet temperature (585 to 592 but the flash gas).
constexpr Inputs kLiquid = of(modval::TempSOR);
// The discharge-side state (593 to 607).
constexpr Inputs kDischargeState = kDischarge;
// Flash gas (589): the liquid against the saturated and discharge states.
constexpr Inputs kFlashGas = kCondensing | kLiquid | kDischargeState;
// Dew point at the low pressure (608, 614).
constexpr Inputs kDewPoint = of(modval::BP);
// The suction gas at its pressure and temperature (615 to 622).
constexpr Inputs kSuctionGas = kDewPoint | of(modval::TempASP);
// The isentropic compression from the suction gas to the high pressure: its end enthalpy
// and temperature (567, 562).
constexpr Inputs kIsentropic = kCondensing | kSuctionGas;
// The compression ratio and the isentropic efficiency fitted on it (576, 577).
constexpr Inputs kCompression = kCondensing | kDewPoint;
// The cycle on the compressors' power: mass flow, refrigeration capacity, compressor power,
// discharge enthalpy and temperature, the COP of the compressors (500, 503, 568 to 575).
constexpr Inputs kCycle = kIsentropic | kLiquid | kDischarge | kMeasuredPower;
// The theoretical COPs over the compressors and fans, and over the whole plant (571, 572).
constexpr Inputs kCycleCopWithFans = kCycle | kFansPower;
constexpr Inputs kCycleCopOfPlant = kCycleCopWithFans | kPumpsPower | kParallelPower;
// The condenser's capacity at the outside temperature (559) and the heat to reject, the
// refrigeration capacity and the compressors' power (560).
constexpr Inputs kCondenserCapacity = kCondensing | of(modval::TempEXT);
constexpr Inputs kHeatToReject = kCycle | kCompressorsPower;
// The heat to reject against the condenser's capacity: the main screen's load.
constexpr Inputs kHeatRejection = kHeatToReject | kCondenserCapacity;
// The column's weights (505, 506), and the receiver's level and mass (507, 504), weighed
// with the liquid's density.
constexpr Inputs kWeight = of(modval::Poids);
constexpr Inputs kMass = kWeight | kLiquid;

// The record copy a page refreshes from, asked what of it is known.
class Record {
public:
  explicit Record(const struct_mesure& m) : m(m) {}

  // Reading `k` of the modules: neither the marker (-999 too for the column weight) nor
  // flagged by its sensor state byte.
  bool reading(int k) const;
  // Power cumul `k`: not the marker.
  bool cumul(int k) const;
  // Every reading and power of `inputs` is known.
  bool builtFrom(Inputs inputs) const;
  // `value` is a number (not the marker) built from known readings and powers.
  bool value(float value, Inputs inputs) const;
  // `inputs` with kDischarge and kMeasuredPower replaced by what the pass took for them.
  Inputs expanded(Inputs inputs) const;
  // Whether the state byte of reading `k` is its module's judgement of a reply at one of its
  // last polls: a module lost or gone from the bus says nothing of its sensors.
  bool judgedByItsModule(int k) const;

private:
  // The pass had reading `k`: known, or withheld from the pages.
  bool taken(int k) const;

  const struct_mesure& m;
};

// The sensor state byte of a reading the pages withhold: no module sends it.
constexpr uint8_t kWithheldState = 0xFF;

// The record as the live pages take it: every reading and power cumul they withhold (a
// module's values no reply renewed at one of its last polls) becomes the marker, and so is
// not known, nor anything computed from it.
void withhold(struct_mesure& m, const WithheldReadings& withheld);

// A CO2 plant run transcritical has no condensation: the pass computes its discharge state
// from ENERGIE module 1's gas pressure and discharge temperature alone, and writes 0 for it
// while that module is not connected. Those zeros are no state: the live pages take them
// as the marker, as they take a state the pass could not compute.
void withholdDischargeOfTranscritical(struct_mesure& m);

// The mark of a value that is not known, and its red on a white backdrop of its own, which
// reads on any colour a page puts behind its values (red, magenta or cyan columns).
extern const QString kFaultMark;
extern const QString kFaultStyle;

// Decimals that show `value` with at least `significant` significant digits: one decimal
// at least, four at most (a mass flow of 0.35 kg/s reads 0.35, not 0.3; a suction gas's
// density of 0.0189 kg/dm3 with three digits reads 0.0189, not 0.0).
int decimalsFor(float value, int significant = 2);
// `value` in fixed notation with those decimals.
QString sized(float value, int significant = 2);
// The significant digits of a density, which weighs the column (1.05 kg/dm3, not 1.1), and
// of an entropy, whose differences are small.
constexpr int kFineDigits = 3;
// Reading `k` as the pages write it: a pressure with the digits of its size (a low pressure
// of 0.85 bar), a temperature in tenths of a degree, as its probes read.
QString readingText(int k, float value);

// Writes `text` on `label` when `isKnown`, else the fault mark in `faultStyle`; the label's
// own style comes back with its first known value after a mark.
void show(QLabel* label, bool isKnown, const QString& text,
          const QString& faultStyle = kFaultStyle);

// Empties `label`, in its own style: no data has given the value yet (a page before its
// first refresh). Neither a number nor a fault: the forms hold no sample value either.
void showNothing(QLabel* label);

// A coefficient of performance (plantCop) with the digits of its size: the fault mark when
// it is not known (`isKnown` false, or the marker), nothing when it is not above 0: with no
// power drawn or no cold computed there is no COP, and a 0.0 would read as a plant making no
// cold for its power.
void showCop(QLabel* label, bool isKnown, float cop);

// `value` where it is known, the marker otherwise: for a view that takes plain numbers.
inline float orMarker(float value, bool isKnown) { return isKnown ? value : kMarker; }

}  // namespace known
