// Refrigerant states of a pass computed through the facade with the stand-in property
// library: plausible saturation values and densities, the cycle values by plant layout,
// guarded divisions, the leak relay and the measurement line cadence.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EnerModul.h"
#include "FLuidsNorvale.h"
#include "ModulsCenter.h"
#include "gpio.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "orvbus_sim.h"
#include "support/plant_lines.h"
#include "support/proc_fixture.h"

namespace {

class FluidTest : public ProcFixture {
protected:
  FluidTest() {
    setCfg(prockey::FLAG_PREM_DEMARRAGE, static_cast<int>(orv::wallClockNow()) - 86400);
    load("R134a");
    // The V2 card of a plant at 25 degC condensing, liquid at 25 degC.
    thread->modsDatas_ = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f);
  }
  ~FluidTest() override { Singleton<orv_classPtr>::ptr()->fluids = nullptr; }

  void load(const char* fluid) {
    setCfgText(prockey::CONFIG_FLUID, fluid);
    facade.reset(new FLuidsNorvale());
    ASSERT_EQ(facade->loadFluid(fluid), 1) << fluid;
    Singleton<orv_classPtr>::ptr()->fluids = facade.get();
  }
  float v(int k) { return thread->valCalcul_.val[k]; }
  float s(int state, int k) { return thread->fluidDatas_[state - 1].val[k]; }
  bool allFinite() {
    for (int k = 0; k < 11; ++k)
      if (!std::isfinite(v(k))) return false;
    for (int n = 1; n <= 3; ++n)
      for (int k = 0; k < 15; ++k)
        if (!std::isfinite(s(n, k))) return false;
    return true;
  }

  std::unique_ptr<FLuidsNorvale> facade;
};

}  // namespace

TEST_F(FluidTest, SaturationStatesOfAnR134aPlant) {
  EXPECT_EQ(thread->fluid_Calc(), 1);
  // High pressure 5.641 bar gauge is R134a's saturation pressure at 25 degC (within the
  // stand-in library's model error).
  EXPECT_NEAR(s(1, 0), 25.0, 0.2);
  // Liquid at 25 degC: saturation pressure and density, and a plausible kinematic viscosity.
  EXPECT_NEAR(s(1, 7), 6.654, 0.04);
  EXPECT_NEAR(s(1, 8), 1.207, 0.006);
  EXPECT_NEAR(s(1, 9), 1.0 / 1.207, 0.005);  // L/kg
  EXPECT_GT(s(1, 14), 0.1);
  EXPECT_LT(s(1, 14), 0.3);
  EXPECT_GT(s(1, 13), s(3, 13) - 200);  // liquid enthalpy below the suction vapour's
  EXPECT_LT(s(1, 13), s(3, 13));
  // Discharge without a discharge sensor: dew point at the high pressure.
  EXPECT_NEAR(s(2, 0), 25.0, 0.2);
  EXPECT_NEAR(s(2, 1), 0.0324, 0.002);  // saturated vapour, kg/L
  EXPECT_FLOAT_EQ(s(2, 4), 100.0f);
  // No ENERGIE module: the low side comes from the -12 degC set point, BP absolute.
  EXPECT_FLOAT_EQ(s(3, 0), -12.0f);
  EXPECT_FLOAT_EQ(thread->modsDatas_.value[modval::TempASP], -2.0f);
  EXPECT_NEAR(thread->modsDatas_.value[modval::BP], 1.85, 0.02);
  EXPECT_FLOAT_EQ(s(3, 11), 100.0f);
  EXPECT_GT(s(3, 8), 0.005);  // superheated suction vapour, about 8.9 kg/m3
  EXPECT_LT(s(3, 8), 0.012);
  EXPECT_TRUE(sleeps.empty());
  // Plant stopped: only the isentropic end point is computed.
  EXPECT_GT(v(0), s(3, 13));
  EXPECT_GT(mesFloat(procmes::IsentropicDischargeTemp), 25.0f);
  for (int k : {1, 2, 3, 7, 8, 9, 10}) EXPECT_FLOAT_EQ(v(k), 0.0f) << k;
}

TEST_F(FluidTest, CycleValuesPerUnitOfMassFlowWithoutMeasuredPower) {
  setMes(procmes::PlantRunning, 1);
  thread->fluid_Calc();
  const float bp = thread->modsDatas_.value[modval::BP];
  EXPECT_NEAR(v(9), 5.641f / (bp - 1.01325f), 1e-3);
  EXPECT_NEAR(v(10), 2.6145 * std::log(v(9)) + 57.0, 1e-3);
  EXPECT_NEAR(v(2), (v(0) - s(3, 13)) * 1000 / (v(10) / 100), 1.0);
  EXPECT_NEAR(v(8), (s(3, 13) - s(1, 13)) * 1000, 1.0);
  EXPECT_NEAR(v(1), s(3, 13) + v(2) / 1000, 0.01);
  EXPECT_GT(v(3), 2.0);  // refrigerating effect over compression work
  EXPECT_LT(v(3), 8.0);
  EXPECT_GT(v(6), mesFloat(procmes::IsentropicDischargeTemp));  // real compression is hotter
  EXPECT_FLOAT_EQ(mesFloat(procmes::RefrigerationCapacity), 0.0f);
}

