#include "EnerPowerCumuls.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "moduleValueBounds.h"
#include "orvPlatform.h"
#include "orv_utils.h"

namespace {
const char* const kPowerLog = "/home/ORV/tension.log";
const char* const kPowerLogPrevious = "/home/ORV/tension-1.log";
constexpr int kCompressorSlots = 6;
}  // namespace

float enerShareDivisor(int sharePercent) {
  if (sharePercent < 1) return 1.0f;
  if (sharePercent > 100) sharePercent = 100;  // 0 would divide by zero
  return static_cast<float>(100 / sharePercent);
}

bool enerAssignmentShared(int assignment) {
  return assignment == 2 || assignment == 3 || assignment == 8;
}

bool enerInputHasTransformer(int transformerCount, uint32_t ratingA) {
  return transformerCount > 0 && ratingA > 0;
}

bool computePowerCumuls(const std::vector<EnerBlockReading>& blocks, struct_cumul_puissanse* record) {
  using enermes::measured;
  // A sum of blocks: unknown as soon as one of them is not measured.
  struct Sum {
    float value = 0.0f;
    bool fed = false;
    bool unknown = false;
    void add(float v) {
      fed = true;
      if (measured(v)) value += v;
      else unknown = true;
    }
    float result() const { return unknown ? enermes::kInvalid : enermes::finiteOrInvalid(value); }
  };
  int slot = 0;
  // Once a block whose assignment is not known comes, the slots it may take are not known,
  // nor are those of the compressors after it.
  bool placed = true;
  Sum compressors;  // the compressor slots' blocks and the rack feed
  bool compressorRunning = false;
  Sum groupPower[9];  // by assignment 2..8
  Sum groupEnergy[8];  // by assignment 1..8
  const float X = enermes::kInvalid;
  auto fillSlot = [record](int i, float power, float energy, float current, float cosPhi) {
    record->puissComp[i] = power;
    record->energieComp[i] = energy;
    record->intensiteComp[i] = current;
    record->cosPhiComp[i] = cosPhi;
  };
  for (const EnerBlockReading& block : blocks) {
    const int a = block.assignment;
    const float p = block.activePower;
    if (a == kEnerAssignmentNotKnown) placed = false;
    if (a == 0 && placed) {
      // A seventh compressor has no slot and adds nothing.
      if (slot >= kCompressorSlots) continue;
      // An input without a current transformer keeps its slot and measures nothing.
      if (!block.hasTransformer) {
        fillSlot(slot, 0.0f, 0.0f, 0.0f, 0.0f);
      } else {
        const float s = block.apparentPower;
        float cosPhi = p > 0.0f && s > 0.0f ? p / s : 0.0f;
        if (!measured(p) || !measured(s)) cosPhi = X;
        fillSlot(slot, p, block.energy, block.phase1Current, enermes::finiteOrInvalid(cosPhi));
      }
      ++slot;
    }
    if (a < 0 || a > 8 || !block.hasTransformer) continue;
    if (a <= 1) {
      compressors.add(p);
      compressorRunning = compressorRunning || (measured(p) && p > 0.0f);
    } else {
      groupPower[a].add(p);
    }
    if (a >= 1) groupEnergy[a - 1].add(block.energy);
  }
  // A slot no block filled this round is no compressor of the plant (0), or one not known
  // while a module's blocks could not be placed: it never keeps an earlier reading.
  for (int i = slot; i < kCompressorSlots; ++i) {
    if (placed) fillSlot(i, 0.0f, 0.0f, 0.0f, 0.0f);
    else fillSlot(i, X, X, X, X);
  }
  if (!placed) {
    // A block not placed may feed any sum.
    compressors.add(X);
    for (Sum& sum : groupPower) sum.add(X);
    for (Sum& sum : groupEnergy) sum.add(X);
  }
  // No compressor measured at all is no stopped plant either.
  record->puissTotalComp = compressors.fed ? compressors.result() : X;
  record->puissVentilCond = groupPower[2].result();
  record->puissPompes = groupPower[3].result();
  record->puissVitrines = groupPower[4].result();
  record->puissChambres = groupPower[5].result();
  record->puissClim = groupPower[6].result();
  record->puissEclairage = groupPower[7].result();
  record->puissCompP = groupPower[8].result();
  for (int g = 0; g < 8; ++g) record->energieGroupe[g] = groupEnergy[g].result();
  return compressorRunning;
}

