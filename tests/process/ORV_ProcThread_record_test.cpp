// The measurement line of the day file: 68 fields from one fixture record, the fields that
// change with the modules present and the sensor states, the skipped first record and the
// day file that does not take the line.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include "support/plant_lines.h"
#include "support/proc_fixture.h"

namespace {

// A day file that can refuse the line, as a full or missing RAM disk does.
class DayFileCore : public ORV_ProcStandInCore {
public:
  // A return of 0 stands for a refused write; the base class stores the line only when refuse is
  // false, so a refused line never reaches measurementLines().
  int write_mesurement_file(const char* line) override {
    return refuse ? 0 : ORV_ProcStandInCore::write_mesurement_file(line);
  }
  // False by default, so every test writes through except RefusedLineIsJournalledAndDropped.
  bool refuse = false;
};

// Exactly 68 fields, each closed by ';' and holding neither ';' nor a tab, and no text before or
// after. A cut-short, overrun or joined line fails: "a;b;" would count as 2 fields.
const std::regex kSixtyEightFields("^([^;\t]*;){68}$");

class RecordTest : public ProcFixture {
protected:
  // Replaces the fixture's thread with one that is given the addresses of dayCore and plant, so
  // its writes go to the refusable day file and it reads this test's module states.
  RecordTest() {
    thread.reset(new ProcThreadPeer(&dayCore, &plant));
    setCfg(prockey::ALARME_NIVEAU_MINI_G, 1500);
    fixtureRecord();
  }

  // Fills every source the line is built from. The loops call it again after building a new
  // thread, and it resets each plant setting any case changes, so no case inherits another's
  // changes.
  void fixtureRecord() {
    modules_exchange_t& x = thread->modsDatas_;
    // Only the entries assigned below are changed from the scripted card; the other expected
    // values, such as 30.10, 31.20 and 18.30, come from the card itself.
    x = ORV_ProcScriptedModules::v2Card(35000.0f, 15.2f, 30.1f, 31.2f, 18.3f);
    x.stateHpf = 1;
    x.stateEner[0] = 1;
    x.value[modval::BP] = 2.5f;
    x.value[modval::TempASP] = -5.4f;
    x.value[modval::TempREF] = 75.5f;
    x.value[modval::BattRadio] = 3.1f;
    x.value[modval::PressionEner1] = 16.0f;
    plant.setHpfState(1);
    plant.setHpfDataRenewed(true);
    plant.setRunningCompressors(2);
    plant.setEnerConfig(1, enerkey::PressureInputEnabled, 0);
    plant.setEnerConfig(1, enerkey::Pt100InputEnabled, 0);
    // No module type is awaited, which is the baseline the "awaited since the start" cases undo
    // for types 1 and 3.
    for (int type = 0; type < 5; ++type) plant.setModuleAwaited(type, false);

    const float computed[11] = {420.5f, 440.25f, 12000.0f, 2.5f, 2.25f, 2.0f,
                                80.5f,  85.0f,   30000.0f, 4.4f, 61.5f};
    // These map to fields as follows: val[0] and val[1] to 53 and 54, val[3] to val[5] and val[9]
    // to 48 to 51 with six decimals, val[6] to 46 and val[7] to 45. val[8] is shown in thousands,
    // so 30000 becomes 30.00 in field 47, and val[10] in hundreds, so 61.5 becomes 0.615000 in
    // field 52.
    for (int k = 0; k < 11; ++k) thread->valCalcul_.val[k] = computed[k];
    thread->fluidDatas_[0].val[0] = 35.2f;
    thread->fluidDatas_[0].val[13] = 250.4f;
    thread->fluidDatas_[1].val[6] = 430.1f;
    thread->fluidDatas_[2].val[0] = -10.2f;
    thread->fluidDatas_[2].val[13] = 395.6f;
    // Marks the state points as computed. Without this, fields 9, 10, 11, 22 and 23 would carry
    // 999.00 instead of the fluid values just set.
    thread->statesComputed();

    struct_cumul_puissanse& c = thread->cumulPuissance_;
    for (int i = 0; i < 6; ++i) {
      c.puissComp[i] = i + 1.0f;
      c.intensiteComp[i] = 10.0f + i;
      c.cosPhiComp[i] = 0.8f + 0.01f * i;
    }
    c.puissTotalComp = 21.0f;
    c.puissVentilCond = 3.5f;
    c.puissPompes = 1.25f;
    c.puissCompP = 4.75f;

    // Field 39 is heat to reject over condenser capacity in percent, truncated: 51 / 40 = 1.275,
    // written as 127.
    setMesFloat(procmes::RefrigerantMass, 120.5f);
    setMesFloat(procmes::MassFlow, 0.08f);
    setMesFloat(procmes::RefrigerationCapacity, 30.0f);
    setMesFloat(procmes::ReferenceMass, 118.0f);
    setMes(procmes::PlantRunning, 1);
    setMesFloat(procmes::Ratio3, 1.25f);
    setMesFloat(procmes::Ratio4, 1.125f);
    setMesFloat(procmes::CondenserCapacity, 40.0f);
    setMesFloat(procmes::HeatToReject, 51.0f);
    setMesFloat(procmes::IsentropicDischargeTemp, 70.25f);
  }