TEST_F(FluidTest, MeasuredCompressorPower) {
  modules_exchange_t& x = thread->modsDatas_;
  x.stateEner[0] = 1;
  x.value[modval::BP] = 0.85f;  // gauge, about -12 degC
  x.value[modval::TempASP] = -2.0f;
  x.sensorFault[modval::BP] = 0;
  x.sensorFault[modval::TempASP] = 0;
  struct Case {
    const char* what;
    float totalComp;
    float bp;
    float ratio;       // expected value 9
    float efficiency;  // expected value 10
  };
  const Case cases[] = {
      {"compressors running", 10.0f, 0.85f, 5.641f / 0.85f, 0},
      {"low pressure near 0 bar gauge: clamped to 0.001", 10.0f, 0.0005f, 5641.0f, 0},
      {"compressors stopped", 0.0f, 0.85f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x.value[modval::BP] = c.bp;
    thread->cumulPuissance_.puissTotalComp = c.totalComp;
    thread->fluid_Calc();
    EXPECT_NEAR(v(9), c.ratio, c.ratio * 1e-4);
    if (c.totalComp > 0) {
      EXPECT_NEAR(v(10), 2.6145 * std::log(c.ratio) + 57.0, 1e-3);
      EXPECT_FLOAT_EQ(v(2), 10000.0f);
      EXPECT_NEAR(v(7), v(2) * (v(10) / 100) / (v(0) - s(3, 13)), 1e-3);
      EXPECT_NEAR(mesFloat(procmes::MassFlow), v(7) / 1000, 1e-6);
      EXPECT_NEAR(mesFloat(procmes::RefrigerationCapacity), v(8) / 1000, 1e-4);
      EXPECT_NEAR(mesFloat(procmes::Ratio1), v(8) / 1000 / 10.0f, 1e-4);
      EXPECT_FLOAT_EQ(mesFloat(procmes::Ratio2), 0.0f);  // no condenser fan power
    } else {
      for (int k : {1, 2, 3, 6, 7, 8, 9, 10}) EXPECT_FLOAT_EQ(v(k), 0.0f) << k;
      EXPECT_GT(v(0), 0.0f);
      EXPECT_GT(mesFloat(procmes::IsentropicDischargeTemp), 0.0f);
      EXPECT_FLOAT_EQ(mesFloat(procmes::RefrigerationCapacity), 0.0f);
    }
    EXPECT_TRUE(allFinite());
  }
  // The ratio example of a 15 bar plant whose low pressure reads 0.0005 bar gauge.
  x.value[modval::HP] = 15.0f;
  x.value[modval::BP] = 0.0005f;
  thread->cumulPuissance_.puissTotalComp = 10.0f;
  thread->fluid_Calc();
  EXPECT_NEAR(v(9), 15000.0f, 0.5f);
  EXPECT_NEAR(v(10), 82.14f, 0.01f);
}

TEST_F(FluidTest, MeasuredDischargeTemperatureCorrectsTheCycle) {
  modules_exchange_t& x = thread->modsDatas_;
  x.stateEner[0] = 1;
  x.stateEner[1] = 1;
  x.value[modval::BP] = 0.85f;
  x.value[modval::TempASP] = -2.0f;
  thread->cumulPuissance_.puissTotalComp = 10.0f;
  setCfgFloat(prockey::CONFIG_CONS_TEMP, 2.0f);
  thread->fluid_Calc();
  const float isentropic = mesFloat(procmes::IsentropicDischargeTemp);
  const float estimated = v(1);

  struct Case {
    float above;
    bool corrected;
  };
  for (Case c : {Case{1.0f, false}, Case{3.0f, true}}) {
    SCOPED_TRACE(c.above);
    x.value[modval::TempREF] = isentropic + c.above;
    x.sensorFault[modval::TempREF] = 0;
    thread->fluid_Calc();
    ASSERT_EQ(facade->upd_PressTemp(5.641 + 1.01325, isentropic + c.above), 0);
    float real = static_cast<float>(facade->getFluid_Enthalpy() / 1000.0);
    if (c.corrected) {
      EXPECT_NEAR(v(1), real, 0.01);
      EXPECT_NEAR(v(7), v(2) / std::fabs(real - s(3, 13)), 1e-3);
    } else {
      EXPECT_NEAR(v(1), estimated, 0.01);
    }
  }
}

TEST_F(FluidTest, NoCompressionWithoutASuctionStateOfThePass) {
  // ENERGIE module 0 measures the compressors and the low side, module 1 a discharge
  // temperature that would arm the correction. One thread from its start: only a pass whose
  // low pressure and suction temperature give a suction state has a cycle (what needs it is
  // otherwise the invalid marker); a later invalid low pressure does not reuse the state of
  // an earlier pass.
  modules_exchange_t& x = thread->modsDatas_;
  x.stateEner[0] = 1;
  x.stateEner[1] = 1;
  x.value[modval::TempREF] = 60.0f;
  thread->cumulPuissance_.puissTotalComp = 10.0f;
  setCfgFloat(prockey::CONFIG_CONS_TEMP, 2.0f);
  struct Phase {
    const char* what;
    float bp;
    float tasp;
    bool cycle;  // the cycle values are computed
  };
  const Phase phases[] = {
      {"low pressure and suction temperature invalid since start", 999.0f, 999.0f, false},
      {"low pressure valid, suction temperature still invalid", 0.85f, 999.0f, false},
      {"both valid", 0.85f, -2.0f, true},
      {"low pressure invalid again", 999.0f, -2.0f, false},
      {"both valid again", 0.85f, -2.0f, true},
  };
  float isentropic = 0.0f;
  for (const Phase& p : phases) {
    SCOPED_TRACE(p.what);
    x.value[modval::BP] = p.bp;
    x.value[modval::TempASP] = p.tasp;
    thread->fluid_Calc();
    for (int k = 0; k < 11; ++k) EXPECT_GT(v(k), -100.0f) << k;
    if (!p.cycle) {
      for (int k : {0, 1, 3, 7, 8}) EXPECT_FLOAT_EQ(v(k), 999.0f) << k;
      for (int index : {procmes::IsentropicDischargeTemp, procmes::MassFlow,
                        procmes::RefrigerationCapacity})
        EXPECT_FLOAT_EQ(mesFloat(index), 999.0f) << index;
      EXPECT_FLOAT_EQ(thread->cumulPuissance_.puissTotalComp, 10.0f);
    } else {
      if (isentropic == 0.0f) isentropic = mesFloat(procmes::IsentropicDischargeTemp);
      EXPECT_GT(isentropic, 25.0f);  // above the condensing temperature
      EXPECT_FLOAT_EQ(mesFloat(procmes::IsentropicDischargeTemp), isentropic);
      EXPECT_GT(mesFloat(procmes::RefrigerationCapacity), 0.0f);
    }
  }
}

TEST_F(FluidTest, RatioFormedFromTheMarkerIsTheMarker) {
  modules_exchange_t& x = thread->modsDatas_;
  x.stateEner[0] = 1;
  x.value[modval::BP] = 0.85f;
  x.value[modval::TempASP] = -2.0f;
  setCfg(prockey::CONFIG_CONDENSEUR_TYPE, 1);
  const float m = 999.0f;
  struct Case {
    const char* what;
    float comp, fans, compP;
    bool invalid[5];  // ratios 1 to 4, heat to reject
  };
  const Case cases[] = {
      {"sound powers", 10.0f, 2.0f, 1.0f, {false, false, false, false, false}},
      {"a huge compressor power: the capacity is the marker", 3e38f, 2.0f, 1.0f,
       {true, true, true, true, true}},
      {"compressor power the marker: so is the capacity", m, 2.0f, 1.0f,
       {true, true, true, true, true}},
      {"condenser fan power the marker", 10.0f, m, 1.0f, {false, true, true, true, false}},
      {"parallel compressor power the marker", 10.0f, 2.0f, m, {false, false, false, true, false}},
  };
  const int index[5] = {procmes::Ratio1, procmes::Ratio2, procmes::Ratio3, procmes::Ratio4,
                        procmes::HeatToReject};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    struct_cumul_puissanse& cumul = thread->cumulPuissance_;
    cumul.puissTotalComp = c.comp;
    cumul.puissVentilCond = c.fans;
    cumul.puissCompP = c.compP;
    thread->fluid_Calc();
    const float capacity = mesFloat(procmes::RefrigerationCapacity);
    for (int k = 0; k < 5; ++k) {
      const float value = mesFloat(index[k]);
      if (c.invalid[k]) {
        EXPECT_FLOAT_EQ(value, m) << "value " << k + 1;
      } else {
        EXPECT_GT(value, 0.0f) << "value " << k + 1;
        EXPECT_NE(value, m) << "value " << k + 1;
      }
    }
    if (!c.invalid[4]) {
      EXPECT_FLOAT_EQ(mesFloat(procmes::HeatToReject), capacity + c.comp);
    }
  }
}

