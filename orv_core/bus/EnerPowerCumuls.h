// What the ENERGIE modules' measurements become after each bus round: the power cumuls
// grouped by what each measuring block feeds, the share division of blocks that feed a
// group only in part, the supply voltage watch and its log "/home/ORV/tension.log".
//
// Block assignments: 0 one compressor, 1 the compressor rack, 2 condenser fans, 3 pumps,
// 4 display cases, 5 cold rooms and laboratory, 6 air conditioning and heating,
// 7 lighting, 8 parallel compressors.
#pragma once

#include <cstdint>
#include <vector>

#include "modules_exchange.h"
#include "orv_utils.h"

// The 32 floats of one module's measurement reply, in reply order.
namespace enermes {
constexpr int kCount = 32;
constexpr int Pressure = 0;
constexpr int Pt100 = 1;
// Values of block b (0..2): base + 10 b.
constexpr int ActivePower = 2;    // kW
constexpr int Energy = 3;         // kWh
constexpr int ApparentPower = 4;  // kVA
constexpr int ReactivePower = 5;  // kVAR
constexpr int Phase1Voltage = 6;  // V; current 7, phase 2 voltage 8, current 9, phase 3 10, 11
constexpr int Phase1Current = 7;  // A
constexpr int Phase2Voltage = 8;
constexpr int Phase3Voltage = 10;
inline int block(int b, int value) { return value + 10 * b; }
// The invalid marker: what the module could not measure, or sent as no number at all (the
// client turns a NaN or infinite value into it as the reply comes in). It is never summed,
// divided or taken for a power or a voltage.
constexpr float kInvalid = 999.0f;
inline bool measured(float value) { return value != kInvalid; }
// A result of measured values that is not a number (a sum or a quotient of huge readings
// overflows) is no measurement either: the invalid marker.
inline float finiteOrInvalid(float result) { return finiteOr(result, kInvalid); }
}  // namespace enermes

// One measuring block of a module, as the cumuls take it (share already divided). A block
// whose module gave no fresh reading (lost, or its measurement request unanswered within
// its watchdog time) reads the invalid marker throughout.
struct EnerBlockReading {
  int assignment;
  float activePower;
  float energy;
  float apparentPower;
  float phase1Current;
  // False for an input configured without a current transformer (count or rating 0): the
  // page offers no "not used" assignment, so an input left unwired stays a compressor there.
  bool hasTransformer = true;
};

// The assignment of a block whose module's configuration could not be read this round (its
// client's lock did not come), or that of a module of the plant not found yet: it may feed
// any slot or sum.
constexpr int kEnerAssignmentNotKnown = -1;

// Whether an input with this transformer count and rating (A) measures anything.
bool enerInputHasTransformer(int transformerCount, uint32_t ratingA);

// Share divisor of a block assigned 2, 3 or 8: the integer quotient 100 / share (50 % -> 2,
// 33 % -> 3, 17 % -> 5); 1 below 1 %; a share above 100 % counts as 100 %.
float enerShareDivisor(int sharePercent);
// True for the assignments whose block may feed its group only in part.
bool enerAssignmentShared(int assignment);

// Fills the power part of `record` from the blocks of the plant's modules in scan order
// (module 0 blocks 0..2, then modules 1 and 2); a block no fresh reading gave reads the
// invalid marker throughout. Every entry is rewritten at each call, so that none keeps an
// earlier round's reading. Compressor slots go to the first six blocks assigned 0 and show
// their readings as they are, the invalid marker included (a power factor from an invalid
// power is invalid too); a block without a current transformer measures nothing, keeps its
// slot (0 throughout) and counts nowhere. A slot no block fills is 0 (the plant has no such
// compressor), or the marker from a block whose assignment is not known on (it may be that
// compressor). The nine power sums and the eight group energies are each the invalid marker
// when one of their blocks is not measured (a sum without it would read as less than there
// is), when a block not placed may feed them, or when they overflow; a sum no block feeds
// is 0. The compressor total is also unknown when no compressor is measured at all: a plant
// always has its compressors, and a total of 0 would read as a stopped plant. Returns true
// when a compressor or the rack feed was measured above 0 kW (the plant runs, also while
// the total is unknown).
bool computePowerCumuls(const std::vector<EnerBlockReading>& blocks, struct_cumul_puissanse* record);

// The plant's coefficients of performance, one rule for the processing pass that records
// them and for the COP and energy views that show them: the cooling capacity over the
// absorbed power of the compressors, of the compressors and condenser fans, or of the whole
// plant (compressors, fans, pumps and parallel compressors).
enum class CopScope { Compressors, CompressorsAndFans, WholePlant };
// The power sums of the groups, kW, each the invalid marker where it is not measured.
struct PlantPowers {
  float compressors;
  float fans;
  float pumps;
  float parallelCompressors;
};
// capacity (kW) / the powers of `scope`. The invalid marker when the capacity or one of those
// powers is (a COP without a power it divides by would read better than the plant runs) or
// the quotient is no number; 0 when those powers are not above 0 (nothing draws power).
float plantCop(float capacityKw, const PlantPowers& powers, CopScope scope);

// Blocks with `assignment` running (active power above 0 kW), among the blocks fitted with a
// current transformer: -1 when that is not known, because one of them is not measured, a
// block's assignment is not known, or none is fitted at all.
int enerBlocksRunning(const std::vector<EnerBlockReading>& blocks, int assignment);

// Divides each new reading of a module's shared blocks once; an invalid value stays the
// marker. The divided reading is handed back to the client (displays show the share); a
// reading the module did not renew since then is recognised as the one handed back and is
// not divided again.
class EnerShareDivision {
public:
  EnerShareDivision();
  // `values`: the client's current measurements of module n. Returns true when they were
  // a new reading and have been divided (the caller stores them back in the client).
  bool divideNewReading(int n, float values[enermes::kCount], const int assignment[3],
                        const int sharePercent[3]);
  // Forgets module n's last reading (its next reading is taken as new).
  void forget(int n);

private:
  float handedBack_[3][enermes::kCount];
  bool known_[3];
};

// The supply voltage watch of each ENERGIE module on block 0's three phases.
class VoltageWatch {
public:
  enum Action {
    Nothing,
    LearnReference,  // phase 1 becomes the module's reference voltage
    LogLine,         // one line in the voltage log
  };
  VoltageWatch();
  // One watch of module n with its tolerance (%; negative: off) and reference voltage
  // (0: not learned). Phase voltages a, b, c of block 0; a round in which one of them is
  // not measured is not judged.
  Action check(int n, int tolerancePercent, float reference, float a, float b, float c);
  // 0 normal, 1 a phase at 0 V.
  uint8_t voltageAlarm(int n) const { return n >= 0 && n < 3 ? alarm_[n] : 0; }

private:
  uint8_t alarm_[3];
};

// Appends "%Y-%m-%d_%H:%M:%S;<module + 1>;a;b;c" to "/home/ORV/tension.log", writing the
// header "date;module;phaseA;phaseB;phaseC" first when the file is new or empty. 0 written,
// -1 the file could not be opened or written (a line cut by a full flash is taken back).
int ENERaddToPowerLog(int module, float phaseA, float phaseB, float phaseC);
// Daily rotation: "tension.log" becomes "tension-1.log" (replacing it). 0 rotated, -1 no
// log (or the rename failed).
int ENERmanageDailyPowerLog();
