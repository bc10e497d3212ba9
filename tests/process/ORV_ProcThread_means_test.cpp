// The hourly accumulator and the means line of "/home/ORV/moy.msr", the scan of that file
// with its line filter, and the hourly copy of the day file to flash.
#include <gtest/gtest.h>

#include "orv_utils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ORV_MeansFile.h"
#include "bounded_io.h"
#include "eventually.h"
#include "file_size_limit.h"
#include "support/moy_msr_generator.h"
#include "support/plant_lines.h"
#include "support/proc_fixture.h"

namespace {

// The means file path as the code under test uses it; shell commands that remove it between cases
// go through box.path(kMeans) instead.
const char kMeans[] = "/home/ORV/moy.msr";

// Reads in binary so the CR bytes of a damaged fixture reach the scanner unchanged; a fixture that
// cannot be opened yields an empty string, which ScanCountsMeansLinesOnly treats as no file at
// all.
std::string fixture(const std::string& name) {
  std::ifstream in(testSourceDir() + "/tests/process/fixtures/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class MeansTest : public ProcFixture {
protected:
  // Rebuilds the thread on the test's own PlantModules so the HPF module's state, renewal and
  // awaited flag can be set per case; commissioning eight days and one hour before the pass gives
  // field 17 its 9, while the same day gives 1.
  MeansTest() {
    thread.reset(new ProcThreadPeer(&core, &hpf));
    hpf.setHpfState(1);
    // A pass at 10:59:30 writes the line of hour 11 and keeps its own date, as the expected line
    // shows.
    passTm = tmOf("2026-03-14 10:59:30");
    setCfg(prockey::FLAG_PREM_DEMARRAGE, static_cast<int>(localTime("2026-03-06 09:59:30")));
    // A threshold of 1500 g, written in field 14 as 1.50 kg.
    setCfg(prockey::ALARME_NIVEAU_MINI_G, 1500);
    setCfg(prockey::FLAG_ALARM, 0);
    setCfg(prockey::CONFIG_CHARGE_FLUIDE, 120);
    setCfgFloat(prockey::MOYENNE_REFERENCE, 118.5f);
    setCfgFloat(prockey::ANCIEN_PENTE, -0.75f);
    setMesFloat(procmes::SlopeLongPeriod, -0.25f);
    setMes(procmes::PlantRunning, 1);
  }

  // Turns a local time text into the broken-down time that WriteMoyenne takes as its pass time.
  static struct tm tmOf(const char* text) {
    time_t t = localTime(text);
    struct tm out;
    localtime_r(&t, &out);
    return out;
  }

  // Record A of the hour: every reading valid.
  void recordA() {
    // Builds a fresh card record, so recordA must come before recordB, which only overwrites some
    // of its values.
    modules_exchange_t& x = thread->modsDatas_;
    x = ORV_ProcScriptedModules::v2Card(35000.0f, 15.0f, 30.0f, 31.0f, 18.0f);
    x.value[modval::BP] = 2.0f;
    x.value[modval::TempASP] = -5.0f;
    x.value[modval::TempREF] = 75.0f;
    x.value[modval::PressionEner1] = 16.0f;
    x.value[modval::BattRadio] = 3.1f;
    // Condensing saturation 35 °C becomes field 18; the dew one, -10 °C, becomes field 47.
    thread->fluidDatas_[0].val[0] = 35.0f;
    thread->fluidDatas_[2].val[0] = -10.0f;
    // Marks both saturation states computed; without this the accumulator counts no saturation
    // mean, as the saturation case of AccumulatorTakesOnlyValidReadings shows.
    thread->statesComputed();
    // 21 kW of compressor power is above the 1 kW under which the ratio means are skipped.
    thread->cumulPuissance_.puissTotalComp = 21.0f;
    // Indexes 3 to 5 are the cycle ratios (fields 54 to 56), 6 the discharge temperature (52), 7
    // the mass flow (51) and 8 the cycle capacity, 30000 written as 30.00 in field 53.
    const float computed[11] = {0, 0, 0, 2.5f, 2.25f, 2.0f, 80.0f, 85.0f, 30000.0f, 0, 0};
    for (int k = 0; k < 11; ++k) thread->valCalcul_.val[k] = computed[k];
    // 120 kg stays above the 1.5 kg threshold, so the record adds no low-level count.
    setMesFloat(procmes::RefrigerantMass, 120.0f);
    setMesFloat(procmes::RefrigerationCapacity, 30.0f);
    setMesFloat(procmes::MassFlow, 0.08f);
    setMesFloat(procmes::Ratio1, 1.5f);
    setMesFloat(procmes::Ratio3, 1.25f);
    setMesFloat(procmes::Ratio4, 1.0f);
  }

  // Record B: liquid warmer than condensing (no subcooling), suction invalid (its cycle
  // enters no mean), the second pressure flagged and a discharge temperature that could not
  // be computed.
  void recordB() {
    // TempSOR 36 °C is above the 35 °C condensing saturation, which is what makes this record one
    // without subcooling.
    modules_exchange_t& x = thread->modsDatas_;
    x.value[modval::TempEXT] = 19.0f;
    x.value[modval::TempENT] = 32.0f;
    x.value[modval::TempSOR] = 36.0f;
    // The suction marker keeps B's ratios, capacity and cycle values out of the means, so fields
    // 42 to 45 and 52 to 56 of the expected line are A's alone.
    x.value[modval::TempASP] = 999.0f;
    x.value[modval::TempREF] = 77.0f;
    // The flagged pressure enters no mean, so field 50 keeps A's 16.00.
    x.sensorFault[modval::PressionEner1] = 1;
    const float computed[11] = {0, 0, 0, 3.5f, 3.25f, 3.0f, 999.0f, 95.0f, 34000.0f, 0, 0};
    for (int k = 0; k < 11; ++k) thread->valCalcul_.val[k] = computed[k];
    setMesFloat(procmes::RefrigerantMass, 121.0f);
    setMesFloat(procmes::RefrigerationCapacity, 32.0f);
    setMesFloat(procmes::Ratio1, 2.5f);
    setMesFloat(procmes::Ratio3, 2.25f);
    setMesFloat(procmes::Ratio4, 2.0f);
  }

  // Leaves the accumulator with n_enr 2: mass 120 and 121 average to 120.50, the liquid
  // temperatures 30 and 36 to 33.00.
  void twoRecords() {
    recordA();
    thread->accumulate_moyenne();
    recordB();
    thread->accumulate_moyenne();
  }

  // The lines of the means file, read back whole after each write.
  std::vector<std::string> meansLines() { return linesOf(box.read(kMeans)); }

  // Writes one generated watch line, so a later write appends the second line of the file.
  void writeHistoryLine() {
    box.write(kMeans, MoyMsrGenerator().hours(1, 60, 120.0f, MoyMsrGenerator::kWatch).text());
  }

  PlantModules hpf;
  struct tm passTm;
};

}  // namespace

TEST_F(MeansTest, HourOfTwoRecordsGivesItsSixtyTwoFields) {
  twoRecords();
  // The run-pass count lands in field 23.
  thread->moyenne_.n_run_passes = 55;
  const float points[4] = {100.0f, 99.0f, 98.0f, 97.0f};
  // Fields 19 to 22 take these four points as they are, not averaged.
  for (int k = 0; k < 4; ++k) thread->noyau_.points_A3j[k] = points[k];
  // Compressor energies 1.5 to 9.0 fill fields 28 to 33 and group energies 1 to 8 fill fields 34
  // to 41.
  for (int i = 0; i < 6; ++i) thread->cumulPuissance_.energieComp[i] = 1.5f * (i + 1);
  for (int i = 0; i < 8; ++i) thread->cumulPuissance_.energieGroupe[i] = i + 1.0f;
  // The new charge goes into field 62 of the next line only.
  store->setNewCharge(12.5f);

  // WriteMoyenne returns 0 once the line is written and 1 when it could not be, keeping its sums
  // in that case.
  ASSERT_EQ(thread->WriteMoyenne(&passTm), 0);
  const std::string expected =
      "14/03/2026;11;2;120.50;118.50;-1.00;-0.25;-5.00;-0.75;18.50;31.50;33.00;0;1.50;0;1;9;"
      "35.00;100.00;99.00;98.00;97.00;55;1;31.50;1;1;"
      "1.50;3.00;4.50;6.00;7.50;9.00;1.00;2.00;3.00;4.00;5.00;6.00;7.00;8.00;"
      "1.500000;1.250000;1.000000;30.00;0;-10.00;-5.00;10.04.05;16.00;0.09;80.00;30.00;"
      "2.500000;2.250000;2.000000;76.00;R404A;120;3.10;0;12.50;";
  auto lines = meansLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], expected);
  EXPECT_EQ(fieldsOf(lines[0]).size(), 62u);

  // The next hour had no record: count 0, every mean unknown (the marker in its format),
  // the recharge once.
  ASSERT_EQ(thread->WriteMoyenne(&passTm), 0);
  lines = meansLines();
  ASSERT_EQ(lines.size(), 2u);
  std::vector<std::string> f = fieldsOf(lines[1]);
  ASSERT_EQ(f.size(), 62u);
  // Counts (records, run passes and the like) are 0 rather than the marker.
  for (int k : {3, 15, 16, 23, 24}) EXPECT_EQ(f[k - 1], "0") << "field " << k;
  for (int k : {4, 10, 11, 12, 18, 45, 47, 48, 50, 51, 52, 53, 57})
    EXPECT_EQ(f[k - 1], "999.00") << "field " << k;
  // Ratio means keep six decimals even as the marker.
  for (int k : {42, 43, 44, 54, 55, 56}) EXPECT_EQ(f[k - 1], "999.000000") << "field " << k;
  // The charge is written once and then cleared, so the second line shows 0.00.
  EXPECT_EQ(f[62 - 1], "0.00");
}