TEST_F(FluidTest, ConstructionsThatCannotBeComputedGiveZero) {
  // A -40 degC set point puts the absolute low pressure under the atmosphere: the
  // compression ratio over BP - 1.01325 cannot be computed.
  setMes(procmes::PlantRunning, 1);
  setCfg(prockey::CONFIG_CONSIGNE_BP, -40);
  thread->fluid_Calc();
  EXPECT_LT(thread->modsDatas_.value[modval::BP], 1.01325f);
  EXPECT_FLOAT_EQ(v(9), 0.0f);
  EXPECT_FLOAT_EQ(v(10), 57.0f);
  EXPECT_TRUE(allFinite());
}

TEST_F(FluidTest, TranscriticalCO2WithoutDischargeModuleHasNoDischargeState) {
  load("CO2");
  setCfg(prockey::CONFIG_TRANSCRITIQUE, 1);
  thread->modsDatas_.value[modval::HP] = 80.0f;
  for (int k = 0; k < 7; ++k) thread->fluidDatas_[1].val[k] = 5.0f;
  thread->fluid_Calc();
  for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(s(2, k), 0.0f) << k;
  EXPECT_TRUE(allFinite());
}

TEST_F(FluidTest, InvalidHighPressureSkipsItsSteps) {
  thread->modsDatas_.value[modval::HP] = 999.0f;
  thread->fluidDatas_[0].val[0] = 33.0f;
  EXPECT_EQ(thread->fluid_Calc(), 1);
  EXPECT_FLOAT_EQ(s(1, 0), 999.0f);  // no condensing temperature of an earlier pass
  EXPECT_EQ(sleeps, std::vector<unsigned>({1, 1}));
  // The liquid side still follows the liquid temperature.
  EXPECT_NEAR(s(1, 8), 1.207, 0.006);
}

TEST_F(FluidTest, LeakRelayHeldByAStanding3DayAlarm) {
  struct Case {
    int flagAlarm;
    int stat3j;
    int porte10;
  };
  for (Case c : {Case{2, 1, 1}, Case{6, 1, 1}, Case{2, 0, 0}, Case{1, 1, 0}}) {
    int off = 0;
    GPIO("PORTE10", "OUTPUT", &off);
    setCfg(prockey::FLAG_ALARM, c.flagAlarm);
    setCfg(prockey::STAT3J_CHECK, c.stat3j);
    thread->fluid_Calc();
    EXPECT_EQ(relay("PORTE10"), c.porte10) << c.flagAlarm << " " << c.stat3j;
  }
}

