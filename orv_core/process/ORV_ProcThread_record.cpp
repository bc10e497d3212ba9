// The measurement line: the plant's current values as 68 fields, appended by the file
// service (with its time stamp) to the day measurement file on the RAM disk.
#include <cstdio>
#include <cstring>

#include "ORV_FieldLine.h"
#include "ORV_ProcThread.h"

namespace {
const double kAtm = 1.01325;
// The invalid marker of an integer field.
const int kInvalidInt = 999;

// A value of a state point never computed since start is the marker, not the record's zero.
float stateOrMarker(bool computed, float value) { return computed ? value : procmes::kInvalid; }

// Value k (0..39) of the power cumuls record, read as the 40 floats it is laid out as.
float cumulValue(const struct_cumul_puissanse& c, int k) {
  float v;
  std::memcpy(&v, reinterpret_cast<const char*>(&c) + k * sizeof(float), sizeof v);
  return v;
}
}  // namespace

void ORV_ProcThread::save_mesurement() {
  // The first record after a start is not written (the hourly accumulator still counts it).
  if (skip_first_record) {
    skip_first_record = false;
    return;
  }

  // Values of the exchange record, the computed values and refrigerant states 1 to 3.
  auto x = [this](int k) { return modsDatas_.value[k]; };
  auto v = [this](int k) { return valCalcul_.val[k]; };
  auto s1 = [this](int k) { return fluidDatas_[0].val[k]; };
  auto s2 = [this](int k) { return fluidDatas_[1].val[k]; };
  auto s3 = [this](int k) { return fluidDatas_[2].val[k]; };
  const int running = mesInt(procmes::PlantRunning);
  // Pump-down: the plant stopped with its refrigerant pumped into the receivers.
  const bool pumpdown = cfgInt(prockey::ALARME_PUMPDOWN) == 1 && running == 0;
  // The HPF module's fields: its data when a fresh reply gave them, the marker while it is
  // lost, awaited or its data are stale, "0" on a plant without it.
  const uint8_t hpfState = hpfStateOfPlant();
  const bool hpfData = hpfState == 1 && modules_->hpf_dataRenewed();
  auto hpfByte = [&](FieldLine& l, int index) {
    if (hpfState == 0) l.add("0");
    else if (!hpfData) l.add("%d", kInvalidInt);
    else l.add("%d", static_cast<uint8_t>(modules_->hpf_getDATA_struct(index).charValue));
  };
  // A value of ENERGIE module 1's input (`enabledId` its enabling key): the marker when the
  // module cannot give it now, 0.00 on a plant that does not measure it. A module awaited
  // since the start has not told which inputs it measures: they are unknown.
  auto ener1Input = [&](FieldLine& l, int k, int enabledId) {
    const bool measured = modules_ && modsDatas_.stateEner[1] != 0 &&
                          (modules_->moduleAwaited(3) ||
                           modules_->ener_getCFG_struct(1, enabledId).charValue == 1);
    l.add("%0.2f", readingValid(k) ? x(k) : measured ? procmes::kInvalid : 0.0f);
  };

  FieldLine line;
  const float mass = mesFloat(procmes::RefrigerantMass);
  if (modsDatas_.sensorFault[modval::Poids] == 1 || mass == 999.0f) {
    line.add("-");
  } else {
    line.add("%0.2f", mass);
  }
  line.add("%0.2f", x(modval::TempSOR));
  line.add("%0.2f", x(modval::TempEXT));
  line.add("%0.2f", mesFloat(procmes::MassFlow));
  line.add("%i", 0);
  line.add("%0.2f", x(modval::HP));
  ener1Input(line, modval::PressionEner1, enerkey::PressureInputEnabled);
  line.add("%0.2f", cumulPuissance_.puissCompP);
  line.add("%0.2f", stateOrMarker(dischargeStateComputed_, s2(6)));
  line.add("%0.2f", stateOrMarker(liquidStateComputed_, s1(13)));
  line.add("%0.2f", stateOrMarker(suctionStateComputed_, s3(13)));
  line.add("%0.2f", x(modval::TempENT));
  // Without ENERGIE module 0 the refrigerant step holds the low pressure absolute
  // (saturation at the set point): shown as gauge.
  if (modsDatas_.stateEner[0] == 0 && x(modval::BP) == procmes::kInvalid) {
    line.add("%0.2f", procmes::kInvalid);
  } else if (modsDatas_.stateEner[0] == 0) {
    double bp = x(modval::BP) - kAtm;
    line.add("%0.2f", bp < 0.0 ? 0.0 : bp);
  } else {
    line.add("%0.2f", x(modval::BP));
  }
  line.add("%0.2f", x(modval::TempASP));
  line.add("%0.2f", mesFloat(procmes::RefrigerationCapacity));
  line.add("%d", running);
  // The threshold in whole kilograms (integer division of the grams).
  int thresholdG = cfgInt(pumpdown ? prockey::ALARME_NIVEAU_MINI_G_NUIT : prockey::ALARME_NIVEAU_MINI_G);
  line.add("%0.2f", static_cast<double>(thresholdG / 1000));
  line.add("%d", cfgInt(pumpdown ? prockey::ALARME_TEMPORISATION_NUIT : prockey::ALARME_TEMPORISATION));
  line.add("%0.2f", mesFloat(procmes::ReferenceMass));
  if (hpfState == 0) line.add("0");
  else line.add("%.2f", hpfData ? modules_->hpf_getDATA_struct(25).floatValue : procmes::kInvalid);
  hpfByte(line, 19);
  line.add("%.2f", stateOrMarker(condensingStateComputed_, s1(0)));
  line.add("%.2f", stateOrMarker(dewStateComputed_, s3(0)));
  hpfByte(line, 23);
  hpfByte(line, 21);
  hpfByte(line, 19);
  if (hpfState == 0) line.add("0");
  else line.add("%d", hpfData ? modules_->hpf_getNumVentilON() : kInvalidInt);
  if (hpfState == 0) {
    line.add("0");
    line.add("0");
  } else if (modules_->moduleAwaited(1)) {
    // Not identified yet: the controller does not hold its settings.
    line.add("%.2f", procmes::kInvalid);
    line.add("%.2f", procmes::kInvalid);
  } else {
    // Its settings, which the controller holds, also while the module is lost.
    line.add("%.2f", modules_->hpf_getCFG_struct(164).floatValue);  // z0_HPF-CONFIG_DifDown
    line.add("%.2f", modules_->hpf_getCFG_struct(163).floatValue);  // z0_HPF-CONFIG_DifUp
  }
  for (int k = 0; k <= 8; ++k) line.add("%.2f", cumulValue(cumulPuissance_, k));
  // Condenser load, percent of its estimated capacity; a quotient of huge powers that no
  // integer holds (inf included), or of a marker, is the invalid marker.
  const float heat = mesFloat(procmes::HeatToReject);
  const float capacity = mesFloat(procmes::CondenserCapacity);
  // A condenser known to have no capacity carries no load, whatever the heat.
  const float load = heat >= 1.0f && capacity >= 1.0f ? heat / capacity * 100.0f : 0.0f;
  const bool fromMarker =
      capacity == procmes::kInvalid || (heat == procmes::kInvalid && capacity >= 1.0f);
  line.add("%d", load < 2147483648.0f && !fromMarker ? static_cast<int>(load) : kInvalidInt);
  line.add("%f", mesFloat(procmes::Ratio3));
  line.add("%f", mesFloat(procmes::Ratio4));
  // Running compressors, as the ENERGIE modules measured them in the round: the marker when
  // one of them is not measured, or none is; 0 on a plant without ENERGIE module 0.
  int runningCompressors = 0;
  if (modules_ && modsDatas_.stateEner[0] != 0) runningCompressors = modules_->ener_totalAffectationON(0);
  line.add("%d", runningCompressors < 0 ? kInvalidInt : runningCompressors);
  line.add("%d", 0);
  line.add("%.2f", 0.0);
  line.add("%.2f", v(7));
  line.add("%.2f", v(6));
  line.add("%.2f", procmes::scaledOrMarker(v(8), 1000.0f));
  line.add("%f", v(3));
  line.add("%f", v(4));
  line.add("%f", v(5));
  line.add("%f", v(9));
  line.add("%f", procmes::scaledOrMarker(v(10), 100.0f));
  line.add("%.2f", v(0));
  line.add("%.2f", v(1));
  ener1Input(line, modval::TempREF, enerkey::Pt100InputEnabled);
  line.add("%.2f", mesFloat(procmes::IsentropicDischargeTemp));
  for (int k = 28; k <= 39; ++k) line.add("%.2f", cumulValue(cumulPuissance_, k));

  // No retry: a line the day file did not take is lost, and journalled.
  if (!core_ || core_->write_mesurement_file(line.text().c_str()) == 0) {
    if (core_) core_->write_logfile(kEventLogError, "0", "4", "");
    std::printf("[ORV_ProcThread] save_mesurement: ligne de mesure perdue\n");
  }
}
