// Refrigerant states of a pass: suction, high-pressure saturation, discharge, receiver
// outlet liquid, compression and capacity, ratios, condenser estimate; the record cadence.
#include <cmath>
#include <cstdio>

#include "EnerPowerCumuls.h"
#include "FLuidsNorvale.h"
#include "ORV_ProcThread.h"
#include "orv_utils.h"

namespace {
// Gauge readings plus the atmosphere give the absolute pressures the facade takes.
const double kAtm = 1.01325;
// Lowest low pressure of the compression ratio, bar.
const float kMinLowPressure = 0.001f;

// A quotient whose divisor is zero or negative is not computable: 0.
float quotient(double numerator, double denominator) {
  return denominator > 0.0 ? static_cast<float>(numerator / denominator) : 0.0f;
}

// A cycle value that cannot be computed: the invalid marker of the record.
constexpr float kUnknown = procmes::kInvalid;

// quotient() of values either of which may be the marker, which the quotient then is.
float quotientOf(float numerator, float denominator) {
  return numerator == kUnknown || denominator == kUnknown ? kUnknown
                                                          : quotient(numerator, denominator);
}
// Isentropic efficiency (%) from the compression ratio, fitted for CO2 and other fluids.
float isentropicEfficiency(float ratio, bool co2) {
  float l = ratio > 0.0f ? std::log(ratio) : 0.0f;
  return 2.6145f * l + (co2 ? 60.0f : 57.0f);
}

template <typename Record>
void zero(Record& r, std::initializer_list<int> which) {
  for (int k : which) r.val[k] = 0.0f;
}

template <typename Record>
void unknown(Record& r, std::initializer_list<int> which) {
  for (int k : which) r.val[k] = kUnknown;
}

// The second state point of a refrigerant state (values 8 to 13), from the last update.
void storeSecondPoint(FLuidsNorvale* f, struct_fluid_datas& s) {
  s.val[13] = static_cast<float>(f->getFluid_Enthalpy() / 1000.0);
  s.val[12] = static_cast<float>(f->getFluid_Entropy() / 1000.0);
  s.val[8] = static_cast<float>(f->getFluid_Density() / 1000.0);
  s.val[9] = static_cast<float>(f->getFluid_Volume() * 1000.0);
  s.val[10] = static_cast<float>(f->getFluid_SoundSpeed());
}
}  // namespace