TEST_F(FluidTest, LeakRelayDoesNotUndoAnAcknowledgementMadeDuringTheStep) {
  // The acknowledgement clears FLAG_ALARM and the relays under the alarm-state lock; a step
  // running meanwhile must not switch the leak relay on again from the alarm it replaced.
  setCfg(prockey::FLAG_ALARM, 2);
  int off = 0;
  GPIO("PORTE10", "OUTPUT", &off);
  std::unique_lock<std::mutex> acknowledging(thread->alarmStateMutex);
  auto step = std::async(std::launch::async, [this] { return thread->fluid_Calc(); });
  EXPECT_EQ(step.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
  setCfg(prockey::FLAG_ALARM, 0);
  acknowledging.unlock();
  EXPECT_EQ(step.get(), 1);
  EXPECT_EQ(relay("PORTE10"), 0);
}

TEST_F(FluidTest, MeasurementLineCadence) {
  struct Case {
    int cycle;
    std::vector<int> counters;  // record cadence counter after each call
  };
  const Case cases[] = {{5, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1}}, {0, {1, 1, 1}}, {1, {1, 1, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cycle);
    setCfg(prockey::CONFIG_CYCLE_NBRE, c.cycle);
    makeThread();
    modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f));
    std::vector<int> counters;
    for (size_t i = 0; i < c.counters.size(); ++i) {
      thread->update_Process();
      counters.push_back(thread->noyau_.recordCadence);
    }
    EXPECT_EQ(counters, c.counters);
  }
}

// Without the refrigerant facade no state is computed: the density and capacity of an
// earlier pass are not this pass's, so the mass and the capacity are unknown.
TEST_F(FluidTest, NoFacadeNoStates) {
  modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f));
  thread->update_Process();
  EXPECT_NE(mesFloat(procmes::RefrigerantMass), 999.0f);
  Singleton<orv_classPtr>::ptr()->fluids = nullptr;
  EXPECT_EQ(thread->fluid_Calc(), 0);
  EXPECT_FLOAT_EQ(s(1, 8), 999.0f);
  thread->update_Process();
  EXPECT_FLOAT_EQ(mesFloat(procmes::RefrigerantMass), 999.0f);
  EXPECT_FLOAT_EQ(mesFloat(procmes::RefrigerationCapacity), 999.0f);
}

TEST_F(FluidTest, PassGivesTheMassOfTheReceiver) {
  // The default vertical receiver (500 x 1500 mm) with 1 kg of liquid in the column.
  modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f));
  thread->update_Process();
  EXPECT_EQ(mesInt(procmes::ColumnWeight), 1080);
  EXPECT_EQ(mesInt(procmes::NetWeight), 1000);
  EXPECT_NEAR(mesInt(procmes::LiquidLevel), 730, 4);
  EXPECT_NEAR(mesFloat(procmes::RefrigerantMass), 172.96, 0.05);
  struct_fluid_datas published;
  store->get_ORVmesureFluidData(0, published);
  EXPECT_NEAR(published.val[8], 1.207, 0.006);
  EXPECT_EQ(sleeps, std::vector<unsigned>({1}));  // after the refrigerant step
}

// No pass has computed a mass after a start: the mass is unknown, not an empty receiver.
// Each pass computes its mass before it takes its record (into the hourly means that
// learning and the analyses read), so that even the first record carries its own mass.
TEST_F(FluidTest, NoMassBeforeAPassComputedOne) {
  setCfg(prockey::CONFIG_CYCLE_NBRE, 0);
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 100000);
  modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f));
  thread->initORV_process();
  EXPECT_FLOAT_EQ(mesFloat(procmes::RefrigerantMass), 999.0f);
  EXPECT_EQ(mesInt(procmes::NetWeight), 999);
  for (int pass = 0; pass < 3; ++pass) thread->update_Process();
  const struct_compteur_moyenne& m = thread->compteurMoyenne();
  EXPECT_EQ(m.n_enr, 3);
  ASSERT_EQ(m.n_mass, 3);
  EXPECT_NEAR(m.s_mass / m.n_mass, 172.96, 0.05);
  EXPECT_EQ(m.n_low_level, 0);
}

// The liquid density missing one pass in two (R134a has no liquid at 150 degC): each line,
// at any cadence, carries the mass its own pass computed or "-", and the hour's mean mass
// counts the records whose pass knew it.
TEST_F(FluidTest, EachLineRecordsTheMassOfItsOwnPass) {
  for (int cadence : {0, 1, 2, 3}) {
    SCOPED_TRACE(cadence);
    setCfg(prockey::CONFIG_CYCLE_NBRE, cadence);
    makeThread();
    core.clearRecords();
    int known = 0;
    for (int pass = 0; pass < 12; ++pass) {
      const float tsor = pass % 2 == 0 ? 25.0f : 150.0f;
      modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, tsor, 20.0f, 20.0f));
      const int samples = thread->compteurMoyenne().n_enr;
      const size_t lines = core.measurementLines().size();
      thread->update_Process();
      const float mass = mesFloat(procmes::RefrigerantMass);
      EXPECT_EQ(mass == 999.0f, pass % 2 == 1);
      if (thread->compteurMoyenne().n_enr == samples) continue;
      if (mass != 999.0f) ++known;
      if (core.measurementLines().size() == lines) continue;  // the first record of a start
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", mass);
      EXPECT_EQ(fieldsOf(core.measurementLines().back()).at(0), mass == 999.0f ? "-" : text);
    }
    EXPECT_GT(known, 0);
    EXPECT_EQ(thread->compteurMoyenne().n_mass, known);
  }
}

namespace {

// A plant measured by ENERGIE module 0 (compressor 1 at 10 kW, condenser fans at 2 kW, low
// pressure 0.85 bar gauge, suction at -2 C) and the V2 card (25 C condensing, liquid at
// 20 C), with a condenser estimate. Each pass of an hour writes its day file line.
class InvalidInputTest : public FluidTest {
protected:
  using Plant = std::function<void(modules_exchange_t&, struct_cumul_puissanse&)>;