TEST_F(MeansTest, FieldsFollowTheHourAndTheSettings) {
  struct Case {
    const char* what;
    const char* passTime;
    std::function<void()> change;
    std::vector<std::pair<int, const char*>> fields;
  };
  // Each case names only the fields its change should move, numbered from 1.
  const std::vector<Case> cases = {
      {"the last hour of the day keeps its date", "2026-03-14 23:59:30", [] {},
       {{1, "14/03/2026"}, {2, "00"}}},
      {"a pass in the first hour", "2026-03-15 00:59:30", [] {}, {{1, "15/03/2026"}, {2, "01"}}},
      {"no reference: learning line whatever FLAG_ALARM",
       "2026-03-14 10:59:30", [this] { setCfgFloat(prockey::MOYENNE_REFERENCE, 0.0f); },
       {{13, "1"}, {5, "0.00"}}},
      {"learning state with a reference: learning line",
       "2026-03-14 10:59:30", [this] { setCfg(prockey::FLAG_ALARM, 1); }, {{13, "1"}}},
      {"leak alarm state: watch line",
       "2026-03-14 10:59:30", [this] { setCfg(prockey::FLAG_ALARM, 2); }, {{13, "0"}}},
      {"pump-down with the plant stopped: night threshold",
       "2026-03-14 10:59:30",
       [this] {
         // Pump-down alone is not enough; with the plant stopped the threshold becomes 50.00 and
         // field 61 reads 1.
         setCfg(prockey::ALARME_PUMPDOWN, 1);
         setMes(procmes::PlantRunning, 0);
       },
       {{14, "50.00"}, {61, "1"}}},
      {"no HPF module", "2026-03-14 10:59:30", [this] { hpf.setHpfState(0); },
       {{25, "0.0"}, {26, "0"}, {27, "0"}}},
      // A module lost, or whose data no state reply renewed: not known.
      {"HPF module lost", "2026-03-14 10:59:30", [this] { hpf.setHpfState(2); },
       {{25, "999.00"}, {26, "999"}, {27, "999"}}},
      {"HPF module's data not renewed", "2026-03-14 10:59:30",
       [this] { hpf.setHpfDataRenewed(false); }, {{25, "999.00"}, {26, "999"}, {27, "999"}}},
      {"HPF module awaited since the start", "2026-03-14 10:59:30",
       [this] {
         // A module awaited since start-up counts as unknown even though its state reads 0, unlike
         // the no-module case that writes 0.0, 0, 0.
         hpf.setHpfState(0);
         hpf.setModuleAwaited(1, true);
       },
       {{25, "999.00"}, {26, "999"}, {27, "999"}}},
      {"the card lost: the radio battery not known", "2026-03-14 10:59:30",
       [this] { thread->modsDatas_.value[modval::BattRadio] = 999.0f; }, {{60, "999.00"}}},
      {"commissioned the same day", "2026-03-14 10:59:30",
       [this] { setCfg(prockey::FLAG_PREM_DEMARRAGE, static_cast<int>(localTime("2026-03-14 08:00:00"))); },
       {{17, "1"}}},
      {"a fluid name with a separator stays one field", "2026-03-14 10:59:30",
       [this] { setCfgText(prockey::CONFIG_FLUID, "NV-A;B"); }, {{58, "NV-A_B"}}},
  };
  // Every setting a case may change is put back first, so no case inherits the previous one's
  // state; removing the file makes each line the file's only one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.run("rm -f '" + box.path(kMeans) + "'");
    setCfgFloat(prockey::MOYENNE_REFERENCE, 118.5f);
    setCfg(prockey::FLAG_ALARM, 0);
    setCfg(prockey::ALARME_PUMPDOWN, 0);
    setMes(procmes::PlantRunning, 1);
    hpf.setHpfState(1);
    hpf.setHpfDataRenewed(true);
    hpf.setModuleAwaited(1, false);
    // One case sets the radio battery to the marker, so it is restored to 3.1 before each case.
    thread->modsDatas_.value[modval::BattRadio] = 3.1f;
    c.change();
    struct tm t = tmOf(c.passTime);
    ASSERT_EQ(thread->WriteMoyenne(&t), 0);
    auto lines = meansLines();
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> f = fieldsOf(lines[0]);
    ASSERT_EQ(f.size(), 62u) << lines[0];
    // Field numbers are 1-based, hence the minus one.
    for (const auto& want : c.fields) EXPECT_EQ(f[want.first - 1], want.second) << "field " << want.first;
  }
}