void ORV_ProcThread::cycleStartsUnknown() {
  // What each state point stores, by refrigerant state: state 1 its condensing point (0, 6)
  // and its liquid point (7 to 14), state 2 its discharge point (0 to 6), state 3 its dew
  // point (0, 6) and its suction point (8 to 13).
  unknown(fluidDatas_[0], {0, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  unknown(fluidDatas_[1], {0, 1, 2, 3, 4, 5, 6});
  unknown(fluidDatas_[2], {0, 6, 8, 9, 10, 11, 12, 13});
  unknown(valCalcul_, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  suctionStateComputed_ = dewStateComputed_ = condensingStateComputed_ = false;
  liquidStateComputed_ = dischargeStateComputed_ = false;
}

void ORV_ProcThread::cycleValuesUnknown() {
  cycleStartsUnknown();
  for (int index : {procmes::MassFlow, procmes::RefrigerationCapacity, procmes::Ratio1,
                    procmes::Ratio2, procmes::Ratio3, procmes::Ratio4,
                    procmes::IsentropicDischargeTemp})
    setMesFloat(index, kUnknown);
}

int ORV_ProcThread::fluid_Calc() {
  // Every state and cycle value of the pass is built from this pass's readings only: what
  // they cannot give stays the marker, never a state of an earlier pass.
  cycleStartsUnknown();
  FLuidsNorvale* f = fluids();
  if (!f) return 0;

  // The records are packed: work through the records, never through float pointers.
  modules_exchange_t& x = modsDatas_;
  struct_valeurs_calculees& v = valCalcul_;
  struct_fluid_datas& s1 = fluidDatas_[0];  // high-pressure liquid side
  struct_fluid_datas& s2 = fluidDatas_[1];  // discharge side
  struct_fluid_datas& s3 = fluidDatas_[2];  // suction side
  struct_cumul_puissanse& cumul = cumulPuissance_;
  // ENERGIE module 0 measures the low side and the compressor power: when it is lost they
  // are unknown, never taken from the set point or computed as a plant without it.
  const bool ener0 = modsDatas_.stateEner[0] != 0;
  const bool ener1 = modsDatas_.stateEner[1] == 1;

  // Suction side, state 3.
  if (ener0) {
    if (readingValid(modval::BP)) {
      double bp = x.value[modval::BP] + kAtm;
      if (f->upd_PressQ(bp, 1) == 0) {
        s3.val[0] = static_cast<float>(f->getFluid_Temperature());
        s3.val[6] = static_cast<float>(f->getFluid_Enthalpy() / 1000.0);
        dewStateComputed_ = true;
      }
      if (readingValid(modval::TempASP) && f->upd_PressTemp(bp, x.value[modval::TempASP]) == 0) {
        storeSecondPoint(f, s3);
        s3.val[11] = 100.0f;
        suctionStateComputed_ = true;
      }
    } else {
      sleepSeconds(1);
    }
  } else {
    // Without a measured low side the set point stands for it; BP is then absolute.
    float t = static_cast<float>(cfgInt(prockey::CONFIG_CONSIGNE_BP));
    s3.val[0] = t;
    dewStateComputed_ = true;
    x.value[modval::TempASP] = t + 10.0f;
    if (f->upd_TempQ(t, 1) == 0) {
      x.value[modval::BP] = static_cast<float>(f->getFluid_Pressure());
      if (f->upd_PressTemp(x.value[modval::BP], x.value[modval::TempASP]) == 0) {
        storeSecondPoint(f, s3);
        s3.val[11] = 100.0f;
        suctionStateComputed_ = true;
      }
    }
  }

  const bool co2 = isCO2Plant();
  const int subcritical = cfgInt(prockey::CONFIG_SUBCRITIQUE);
  const int transcritical = cfgInt(prockey::CONFIG_TRANSCRITIQUE);
  const int condenserType = cfgInt(prockey::CONFIG_CONDENSEUR_TYPE) & 0xFF;

  // High-pressure saturation: the condensing temperature (state 1, first point).
  const bool hpValid = readingValid(modval::HP);
  const double hpAbs = x.value[modval::HP] + kAtm;
  if (hpValid && f->upd_PressQ(hpAbs, 0) == 0) {
    s1.val[0] = static_cast<float>(f->getFluid_Temperature());
    s1.val[6] = static_cast<float>(f->getFluid_Enthalpy() / 1000.0);
    condensingStateComputed_ = true;
  } else {
    sleepSeconds(1);
  }

  // Discharge side, state 2 (first point).
  const bool trefValid = readingValid(modval::TempREF);
  const double p9 = x.value[modval::PressionEner1] + kAtm;
  bool discharge = false;
  if (co2 && transcritical == 1) {
    if (ener1) {
      if (readingValid(modval::PressionEner1) && trefValid) {
        discharge = f->upd_PressTemp(p9, x.value[modval::TempREF]) == 0;
      }
    } else {
      zero(s2, {0, 1, 2, 3, 4, 5, 6});
      dischargeStateComputed_ = false;
    }
  } else if (ener1 && readingValid(modval::PressionEner1)) {
    discharge = trefValid ? f->upd_PressTemp(p9, x.value[modval::TempREF]) == 0
                          : f->upd_PressQ(p9, 1) == 0;
  } else if (hpValid) {
    discharge = f->upd_PressQ(hpAbs, 1) == 0;
  }
  if (discharge) {
    s2.val[0] = static_cast<float>(f->getFluid_Temperature());
    s2.val[6] = static_cast<float>(f->getFluid_Enthalpy() / 1000.0);
    s2.val[5] = static_cast<float>(f->getFluid_Entropy() / 1000.0);
    s2.val[1] = static_cast<float>(f->getFluid_Density() / 1000.0);
    s2.val[2] = static_cast<float>(f->getFluid_Volume() * 1000.0);
    s2.val[3] = static_cast<float>(f->getFluid_SoundSpeed());
    s2.val[4] = 100.0f;
    dischargeStateComputed_ = true;
  }

  // Liquid at the receiver outlet (state 1, second point): its density weighs the column.
  if (readingValid(modval::TempSOR) && f->upd_TempQ(x.value[modval::TempSOR], 0) == 0) {
    s1.val[7] = static_cast<float>(f->getFluid_Pressure());
    storeSecondPoint(f, s1);
    double mu = f->getFluid_Viscosity();  // Pa.s
    // The vapour share needs the condensing and discharge points of this pass.
    s1.val[11] = condensingStateComputed_ && dischargeStateComputed_
                     ? static_cast<float>(
                           f->getFluid_gazPercentInLiquid(s1.val[6], s2.val[6], s1.val[13]))
                     : kUnknown;
    s1.val[14] = mu > 0.0 ? quotient(mu * 1000000.0, s1.val[8] * 1000.0) : 0.0f;  // mm2/s
    liquidStateComputed_ = true;
  }

  // Cycle values. One that needs a reading invalid in this pass, a compressor power not
  // measured or a state this pass could not compute is the invalid marker: never the last
  // pass's value, nor one computed from the record's zeros.
  const bool powerKnown = cumul.puissTotalComp != kUnknown;
  if (!hpValid) {
    sleepSeconds(1);
    unknown(v, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    setMesFloat(procmes::RefrigerationCapacity, kUnknown);
    setMesFloat(procmes::MassFlow, kUnknown);
    setMesFloat(procmes::IsentropicDischargeTemp, kUnknown);
  } else {
    const float hSuc = s3.val[13];
    const float hLiq = s1.val[13];
    // Isentropic compression from the suction state.
    const bool suctionKnown = suctionStateComputed_;
    if (suctionKnown && f->upd_PressEntro(hpAbs, s3.val[12] * 1000.0) != 0) {
      // No compression computed; the compressor power measured stays what it is.
      zero(v, {9, 10, 7, 1, 6, 8, 3, 4, 5});
      setMesFloat(procmes::RefrigerationCapacity, 0.0f);
      setMesFloat(procmes::MassFlow, 0.0f);
      setMesFloat(procmes::IsentropicDischargeTemp, 0.0f);
    } else {
      float tIsentropic = kUnknown;
      v.val[0] = kUnknown;
      if (suctionKnown) {
        v.val[0] = static_cast<float>(f->getFluid_Enthalpy() / 1000.0);
        tIsentropic = static_cast<float>(f->getFluid_Temperature());
      }
      setMesFloat(procmes::IsentropicDischargeTemp, tIsentropic);
      bool correct = suctionKnown && ener1 && trefValid &&
                     x.value[modval::TempREF] > tIsentropic + cfgFloat(prockey::CONFIG_CONS_TEMP);
      const bool running = mesInt(procmes::PlantRunning) == 1;
      // What the refrigerating effect needs besides the mass flow.
      const bool effectKnown = suctionKnown && liquidStateComputed_;

      if (ener0) {
        if (powerKnown && !(cumul.puissTotalComp > 0.0f)) {
          // Compressors stopped.
          zero(v, {9, 10, 2, 7, 1, 6, 8, 3, 4, 5});
          setMesFloat(procmes::RefrigerationCapacity, 0.0f);
          setMesFloat(procmes::MassFlow, 0.0f);
        } else {
          v.val[2] = powerKnown ? cumul.puissTotalComp * 1000.0f : kUnknown;
          // The mass flow needs the compressor power and the suction state.
          const bool flowKnown = powerKnown && suctionKnown;
          // Measured discharge: ENERGIE module 1 with its pressure and PT100 inputs on.
          bool measured =
              ener1 && trefValid && modules_ &&
              modules_->ener_getCFG_struct(1, enerkey::PressureInputEnabled).charValue == 1 &&
              modules_->ener_getCFG_struct(1, enerkey::Pt100InputEnabled).charValue == 1;
          bool dischargeKnown = true;
          if (measured) {
            v.val[7] = flowKnown && dischargeStateComputed_
                           ? quotient(v.val[2], std::fabs(s2.val[6] - hSuc))
                           : kUnknown;
          } else if (readingValid(modval::BP)) {
            float b = x.value[modval::BP] < kMinLowPressure ? kMinLowPressure : x.value[modval::BP];
            v.val[9] = x.value[modval::HP] / b;
            v.val[10] = isentropicEfficiency(v.val[9], co2);
            v.val[7] = flowKnown ? quotient(v.val[2] * (v.val[10] / 100.0f), v.val[0] - hSuc)
                                 : kUnknown;
          } else {
            unknown(v, {9, 10, 7, 1, 6});
            dischargeKnown = false;
          }
          if (dischargeKnown) {
            const float flow = v.val[7];
            v.val[1] = flow == kUnknown ? kUnknown : flow > 0.0f ? v.val[2] / flow + hSuc : 0.0f;
            v.val[6] = v.val[1] != kUnknown && f->upd_PressEntha(hpAbs, v.val[1] * 1000.0) == 0
                           ? static_cast<float>(f->getFluid_Temperature())
                           : kUnknown;
          }
          v.val[8] = effectKnown && v.val[7] != kUnknown ? std::fabs(hSuc - hLiq) * v.val[7]
                                                        : kUnknown;
          const PlantPowers powers{cumul.puissTotalComp, cumul.puissVentilCond, cumul.puissPompes,
                                   cumul.puissCompP};
          v.val[3] = plantCop(procmes::scaledOrMarker(v.val[8], 1000.0f), powers,
                              CopScope::Compressors);
          if (correct && flowKnown) recalc_enthalpie_reelle_refoulement();
          // The capacity as it now stands, and the COPs the COP and energy views show of it.
          const float capacity = procmes::scaledOrMarker(v.val[8], 1000.0f);
          v.val[4] = plantCop(capacity, powers, CopScope::CompressorsAndFans);
          v.val[5] = plantCop(capacity, powers, CopScope::WholePlant);
          setMesFloat(procmes::RefrigerationCapacity, capacity);
          setMesFloat(procmes::MassFlow, procmes::scaledOrMarker(v.val[7], 1000.0f));
        }
      } else if (running && (!co2 || subcritical == 1)) {
        // No measured power: values per unit of mass flow.
        if (readingValid(modval::BP)) {
          float bp = x.value[modval::BP] < kMinLowPressure ? kMinLowPressure : x.value[modval::BP];
          v.val[9] = quotient(x.value[modval::HP], bp - kAtm);
          v.val[10] = isentropicEfficiency(v.val[9], co2);
          v.val[2] = suctionKnown
                         ? quotient(std::fabs(v.val[0] - hSuc) * 1000.0f, v.val[10] / 100.0f)
                         : kUnknown;
          v.val[1] = v.val[2] == kUnknown ? kUnknown : hSuc + v.val[2] / 1000.0f;
          v.val[6] = v.val[1] != kUnknown && f->upd_PressEntha(hpAbs, v.val[1] * 1000.0) == 0
                         ? static_cast<float>(f->getFluid_Temperature())
                         : kUnknown;
        } else {
          unknown(v, {9, 10, 2, 1, 6});
        }
        v.val[8] = effectKnown ? std::fabs(hSuc - hLiq) * 1000.0f : kUnknown;
        v.val[3] = quotientOf(v.val[8], v.val[2]);
        setMesFloat(procmes::RefrigerationCapacity, 0.0f);
        setMesFloat(procmes::MassFlow, 0.0f);
      } else {
        zero(v, {9, 10, 2, 7, 1, 6, 8, 3, 4, 5});
        setMesFloat(procmes::RefrigerationCapacity, 0.0f);
        setMesFloat(procmes::MassFlow, 0.0f);
      }
    }
  }
  // A cycle value that overflows (a huge measured power times 1000, over a small enthalpy
  // difference) is no number: the invalid marker, as a reading sent as no number is.
  for (int k = 0; k < 11; ++k) v.val[k] = finiteOr(v.val[k], procmes::kInvalid);

  // Ratios of the refrigeration capacity to the measured powers; one formed from an invalid
  // capacity or power is invalid too.
  float capacity = mesFloat(procmes::RefrigerationCapacity);
  float comp = cumul.puissTotalComp;
  float fans = cumul.puissVentilCond;
  bool haveCapacity = capacity > 0.0f;
  auto ratio = [&](std::initializer_list<float> powers) {
    if (!haveCapacity) return 0.0f;
    float sum = 0.0f;
    for (float p : powers) {
      if (p == procmes::kInvalid) return procmes::kInvalid;
      sum += p;
    }
    return capacity == procmes::kInvalid ? procmes::kInvalid : quotient(capacity, sum);
  };
  setMesFloat(procmes::Ratio1, ratio({comp}));
  setMesFloat(procmes::Ratio2, ratio({fans}));
  setMesFloat(procmes::Ratio3, ratio({comp, fans}));
  setMesFloat(procmes::Ratio4, ratio({comp, fans, cumul.puissCompP}));

  // Condenser capacity estimate from the outside temperature and the condensing
  // temperature of this pass; without either it is unknown. Outside air warmer than the
  // condensing refrigerant leaves the condenser no capacity.
  if (!co2 && condenserType == 1 && ener0) {
    float estimate = kUnknown;
    if (readingValid(modval::TempEXT) && condensingStateComputed_) {
      const float text = x.value[modval::TempEXT];
      const float dT = s1.val[0] - text;
      const float c = static_cast<float>(cfgInt(prockey::CONFIG_CONDENSEUR_PUISSANCE) *
                                         (1.0892 - 0.0037 * text));
      estimate = c > 0.0f && dT >= 0.0f ? c / 15.0f * dT : 0.0f;
    }
    setMesFloat(procmes::CondenserCapacity, estimate);
    const bool known = capacity != procmes::kInvalid && comp != procmes::kInvalid;
    setMesFloat(procmes::HeatToReject, known ? capacity + comp : procmes::kInvalid);
  }

  // A standing 3-day leak alarm keeps its relay on. Read and driven under the alarm-state
  // lock: an acknowledgement in between would otherwise find its relay switched on again.
  {
    std::lock_guard<std::mutex> lock(alarmStateMutex);
    if (cfgInt(prockey::FLAG_ALARM) > 1 && cfgInt(prockey::STAT3J_CHECK) == 1) {
      driveRelay("PORTE10", 1);
    }
  }

  return 1;
}

void ORV_ProcThread::recordStep() {
  if (noyau_.recordCadence < cfgInt(prockey::CONFIG_CYCLE_NBRE)) {
    noyau_.recordCadence++;
  } else {
    save_mesurement();
    accumulate_moyenne();
    noyau_.recordCadence = 1;
  }
}

void ORV_ProcThread::recalc_enthalpie_reelle_refoulement() {
  if (!readingValid(modval::HP) || !readingValid(modval::TempREF)) return;
  FLuidsNorvale* f = fluids();
  if (!f) return;
  const modules_exchange_t& x = modsDatas_;
  if (f->upd_PressTemp(x.value[modval::HP] + kAtm, x.value[modval::TempREF]) != 0) return;
  struct_valeurs_calculees& v = valCalcul_;
  const float hSuc = fluidDatas_[2].val[13];
  const float hLiq = fluidDatas_[0].val[13];
  // Real discharge enthalpy from the measured discharge temperature.
  v.val[1] = static_cast<float>(f->getFluid_Enthalpy() / 1000.0);
  float d = std::fabs(v.val[1] - hSuc);
  v.val[7] = quotient(v.val[2], d);
  float e = hSuc - hLiq;
  // The refrigerating effect needs the liquid state.
  v.val[8] = liquidStateComputed_ ? std::fabs(v.val[7] * e) : kUnknown;
  v.val[3] = liquidStateComputed_ ? quotient(std::fabs(e), d) : kUnknown;
}