  InvalidInputTest() {
    setCfg(prockey::CONFIG_CYCLE_NBRE, 0);
    setCfg(prockey::CONFIG_CONDENSEUR_TYPE, 1);
    setCfg(prockey::CONFIG_CONDENSEUR_PUISSANCE, 30);
  }

  struct Hour {
    std::vector<std::vector<std::string>> lines;  // the last day file line of each stretch
    std::vector<std::string> means;
  };

  // An hour from a fresh thread: three passes of each plant in turn, the plant running as
  // its input said at start, no mass and no condenser estimate computed yet.
  Hour hour(const std::vector<Plant>& stretches) {
    makeThread();
    core.clearRecords();
    box.run("rm -f '" + box.path("/home/ORV/moy.msr") + "'");
    setMes(procmes::PlantRunning, 1);
    setMesFloat(procmes::RefrigerantMass, 999.0f);
    setMesFloat(procmes::CondenserCapacity, 0.0f);
    Hour h;
    for (const Plant& plant : stretches) {
      modules_exchange_t x = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 20.0f, 20.0f, 20.0f);
      x.stateEner[0] = 1;
      x.value[modval::BP] = 0.85f;
      x.value[modval::TempASP] = -2.0f;
      struct_cumul_puissanse c{};
      c.puissComp[0] = c.puissTotalComp = 10.0f;
      c.energieComp[0] = 5.0f;
      c.intensiteComp[0] = 15.0f;
      c.cosPhiComp[0] = 0.8f;
      c.puissVentilCond = 2.0f;
      plant(x, c);
      modules.setExchange(x);
      modules.setCumuls(c);
      for (int pass = 0; pass < 3; ++pass) thread->update_Process();
      std::vector<std::string> lines = core.measurementLines();
      h.lines.push_back(lines.empty() ? std::vector<std::string>() : fieldsOf(lines.back()));
    }
    EXPECT_EQ(thread->WriteMoyenne(&thread->passLocalTime), 0);
    std::vector<std::string> means = linesOf(box.read("/home/ORV/moy.msr"));
    if (!means.empty()) h.means = fieldsOf(means.back());
    return h;
  }
};

bool isMarker(const std::string& field) {
  return field == "-" || (!field.empty() && std::strtod(field.c_str(), nullptr) == 999.0);
}

// Equal texts, or numbers equal to their sixth digit (a mean of fewer records of the same
// values may differ in the last digit of a float).
bool sameValue(const std::string& a, const std::string& b) {
  char* endA;
  char* endB;
  const double x = std::strtod(a.c_str(), &endA);
  const double y = std::strtod(b.c_str(), &endB);
  if (a.empty() || b.empty() || *endA != 0 || *endB != 0) return a == b;
  return std::fabs(x - y) <= 1e-5 * std::max(1.0, std::fabs(y));
}

}  // namespace

// One reading invalid (or a compressor power the ENERGIE module could not measure): each
// field of the day file line that needs it is the invalid marker, the same while it has been
// invalid since start and after sound records (a state computed from an earlier record's
// reading never stands for it); every other field is as the sound plant gives it. An hour of
// such records, with sound ones among them, gives the means line of an hour of sound
// records only: a record enters neither the subcooling counts nor a mean built on what it
// could not measure.
TEST_F(InvalidInputTest, FieldsNeedingAnInvalidInputAreTheMarker) {
  const float m = procmes::kInvalid;
  // The fields of the cycle that need the mass flow: mass flow, capacity, condenser load,
  // ratios 3 and 4, the cycle's mass flow, discharge temperature, capacity, its three
  // ratios and the discharge enthalpy.
  const std::set<int> flow = {4, 15, 39, 40, 41, 45, 46, 47, 48, 49, 50, 54};
  auto with = [](std::set<int> fields, std::initializer_list<int> more) {
    fields.insert(more);
    return fields;
  };
  struct Case {
    const char* what;
    Plant plant;
    std::set<int> markers;
  };
  const std::vector<Case> cases = {
      {"high pressure", [m](modules_exchange_t& x, struct_cumul_puissanse&) { x.value[modval::HP] = m; },
       with(flow, {6, 9, 22, 51, 52, 53, 56})},
      {"low pressure", [m](modules_exchange_t& x, struct_cumul_puissanse&) { x.value[modval::BP] = m; },
       with(flow, {11, 13, 23, 51, 52, 53, 56})},
      {"suction temperature",
       [m](modules_exchange_t& x, struct_cumul_puissanse&) { x.value[modval::TempASP] = m; },
       with(flow, {11, 14, 53, 56})},
      {"liquid temperature",
       [m](modules_exchange_t& x, struct_cumul_puissanse&) { x.value[modval::TempSOR] = m; },
       {1, 2, 10, 15, 39, 40, 41, 47, 48, 49, 50}},
      {"compressor power",
       [m](modules_exchange_t&, struct_cumul_puissanse& c) {
         c.puissComp[0] = c.puissTotalComp = c.cosPhiComp[0] = m;
       },
       with(flow, {30, 36, 63})},
  };
  const Plant sound = [](modules_exchange_t&, struct_cumul_puissanse&) {};
  const Hour reference = hour({sound, sound, sound});
  const std::vector<std::string>& soundLine = reference.lines.back();
  ASSERT_EQ(soundLine.size(), 68u);
  ASSERT_EQ(reference.means.size(), 62u);
  for (const std::string& field : soundLine) EXPECT_FALSE(isMarker(field)) << "sound plant";
  for (int k : {4, 15, 39, 40, 45, 47, 51})  // the sound plant has its cycle
    EXPECT_GT(std::strtod(soundLine[k - 1].c_str(), nullptr), 0.0) << "field " << k;

  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Hour h = hour({c.plant, sound, c.plant});
    ASSERT_EQ(h.lines.size(), 3u);
    const struct {
      const char* phase;
      const std::vector<std::string>& line;
    } phases[] = {{"since start", h.lines[0]}, {"after sound records", h.lines[2]}};
    for (const auto& p : phases) {
      SCOPED_TRACE(p.phase);
      ASSERT_EQ(p.line.size(), 68u);
      for (int k = 1; k <= 68; ++k) {
        const std::string& field = p.line[k - 1];
        if (c.markers.count(k)) {
          EXPECT_TRUE(isMarker(field)) << "field " << k << " " << field;
        } else {
          EXPECT_EQ(field, soundLine[k - 1]) << "field " << k;
        }
      }
    }
  ASSERT_EQ(h.means.size(), 62u);
    for (int k = 1; k <= 62; ++k)
      EXPECT_TRUE(sameValue(h.means[k - 1], reference.means[k - 1]))
          << "means field " << k << " " << h.means[k - 1] << ", sound " << reference.means[k - 1];
  }
}