  // The line of the second record (the first after a start is never written).
  std::string writtenLine() {
    // Saves twice because the first record after a start is dropped. Lines pile up across cases,
    // so back() takes the newest, and an empty result makes the regex check fail instead of
    // indexing nothing.
    thread->save_mesurement();
    thread->save_mesurement();
    auto lines = dayCore.measurementLines();
    return lines.empty() ? std::string() : lines.back();
  }

  DayFileCore dayCore;
  PlantModules plant;
};

}  // namespace

TEST_F(RecordTest, FixtureRecordGivesItsSixtyEightFields) {
  const std::string expected =
      "120.50;30.10;18.30;0.08;0;15.20;16.00;4.75;430.10;250.40;395.60;31.20;2.50;-5.40;"
      "30.00;1;1.00;20;118.00;31.50;1;35.20;-10.20;1;0;1;3;2.00;1.50;"
      "1.00;2.00;3.00;4.00;5.00;6.00;21.00;3.50;1.25;127;1.250000;1.125000;2;0;0.00;"
      "85.00;80.50;30.00;2.500000;2.250000;2.000000;4.400000;0.615000;420.50;440.25;75.50;"
      "70.25;10.00;11.00;12.00;13.00;14.00;15.00;0.80;0.81;0.82;0.83;0.84;0.85;";
  std::string line = writtenLine();
  // Compares the whole text, so every format is pinned: six decimals for the ratios and fields 48
  // to 52, two decimals for most others, and integers for the flags.
  EXPECT_EQ(line, expected);
  EXPECT_TRUE(std::regex_match(line, kSixtyEightFields));
}