float plantCop(float capacityKw, const PlantPowers& powers, CopScope scope) {
  const float all[] = {powers.compressors, powers.fans, powers.pumps, powers.parallelCompressors};
  const int counted = scope == CopScope::Compressors          ? 1
                      : scope == CopScope::CompressorsAndFans ? 2
                                                              : 4;
  float drawn = 0.0f;
  for (int k = 0; k < counted; ++k) {
    if (!enermes::measured(all[k])) return enermes::kInvalid;
    drawn += all[k];
  }
  if (!enermes::measured(capacityKw)) return enermes::kInvalid;
  if (!(drawn > 0.0f)) return 0.0f;
  return enermes::finiteOrInvalid(capacityKw / drawn);
}

int enerBlocksRunning(const std::vector<EnerBlockReading>& blocks, int assignment) {
  int running = 0;
  bool fitted = false;
  for (const EnerBlockReading& block : blocks) {
    // A block not placed may be one of them.
    if (block.assignment == kEnerAssignmentNotKnown) return -1;
    if (block.assignment != assignment || !block.hasTransformer) continue;
    if (!enermes::measured(block.activePower)) return -1;
    fitted = true;
    running += block.activePower > 0.0f;
  }
  return fitted ? running : -1;
}

// ---- Share division ----------------------------------------------------------------------

EnerShareDivision::EnerShareDivision() {
  std::memset(handedBack_, 0, sizeof handedBack_);
  for (bool& k : known_) k = false;
}

bool EnerShareDivision::divideNewReading(int n, float values[enermes::kCount],
                                         const int assignment[3], const int sharePercent[3]) {
  if (n < 0 || n > 2) return false;
  if (known_[n] && std::memcmp(values, handedBack_[n], sizeof handedBack_[n]) == 0) return false;
  for (int b = 0; b < 3; ++b) {
    if (!enerAssignmentShared(assignment[b])) continue;
    float divisor = enerShareDivisor(sharePercent[b]);
    for (int v : {enermes::ActivePower, enermes::Energy, enermes::ApparentPower,
                  enermes::ReactivePower}) {
      float& value = values[enermes::block(b, v)];
      if (enermes::measured(value)) value /= divisor;
    }
  }
  std::memcpy(handedBack_[n], values, sizeof handedBack_[n]);
  known_[n] = true;
  return true;
}

void EnerShareDivision::forget(int n) {
  if (n >= 0 && n <= 2) known_[n] = false;
}

// ---- Voltage watch -----------------------------------------------------------------------

VoltageWatch::VoltageWatch() {
  for (uint8_t& a : alarm_) a = 0;
}

VoltageWatch::Action VoltageWatch::check(int n, int tolerancePercent, float reference, float a,
                                         float b, float c) {
  if (n < 0 || n > 2 || tolerancePercent < 0) return Nothing;
  // An unmeasured phase is neither learned nor a deviation, nor a lost phase.
  if (!enermes::measured(a) || !enermes::measured(b) || !enermes::measured(c)) return Nothing;
  // Only a voltage a phase can have becomes the reference: the watch would have no bound.
  if (reference == 0.0f)
    return a > 180.0f && moduleValueSound(ModuleValueKind::Voltage, a) ? LearnReference : Nothing;
  if (reference < 0.0f) return Nothing;
  float band = reference / 100.0f * static_cast<float>(tolerancePercent);
  bool anyOut = false;
  bool anyZero = false;
  for (float v : {a, b, c}) {
    anyOut = anyOut || (v > 0.0f && (v > reference + band || v < reference - band));
    anyZero = anyZero || v == 0.0f;
  }
  if (alarm_[n] == 0) {
    if (anyOut) return LogLine;  // a lasting deviation gives one line per watch
    if (!anyZero) return Nothing;
    alarm_[n] = 1;
    return LogLine;
  }
  if (anyZero) return Nothing;  // deviations are not logged while a phase is lost
  alarm_[n] = 0;
  return LogLine;
}

// ---- Voltage log -------------------------------------------------------------------------

int ENERaddToPowerLog(int module, float phaseA, float phaseB, float phaseC) {
  time_t now = orv::wallClockNow();
  struct tm local {};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H:%M:%S", &local);

  char line[256];
  std::snprintf(line, sizeof line, "%s;%d;%.2f;%.2f;%.2f\n", stamp, module + 1, phaseA, phaseB,
                phaseC);
  // A log left empty (its first line taken back on a full flash) still gets its header.
  struct stat st {};
  const bool fresh = ::stat(orv::devicePath(kPowerLog).c_str(), &st) != 0 || st.st_size == 0;
  const std::string text = fresh ? std::string("date;module;phaseA;phaseB;phaseC\n") + line : line;
  return orvFileAppend(kPowerLog, text, true) ? 0 : -1;
}

int ENERmanageDailyPowerLog() {
  if (!orvFileExist(kPowerLog)) return -1;
  if (orvFileExist(kPowerLogPrevious)) orvFileDelete(kPowerLogPrevious);
  return orvFileRename(kPowerLog, kPowerLogPrevious) ? 0 : -1;
}