// The means of fields 42 to 45 and 51 to 56 count the values above 0 of a running plant.
// ENERGIE module 0 answering with the compressors off all hour, they are 0 in their format
// (a server summing the capacity reads no capacity), whatever the other readings (an
// invalid high pressure, no card answering, so no record at all); the plant stopped by its
// input without ENERGIE module 0 alike. The module lost or awaited all hour, they are the
// marker; an hour partly running gives the means of its running records, and one partly
// stopped, partly lost, the stopped plant's 0.
TEST_F(InvalidInputTest, AStoppedHourIsZeroWhereALostModulesHourIsTheMarker) {
  const float m = procmes::kInvalid;
  const Plant sound = [](modules_exchange_t&, struct_cumul_puissanse&) {};
  const Plant stopped = [](modules_exchange_t&, struct_cumul_puissanse& c) {
    c.puissComp[0] = c.puissTotalComp = c.intensiteComp[0] = c.cosPhiComp[0] = 0.0f;
  };
  // Stopped compressors give no capacity whatever the suction temperature.
  const Plant stoppedSuctionInvalid = [m, stopped](modules_exchange_t& x,
                                                   struct_cumul_puissanse& c) {
    stopped(x, c);
    x.value[modval::TempASP] = m;
  };
  const Plant stoppedHpInvalid = [m, stopped](modules_exchange_t& x, struct_cumul_puissanse& c) {
    stopped(x, c);
    x.value[modval::HP] = m;
  };
  const Plant stoppedNoCard = [stopped](modules_exchange_t& x, struct_cumul_puissanse& c) {
    stopped(x, c);
    x.stateMesV2 = 2;
  };
  // No ENERGIE module 0: the input says stopped (PORTG8 high).
  const Plant inputStoppedHpInvalid = [m](modules_exchange_t& x, struct_cumul_puissanse& c) {
    x.stateEner[0] = 0;
    x.value[modval::HP] = m;
    c = struct_cumul_puissanse{};
    c.puissTotalComp = m;
  };
  const Plant lost = [m](modules_exchange_t& x, struct_cumul_puissanse& c) {
    x.stateEner[0] = 2;
    x.value[modval::BP] = x.value[modval::TempASP] = m;
    c.puissComp[0] = c.puissTotalComp = c.intensiteComp[0] = c.cosPhiComp[0] = m;
    c.puissVentilCond = c.energieComp[0] = m;
  };
  const std::vector<int> twoDecimals = {45, 51, 52, 53};
  const std::vector<int> sixDecimals = {42, 43, 44, 54, 55, 56};
  struct Case {
    const char* what;
    std::vector<Plant> stretches;
    const char* twoDecimals;  // nullptr: as the running plant's hour
    const char* sixDecimals;
  };
  const Case cases[] = {
      {"stopped all hour", {stopped, stopped, stopped}, "0.00", "0.000000"},
      {"lost all hour", {lost, lost, lost}, "999.00", "999.000000"},
      {"stopped, then lost", {stopped, lost, lost}, "0.00", "0.000000"},
      {"stopped, the suction temperature invalid",
       {stoppedSuctionInvalid, stoppedSuctionInvalid, stoppedSuctionInvalid}, "0.00", "0.000000"},
      {"stopped, the high pressure invalid", {stoppedHpInvalid, stoppedHpInvalid, stoppedHpInvalid},
       "0.00", "0.000000"},
      {"stopped, no card answering", {stoppedNoCard, stoppedNoCard, stoppedNoCard}, "0.00",
       "0.000000"},
      {"stopped by the input, the high pressure invalid",
       {inputStoppedHpInvalid, inputStoppedHpInvalid, inputStoppedHpInvalid}, "0.00", "0.000000"},
      {"running between stops", {stopped, sound, stopped}, nullptr, nullptr},
  };
  setInput("PORTG8", 1);
  const Hour running = hour({sound, sound, sound});
  ASSERT_EQ(running.means.size(), 62u);
  for (int k : twoDecimals) EXPECT_GT(std::strtod(running.means[k - 1].c_str(), nullptr), 0.0);
  for (int k : sixDecimals) EXPECT_GT(std::strtod(running.means[k - 1].c_str(), nullptr), 0.0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Hour h = hour(c.stretches);
    ASSERT_EQ(h.means.size(), 62u);
    for (const auto& group : {std::make_pair(twoDecimals, c.twoDecimals),
                              std::make_pair(sixDecimals, c.sixDecimals)}) {
      for (int k : group.first) {
        const std::string& field = h.means[k - 1];
        if (group.second)
          EXPECT_EQ(field, group.second) << "means field " << k;
        else
          EXPECT_TRUE(sameValue(field, running.means[k - 1]))
              << "means field " << k << " " << field << ", running " << running.means[k - 1];
      }
    }
  }
}