TEST_F(MeansTest, AccumulatorTakesOnlyValidReadings) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::function<void(const struct_compteur_moyenne&)> check;
  };
  // Each case changes one reading of record A and checks the counter it must move or leave alone.
  const std::vector<Case> cases = {
      {"weight marker -999: no mass", [this] { thread->modsDatas_.value[modval::Poids] = -999.0f; },
       [](const struct_compteur_moyenne& m) { EXPECT_EQ(m.n_mass, 0); }},
      {"weight flagged: no mass", [this] { thread->modsDatas_.sensorFault[modval::Poids] = 1; },
       [](const struct_compteur_moyenne& m) { EXPECT_EQ(m.n_mass, 0); }},
      {"mass 999 (invalid weight): no mass",
       [this] { setMesFloat(procmes::RefrigerantMass, 999.0f); },
       [](const struct_compteur_moyenne& m) {
         // The marker mass counts neither as a mass nor as a low level.
         EXPECT_EQ(m.n_mass, 0);
         EXPECT_EQ(m.n_low_level, 0);
       }},
      {"mass beyond any receiver: no mass", [this] { setMesFloat(procmes::RefrigerantMass, 3e38f); },
       [](const struct_compteur_moyenne& m) { EXPECT_EQ(m.n_mass, 0); }},
      {"mass below the threshold in kg (1.5, not 1)",
       [this] { setMesFloat(procmes::RefrigerantMass, 1.2f); },
       [](const struct_compteur_moyenne& m) { EXPECT_EQ(m.n_low_level, 1); }},
      {"no subcooling, plant stopped: counted, not as running",
       [this] {
         // With the plant stopped, the missing subcooling is counted but neither the running count
         // nor the flow count grows.
         thread->modsDatas_.value[modval::TempSOR] = 36.0f;
         setMes(procmes::PlantRunning, 0);
       },
       [](const struct_compteur_moyenne& m) {
         EXPECT_EQ(m.n_no_subcool, 1);
         EXPECT_EQ(m.n_no_subcool_run, 0);
         EXPECT_EQ(m.n_flow, 0);
       }},
      {"transcritical CO2: subcooling counts held at 0",
       [this] {
         // Transcritical CO2 has no subcooling to watch, so 36 °C over a 35 °C saturation adds
         // nothing.
         setCfgText(prockey::CONFIG_FLUID, "CO2");
         thread->modsDatas_.value[modval::TempSOR] = 36.0f;
       },
       [](const struct_compteur_moyenne& m) { EXPECT_EQ(m.n_no_subcool, 0); }},
      {"CO2 under its older name R744 is the same plant",
       [this] {
         setCfgText(prockey::CONFIG_FLUID, "R744");
         thread->modsDatas_.value[modval::TempSOR] = 36.0f;
       },
       [](const struct_compteur_moyenne& m) { EXPECT_EQ(m.n_no_subcool, 0); }},
      {"subcritical CO2: subcooling watched",
       [this] {
         // CONFIG_SUBCRITIQUE 1 brings the subcooling check back for CO2.
         setCfgText(prockey::CONFIG_FLUID, "CO2");
         setCfg(prockey::CONFIG_SUBCRITIQUE, 1);
         thread->modsDatas_.value[modval::TempSOR] = 36.0f;
       },
       [](const struct_compteur_moyenne& m) { EXPECT_EQ(m.n_no_subcool, 1); }},
      {"invalid liquid temperature: no subcooling verdict",
       [this] { thread->modsDatas_.value[modval::TempSOR] = 999.0f; },
       [](const struct_compteur_moyenne& m) {
         // Without a liquid temperature neither the subcooling verdict nor the liquid temperature
         // mean moves.
         EXPECT_EQ(m.n_no_subcool, 0);
         EXPECT_EQ(m.n_tsor, 0);
       }},
      {"pressures valid, their saturations not computed in the pass: no saturation mean",
       [this] {
         // The chained assignments put the marker in both saturations and clear both computed
         // flags at once.
         thread->fluidDatas_[0].val[0] = thread->fluidDatas_[2].val[0] = 999.0f;
         thread->condensingStateComputed_ = thread->dewStateComputed_ = false;
       },
       [](const struct_compteur_moyenne& m) {
         EXPECT_EQ(m.n_tsat_hp, 0);
         EXPECT_EQ(m.n_tsat_bp, 0);
         // The outdoor temperature of the same record is still counted.
         EXPECT_EQ(m.n_text, 1);
       }},
      {"ratio 3 the marker: ratios 1 and 4 are still counted",
       [this] { setMesFloat(procmes::Ratio3, 999.0f); },
       [](const struct_compteur_moyenne& m) {
         // Each ratio is counted on its own; the marker in ratio 3 only drops n_cop3.
         EXPECT_EQ(m.n_cop, 1);
         EXPECT_EQ(m.n_cop3, 0);
         EXPECT_EQ(m.n_cop4, 1);
       }},
      {"compressors below 1 kW: no ratio means, no discharge pressure",
       [this] { thread->cumulPuissance_.puissTotalComp = 0.5f; },
       [](const struct_compteur_moyenne& m) {
         EXPECT_EQ(m.n_cop, 0);
         // Below 1 kW the ratio count stays 0 while n_pdis is still counted.
         EXPECT_EQ(m.n_pdis, 1);
       }},
  };
  // Resets the fluid, the subcritical flag and the running state, then builds record A before the
  // change, so each change acts on the same sound record.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setCfgText(prockey::CONFIG_FLUID, "R404A");
    setCfg(prockey::CONFIG_SUBCRITIQUE, 0);
    setMes(procmes::PlantRunning, 1);
    recordA();
    c.change();
    // Clearing the accumulator after the change and before the single accumulate makes every count
    // the one record's; n_enr is 1 even when readings are rejected.
    thread->init_compteur_moyenne(thread->moyenne_);
    thread->accumulate_moyenne();
    EXPECT_EQ(thread->moyenne_.n_enr, 1);
    c.check(thread->moyenne_);
  }
}