TEST_F(RecordTest, FieldsFollowModulesAndSensorStates) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::pair<int, const char*>> fields;  // field number (from 1), text
  };
  // Each case starts from the fixture record, changes one thing and checks only the fields it
  // lists. Every other field keeps its fixture value.
  const std::vector<Case> cases = {
      {"no HPF module: each of its fields is 0",
       [this] { plant.setHpfState(0); },
       {{20, "0"}, {21, "0"}, {22, "35.20"}, {24, "0"}, {25, "0"}, {26, "0"}, {27, "0"},
        {28, "0"}, {29, "0"}}},
      // A module lost, or whose state reply no longer comes: its data are not known, its
      // settings are the controller's own.
      {"HPF module lost: its data the marker",
       [this] { plant.setHpfState(2); },
       {{20, "999.00"}, {21, "999"}, {24, "999"}, {25, "999"}, {26, "999"}, {27, "999"},
        {28, "2.00"}, {29, "1.50"}}},
      // Not found at the start, settings promised to it: its values and settings are not
      // known, never those of a plant without it.
      {"HPF module awaited since the start: the marker",
       [this] {
         plant.setHpfState(0);
         plant.setModuleAwaited(1, true);
       },
       {{20, "999.00"}, {21, "999"}, {24, "999"}, {25, "999"}, {26, "999"}, {27, "999"},
        {28, "999.00"}, {29, "999.00"}}},
      {"HPF module's data not renewed: the marker",
       [this] { plant.setHpfDataRenewed(false); },
       {{20, "999.00"}, {21, "999"}, {24, "999"}, {25, "999"}, {26, "999"}, {27, "999"},
        {28, "2.00"}, {29, "1.50"}}},
      {"weight error flag: mass written -",
       [this] { thread->modsDatas_.sensorFault[modval::Poids] = 1; }, {{1, "-"}}},
      {"invalid mass 999: mass written -",
       [this] { setMesFloat(procmes::RefrigerantMass, 999.0f); }, {{1, "-"}}},
      {"no ENERGIE module 0, 0.5 bar absolute: low side 0.00, no running blocks",
       [this] {
         thread->modsDatas_.stateEner[0] = 0;
         thread->modsDatas_.value[modval::BP] = 0.5f;
       },
       {{13, "0.00"}, {42, "0"}}},
      {"no ENERGIE module 0, 3 bar absolute: shown as gauge",
       [this] {
         thread->modsDatas_.stateEner[0] = 0;
         thread->modsDatas_.value[modval::BP] = 3.0f;
       },
       {{13, "1.99"}}},
      {"ENERGIE module 0 lost: its low pressure is no set point's, shown as held",
       [this] { thread->modsDatas_.stateEner[0] = 2; }, {{13, "2.50"}}},
      {"running compressors not known", [this] { plant.setRunningCompressors(-1); },
       {{42, "999"}}},
      {"invalid discharge and second pressure on a plant without ENERGIE module 1: 0.00; "
       "invalid liquid temperature as read",
       [this] {
         thread->modsDatas_.sensorFault[modval::TempREF] = 1;
         thread->modsDatas_.value[modval::PressionEner1] = 999.0f;
         thread->modsDatas_.value[modval::TempSOR] = 999.0f;
       },
       {{55, "0.00"}, {7, "0.00"}, {2, "999.00"}}},
      {"ENERGIE module 1 measuring them, lost: the marker",
       [this] {
         thread->modsDatas_.stateEner[1] = 2;
         plant.setEnerConfig(1, enerkey::PressureInputEnabled, 1);
         plant.setEnerConfig(1, enerkey::Pt100InputEnabled, 1);
         thread->modsDatas_.value[modval::TempREF] = 999.0f;
         thread->modsDatas_.value[modval::PressionEner1] = 999.0f;
       },
       {{55, "999.00"}, {7, "999.00"}}},
      // The module centre reports it lost; which inputs it measures it has not told yet.
      {"ENERGIE module 1 awaited since the start: the marker, not 0.00",
       [this] {
         thread->modsDatas_.stateEner[1] = 2;
         plant.setModuleAwaited(3, true);
         thread->modsDatas_.value[modval::TempREF] = 999.0f;
         thread->modsDatas_.value[modval::PressionEner1] = 999.0f;
       },
       {{55, "999.00"}, {7, "999.00"}}},
      {"pump-down with the plant stopped: night threshold and delay",
       [this] {
         setCfg(prockey::ALARME_PUMPDOWN, 1);
         setMes(procmes::PlantRunning, 0);
       },
       {{16, "0"}, {17, "50.00"}, {18, "30"}}},
      {"pump-down with the plant running: day threshold",
       [this] { setCfg(prockey::ALARME_PUMPDOWN, 1); }, {{17, "1.00"}, {18, "20"}}},
      {"condenser capacity below 1 kW: load 0",
       [this] { setMesFloat(procmes::CondenserCapacity, 0.5f); }, {{39, "0"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The configuration is not held by the thread, so renewing the thread would not clear a
    // pump-down setting left by an earlier case.
    setCfg(prockey::ALARME_PUMPDOWN, 0);
    // A new thread restarts the skip of the first record and clears anything an earlier case wrote
    // into the thread's data.
    thread.reset(new ProcThreadPeer(&dayCore, &plant));
    fixtureRecord();
    c.change();
    std::string line = writtenLine();
    // ASSERT ends the whole test on a malformed line, so the field indexing below never reads past
    // a short vector. The line is printed to show the fault.
    ASSERT_TRUE(std::regex_match(line, kSixtyEightFields)) << line;
    std::vector<std::string> fields = fieldsOf(line);
    // Field numbers count from 1, hence the -1.
    for (const auto& f : c.fields) EXPECT_EQ(fields[f.first - 1], f.second) << "field " << f.first;
  }
}

TEST_F(RecordTest, FieldFormedFromTheMarkerIsTheMarker) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::vector<std::pair<int, const char*>> fields;  // field number (from 1), text
  };
  // The marker 999 must pass through unscaled and unshifted. Otherwise val[8] = 999 would become
  // 0.999, shown as 1.00; val[10] would become 9.99; and a gauge low pressure would become 997.99.
  const std::vector<Case> cases = {
      {"capacity not computed: no 1 kW shown", [this] { thread->valCalcul_.val[8] = 999.0f; },
       {{47, "999.00"}}},
      {"isentropic efficiency not computed: no 9.99",
       [this] { thread->valCalcul_.val[10] = 999.0f; }, {{52, "999.000000"}}},
      {"no ENERGIE module 0 and an invalid low pressure: not 997.99",
       [this] {
         thread->modsDatas_.stateEner[0] = 0;
         thread->modsDatas_.value[modval::BP] = 999.0f;
       },
       {{13, "999.00"}}},
      {"ENERGIE module 0 lost and an invalid low pressure",
       [this] {
         thread->modsDatas_.stateEner[0] = 2;
         thread->modsDatas_.value[modval::BP] = 999.0f;
       },
       {{13, "999.00"}}},
      {"heat to reject invalid: no load", [this] { setMesFloat(procmes::HeatToReject, 999.0f); },
       {{39, "999"}}},
      {"state points never computed: no zero of the record shown",
       [this] {
         // Clears every computed flag, so the five state-point fields must show the marker even
         // though fluidDatas_ still holds real values.
         thread->condensingStateComputed_ = thread->dewStateComputed_ = false;
         thread->dischargeStateComputed_ = thread->liquidStateComputed_ = false;
         thread->suctionStateComputed_ = false;
       },
       {{9, "999.00"}, {10, "999.00"}, {11, "999.00"}, {22, "999.00"}, {23, "999.00"}}},
      {"condenser capacity invalid: no load",
       [this] { setMesFloat(procmes::CondenserCapacity, 999.0f); }, {{39, "999"}}},
      {"invalid heat without a condenser estimate: no load at all",
       [this] {
         // A capacity below 1 kW gives a load of 0 first, so the invalid heat never shows as 999
         // here.
         setMesFloat(procmes::HeatToReject, 999.0f);
         setMesFloat(procmes::CondenserCapacity, 0.0f);
       },
       {{39, "0"}}},
      // Sound values beside the marker keep their format.
      {"sound values next to the marker",
       [this] {
         // Values just beside 999 prove the check is for the marker itself, not a range. 998000 /
         // 1000 gives 998.00, 998.5 / 100 gives 9.985000, 998 minus about 1.01 gives 996.99, and
         // 998 / 499 gives 200 percent.
         thread->valCalcul_.val[8] = 998000.0f;
         thread->valCalcul_.val[10] = 998.5f;
         thread->modsDatas_.stateEner[0] = 0;
         thread->modsDatas_.value[modval::BP] = 998.0f;
         setMesFloat(procmes::HeatToReject, 998.0f);
         setMesFloat(procmes::CondenserCapacity, 499.0f);
       },
       {{47, "998.00"}, {52, "9.985000"}, {13, "996.99"}, {39, "200"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    thread.reset(new ProcThreadPeer(&dayCore, &plant));
    fixtureRecord();
    c.change();
    std::vector<std::string> fields = fieldsOf(writtenLine());
    // Counts the split fields rather than matching the regex; a wrong count still stops the test
    // before the indexing.
    ASSERT_EQ(fields.size(), 68u);
    for (const auto& f : c.fields) EXPECT_EQ(fields[f.first - 1], f.second) << "field " << f.first;
  }
}

TEST_F(RecordTest, UnboundedValuesKeepTheLineWhole) {
  // Every power cumul near the float limit takes some 40 characters a field.
  struct_cumul_puissanse& c = thread->cumulPuissance_;
  // With two decimals, each -3e38 fills about 40 characters. There are 18 of them, so the line
  // must grow well past 1024 characters and still keep all 68 fields.
  for (int i = 0; i < 6; ++i) {
    c.puissComp[i] = -3e38f;
    c.intensiteComp[i] = -3e38f;
    c.cosPhiComp[i] = -3e38f;
  }
  setMesFloat(procmes::Ratio3, 1e30f);
  // Infinity goes to field 4 and NaN to val[9], which is field 51. Neither may add, drop or split
  // a field.
  setMesFloat(procmes::MassFlow, std::numeric_limits<float>::infinity());
  thread->valCalcul_.val[9] = std::nanf("");
  std::string line = writtenLine();
  EXPECT_TRUE(std::regex_match(line, kSixtyEightFields)) << line;
  EXPECT_GT(line.size(), 1024u);
  // Index 3 is field 4, the mass flow, printed as "inf".
  EXPECT_EQ(fieldsOf(line)[3], "inf");
}

// After the dropped first record, each later save writes exactly one line.
TEST_F(RecordTest, FirstRecordAfterStartIsNotWritten) {
  thread->save_mesurement();
  EXPECT_TRUE(dayCore.measurementLines().empty());
  thread->save_mesurement();
  thread->save_mesurement();
  EXPECT_EQ(dayCore.measurementLines().size(), 2u);
}

TEST_F(RecordTest, RefusedLineIsJournalledAndDropped) {
  // This first save is the skipped one, so the refused write below is the first one tried.
  thread->save_mesurement();
  dayCore.refuse = true;
  thread->save_mesurement();
  // One refusal gives exactly one journal entry, and that entry carries the text checked next.
  ASSERT_EQ(dayCore.journal().size(), 1u);
  const std::string entry = dayCore.journal()[0];
  EXPECT_NE(entry.find(";201;0;4;;"), std::string::npos) << entry;
  EXPECT_TRUE(dayCore.measurementLines().empty());

  // The next record goes to the day file again; nothing is retried.
  dayCore.refuse = false;
  // Only this new record is written; the refused one is not sent again, and the journal does not
  // grow.
  thread->save_mesurement();
  EXPECT_EQ(dayCore.measurementLines().size(), 1u);
  EXPECT_EQ(dayCore.journal().size(), 1u);
}