namespace {

// The ENERGIE modules of a plant on the bus (orvbus-sim, read through a real module centre)
// with the V2 card of InvalidInputTest's plant, which always answers.
class EnergieOnBus : public ORV_ProcScriptedModules {
public:
  explicit EnergieOnBus(ModulsCenter* centre) : centre_(centre) {}
  int sendTo_AllModuls() override {
    centre_->sendTo_AllModuls();
    return 1;
  }
  void get_Moduls_StructDatas(modules_exchange_t& out) override {
    modules_exchange_t bus;
    centre_->get_Moduls_StructDatas(bus);
    out = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 20.0f, 20.0f, 20.0f);
    out.value[modval::BP] = 0.85f;
    out.value[modval::TempASP] = -2.0f;
    for (int n = 0; n < 3; ++n) out.stateEner[n] = bus.stateEner[n];
  }
  void get_CumulPuiss_StructDatas(struct_cumul_puissanse& out) override {
    centre_->get_CumulPuiss_StructDatas(out);
  }
  bool compressorMeasuredRunning() override { return centre_->compressorMeasuredRunning(); }
  int ener_totalAffectationON(int assignment) override {
    return centre_->ener_totalAffectationON(assignment);
  }

private:
  ModulsCenter* centre_;
};

struct PlantLine;

class PlantOnBusTest : public FluidTest {
protected:
  PlantOnBusTest() {
    setCfg(prockey::CONFIG_CYCLE_NBRE, 0);
    EXPECT_TRUE(sim.ready());
    // The modules talk fast: a pass at 9600 Bd takes half a second.
    store->writeToConfigFile("z6_ENER_uart2_cfg_speed", "57600", "Module_Energie_0", true);
    store->writeToConfigFile("z7_ENER_uart2_cfg_speed", "57600", "Module_Energie_1", true);
  }
  ~PlantOnBusTest() override {
    thread.reset();
    centre.reset();
  }

  // The blocks of the module at `address` as "C10 F1 R15": each block's role and its
  // active power in kW (999: not measured). C a compressor (three 50 A transformers), R the
  // rack feed, F condenser fans; N and A compressor inputs left unwired, N without a
  // transformer, A rated 0 A. `configure`: the settings too, not only the readings.
  void blocks(int address, const std::string& text, bool configure) {
    std::istringstream words(text);
    std::string word;
    for (int b = 0; b < 3 && words >> word; ++b) {
      const std::string power = word.substr(1);
      run("set " + std::to_string(address) + " b" + std::to_string(b) + "_P " + power);
      if (!configure) continue;
      const char role = word[0];
      const std::string z = "z" + std::to_string(address) + "_ENER_puissance_";
      const std::string bp = "_BP" + std::to_string(b);
      const std::string section = "Module_Energie_" + std::to_string(address - 6);
      const char* assignment = role == 'R' ? "1" : role == 'F' ? "2" : "0";
      store->writeToConfigFile(z + "affectation" + bp, assignment, section, true);
      store->writeToConfigFile(z + "nombreTI" + bp, role == 'N' ? "0" : "3", section, true);
      store->writeToConfigFile(z + "puissanceTI" + bp, role == 'A' ? "0" : "50", section, true);
    }
  }

  // The last day file line of a plant whose modules 0 and 1 have the blocks `module0` and
  // `module1`, found running (as the input reads at start): after two passes, module 0's
  // blocks become `then0` (unless empty), and `event` befalls a module: "lose ADDRESS" (lost
  // by its watchdog) or "stale ADDRESS" (its measurement request unanswered for longer than
  // its watchdog time, which its answers to another exchange keep alive).
  std::vector<std::string> lineAfter(const std::string& module0, const std::string& module1,
                                     const std::string& then0, const std::string& event) {
    thread.reset();
    centre.reset();
    setClock("2024-03-05 10:15:00");
    run("fault 6 none\nfault 7 none");
    blocks(6, module0, true);
    blocks(7, module1, true);
    centre.reset(new ModulsCenter());
    centre->initModulsCenter();
    EXPECT_EQ(centre->autoDetect_AllModuls(), 2);
    bus.reset(new EnergieOnBus(centre.get()));
    thread.reset(new ProcThreadPeer(&core, bus.get()));
    thread->setSleepFunction([](unsigned) {});
    setMes(procmes::PlantRunning, 1);
    for (int pass = 0; pass < 2; ++pass) thread->update_Process();
    blocks(6, then0, false);
    std::istringstream words(event);
    std::string what;
    int address = 0;
    words >> what >> address;
    if (what == "lose") {
      run("fault " + std::to_string(address) + " crc");
      orv::setWallClock(orv::wallClockNow() + 301);
    } else if (what == "stale") {
      // 0x36: the measurement request '6', answered with a frame that does not count; the
      // command ';' sent between the passes, as a page's exchange would be, is answered.
      run("fault " + std::to_string(address) + " crc all 36");
      for (int step = 0; step < 2; ++step) {
        orv::setWallClock(orv::wallClockNow() + 160);
        thread->update_Process();
        EXPECT_EQ(centre->ener_ptr()->orvcomm_sendToENER(address - 6, ';'), 0);
      }
    }
    core.clearRecords();
    for (int pass = 0; pass < 3; ++pass) thread->update_Process();
    modules_exchange_t record;
    centre->get_Moduls_StructDatas(record);
    if (what == "lose") {
      EXPECT_EQ(record.stateEner[address - 6], 2) << "module not lost";
    } else if (what == "stale") {
      EXPECT_EQ(record.stateEner[address - 6], 1) << "module not kept connected";
      EXPECT_FALSE(centre->ener_ptr()->ENERdataRenewed(address - 6));
    }
    std::vector<std::string> written = core.measurementLines();
    return written.empty() ? std::vector<std::string>() : fieldsOf(written.back());
  }
  // The line each plant leaves, against what it should say.
  void expectLines(const std::vector<PlantLine>& cases);
  void run(const std::string& commands) {
    std::istringstream lines(commands);
    for (std::string line; std::getline(lines, line);)
      EXPECT_EQ(sim.command(line).rfind("ok", 0), 0u) << line;
  }