TEST_F(MeansTest, MarkerEntersNoMean) {
  // Returns a closure, so each case can put the marker into a different measurement when it runs.
  auto measured = [this](int index) { return [this, index] { setMesFloat(index, 999.0f); }; };
  auto computed = [this](int k) { return [this, k] { thread->valCalcul_.val[k] = 999.0f; }; };
  struct Case {
    const char* what;
    std::function<void()> mark;
  };
  const std::vector<Case> cases = {
      {"refrigeration capacity, field 45", measured(procmes::RefrigerationCapacity)},
      {"ratio 1, field 42", measured(procmes::Ratio1)},
      {"ratio 3, field 43", measured(procmes::Ratio3)},
      {"ratio 4, field 44", measured(procmes::Ratio4)},
      {"mass flow, field 51", computed(7)},
      {"discharge temperature, field 52", computed(6)},
      {"capacity of the cycle, field 53", computed(8)},
      {"cycle ratio 3, field 54", computed(3)},
      {"cycle ratio 4, field 55", computed(4)},
      {"cycle ratio 5, field 56", computed(5)},
  };
  // Puts the marker in every value of the case list at once.
  auto markAll = [&] {
    for (const Case& c : cases) c.mark();
  };
  // Writes one hour made of a sound record A plus each given change, from an empty file and a
  // cleared accumulator, and returns the fields of its only line.
  auto hour = [&](std::vector<std::function<void()>> records) {
    box.run("rm -f '" + box.path(kMeans) + "'");
    thread->init_compteur_moyenne(thread->moyenne_);
    for (auto& mark : records) {
      recordA();
      mark();
      thread->accumulate_moyenne();
    }
    EXPECT_EQ(thread->WriteMoyenne(&passTm), 0);
    return fieldsOf(meansLines().at(0));
  };
  // A record whose value is the marker leaves the line as the sound record alone gives it,
  // but for the record count.
  const std::vector<std::string> alone = hour({[] {}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> f = hour({[] {}, c.mark});
    ASSERT_EQ(f.size(), alone.size());
    // Only the record count differs: two records, one of them marked.
    EXPECT_EQ(f[2], "2");
    // Index 3 onward compares from field 4; fields 1 and 2 are the same pass anyway.
    for (size_t k = 3; k < f.size(); ++k) EXPECT_EQ(f[k], alone[k]) << "field " << k + 1;
  }
  // A whole hour of markers: each of these means is unknown, as in an hour without data.
  std::vector<std::string> f = hour({markAll, markAll});
  // Two wholly marked records leave these means with no sample: the marker, not 0.00.
  for (int k : {45, 51, 52, 53}) EXPECT_EQ(f[k - 1], "999.00") << "field " << k;
  for (int k : {42, 43, 44, 54, 55, 56}) EXPECT_EQ(f[k - 1], "999.000000") << "field " << k;
}

// ENERGIE module 0 awaited the whole hour: no compressor power, nothing from its pressure
// input, and the suction readings lost with it. The means that stand on it are unknown (the
// marker, never 0.00), those of the measurement card are written; an hour of no record at
// all is unknown in every mean, and the one reader takes its mass as no weighing.
TEST_F(MeansTest, AnHourWithoutASampleIsUnknownInItsMeans) {
  for (int k = 0; k < 2; ++k) {
    recordA();
    modules_exchange_t& x = thread->modsDatas_;
    // State 2 on ENERGIE module 0, its power invalid and its pressure and suction readings marked
    // in both records.
    x.stateEner[0] = 2;
    thread->cumulPuissance_.puissTotalComp = procmes::kInvalid;
    for (int v : {modval::BP, modval::TempASP, modval::PressionEner1}) x.value[v] = 999.0f;
    thread->accumulate_moyenne();
  }
  ASSERT_EQ(thread->WriteMoyenne(&passTm), 0);
  std::vector<std::string> f = fieldsOf(meansLines().at(0));
  ASSERT_EQ(f.size(), 62u);
  // The means standing on the module or its cycle are all the marker.
  for (int k : {45, 47, 48, 50, 51, 52, 53}) EXPECT_EQ(f[k - 1], "999.00") << "field " << k;
  for (int k : {42, 43, 44, 54, 55, 56}) EXPECT_EQ(f[k - 1], "999.000000") << "field " << k;
  // The card's readings still average over both records, with the count at 2.
  const std::pair<int, const char*> measured[] = {
      {3, "2"}, {4, "120.00"}, {10, "18.00"}, {11, "31.00"}, {12, "30.00"}, {18, "35.00"}, {57, "75.00"}};
  for (const auto& m : measured) EXPECT_EQ(f[m.first - 1], m.second) << "field " << m.first;

  // An hour later with nothing accumulated: the second line has no record.
  struct tm nextPass = tmOf("2026-03-14 11:59:30");
  ASSERT_EQ(thread->WriteMoyenne(&nextPass), 0);
  std::vector<meansfile::Hour> hours;
  // Reads the file back through the means-file reader, one Hour per line.
  ASSERT_TRUE(meansfile::readHours(&hours));
  ASSERT_EQ(hours.size(), 2u);
  EXPECT_TRUE(hours[0].fields.massKnown);
  EXPECT_FLOAT_EQ(hours[0].line.n_enr, 2.0f);
  // The empty hour is read as no known mass, with a record count of 0.
  EXPECT_FALSE(hours[1].fields.massKnown);
  EXPECT_EQ(hours[1].line.n_enr, 0.0f);
}

TEST_F(MeansTest, MeanMassStandsOnValidRecordsOnly) {
  struct Case {
    const char* what;
    bool firstValid;
    bool secondValid;
    const char* fields;  // fields 3 and 4
  };
  const Case cases[] = {
      {"no record with a valid mass: the invalid mass", false, false, "2;999.00;"},
      {"one of two valid: the mean of that one", true, false, "2;120.00;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.run("rm -f '" + box.path(kMeans) + "'");
    for (bool valid : {c.firstValid, c.secondValid}) {
      recordA();
      // The -999 weight marker makes the record's mass invalid.
      if (!valid) thread->modsDatas_.value[modval::Poids] = -999.0f;
      thread->accumulate_moyenne();
    }
    ASSERT_EQ(thread->WriteMoyenne(&passTm), 0);
    // Offset 14 skips a ten-character date, the hour and their two separators, leaving fields 3
    // and 4.
    EXPECT_EQ(meansLines().at(0).substr(14, std::string(c.fields).size()), c.fields);
  }
}

TEST_F(MeansTest, LineCutShortByAFullFlashIsTakenBackWhole) {
  writeHistoryLine();
  const std::string before = box.read(kMeans);
  twoRecords();
  {
    // The file may grow by 100 bytes only: the write stops inside the line, past field 15.
    FileSizeLimit limit(before.size() + 100);
    EXPECT_EQ(thread->WriteMoyenne(&passTm), 1);
  }
  // The file is back to exactly its earlier bytes, with no partial line left.
  EXPECT_EQ(box.read(kMeans), before);
  // The sums survive the failure, so the retry writes the same two records.
  EXPECT_EQ(thread->moyenne_.n_enr, 2);

  ASSERT_EQ(thread->WriteMoyenne(&passTm), 0);
  auto lines = meansLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(fieldsOf(lines[1]).at(2), "2");
  int n = 0, un = 0, zero = 0;
  ASSERT_EQ(thread->get_taille_index(&n, &un, &zero), 0);
  // n is 2: the history line and the new one, with no trace of the cut attempt.
  EXPECT_EQ(n, 2);  // the records of the hour are counted once
}

TEST_F(MeansTest, UnwritableFileKeepsTheSumsForTheNextLine) {
  twoRecords();
  store->setNewCharge(12.5f);
  // A directory where the file should be makes the open fail.
  box.mkdirs(kMeans);  // a folder where the file should be: it cannot be opened
  EXPECT_EQ(thread->WriteMoyenne(&passTm), 1);
  EXPECT_EQ(thread->moyenne_.n_enr, 2);
  // The charge is not cleared by a failed write.
  EXPECT_FLOAT_EQ(store->getNewCharge(), 12.5f);

  box.run("rmdir '" + box.path(kMeans) + "'");
  recordA();
  thread->accumulate_moyenne();
  ASSERT_EQ(thread->WriteMoyenne(&passTm), 0);
  std::vector<std::string> f = fieldsOf(meansLines().at(0));
  // The kept two records plus the new one give 3.
  EXPECT_EQ(f[2], "3");
  EXPECT_EQ(f[61], "12.50");
  // Only a successful write clears the accumulator.
  EXPECT_EQ(thread->moyenne_.n_enr, 0);
}

TEST_F(MeansTest, LineCutByAPowerLossStaysOnItsOwn) {
  // The file ends in a fragment with no newline, as a write cut by a power loss leaves it.
  box.write(kMeans, MoyMsrGenerator().hours(1, 60, 120.0f, MoyMsrGenerator::kWatch).text() +
                        "14/03/2026;10;60;12");
  twoRecords();
  ASSERT_EQ(thread->WriteMoyenne(&passTm), 0);
  auto lines = meansLines();
  // The new line starts on a line of its own instead of being glued to the fragment.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "14/03/2026;10;60;12");
  EXPECT_EQ(fieldsOf(lines[2]).size(), 62u);

  int n = 0, un = 0, zero = 0;
  ASSERT_EQ(thread->get_taille_index(&n, &un, &zero), 0);
  // The four-field fragment is not a means line, so n counts the history line and the new one
  // only.
  EXPECT_EQ(n, 2);
  EXPECT_EQ(zero, 2);
}

TEST_F(MeansTest, ScanCountsMeansLinesOnly) {
  struct Case {
    const char* what;
    // Empty content means no file is written, so a test of the missing file uses it.
    std::string content;  // empty: no file
    int start[3];
    int result;
    int counts[3];  // n, indice_un, indice_zero
  };
  const std::string generated = MoyMsrGenerator()
                                    .hours(30, 60, 120.0f, MoyMsrGenerator::kLearning)
                                    .hours(5, 60, 119.0f, MoyMsrGenerator::kWatch)
                                    .text();
  // indice_un and indice_zero are not added to: from 10, 3, 7 they end at 15 and 16, values n
  // reached while scanning, as 30 learning then 5 watch lines give 30 and 35; a 14-field line
  // counts nothing.
  const Case cases[] = {
      {"damaged lines, tabs, CR and empty pieces", fixture("moy_damaged.msr"), {0, 0, 0}, 0, {6, 5, 6}},
      {"counts continue from the values given", fixture("moy_damaged.msr"), {10, 3, 7}, 0, {16, 15, 16}},
      {"the only line has 14 fields: nothing counted, not an error",
       "10/03/2026;13;60;122.00;118.50;-1.00;-0.25;-5.00;-0.75;18.50;31.50;33.00;1;1.50;\n",
       {0, 0, 0}, 0, {0, 0, 0}},
      {"generated learning then watch lines", generated, {0, 0, 0}, 0, {35, 30, 35}},
      {"missing file: -1, counts untouched", "", {4, 5, 6}, -1, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box.run("rm -f '" + box.path(kMeans) + "'");
    if (!c.content.empty()) box.write(kMeans, c.content);
    // The scan continues the counts it is given and leaves them untouched when the file is
    // missing.
    int n = c.start[0], un = c.start[1], zero = c.start[2];
    EXPECT_EQ(thread->get_taille_index(&n, &un, &zero), c.result);
    EXPECT_EQ(n, c.counts[0]);
    EXPECT_EQ(un, c.counts[1]);
    EXPECT_EQ(zero, c.counts[2]);
  }
}

TEST_F(MeansTest, GeneratedLinesHaveTheControllersLayout) {
  twoRecords();
  ASSERT_EQ(thread->WriteMoyenne(&passTm), 0);
  std::vector<std::string> written = fieldsOf(meansLines().at(0));
  std::vector<std::string> generated =
      fieldsOf(MoyMsrGenerator::line(localTime("2026-03-14 10:00:00"), 60, 120.5f, 1));
  ASSERT_EQ(generated.size(), written.size());
  EXPECT_EQ(generated[0], written[0]);
  EXPECT_EQ(generated[1], written[1]);
  EXPECT_EQ(generated[3], "120.50");
  // Index 48 is field 49, the program version.
  EXPECT_EQ(generated[48], written[48]);  // program version
}

TEST_F(MeansTest, DayFileIsCopiedToFlashWhole) {
  const std::string name = core.getMeasureMsrFileName();
  const std::string day = "2026-03-14 10:00:00;\t120.50;30.10;\n2026-03-14 10:00:05;\t120.40;30.10;\n";
  // The day file on the RAM disk and a shorter, older copy on flash that must be replaced whole.
  box.write("/ramdisk/" + name, day);
  box.write("/home/ORV/" + name, "2026-03-14 09:00:00;\t");
  // Both results are expected back at 0 after the hourly save.
  thread->noyau_.result_A3j = 2;
  thread->noyau_.result_ALP = 4;

  thread->file_saving_management();
  EXPECT_EQ(box.read("/home/ORV/" + name), day);
  // The copy goes through temporary files, none of which may remain.
  EXPECT_TRUE(getDirFilesList("/home/ORV/" + name + ".tmp*").empty());  // no temporary left
  EXPECT_EQ(thread->noyau_.result_A3j, 0);
  EXPECT_EQ(thread->noyau_.result_ALP, 0);

  // No day file on the RAM disk: the flash copy stays as it was.
  box.run("rm -f '" + box.path("/ramdisk/" + name) + "'");
  // With no day file to copy, the flash copy must stay unchanged.
  thread->file_saving_management();
  EXPECT_EQ(box.read("/home/ORV/" + name), day);

  // A FIFO in its place is no day file: the copy gives it up at once (the bound only says
  // that it does not wait for a writer), and the flash copy stays.
  const std::string fifo = box.path("/ramdisk/" + name);
  // A FIFO at the day file's path: opening it to read can block until a writer appears.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::atomic<bool> copied{false};
  // Runs the save on another thread so a blocked open cannot hang the test itself.
  std::thread hourly([&] {
    thread->file_saving_management();
    copied = true;
  });
  const bool gaveUp = eventually([&] { return copied.load(); }, 10000);
  // Lets a reader held at the FIFO's open go; a writer's open without blocking succeeds only
  // while a reader is there, so the test never waits for one itself.
  if (!gaveUp)
    eventually([&] {
      // A non-blocking write open of a FIFO succeeds only while a reader has it open, so it frees
      // a blocked reader and never waits itself.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (writer >= 0) ::close(writer);
      return copied.load();
    });
  // Checked before join, which would wait on a save that never ends.
  if (!copied) endFailed("the hourly copy never ended");
  hourly.join();
  // gaveUp is false when the save only ended thanks to the writer's open.
  EXPECT_TRUE(gaveUp) << "the hourly copy waited on a FIFO";
  EXPECT_EQ(box.read("/home/ORV/" + name), day);
}