  BusSimulator sim{box, "module 6 energie\nmodule 7 energie\n" + garbledModules({0, 1, 5, 8})};
  std::unique_ptr<ModulsCenter> centre;
  std::unique_ptr<EnergieOnBus> bus;
};

enum class Value { Marker, Zero, Measured };

Value kindOf(const std::string& field) {
  const double v = std::strtod(field.c_str(), nullptr);
  return v == 999.0 ? Value::Marker : v == 0.0 ? Value::Zero : Value::Measured;
}

// A plant on the bus and what its day file's last line says: capacity, running flag,
// compressor total, ratio 3, running compressors, compressor COP.
struct PlantLine {
  const char* what;
  const char* module0;
  const char* module1;
  const char* then0;
  const char* event;
  const char* total;
  const char* running;
  Value capacity, ratio;
  const char* counted;
  Value cop;
};
const Value M = Value::Marker, Z = Value::Zero, P = Value::Measured;

}  // namespace

void PlantOnBusTest::expectLines(const std::vector<PlantLine>& cases) {
  for (const PlantLine& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> line = lineAfter(c.module0, c.module1, c.then0, c.event);
    ASSERT_EQ(line.size(), 68u);
    EXPECT_EQ(line[35], c.total);
    EXPECT_EQ(line[15], c.running);
    EXPECT_EQ(kindOf(line[14]), c.capacity) << line[14];
    EXPECT_EQ(kindOf(line[39]), c.ratio) << line[39];
    EXPECT_EQ(line[41], c.counted);
    EXPECT_EQ(kindOf(line[47]), c.cop) << line[47];
  }
}


// The compressor total is the marker whenever a compressor's power is unknown, and only
// then: a lost module's compressors or rack feed leave it unknown, and so do those of a
// module whose measurement request goes unanswered, and a plant with no compressor measured
// at all; the running flag then stays as it was, unless a compressor or rack feed is
// measured above 0 kW (one at exactly 0 kW does not say the plant runs). An input without
// a current transformer is no compressor. What is built on an unknown total is unknown:
// the capacity, the compressor COP, the ratios, the running compressors counted. Module 0
// at address 6, module 1 at 7. Each plant is found at a start of its own (the measuring
// card's probe alone takes most of a second on the bus), a share of them a test.
TEST_F(PlantOnBusTest, CompressorTotalRunningFlagCapacityAndCopWithModule0Lost) {
  expectLines({
      {"compressors on module 0, lost", "C10 C8 C6", "F1 F1 F1", "", "lose 6", "999.00", "1",
       M, M, "999", M},
      {"module 0 lost, module 1's compressor measured", "C10 F1 F1", "C8 F1 F1", "", "lose 6",
       "999.00", "1", M, M, "999", M},
  });
}

TEST_F(PlantOnBusTest, CompressorTotalRunningFlagCapacityAndCopWithModule1Lost) {
  expectLines({
      {"compressors on both modules, module 1 lost", "C10 F1 F1", "C8 F1 F1", "", "lose 7",
       "999.00", "1", M, M, "999", M},
      // The fans' power is unknown with the lost module's fans, and so is ratio 3.
      {"only fans on the lost module", "C10 C8 F1", "F1 F1 F1", "", "lose 7", "18.00", "1", P,
       M, "2", P},
      {"the rack feed on the lost module", "F1 F1 F1", "R15 F1 F1", "", "lose 7", "999.00", "1",
       M, M, "999", M},
  });
}

TEST_F(PlantOnBusTest, CompressorTotalRunningFlagCapacityAndCopWithAPowerUnknown) {
  expectLines({
      {"compressors on module 0, its measurements unanswered", "C10 C8 F1", "F1 F1 F1", "",
       "stale 6", "999.00", "1", M, M, "999", M},
      {"a compressor not measured, another at 20 kW", "C0 C0 F1", "F1 F1 F1", "C999 C20 F1", "",
       "999.00", "1", M, M, "999", M},
      {"a compressor not measured, another at exactly 0 kW", "C0 C0 F1", "F1 F1 F1",
       "C999 C0 F1", "", "999.00", "0", M, M, "999", M},
      {"a compressor not measured, the rack feed at 20 kW", "C0 R0 F1", "F1 F1 F1",
       "C999 R20 F1", "", "999.00", "1", M, M, "999", M},
  });
}

TEST_F(PlantOnBusTest, CompressorTotalRunningFlagCapacityAndCopOfInputsWithoutTransformer) {
  expectLines({
      {"an input without transformer reads 999", "C10 N999 F1", "F1 F1 F1", "", "", "10.00",
       "1", P, P, "1", P},
      {"every compressor input without a transformer", "N10 A5 F1", "F1 F1 F1", "", "",
       "999.00", "1", M, M, "999", M},
      {"the compressor stops, inputs rated 0 A read 0 and 999", "C10 A0 A999", "F1 F1 F1",
       "C0 A0 A999", "", "0.00", "0", Z, Z, "0", Z},
  });
}
