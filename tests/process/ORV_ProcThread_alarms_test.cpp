// Low-level, module and sensor alarms of the pass, and the acknowledgement: codes, texts,
// latches, stored fault bits, journal lines and the relays in the GPIO register file; whole
// passes with a mass no reading gave, and a card falling silent on the simulated bus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "FLuidsNorvale.h"
#include "FirmwareStandInCore.h"
#include "MesV1Modul.h"
#include "MesV2Modul.h"
#include "ModulsCenter.h"
#include "gpio.h"
#include "orvPlatform.h"
#include "orv_classPtr.h"
#include "orvbus_sim.h"
#include "support/proc_fixture.h"

namespace {

class AlarmTest : public ProcFixture {
protected:
  AlarmTest() {
    thread->modsDatas_ = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20);
    monotonicFollowsTheClock();
  }

  // The thread's monotonic clock, which times the low-level delay, moves with the program's
  // clock that the tests set: no clock is set back or on in these tests.
  void monotonicFollowsTheClock() {
    thread->setMonotonicClock([] { return static_cast<int64_t>(orv::wallClockNow()) * 1000; });
  }
  // One low-level evaluation of a pass that ran `seconds` after `start`, the card's values
  // renewed by its bus round.
  void lowLevelPassAt(time_t start, int seconds, float massKg) {
    orv::setWallClock(start + seconds);
    setMesFloat(procmes::RefrigerantMass, massKg);
    thread->noyau_.lowLevelMassRenewed = 1;
    thread->gestion_Alarme_NivBas();
  }
  // The day delay 20 minutes, the pump-down threshold 50 kg for 30 minutes.
  void pumpDownLimits() {
    setCfg(prockey::ALARME_TEMPORISATION, 20);
    setCfg(prockey::ALARME_NIVEAU_MINI_G_NUIT, 50000);
    setCfg(prockey::ALARME_TEMPORISATION_NUIT, 30);
  }
  // The plant's running flag (index 523), measured or, with ENERGIE module 0 lost and its
  // compressors not measured, the last one measured.
  void plantRunning(int running, bool measured) {
    setMes(procmes::PlantRunning, running);
    thread->modsDatas_.stateEner[0] = measured ? 0 : 2;
    thread->cumulPuissance_.puissTotalComp = measured ? 0.0f : procmes::kInvalid;
  }
  std::vector<ORV_ProcStandInCore::AlarmRecord> alarmsWithCode(int code) {
    std::vector<ORV_ProcStandInCore::AlarmRecord> out;
    for (const auto& a : core.alarms())
      if (a.code == code) out.push_back(a);
    return out;
  }
  // Journal lines without their time stamp ("code;a;b;c;").
  std::vector<std::string> journal() {
    std::vector<std::string> out;
    for (const std::string& line : core.journal()) out.push_back(line.substr(20));
    return out;
  }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(AlarmTest, LowLevelRaisedOnceAfterItsDelay) {
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 50000);
  setCfg(prockey::ALARME_TEMPORISATION, 20);
  const time_t t0 = ProcFixture::localTime("2024-03-05 10:00:00");
  lowLevelPassAt(t0, 0, 49.9f);
  EXPECT_EQ(mesInt(procmes::LowLevelDetected), 1);
  EXPECT_EQ(mesInt(procmes::LowLevelStartTime), static_cast<int>(t0));
  lowLevelPassAt(t0, 20 * 60 - 1, 49.9f);
  EXPECT_EQ(mesInt(procmes::LowLevelDuration), 20 * 60 - 1);
  EXPECT_TRUE(alarmsWithCode(103).empty());
  lowLevelPassAt(t0, 20 * 60, 49.9f);
  lowLevelPassAt(t0, 20 * 60 + 30, 49.9f);
  auto raised = alarmsWithCode(103);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_TRUE(raised[0].send);
  EXPECT_EQ(raised[0].text1, "50000");
  EXPECT_EQ(raised[0].text2, "49000");  // whole kilograms
  EXPECT_EQ(mesInt(procmes::LowLevelAlarm), 1);
  EXPECT_EQ(relay("PORTE8"), 1);
  EXPECT_EQ(relay("PORTE10"), 1);
  EXPECT_EQ(journal(), Lines({"103;50000;49000;;"}));
}

TEST_F(AlarmTest, PumpDownThresholdOnlyWithThePlantStopped) {
  pumpDownLimits();
  const time_t t0 = ProcFixture::localTime("2024-03-05 02:00:00");
  struct Case {
    const char* what;
    int dayG;  // ALARME_NIVEAU_MINI_G
    int pumpDown;
    int running;        // index 523
    bool runningKnown;  // false: ENERGIE module 0 lost, its compressors not measured
    size_t alarms;
  };
  const Case cases[] = {
      {"pump-down, plant stopped: night threshold and delay", 0, 1, 0, true, 1},
      {"pump-down, plant running: day threshold 0, never low", 0, 1, 1, true, 0},
      {"no pump-down: day threshold", 0, 0, 0, true, 0},
      // The flag is the last one measured: either threshold may apply.
      {"running not measured: 40 kg may be above the day threshold", 0, 1, 0, false, 0},
      {"running not measured: 40 kg is below both, the longer delay", 45000, 1, 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    core.clearRecords();
    setMes(procmes::LowLevelDetected, 0);
    setMes(procmes::LowLevelAlarm, 0);
    setCfg(prockey::ALARME_NIVEAU_MINI_G, c.dayG);
    setCfg(prockey::ALARME_PUMPDOWN, c.pumpDown);
    plantRunning(c.running, c.runningKnown);
    lowLevelPassAt(t0, 0, 40.0f);
    lowLevelPassAt(t0, 20 * 60, 40.0f);
    EXPECT_TRUE(alarmsWithCode(103).empty());
    lowLevelPassAt(t0, 30 * 60, 40.0f);
    EXPECT_EQ(alarmsWithCode(103).size(), c.alarms);
  }
}

// Pump-down on and the plant's running not measured: a mass between the day and pump-down
// thresholds is not known to be low, and such passes count with those of an unknown mass.
// Past the tolerance, ENERGIE module 0's loss says why: raised by the pass for a module
// awaited since the start (which raises no loss of its own), once; a lost module's own 124
// stands already and the pass adds none.
TEST_F(AlarmTest, AMassBetweenTheThresholdsPastTheToleranceSaysTheRunningIsNotKnown) {
  pumpDownLimits();
  setCfg(prockey::ALARME_PUMPDOWN, 1);
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 45000);
  const time_t t0 = ProcFixture::localTime("2024-03-05 02:00:00");
  const int tolerated = ORV_ProcModules::kCardReadingsTolerated;
  for (bool awaited : {true, false}) {
    SCOPED_TRACE(awaited ? "module 0 awaited" : "module 0 lost");
    makeThread();
    monotonicFollowsTheClock();
    core.clearRecords();
    setMes(procmes::LowLevelDetected, 0);
    setMes(procmes::LowLevelAlarm, 0);
    thread->modsDatas_ = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20);
    plantRunning(0, false);
    modules.setModuleAwaited(2, awaited);
    int second = 0;
    lowLevelPassAt(t0, second, 40.0f);  // below both: the episode starts
    for (int p = 0; p < tolerated; ++p) lowLevelPassAt(t0, second += 60, 47.0f);
    EXPECT_TRUE(core.alarms().empty());
    for (int p = 0; p < 20; ++p) lowLevelPassAt(t0, second += 60, 47.0f);
    const auto raised = alarmsWithCode(124);
    ASSERT_EQ(raised.size(), awaited ? 1u : 0u);
    if (awaited) {
      EXPECT_EQ(raised[0].text1 + ";" + raised[0].text2, "MARCHE INCONNUE;-4");
    }
    EXPECT_TRUE(alarmsWithCode(103).empty()) << "nothing counted across";
    EXPECT_EQ(mesInt(procmes::LowLevelDuration), 0);
  }
}

TEST_F(AlarmTest, LowLevelEndsByItselfAtTheThreshold) {
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 50000);
  setCfg(prockey::ALARME_TEMPORISATION, 1);
  const time_t t0 = ProcFixture::localTime("2024-03-05 10:00:00");
  struct Case {
    const char* what;
    float back;           // mass of the pass that ends the episode
    bool leakAlarm;       // a statistical alarm stands as well
    int porte10After;
    Lines journalAfter;   // lines after the 103 line
  };
  const Case cases[] = {
      {"50.0 kg is not below 50000 g", 50.0f, false, 0, {"1;103;;AUTO;"}},
      {"the leak relay stays for a statistical alarm", 60.0f, true, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ORV_ProcStandInCore fresh;
    thread->setCore(&fresh);
    if (c.leakAlarm) fresh.dispatchAlarm(100, true, "-6.45", "-5.00");
    lowLevelPassAt(t0, 0, 49.9f);
    lowLevelPassAt(t0, 60, 49.9f);
    ASSERT_EQ(relay("PORTE8"), 1);
    lowLevelPassAt(t0, 90, c.back);
    EXPECT_EQ(relay("PORTE8"), 0);
    EXPECT_EQ(relay("PORTE10"), c.porte10After);
    EXPECT_EQ(mesInt(procmes::LowLevelDetected), 0);
    EXPECT_EQ(mesInt(procmes::LowLevelAlarm), 0);
    EXPECT_EQ(mesInt(procmes::LowLevelDuration), 0);
    EXPECT_EQ(mesInt(procmes::LowLevelStartTime), 0);
    Lines after;
    for (const std::string& line : fresh.journal()) after.push_back(line.substr(20));
    after.erase(after.begin(), after.begin() + (c.leakAlarm ? 2 : 1));
    EXPECT_EQ(after, c.journalAfter);
    EXPECT_EQ(fresh.getAlarmType(), c.leakAlarm ? 103 : 7);
    thread->setCore(&core);
  }
}

// A pass a minute; the mass unknown (999) for a stretch. The episode, its relays and its
// delay stay as they stood: a standing alarm stands, a delay under way resumes where it
// stood (past the card's tolerance of 65 passes, the unknown minutes and the one up to the
// first known pass do not count), and no episode starts.
TEST_F(AlarmTest, AnUnknownMassNeitherEndsNorStartsTheLowLevelAlarm) {
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 50000);
  setCfg(prockey::ALARME_TEMPORISATION, 20);
  const time_t t0 = ProcFixture::localTime("2024-03-05 10:00:00");
  struct Case {
    const char* what;
    float known;      // mass before and after the stretch, kg
    int knownUntil;   // last minute of the known mass before the stretch
    int unknownUntil; // last minute of the stretch
    std::vector<int> alarmMinutes;
  };
  const Case cases[] = {
      {"a standing alarm", 49.9f, 25, 50, {20}},
      // 8 minutes below, 66 passes unknown; the minute that ends at the first known pass
      // does not count: 9 minutes at minute 76, the 20th at minute 87.
      {"a delay under way", 49.9f, 8, 74, {87}},
      {"no episode", 60.0f, 5, 40, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ORV_ProcStandInCore fresh;
    thread->setCore(&fresh);
    setMes(procmes::LowLevelDetected, 0);
    setMes(procmes::LowLevelAlarm, 0);
    setMes(procmes::LowLevelDuration, 0);
    std::vector<int> alarmMinutes;
    int detected = 0, raised = 0, duration = 0;
    for (int minute = 0; minute <= 90; ++minute) {
      const bool unknown = minute > c.knownUntil && minute <= c.unknownUntil;
      // The gauge's own alarm switches the relays on as the weight goes: only a known mass
      // above the threshold may drop them.
      if (minute == c.knownUntil + 1) fresh.dispatchAlarm(109, true, "0", "0");
      lowLevelPassAt(t0, minute * 60, unknown ? 999.0f : c.known);
      size_t count = 0;
      for (const auto& a : fresh.alarms()) count += a.code == 103;
      if (count > alarmMinutes.size()) alarmMinutes.push_back(minute);
      if (minute == c.knownUntil) {
        detected = mesInt(procmes::LowLevelDetected);
        raised = mesInt(procmes::LowLevelAlarm);
        duration = mesInt(procmes::LowLevelDuration);
      }
      if (minute == c.unknownUntil) {
        EXPECT_EQ(mesInt(procmes::LowLevelDetected), detected);
        EXPECT_EQ(mesInt(procmes::LowLevelAlarm), raised);
        EXPECT_EQ(mesInt(procmes::LowLevelDuration), duration);
        EXPECT_EQ(relay("PORTE8"), 1);
        EXPECT_EQ(relay("PORTE10"), 1);
      }
    }
    EXPECT_EQ(alarmMinutes, c.alarmMinutes);
    for (const std::string& line : fresh.journal())
      EXPECT_EQ(line.find(";103;;AUTO"), std::string::npos) << line;
    thread->setCore(&core);
  }
}

TEST_F(AlarmTest, ModuleLostAndBackOnePerPass) {
  setCfg(prockey::FLAG_ALARM_CAPTEUR, 0x20);
  modules_exchange_t& x = thread->modsDatas_;
  x.stateMesV2 = 2;
  x.stateHpf = 2;
  x.stateEner[1] = 2;
  thread->gestion_Alarmes_Moduls();
  thread->gestion_Alarmes_Moduls();
  thread->gestion_Alarmes_Moduls();
  thread->gestion_Alarmes_Moduls();  // all latched: nothing more
  x.stateMesV2 = 1;
  thread->gestion_Alarmes_Moduls();
  thread->gestion_Alarmes_Moduls();  // back and unlatched: nothing more

  auto a = core.alarms();
  ASSERT_EQ(a.size(), 4u);
  struct Expected {
    int code;
    bool send;
    const char* text1;
    const char* text2;
  };
  const Expected expected[] = {{112, true, "0", "-4"},
                               {115, true, "0", "-4"},
                               {125, true, "0", "-4"},
                               {112, false, "Reconnecte via WATCHDOG", "OK"}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(a[i].code, expected[i].code);
    EXPECT_EQ(a[i].send, expected[i].send);
    EXPECT_EQ(a[i].text1, expected[i].text1);
    EXPECT_EQ(a[i].text2, expected[i].text2);
  }
  // The card's five sensor bits join the stored ones.
  EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0x3F);
  EXPECT_EQ(mesInt(procmes::SensorFaultFlags), 0x3F);
  EXPECT_EQ(relay("PORTE8"), 1);
  EXPECT_EQ(relay("PORTE10"), 1);
}

// HPF and ENERGIE modules awaited since the start (settings promised to them) read as lost
// in the record, their values unknown, but were never found: no loss is raised for them,
// and their first answer is no return. A module lost meanwhile still raises its own.
TEST_F(AlarmTest, AnAwaitedModuleRaisesNoLossOfItsOwn) {
  modules_exchange_t& x = thread->modsDatas_;
  for (int type : {1, 3}) modules.setModuleAwaited(type, true);
  x.stateHpf = 2;
  x.stateEner[1] = 2;
  x.stateEner[2] = 2;
  for (int pass = 0; pass < 3; ++pass) thread->gestion_Alarmes_Moduls();
  for (int type : {1, 3}) modules.setModuleAwaited(type, false);
  x.stateHpf = 1;
  x.stateEner[1] = 1;
  for (int pass = 0; pass < 3; ++pass) thread->gestion_Alarmes_Moduls();

  std::vector<int> codes;
  for (const auto& a : core.alarms()) codes.push_back(a.code);
  EXPECT_EQ(codes, std::vector<int>({126}));
}

// The weight and the liquid temperature, which the mass stands on, say what is wrong.
TEST_F(AlarmTest, EachSensorFaultRaisesItsCodeAndBit) {
  struct Case {
    int value;
    int code;
    int bit;
    int relays;
    const char* texts;
  };
  const Case cases[] = {
      {modval::Poids, 109, 0x10, 1, "POIDS INVALIDE;0"},
      {modval::HP, 110, 0x08, 0, "0;0"},
      {modval::BP, 111, 0x40, 0, "0;0"},
      {modval::TempSOR, 106, 0x04, 1, "TEMPERATURE INVALIDE;0"},
      {modval::TempENT, 105, 0x02, 0, "0;0"},
      {modval::TempEXT, 104, 0x01, 0, "0;0"},
      {modval::TempASP, 107, 0x20, 0, "0;0"},
      {modval::TempREF, 120, 0x48, 0, "0;0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    makeThread();
    core.clearRecords();
    setCfg(prockey::FLAG_ALARM_CAPTEUR, 0);
    int off = 0;
    GPIO("PORTE8", "OUTPUT", &off);
    GPIO("PORTE10", "OUTPUT", &off);
    thread->modsDatas_.sensorFault[c.value] = 1;
    thread->gestion_Alarmes_Capteurs();
    thread->gestion_Alarmes_Capteurs();  // latched: once
    auto a = core.alarms();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].code, c.code);
    EXPECT_TRUE(a[0].send);
    EXPECT_EQ(a[0].text1 + ";" + a[0].text2, c.texts);
    EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), c.bit);
    EXPECT_EQ(mesInt(procmes::SensorFaultFlags), c.bit);
    EXPECT_EQ(relay("PORTE8"), c.relays);
    EXPECT_EQ(relay("PORTE10"), c.relays);
  }
}

TEST_F(AlarmTest, SensorFaultsOnePerPassStoredBitsAccumulate) {
  setCfg(prockey::FLAG_ALARM_CAPTEUR, 0x1F);  // a card lost earlier
  thread->modsDatas_.sensorFault[modval::Poids] = 1;
  thread->modsDatas_.sensorFault[modval::HP] = 1;
  thread->modsDatas_.sensorFault[modval::TempASP] = 1;
  thread->gestion_Alarmes_Capteurs();
  EXPECT_EQ(mesInt(procmes::SensorAlarmBits), 0x10);
  thread->gestion_Alarmes_Capteurs();
  thread->gestion_Alarmes_Capteurs();
  std::vector<int> codes;
  for (const auto& a : core.alarms()) codes.push_back(a.code);
  EXPECT_EQ(codes, std::vector<int>({109, 110, 107}));
  EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0x3F);

  // A fault that goes and comes back raises again; its end goes to the journal only (an
  // alarm file would tell the server of a new alarm), the relays kept.
  core.clearRecords();
  thread->modsDatas_.sensorFault[modval::HP] = 0;
  thread->gestion_Alarmes_Capteurs();
  EXPECT_TRUE(core.alarms().empty());
  EXPECT_EQ(journal(), Lines({"110;MESURE VALIDE;OK;;"}));
  thread->modsDatas_.sensorFault[modval::HP] = 1;
  thread->gestion_Alarmes_Capteurs();
  EXPECT_EQ(core.alarms().size(), 1u);
  EXPECT_EQ(core.alarms().back().code, 110);
}

TEST_F(AlarmTest, AcknowledgementJournalsAndClearsEverything) {
  struct Case {
    const char* what;
    int who;
    int flagAlarm;
    int sensorBits;
    bool lowLevel;
    Lines journal;
  };
  const Case cases[] = {
      {"both leak alarms and a discharge sensor, local", 1, 6, 0x48, false,
       {"1;100;Yes leak;ORV;", "1;101;Yes leak;ORV;", "1;110;;ORV;", "1;111;;ORV;",
        "1;112;;ORV;"}},
      {"3-day leak and a low level, remote", 2, 2, 0, true,
       {"1;100;Yes leak;NET;", "1;103;Yes leak;NET;"}},
      {"a lost card, from the reference check", -1, 0, 0x1F, false,
       {"1;104;;ORV;", "1;105;;ORV;", "1;106;;ORV;", "1;109;;ORV;", "1;110;;ORV;"}},
      {"long-period leak only", 1, 4, 0, false, {"1;101;Yes leak;ORV;"}},
      {"learning: nothing to journal", 1, 1, 0, false, {}},
  };
  store->setYesOrNoLeak("Yes leak");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeThread();
    core.clearRecords();
    setCfg(prockey::FLAG_ALARM, c.flagAlarm);
    setCfg(prockey::FLAG_ALARM_CAPTEUR, c.sensorBits);
    setMes(procmes::LowLevelAlarm, c.lowLevel ? 1 : 0);
    setMes(procmes::LowLevelDetected, c.lowLevel ? 1 : 0);
    thread->noyau_.alarm100_sent = true;
    thread->alarm100_hours = 5;
    thread->noyau_.sensorFaultLatch[3] = 1;
    thread->noyau_.moduleLostLatch[0] = 1;
    core.dispatchAlarm(103, true, "1", "1");  // relays on
    core.clearRecords();

    thread->ResetAlarmes(c.who);

    EXPECT_EQ(journal(), c.journal);
    EXPECT_EQ(relay("PORTE8"), 0);
    EXPECT_EQ(relay("PORTE10"), 0);
    auto a = core.alarms();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].code, 7);
    EXPECT_TRUE(a[0].send);
    EXPECT_EQ(a[0].text1, "1");
    EXPECT_EQ(a[0].text2, "1");
    EXPECT_EQ(core.getAlarmType(), 7);
    EXPECT_EQ(cfgInt(prockey::FLAG_ALARM), c.flagAlarm > 1 ? 0 : c.flagAlarm);
    EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0);
    EXPECT_EQ(mesInt(procmes::SensorFaultFlags), 0);
    EXPECT_EQ(mesInt(procmes::LowLevelAlarm), 0);
    EXPECT_EQ(mesInt(procmes::LowLevelDetected), 0);
    EXPECT_FALSE(thread->noyau_.alarm100_sent);
    EXPECT_EQ(thread->alarm100_hours, 0u);
    // The pass starts again from the cleared state, not from the acknowledged alarm.
    EXPECT_EQ(thread->noyau_.flag_alarme, c.flagAlarm > 1 ? 0 : c.flagAlarm);
    // Latches are cleared with a leak alarm only.
    EXPECT_EQ(thread->noyau_.sensorFaultLatch[3], c.flagAlarm > 1 ? 0 : 1);
  }
}

// Pump-down on, the pump-down threshold 50 kg for 30 minutes, the day's 45 kg for 20; the
// mass 40 kg a pass a minute, below both, but for one pass at minute 10. With the running
// state not measured, a pass below one threshold only is a pass of an unknown mass: it keeps
// the episode, and the time across it counts as across any pass within the tolerance. A
// pass at both thresholds ends the episode; with the running state measured, the threshold
// that applies alone decides.
TEST_F(AlarmTest, APassBelowOnlyOneOfTwoThresholdsThatMayApplyIsAnUnknownPass) {
  pumpDownLimits();
  setCfg(prockey::ALARME_PUMPDOWN, 1);
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 45000);
  const time_t t0 = ProcFixture::localTime("2024-03-05 02:00:00");
  struct Case {
    const char* what;
    bool runningKnown;
    int running;
    float atMinute10;  // kg
    int detectedAt10;  // index 513 after minute 10
    int alarmMinute;
  };
  const Case cases[] = {
      {"running not known, below the pump-down threshold only", false, 0, 47.0f, 1, 30},
      {"running not known, at both thresholds", false, 0, 50.0f, 0, 41},
      {"plant measured stopped: below the pump-down threshold", true, 0, 47.0f, 1, 30},
      {"plant measured running: above the day threshold", true, 1, 47.0f, 0, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeThread();
    monotonicFollowsTheClock();
    core.clearRecords();
    setMes(procmes::LowLevelDetected, 0);
    setMes(procmes::LowLevelAlarm, 0);
    plantRunning(c.running, c.runningKnown);
    int alarmMinute = -1;
    for (int minute = 0; minute <= 45; ++minute) {
      lowLevelPassAt(t0, minute * 60, minute == 10 ? c.atMinute10 : 40.0f);
      if (minute == 10) {
        EXPECT_EQ(mesInt(procmes::LowLevelDetected), c.detectedAt10);
      }
      if (alarmMinute < 0 && !alarmsWithCode(103).empty()) alarmMinute = minute;
    }
    EXPECT_EQ(alarmMinute, c.alarmMinute);
    EXPECT_EQ(alarmsWithCode(103).size(), 1u);
  }
}

// An R134a plant's mass below for a pass, then unknown with both readings valid (no liquid
// at the liquid temperature): the 66th pass without a mass raises 106 once, naming the
// cause, with its stored bit and its relays; the acknowledgement journals it. A pass that
// knows the mass ends it in the journal, and a new stretch past the tolerance raises it again.
// A standing 103 already says that the mass is low: nothing more.
TEST_F(AlarmTest, AMassUnknownPastTheToleranceRaisesAnAlarmThatNamesWhy) {
  setCfgText(prockey::CONFIG_FLUID, "R134a");
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 50000);
  setCfg(prockey::ALARME_TEMPORISATION, 90);
  setCfg(prockey::FLAG_ALARM_CAPTEUR, 0);
  const time_t t0 = ProcFixture::localTime("2024-03-05 10:00:00");
  const int tolerated = ORV_ProcModules::kCardReadingsTolerated;
  int second = 0;
  auto unknownStretch = [&](int passes) {
    for (int p = 0; p < passes; ++p) lowLevelPassAt(t0, ++second, 999.0f);
  };
  lowLevelPassAt(t0, second, 49.9f);
  unknownStretch(tolerated);
  EXPECT_TRUE(core.alarms().empty());
  unknownStretch(1);
  auto raised = core.alarms();
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(std::to_string(raised[0].code) + (raised[0].send ? " sent;" : ";") + raised[0].text1 +
                ";" + raised[0].text2,
            "106 sent;PAS DE LIQUIDE R134a;25.0");
  EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0x04);
  EXPECT_EQ(mesInt(procmes::SensorFaultFlags), 0x04);
  EXPECT_EQ(relay("PORTE8"), 1);
  EXPECT_EQ(relay("PORTE10"), 1);
  unknownStretch(20);
  EXPECT_EQ(core.alarms().size(), 1u);

  core.clearRecords();
  thread->ResetAlarmes(1);
  EXPECT_EQ(journal(), Lines({"1;106;;ORV;"}));
  EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0);
  unknownStretch(20);  // the acknowledged alarm is not raised again
  EXPECT_EQ(alarmsWithCode(106).size(), 0u);

  // Known below again: the alarm ends, a new episode, and the weight beyond the gauge.
  lowLevelPassAt(t0, ++second, 49.9f);
  EXPECT_EQ(thread->noyau_.lowLevelUnknownAlarm, 0);
  EXPECT_EQ(journal().back(), "106;LIQUIDE PRESENT;OK;;");
  thread->modsDatas_.value[modval::Poids] = 2.0e6f;
  unknownStretch(tolerated + 5);
  raised = alarmsWithCode(109);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].text1 + ";" + raised[0].text2, "HORS JAUGE;2000000");
  EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0x10);

  // 103 standing: the stretch past the tolerance raises nothing of its own.
  core.clearRecords();
  thread->modsDatas_.value[modval::Poids] = 1080.0f;
  lowLevelPassAt(t0, ++second, 49.9f);
  setMes(procmes::LowLevelAlarm, 1);
  unknownStretch(tolerated + 5);
  EXPECT_TRUE(core.alarms().empty());
}

// The pass names the unknown before the card does (the card's own count lags behind when
// exchanges fail, its watchdog outlasts 66 short passes, the receivers hold nothing). The
// card's flag or loss that follows is news of its own, whether the pass's alarm was
// acknowledged or not: raised with the card's texts, its bit stored, its relays on; its
// alarm file only after an acknowledgement, which told the server that nothing stood (one
// file for a stretch of unknown mass otherwise). Its end is said, naming the reading, when
// the reading returns, and the pass's own ends with the mass known, naming what it named.
TEST_F(AlarmTest, TheCardsOwnAlarmAfterThePassesIsRaisedAcknowledgedOrNot) {
  using Change = std::function<void(modules_exchange_t&)>;
  struct Case {
    const char* name;
    int code;
    Change unknown;  // how the pass finds the mass unknown
    Change cardSays;  // what the card reports afterwards
    const char* passTexts;
    const char* cardTexts;
    Change back;  // the reading returns
    Lines end;    // the journal lines of the ends, or the card's return alarm's texts
  };
  const Case cases[] = {
      {"weight marker, then the gauge's flag", 109,
       [](modules_exchange_t& x) { x.value[modval::Poids] = -999.0f; },
       [](modules_exchange_t& x) { x.sensorFault[modval::Poids] = 1; }, "POIDS INVALIDE;0",
       "POIDS INVALIDE;0",
       [](modules_exchange_t& x) {
         x.value[modval::Poids] = 1080.0f;
         x.sensorFault[modval::Poids] = 0;
       },
       {"109;POIDS VALIDE;OK;;", "109;POIDS VALIDE;OK;;"}},
      {"receivers that hold nothing, then the gauge's flag", 109, [](modules_exchange_t&) {},
       [](modules_exchange_t& x) {
         x.value[modval::Poids] = -999.0f;
         x.sensorFault[modval::Poids] = 1;
       },
       "RESERVOIR NON CONFIGURE;V", "POIDS INVALIDE;0",
       [](modules_exchange_t& x) {
         x.value[modval::Poids] = 1080.0f;
         x.sensorFault[modval::Poids] = 0;
       },
       {"109;RESERVOIR CONFIGURE;OK;;", "109;POIDS VALIDE;OK;;"}},
      {"no liquid, then the liquid temperature's flag", 106,
       [](modules_exchange_t& x) { x.value[modval::TempSOR] = 150.0f; },
       [](modules_exchange_t& x) { x.sensorFault[modval::TempSOR] = 1; },
       "PAS DE LIQUIDE R134a;150.0", "TEMPERATURE INVALIDE;0",
       [](modules_exchange_t& x) {
         x.value[modval::TempSOR] = 25.0f;
         x.sensorFault[modval::TempSOR] = 0;
       },
       {"106;LIQUIDE PRESENT;OK;;", "106;TEMPERATURE VALIDE;OK;;"}},
      {"values not renewed, then the card lost", 112, [](modules_exchange_t&) {},
       [](modules_exchange_t& x) { x.stateMesV2 = 2; }, "SANS REPONSE;-4", "0;-4",
       [](modules_exchange_t& x) { x.stateMesV2 = 1; }, {"Reconnecte via WATCHDOG;OK"}},
  };
  setCfgText(prockey::CONFIG_FLUID, "R134a");
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 50000);
  setCfg(prockey::ALARME_TEMPORISATION, 90);
  const float bore = store->getCFG_struct(prockey::CONFIG_DIAM_TUBE).floatValue;
  const time_t t0 = ProcFixture::localTime("2024-03-05 10:00:00");
  for (const Case& c : cases) {
    for (bool acknowledged : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (acknowledged ? ", acknowledged" : ""));
      makeThread();
      monotonicFollowsTheClock();
      core.clearRecords();
      setCfg(prockey::FLAG_ALARM_CAPTEUR, 0);
      setCfgFloat(prockey::CONFIG_DIAM_TUBE, bore);
      setMes(procmes::LowLevelDetected, 0);
      setMes(procmes::LowLevelAlarm, 0);
      thread->modsDatas_ = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20);
      int second = 0;
      lowLevelPassAt(t0, second, 49.9f);
      c.unknown(thread->modsDatas_);
      if (std::string(c.name).rfind("receivers", 0) == 0) setCfgFloat(prockey::CONFIG_DIAM_TUBE, 0.0f);
      auto steps = [&](bool massKnown) {
        orv::setWallClock(t0 + ++second);
        setMesFloat(procmes::RefrigerantMass, massKnown ? 60.0f : 999.0f);
        thread->noyau_.lowLevelMassRenewed = c.code != 112 || massKnown ? 1 : 0;
        thread->gestion_Alarme_NivBas();
        thread->gestion_Alarmes_Moduls();
        thread->gestion_Alarmes_Capteurs();
      };
      for (int p = 0; p <= ORV_ProcModules::kCardReadingsTolerated + 1; ++p) steps(false);
      auto raised = alarmsWithCode(c.code);
      ASSERT_EQ(raised.size(), 1u);
      EXPECT_EQ(raised[0].text1 + ";" + raised[0].text2, c.passTexts);
      if (acknowledged) {
        thread->ResetAlarmes(1);
        EXPECT_EQ(relay("PORTE8"), 0);
      }
      c.cardSays(thread->modsDatas_);
      for (int p = 0; p < 3; ++p) steps(false);
      raised = alarmsWithCode(c.code);
      ASSERT_EQ(raised.size(), 2u);
      EXPECT_EQ(raised[1].send, acknowledged);
      EXPECT_EQ(raised[1].text1 + ";" + raised[1].text2, c.cardTexts);
      EXPECT_EQ(relay("PORTE8"), 1);
      EXPECT_EQ(relay("PORTE10"), 1);
      EXPECT_NE(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0);

      core.clearRecords();
      c.back(thread->modsDatas_);
      setCfgFloat(prockey::CONFIG_DIAM_TUBE, bore);
      steps(true);
      if (c.code == 112) {
        raised = alarmsWithCode(c.code);
        ASSERT_EQ(raised.size(), 1u);
        EXPECT_EQ(Lines({raised[0].text1 + ";" + raised[0].text2}), c.end);
        EXPECT_EQ(journal().front(), "112;MESURE VALIDE;OK;;");
      } else {
        EXPECT_TRUE(core.alarms().empty());
        EXPECT_EQ(journal(), c.end);
      }
    }
  }
}

namespace {

// Whole passes of an R134a plant whose V2 card weighs 1080 g, 172.96 kg in the default
// receiver, below a 200 kg threshold with a 5-minute delay; a pass a minute from 10:15.
// ENERGIE module 0 measures its compressors running: the pass reads no input pin (each
// access maps the GPIO register block), so that thousands of passes take seconds.
class LowLevelPassTest : public AlarmTest {
protected:
  LowLevelPassTest() {
    modules.setCumuls(compressorsRunning());
    setCfg(prockey::FLAG_PREM_DEMARRAGE, static_cast<int>(orv::wallClockNow()) - 86400);
    setCfgText(prockey::CONFIG_FLUID, "R134a");
    facade.reset(new FLuidsNorvale());
    EXPECT_EQ(facade->loadFluid("R134a"), 1);
    Singleton<orv_classPtr>::ptr()->fluids = facade.get();
    setCfg(prockey::ALARME_NIVEAU_MINI_G, 200000);
    setCfg(prockey::ALARME_TEMPORISATION, 5);
  }
  ~LowLevelPassTest() override { Singleton<orv_classPtr>::ptr()->fluids = nullptr; }

  void passAt(int minute, const modules_exchange_t& x) {
    orv::setWallClock(t0 + minute * 60);
    modules.setExchange(withEnergyModule(x));
    thread->update_Process();
  }
  static struct_cumul_puissanse compressorsRunning() {
    struct_cumul_puissanse cumuls{};
    cumuls.puissComp[0] = cumuls.puissTotalComp = 12.0f;
    return cumuls;
  }
  // The record with ENERGIE module 0 connected, unless the test set its state.
  static modules_exchange_t withEnergyModule(modules_exchange_t x) {
    if (x.stateEner[0] == 0) x.stateEner[0] = 1;
    return x;
  }
  // The record the module centre makes of a card whose values no reply renewed: the
  // markers, their fault flags still within the card's tolerance.
  static modules_exchange_t notRenewed(uint8_t state) {
    modules_exchange_t x = card();
    x.stateMesV2 = state;
    for (int k : {modval::Poids, modval::HP, modval::TempSOR, modval::TempENT, modval::TempEXT})
      x.value[k] = 999.0f;
    return x;
  }
  static modules_exchange_t card() {
    return ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f);
  }
  // R134a has no liquid at 150 degC: both readings valid, no density, the mass unknown.
  static modules_exchange_t noLiquid() {
    modules_exchange_t x = card();
    x.value[modval::TempSOR] = 150.0f;
    return x;
  }
  static modules_exchange_t invalidWeight() {
    modules_exchange_t x = card();
    x.value[modval::Poids] = -999.0f;
    return x;
  }
  // A pass on the pass's monotonic clock (the test's), the program's clock standing at t0:
  // the delay runs on the monotonic clock, and no hourly work comes in the hours of passes.
  void passOnStillClock(const modules_exchange_t& x) {
    orv::setWallClock(t0);
    modules.setExchange(withEnergyModule(x));
    thread->update_Process();
  }
  size_t lowLevelAlarms() { return alarmsWithCode(103).size(); }
  // A new thread, its delay timed by the program's clock, no low-level episode under way
  // and nothing recorded.
  void freshThreadWithoutAnEpisode() {
    makeThread();
    monotonicFollowsTheClock();
    core.clearRecords();
    setMes(procmes::LowLevelDetected, 0);
    setMes(procmes::LowLevelAlarm, 0);
    setMes(procmes::LowLevelDuration, 0);
  }

  const time_t t0 = ProcFixture::localTime("2024-03-05 10:15:00");
  std::unique_ptr<FLuidsNorvale> facade;
};

// The records a V2 card gives pass after pass, as the module centre makes them: a value
// that is its marker counts against the card's tolerance, its fault flag rising at the
// invalid reading after the kInvalidReadingsTolerated tolerated in a row and falling at the
// next valid one.
class CardReadings {
public:
  modules_exchange_t next(modules_exchange_t x) {
    for (int k : {modval::Poids, modval::HP, modval::TempSOR, modval::TempENT, modval::TempEXT}) {
      const bool invalid = x.value[k] == 999.0f || (k == modval::Poids && x.value[k] == -999.0f);
      inARow_[k] = invalid ? inARow_[k] + 1 : 0;
      x.sensorFault[k] = inARow_[k] > MesV2Modul::kInvalidReadingsTolerated ? 1 : 0;
    }
    return x;
  }

private:
  int inARow_[modval::TempREF + 1] = {};
};

}  // namespace

// The mass unknown for ten minutes, then the card gives the same weight again: a standing
// low-level alarm stands (no end line, relays kept, no second alarm after a new delay), and
// a delay under way resumes where it stood instead of starting again or counting the
// minutes without a mass.
TEST_F(LowLevelPassTest, TheLowLevelAlarmSurvivesAMassNoReadingGave) {
  struct Case {
    const char* what;
    modules_exchange_t unknown;  // the record of the stretch
    modules_exchange_t lastOne;  // its last pass
    int knownUntil;              // last minute of the weight before the stretch
  };
  const Case cases[] = {
      // Raised at minute 5, 5 minutes after the first pass below.
      {"values not renewed, the card answering", notRenewed(1), notRenewed(1), 8},
      {"no liquid density at 150 degC", noLiquid(), noLiquid(), 8},
      {"the card lost, then identified again", notRenewed(2), notRenewed(1), 8},
      {"the card's invalid weight", invalidWeight(), invalidWeight(), 8},
      // 3 minutes counted at minute 3; the 10 passes without a mass are within the card's
      // tolerance: at minute 14, back with its weight at once, 14 minutes and 103.
      {"the card lost during the delay", notRenewed(2), notRenewed(2), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshThreadWithoutAnEpisode();
    int off = 0;
    GPIO("PORTE8", "OUTPUT", &off);
    GPIO("PORTE10", "OUTPUT", &off);
    const bool standing = c.knownUntil >= 8;
    for (int minute = 0; minute <= c.knownUntil; ++minute) passAt(minute, card());
    ASSERT_EQ(lowLevelAlarms(), standing ? 1u : 0u);
    for (int minute = c.knownUntil + 1; minute < c.knownUntil + 10; ++minute) passAt(minute, c.unknown);
    passAt(c.knownUntil + 10, c.lastOne);
    EXPECT_EQ(mesInt(procmes::LowLevelAlarm), standing ? 1 : 0);
    EXPECT_EQ(mesInt(procmes::LowLevelDetected), 1);
    if (standing) {
      EXPECT_EQ(relay("PORTE8"), 1);
      EXPECT_EQ(relay("PORTE10"), 1);
      EXPECT_EQ(core.getAlarmType(), 103);
    }
    for (int minute = c.knownUntil + 11; minute <= 30; ++minute) {
      passAt(minute, card());
      if (minute == 14) {
        EXPECT_EQ(lowLevelAlarms(), 1u);
      }
    }
    EXPECT_EQ(lowLevelAlarms(), 1u);
    for (const std::string& line : core.journal())
      EXPECT_EQ(line.find(";103;;AUTO"), std::string::npos) << line;
  }
}

// The delay bridges what the card itself tolerates of its weighing: the mass below from the
// first pass, a 5-minute delay. With the weight valid one pass in N and the card's invalid
// marker on the others, the time between two weighings below counts while the card has not
// run past its 65 invalid readings in a row, at any pass period: 103 at the first weighing at
// or after the delay. One in 80 outlasts the tolerance: the weight's fault (109) and nothing
// counted, ever. A lost card, or a page holding the pass, adds nothing across. The figure of
// the time below (index 515) is the time counted: a pass without a weight pauses it.
TEST_F(LowLevelPassTest, TheDelayBridgesWhatTheCardTolerates) {
  enum Unknown { Marker, LiquidMarker, NoLiquid, Kept, NotRenewed, Lost };
  using Passes = std::function<bool(int pass)>;
  struct Case {
    std::string what;
    int64_t periodMs;
    Passes valid;     // passes with a valid weight
    Unknown unknown;  // the record of the others
    int alarmPass;    // of 103; -1: none in 4 x 80 passes
    int countedSeconds;       // index 515 at the alarm, or after the last pass
    std::vector<int> others;  // other alarm codes raised
    Passes held;              // passes a page holds
  };
  auto oneIn = [](int n) { return Passes([n](int p) { return p % n == 0; }); };
  const Passes none = [](int) { return false; };
  const int64_t s = 2500, m = 60000;  // a pass every 2.5 s, a pass a minute
  // The weight valid one pass in N, at each period: the pass of 103 and the seconds counted.
  struct OneInN {
    int n;
    int alarmPass[2];
    int countedSeconds[2];
  };
  const OneInN oneInN[] = {
      {1, {120, 5}, {300, 300}},     {2, {120, 6}, {300, 360}},
      {4, {120, 8}, {300, 480}},     {10, {120, 10}, {300, 600}},
      {30, {120, 30}, {300, 1800}},  {64, {128, 64}, {320, 3840}},
      {80, {-1, -1}, {0, 0}},
  };
  std::vector<Case> cases;
  for (const OneInN& r : oneInN) {
    for (int at : {0, 1}) {
      cases.push_back({"1 in " + std::to_string(r.n) + (at == 0 ? ", 2.5 s" : ", a minute"),
                       at == 0 ? s : m, oneIn(r.n), Marker, r.alarmPass[at], r.countedSeconds[at],
                       r.alarmPass[at] < 0 ? std::vector<int>{109} : std::vector<int>{}, none});
    }
  }
  const Case others[] = {
      {"1 in 2, the card's values not renewed", m, oneIn(2), NotRenewed, 6, 360, {}, none},
      // The mass stands on the liquid temperature too (its density), tolerated alike.
      {"1 in 4, the liquid temperature's marker", m, oneIn(4), LiquidMarker, 8, 480, {}, none},
      {"1 in 80, the liquid temperature's marker", s, oneIn(80), LiquidMarker, -1, 0, {106}, none},
      // Known below at minutes 0 and 1, lost from minute 2 to 6, within the tolerance: the
      // 7 minutes count at minute 7.
      {"the card silent past its watchdog", m, [](int p) { return p < 2 || p > 6; }, Lost, 7,
       420, {112}, none},
      // Both readings valid one pass in two with no liquid density: tolerated as the markers.
      {"1 in 2, no liquid density, a minute", m, oneIn(2), NoLiquid, 6, 360, {}, none},
      {"1 in 2, no liquid density, 2.5 s", s, oneIn(2), NoLiquid, 120, 300, {}, none},
      // Silent for 70 passes within its watchdog, its client keeping its values: 22.5 s
      // counted up to pass 9, nothing across, 112 at the 66th pass without a reply; the
      // rest of the delay from pass 80, at pass 191.
      {"the card silent 70 passes, its values kept", s,
       [](int p) { return p < 10 || p >= 80; }, Kept, 191, 300, {112}, none},
      // Weighings below at 0, 4, 8, 12; a page holds minutes 5 and 6: 4 minutes, none
      // from 4 to 8, 4 more at 12.
      {"1 in 4, a page holding the pass", m, oneIn(4), Marker, 12, 480, {},
       [](int p) { return p == 5 || p == 6; }},
  };
  cases.insert(cases.end(), std::begin(others), std::end(others));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshThreadWithoutAnEpisode();
    int64_t monotonicMs = 0;
    thread->setMonotonicClock([&monotonicMs] { return monotonicMs; });
    CardReadings readings;
    int alarmPass = -1;
    int lastCounted = 0;
    const int passes = c.alarmPass >= 0 ? c.alarmPass + 1 : 4 * 80 + 1;
    for (int pass = 0; pass < passes; ++pass) {
      thread->change_sleepThreadState(PauseHold::Page, c.held(pass));
      if (c.held(pass)) continue;
      const bool valid = c.valid(pass);
      modules_exchange_t x = card();
      if (!valid && c.unknown == Marker) x = invalidWeight();
      if (!valid && c.unknown == LiquidMarker) x.value[modval::TempSOR] = 999.0f;
      if (!valid && c.unknown == NoLiquid) x = noLiquid();
      if (!valid && c.unknown >= NotRenewed) x = notRenewed(c.unknown == Lost ? 2 : 1);
      modules.setCardRenewed(valid || c.unknown != Kept);
      monotonicMs = pass * c.periodMs;
      passOnStillClock(readings.next(x));
      const int figure = mesInt(procmes::LowLevelDuration);
      if (!valid) {
        EXPECT_EQ(figure, lastCounted) << "pass " << pass;
      }
      EXPECT_GE(figure, lastCounted) << "pass " << pass;
      lastCounted = figure;
      if (alarmPass < 0 && lowLevelAlarms() > 0) alarmPass = pass;
    }
    EXPECT_EQ(alarmPass, c.alarmPass);
    EXPECT_EQ(lastCounted, c.countedSeconds);
    EXPECT_LE(lowLevelAlarms(), 1u);
    std::vector<int> others;
    for (const auto& a : core.alarms())
      if (a.code != 103 && std::find(others.begin(), others.end(), a.code) == others.end())
        others.push_back(a.code);
    EXPECT_EQ(others, c.others);
  }
  thread->change_sleepThreadState(PauseHold::Page, false);
  modules.setCardRenewed(true);
}

namespace {

// What leaves a pass without a mass.
enum class Unknown { CardMarker, NotRenewed, NoLiquid, BeyondGauge, SilentCard, Mixed };

// The measuring card of either generation as its client and the module centre make the
// record, pass after pass: its invalid markers counted against its tolerance (the fault
// flag rising past it, falling at the next valid reading), values kept while it is silent
// (V2: up to its watchdog, then lost; V1: its weight counted invalid, up to its tolerance
// of rounds without a reply, then lost with its flags set), and whether a reply renewed its
// values in the round.
class CardModel {
public:
  struct Pass {
    modules_exchange_t x;
    bool renewed;
    bool liquid;  // the refrigerant has a liquid density at the liquid temperature
  };
  CardModel(bool v1, int64_t periodMs) : v1_(v1), periodMs_(periodMs) {}

  Pass known(float weightG = 1080.0f) {
    silentMs_ = 0;
    silentRounds_ = 0;
    modules_exchange_t x = card();
    x.value[modval::Poids] = weightG;
    return counted(x, true, true);
  }
  Pass unknown(Unknown cause) {
    if (cause != Unknown::SilentCard && !(v1_ && cause == Unknown::NotRenewed)) {
      silentMs_ = 0;
      silentRounds_ = 0;
    }
    modules_exchange_t x = card();
    switch (cause) {
      case Unknown::CardMarker: x.value[modval::Poids] = -999.0f; return counted(x, true, true);
      case Unknown::NoLiquid: x.value[modval::TempSOR] = 150.0f; return counted(x, true, false);
      case Unknown::BeyondGauge: x.value[modval::Poids] = 2.0e6f; return counted(x, true, true);
      case Unknown::NotRenewed:
        // The V2 card answers its other exchanges but not its values: the markers, counted.
        if (!v1_) return counted(markers(x, 1), false, true);
        return silent(x);
      default: return silent(x);
    }
  }

private:
  modules_exchange_t card() const {
    modules_exchange_t x = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f);
    if (v1_) std::swap(x.stateMesV1, x.stateMesV2);
    return x;
  }
  modules_exchange_t markers(modules_exchange_t x, uint8_t state) const {
    for (int k : {modval::Poids, modval::HP, modval::TempSOR, modval::TempENT, modval::TempEXT})
      x.value[k] = 999.0f;
    (v1_ ? x.stateMesV1 : x.stateMesV2) = state;
    return x;
  }
  Pass silent(const modules_exchange_t& x) {
    silentMs_ += periodMs_;
    ++silentRounds_;
    if (v1_) {
      if (silentRounds_ <= MesV1Modul::kTolerated) {
        modules_exchange_t kept = x;
        kept.sensorFault[modval::Poids] = ++inARow_[modval::Poids] > MesV1Modul::kInvalidReadingsTolerated;
        kept.sensorFault[modval::TempSOR] = inARow_[modval::TempSOR] > MesV1Modul::kTolerated;
        return {kept, false, true};
      }
      modules_exchange_t lost = markers(x, 2);
      lost.sensorFault[modval::Poids] = lost.sensorFault[modval::TempSOR] = 1;
      return {lost, false, true};
    }
    if (silentMs_ <= MesV2Modul::kWatchdogSeconds * 1000LL) return {x, false, true};  // kept
    return counted(markers(x, 2), false, true);
  }
  // The card's count of its weight's and liquid temperature's invalid readings (the V1
  // card's temperatures by its own tolerance of out-of-range readings).
  Pass counted(modules_exchange_t x, bool renewed, bool liquid) {
    for (int k : {modval::Poids, modval::TempSOR}) {
      const int tolerated = !v1_ ? MesV2Modul::kInvalidReadingsTolerated
                            : k == modval::TempSOR ? MesV1Modul::kTolerated
                                                   : MesV1Modul::kInvalidReadingsTolerated;
      const bool invalid = x.value[k] == 999.0f || x.value[k] == -999.0f;
      inARow_[k] = invalid ? inARow_[k] + 1 : 0;
      x.sensorFault[k] = inARow_[k] > tolerated ? 1 : 0;
    }
    return {x, renewed, liquid};
  }

  bool v1_;
  int64_t periodMs_;
  int64_t silentMs_ = 0;
  int silentRounds_ = 0;
  int inARow_[modval::TempSOR + 1] = {};
};

// The low-level steps of passes of an R134a plant (172.96 kg known, a 5-minute delay) on a
// still clock: the mass from the record, the low-level, module and sensor alarms. The
// refrigerant step's states are set, not computed, so that thousands of passes take
// milliseconds under every build.
class LowLevelPropertyTest : public AlarmTest {
protected:
  LowLevelPropertyTest() {
    setCfg(prockey::ALARME_NIVEAU_MINI_G, 200000);
    setCfg(prockey::ALARME_TEMPORISATION, 5);
    setCfgText(prockey::CONFIG_FLUID, "R134a");
  }
  // One pass: `holdMidPass` has a page take and give back its hold after the pass started.
  void pass(const CardModel::Pass& p, bool holdMidPass) {
    thread->noyau_.lowLevelHoldsAtStart = thread->holdsTaken();
    thread->modsDatas_ = p.x;
    thread->noyau_.lowLevelMassRenewed = p.renewed ? 1 : 0;
    thread->fluidDatas_[0].val[8] = p.liquid ? kR134aLiquidAt25 : procmes::kInvalid;
    if (holdMidPass) {
      thread->change_sleepThreadState(PauseHold::Page, true);
      thread->change_sleepThreadState(PauseHold::Page, false);
    }
    thread->conversion_WeightToLevel();
    thread->gestion_Alarme_NivBas();
    thread->gestion_Alarmes_Moduls();
    thread->gestion_Alarmes_Capteurs();
  }
  // An alarm raised for a mass unknown past the tolerance, or the card's own for it.
  bool unknownNamed() {
    const auto& n = thread->noyau_;
    return n.lowLevelUnknownAlarm != 0 || n.sensorFaultLatch[modval::Poids] != 0 ||
           n.sensorFaultLatch[modval::TempSOR] != 0 || n.moduleLostLatch[0] != 0 ||
           n.moduleLostLatch[5] != 0;
  }
  static constexpr float kR134aLiquidAt25 = 1.2066f;  // kg/L
};

}  // namespace

// For any pattern of passes that know the mass below and passes without it, whatever the
// cause (the card's markers, values no reply renewed, no liquid density, a weight beyond the
// gauge, the kept values of a silent card, a mix), both card generations, a pass every 2.5 s
// and every minute: the time between two passes that know the mass below counts when at most
// the card's tolerance of passes without it lie between and no hold was asked from the start
// of the one to the other; 103 comes at the first pass at which that time reaches the delay.
// Without holds, 103 or an alarm naming the unknown stands within the delay plus 66 passes
// of every pass below: never silence. An alarm of the pass comes once per stretch without a
// mass, at its 66th pass, and names that pass's cause. With the mass known above, no 103.
TEST_F(LowLevelPropertyTest, AMassBelowIsNeverFollowedBySilenceWhateverLeavesItUnknown) {
  const int tolerated = ORV_ProcModules::kCardReadingsTolerated;
  const int64_t delayMs = 5 * 60000;
  struct Causes {
    const char* what;
    Unknown cause;
  };
  const Causes causes[] = {
      {"the card's weight marker", Unknown::CardMarker},
      {"values no reply renewed", Unknown::NotRenewed},
      {"no liquid density", Unknown::NoLiquid},
      {"a weight beyond the gauge", Unknown::BeyondGauge},
      {"a silent card's kept values", Unknown::SilentCard},
      {"a mix of them", Unknown::Mixed},
  };
  const Unknown mixable[] = {Unknown::CardMarker, Unknown::NotRenewed, Unknown::NoLiquid,
                             Unknown::BeyondGauge, Unknown::SilentCard};
  // Holds asked during passes; the mass known above the threshold.
  enum Variant { Plain, HoldsMidPass, KnownAbove };
  uint32_t seed = 1;
  for (Variant variant : {Plain, HoldsMidPass, KnownAbove}) {
    for (bool v1 : {false, true}) {
      for (int64_t periodMs : {int64_t{2500}, int64_t{60000}}) {
        for (const Causes& c : causes) {
          if (variant != Plain && c.cause != Unknown::Mixed) continue;
          SCOPED_TRACE(std::string(c.what) + (v1 ? ", V1 card" : ", V2 card") + ", a pass every " +
                       std::to_string(periodMs) + " ms" +
                       (variant == HoldsMidPass ? ", holds" : variant == KnownAbove ? ", above" : ""));
          makeThread();
          core.clearRecords();
          setMes(procmes::LowLevelDetected, 0);
          setMes(procmes::LowLevelAlarm, 0);
          setCfg(prockey::ALARME_NIVEAU_MINI_G, variant == KnownAbove ? 150000 : 200000);
          int64_t monotonicMs = 0;
          thread->setMonotonicClock([&monotonicMs] { return monotonicMs; });
          std::mt19937 draw(seed++);
          CardModel card(v1, periodMs);
          const int passes = periodMs < 60000 ? 600 : 300;
          const int64_t window = delayMs + (tolerated + 1) * periodMs;

          // The expected course, from the rule.
          int64_t countedMs = 0, lastBelowMs = -1;
          bool cut = false;
          int unknownRun = 0;
          int expected103 = -1, raised103 = -1;
          std::vector<int> belowPasses;
          std::vector<bool> standing;
          std::vector<int> runOfRaise;  // unknown run of each alarm the pass raised
          bool known = true;
          int left = 1;  // passes left in the current stretch
          for (int p = 0; p < passes; ++p) {
            if (--left <= 0) {
              known = !known;
              const int edges[] = {63, 64, 65, 66, 67, 80};
              left = known ? 1 + static_cast<int>(draw() % 3)
                           : draw() % 10 < 7 ? 1 + static_cast<int>(draw() % 6) : edges[draw() % 6];
            }
            const bool hold = variant == HoldsMidPass && draw() % 25 == 0;
            Unknown cause = c.cause == Unknown::Mixed ? mixable[draw() % 5] : c.cause;
            monotonicMs = p * periodMs;
            const size_t before = core.alarms().size();
            const int32_t markBefore = thread->noyau_.lowLevelUnknownAlarm;
            pass(known ? card.known() : card.unknown(cause), hold);
            // The pass's own alarm, told from the card's by the mark the pass keeps of it.
            bool passRaised = markBefore == 0 && thread->noyau_.lowLevelUnknownAlarm != 0;
            cut = cut || hold;
            if (known) {
              unknownRun = 0;
              if (lastBelowMs >= 0 && !cut) countedMs += monotonicMs - lastBelowMs;
              if (expected103 < 0 && lastBelowMs >= 0 && countedMs >= delayMs) expected103 = p;
              lastBelowMs = monotonicMs;
              cut = hold;
              belowPasses.push_back(p);
            } else if (++unknownRun > tolerated) {
              cut = true;
            }
            const auto alarms = core.alarms();
            for (size_t i = before; i < alarms.size(); ++i) {
              const auto& a = alarms[i];
              if (a.code == 103 && raised103 < 0) raised103 = p;
              if (!passRaised || a.code != thread->noyau_.lowLevelUnknownAlarm) continue;
              passRaised = false;
              EXPECT_FALSE(known) << "pass " << p;
              EXPECT_GT(unknownRun, tolerated) << "pass " << p;
              if (!runOfRaise.empty()) {
                EXPECT_NE(runOfRaise.back(), p - unknownRun) << "pass " << p;
              }
              runOfRaise.push_back(p - unknownRun);
              const int code = cause == Unknown::BeyondGauge ? 109
                               : cause == Unknown::NoLiquid ? 106 : cause == Unknown::CardMarker ? 109 : 112;
              EXPECT_EQ(a.code, code) << "pass " << p << " " << a.text1;
              if (cause == Unknown::NoLiquid) {
                EXPECT_EQ(a.text1, "PAS DE LIQUIDE R134a");
                EXPECT_EQ(a.text2, "150.0");
              }
              if (cause == Unknown::BeyondGauge) {
                EXPECT_EQ(a.text1 + ";" + a.text2, "HORS JAUGE;2000000");
              }
            }
            standing.push_back(mesInt(procmes::LowLevelAlarm) == 1 || unknownNamed());
          }
          if (variant == KnownAbove) {
            EXPECT_EQ(raised103, -1);
            EXPECT_EQ(mesInt(procmes::LowLevelDetected), 0);
            EXPECT_EQ(thread->noyau_.lowLevelUnknownAlarm, 0);
            continue;
          }
          EXPECT_EQ(raised103, expected103);
          EXPECT_EQ(mesInt(procmes::LowLevelDuration), static_cast<int>(countedMs / 1000));
          if (variant == HoldsMidPass) continue;
          int silent = 0;
          for (int v : belowPasses) {
            if ((passes - v) * periodMs <= window) break;
            bool comes = false;
            for (int q = v; q < passes && (q - v) * periodMs <= window && !comes; ++q) comes = standing[q];
            silent += !comes;
          }
          EXPECT_EQ(silent, 0) << "passes below followed by silence";
        }
      }
    }
  }
  thread->change_sleepThreadState(PauseHold::Page, false);
}

// The pass's alarm for a mass unknown is one alarm for the stretch: raised at its 66th pass,
// it follows the causes that come and go, naming in the journal each one it had not named
// yet (its code and texts, no end and no alarm file), and ends only at the first pass that
// knows the mass, its end line naming what came back of the last cause. A cause gone while
// the mass is still unknown, a card silent whatever values it kept, settings mended while
// the card gives no weight, end nothing. The card's own alarm of the same code (109 the
// weight, 106 the liquid temperature) keeps its own raise and end, at the first pass whose
// reply brings the reading back, and while it stands it names the cause. An
// acknowledgement journals what is stored; with a leak alarm it also forgets what stood,
// and what still stands is raised again.
TEST_F(LowLevelPropertyTest, ThePassesAlarmForTheUnknownEndsOnlyWithTheMassKnown) {
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 150000);  // 172.96 kg known: above, no episode
  store->setYesOrNoLeak("Yes leak");
  const float bore = store->getCFG_struct(prockey::CONFIG_DIAM_TUBE).floatValue;
  const int tolerated = ORV_ProcModules::kCardReadingsTolerated;
  // The card's record of a pass.
  struct Card {
    float weightG;
    bool weightFlag;
    float liquidC;
    bool liquidFlag;
    bool replies;  // a reply renewed its values in the pass's round
  };
  const Card valid{1080.0f, false, 25.0f, false, true};
  auto with = [&valid](std::function<void(Card&)> change) {
    Card c = valid;
    change(c);
    return c;
  };
  const Card weightFlagged = with([](Card& c) { c.weightG = -999.0f, c.weightFlag = true; });
  const Card weightMarker = with([](Card& c) { c.weightG = -999.0f; });
  const Card beyondGauge = with([](Card& c) { c.weightG = 2.0e6f; });
  const Card noLiquid = with([](Card& c) { c.liquidC = 150.0f; });
  const Card liquidFlagged = with([](Card& c) { c.liquidC = 999.0f, c.liquidFlag = true; });
  const Card liquidMarker = with([](Card& c) { c.liquidC = 999.0f; });
  // Silent: the client's kept values, valid ones, that no reply renewed.
  const Card silent = with([](Card& c) { c.replies = false; });
  enum Ack { None, Plain, WithLeak };  // FLAG_ALARM 0 or 2 at the acknowledgement
  struct Step {
    Card card;
    bool receivers;  // the receivers' settings give a volume
    int passes;
    Ack ack;         // before the step's passes
    Lines journal;   // all the step writes
  };
  struct Sequence {
    const char* what;
    std::vector<Step> steps;
  };
  const int named = tolerated + 1;  // the pass that names a stretch without a mass
  const Sequence sequences[] = {
      {"receivers without volume, the card's weight flag comes and goes",
       {{valid, false, named, None, {"109;RESERVOIR NON CONFIGURE;V;;"}},
        {weightFlagged, false, 3, None, {"109;POIDS INVALIDE;0;;"}},
        {valid, false, 3, None, {"109;POIDS VALIDE;OK;;"}},
        {silent, false, 3, None, {"112;SANS REPONSE;-4;;"}},
        {silent, true, 1, None, {}},
        {valid, true, 3, None, {"109;RESERVOIR CONFIGURE;OK;;", "112;MESURE VALIDE;OK;;"}}}},
      {"receivers configured while the card flags the weight",
       {{valid, false, named, None, {"109;RESERVOIR NON CONFIGURE;V;;"}},
        {weightFlagged, false, 3, None, {"109;POIDS INVALIDE;0;;"}},
        {weightFlagged, true, 3, None, {}},
        {valid, true, 3, None, {"109;RESERVOIR CONFIGURE;OK;;", "109;POIDS VALIDE;OK;;"}}}},
      {"no liquid, the card's liquid temperature flag comes and goes",
       {{noLiquid, true, named, None, {"106;PAS DE LIQUIDE R134a;150.0;;"}},
        {liquidFlagged, true, 3, None, {"106;TEMPERATURE INVALIDE;0;;"}},
        {noLiquid, true, 3, Plain, {"1;106;;ORV;", "106;TEMPERATURE VALIDE;OK;;"}},
        {silent, true, 3, None, {"112;SANS REPONSE;-4;;"}},
        {valid, true, 3, None, {"106;LIQUIDE PRESENT;OK;;", "112;MESURE VALIDE;OK;;"}}}},
      {"the weight's marker named by the pass, then the card's flag",
       {{weightMarker, true, named, None, {"109;POIDS INVALIDE;0;;"}},
        {weightFlagged, true, 3, None, {"109;POIDS INVALIDE;0;;"}},
        {silent, true, 3, None, {"112;SANS REPONSE;-4;;"}},
        {valid, true, 3, None,
         {"109;POIDS VALIDE;OK;;", "112;MESURE VALIDE;OK;;", "109;POIDS VALIDE;OK;;"}}}},
      {"the card's weight flag falls on a weight beyond the gauge",
       {{weightFlagged, true, 1, None, {"109;POIDS INVALIDE;0;;"}},
        {beyondGauge, true, named - 1, None, {"109;HORS JAUGE;2000000;;"}},
        {valid, true, 3, None, {"109;POIDS VALIDE;OK;;", "109;POIDS VALIDE;OK;;"}}}},
      {"the liquid temperature comes back, with no liquid at it",
       {{liquidMarker, true, named, None, {"106;TEMPERATURE INVALIDE;0;;"}},
        {noLiquid, true, 1, None, {"106;PAS DE LIQUIDE R134a;150.0;;"}},
        {noLiquid, true, tolerated, None, {}},
        {valid, true, 3, None, {"106;TEMPERATURE VALIDE;OK;;", "106;LIQUIDE PRESENT;OK;;"}}}},
      {"a leak alarm's acknowledgement forgets both; what stands is raised again",
       {{valid, false, named, None, {"109;RESERVOIR NON CONFIGURE;V;;"}},
        {weightFlagged, false, 3, None, {"109;POIDS INVALIDE;0;;"}},
        {weightFlagged, false, 3, WithLeak,
         {"1;100;Yes leak;ORV;", "1;109;;ORV;", "109;POIDS INVALIDE;0;;"}},
        {valid, false, 3, None, {"109;RESERVOIR NON CONFIGURE;V;;", "109;POIDS VALIDE;OK;;"}},
        // The ends of what the acknowledgement forgot are owed all the same.
        {valid, true, 3, None,
         {"109;RESERVOIR CONFIGURE;OK;;", "109;POIDS VALIDE;OK;;", "109;RESERVOIR CONFIGURE;OK;;"}}}},
      {"a silent card, then the card's weight marker: the real cause named",
       {{silent, true, named, None, {"112;SANS REPONSE;-4;;"}},
        {weightMarker, true, 3, None, {"109;POIDS INVALIDE;0;;"}},
        {beyondGauge, true, 3, None, {"109;HORS JAUGE;2000000;;"}},
        {silent, true, 3, None, {}},
        {weightMarker, true, 3, None, {}},
        {valid, true, 3, None,
         {"112;MESURE VALIDE;OK;;", "109;POIDS VALIDE;OK;;", "109;POIDS VALIDE;OK;;"}}}},
  };
  for (const Sequence& q : sequences) {
    makeThread();
    core.clearRecords();
    setCfg(prockey::FLAG_ALARM_CAPTEUR, 0);
    for (size_t n = 0; n < q.steps.size(); ++n) {
      const Step& step = q.steps[n];
      SCOPED_TRACE(std::string(q.what) + ", step " + std::to_string(n + 1));
      setCfgFloat(prockey::CONFIG_DIAM_TUBE, step.receivers ? bore : 0.0f);
      core.clearRecords();
      if (step.ack != None) {
        setCfg(prockey::FLAG_ALARM, step.ack == WithLeak ? 2 : 0);
        thread->ResetAlarmes(1);
      }
      const Card& c = step.card;
      modules_exchange_t x = ORV_ProcScriptedModules::v2Card(c.weightG, 5.641f, c.liquidC, 20.0f, 20.0f);
      x.sensorFault[modval::Poids] = c.weightFlag ? 1 : 0;
      x.sensorFault[modval::TempSOR] = c.liquidFlag ? 1 : 0;
      const bool liquid = c.liquidC < 100.0f;  // R134a's liquid at 25 degC, none at 150
      for (int p = 0; p < step.passes; ++p) pass({x, c.replies, liquid}, false);
      EXPECT_EQ(journal(), step.journal);
    }
  }
  setCfgFloat(prockey::CONFIG_DIAM_TUBE, bore);
}

// Whole passes (the bus round, the refrigerant step, the mass, the alarm steps) of either
// card generation, a pass a minute on a still program clock: runs of passes without a mass
// of every length from 1 to 200, each of a cause drawn from all of them, between passes
// known below, from the first pass of a fresh start, card flags rising and falling with the
// card's own counts (also after the pass named another cause), and acknowledgements at any
// pass. With pump-down on and the plant's
// running never measured (ENERGIE module 0 awaited), the mass known below both thresholds
// alternates with passes between them. For every pattern: a 103 or an alarm naming the
// unknown stands within the delay plus the tolerance of every pass below, and from the
// tolerance's end of every run without a mass, never silence; each card flag or loss that
// rises is raised; an end line only at a pass at which the fault it names is gone; with the
// mass known above, never a 103.
TEST_F(LowLevelPassTest, NoPatternOfWholePassesLeavesTheWatchSilent) {
  const int tolerated = ORV_ProcModules::kCardReadingsTolerated;
  const int delayPasses = 5;  // a pass a minute, a 5-minute delay
  // What leaves a pass without a mass: the causes of the card model, and a mass between
  // the thresholds while the running is not measured (pump-down only).
  const Unknown causes[] = {Unknown::CardMarker, Unknown::NotRenewed, Unknown::NoLiquid,
                            Unknown::BeyondGauge, Unknown::SilentCard};
  enum Variant { Plain, PumpDownRunningUnknown, KnownAbove };
  const float belowBothG = 500.0f, betweenG = 1080.0f, aboveG = 1080.0f;
  uint32_t seed = 7;
  for (Variant variant : {Plain, PumpDownRunningUnknown, KnownAbove}) {
    for (bool v1 : {false, true}) {
      SCOPED_TRACE(std::string(v1 ? "V1" : "V2") +
                   (variant == Plain ? "" : variant == KnownAbove ? ", above" : ", pump-down"));
      freshThreadWithoutAnEpisode();
      int64_t monotonicMs = 0;
      thread->setMonotonicClock([&monotonicMs] { return monotonicMs; });
      setCfg(prockey::ALARME_PUMPDOWN, variant == PumpDownRunningUnknown ? 1 : 0);
      setCfg(prockey::ALARME_NIVEAU_MINI_G, variant == KnownAbove ? 150000 : 200000);
      struct_cumul_puissanse cumuls = compressorsRunning();
      if (variant == PumpDownRunningUnknown) {
        // 172.96 kg between the day's 150 kg and the pump-down's 200 kg.
        setCfg(prockey::ALARME_NIVEAU_MINI_G, 150000);
        setCfg(prockey::ALARME_NIVEAU_MINI_G_NUIT, 200000);
        setCfg(prockey::ALARME_TEMPORISATION_NUIT, delayPasses);
        modules.setModuleAwaited(2, true);
        cumuls.puissComp[0] = cumuls.puissTotalComp = procmes::kInvalid;
      }
      modules.setCumuls(cumuls);
      std::mt19937 draw(seed++);
      CardModel card(v1, 60000);
      // The runs: every length up to 100, well past the tolerances of both cards, then every
      // tenth to 200 (longer runs only go on as the 100th pass left them), a share of them
      // per card and variant, in a drawn order; the first from the first pass of the fresh
      // start. Each pass costs its allocations a full stack unwinding under ASan: fewer,
      // denser runs keep the test in seconds there too.
      const int share = static_cast<int>(variant) * 2 + (v1 ? 1 : 0);
      std::vector<int> runs;
      for (int length = 1; length <= 200; length += length < 100 ? 1 : 10) {
        if ((length <= 100 ? length : length / 10) % 6 == share) runs.push_back(length);
      }
      std::shuffle(runs.begin(), runs.end(), draw);

      std::vector<bool> standing, below, acknowledged;
      std::vector<std::pair<int, int>> unknownRuns;  // first pass, length
      std::vector<std::pair<int, int>> rises;        // pass, code of a card flag or loss
      std::vector<std::pair<int, int>> dispatched;  // pass, code
      modules_exchange_t last{};
      int pass = 0;
      // Whether the fault an end line names is gone at a pass, from the card's record of it
      // and what the pass knew: a reading only from a reply of the pass's round.
      auto endsAGoneFault = [](const std::string& line, const CardModel::Pass& p, bool massKnown) {
        const float weight = p.x.value[modval::Poids], liquidC = p.x.value[modval::TempSOR];
        const bool weightValid = p.renewed && p.x.sensorFault[modval::Poids] == 0 && weight != 999.0f &&
                                 weight != -999.0f && weight < 1.0e6f;
        const bool liquidCValid = p.renewed && p.x.sensorFault[modval::TempSOR] == 0 && liquidC != 999.0f;
        if (line == "109;POIDS VALIDE;OK;;") return weightValid;
        if (line == "106;TEMPERATURE VALIDE;OK;;") return liquidCValid;
        if (line == "106;LIQUIDE PRESENT;OK;;") return liquidCValid && p.liquid;
        if (line == "112;MESURE VALIDE;OK;;" || line == "124;MESURE VALIDE;OK;;") return massKnown;
        return false;  // no other end is written in these passes; no receivers to configure
      };
      int endLines = 0;
      auto step = [&](const CardModel::Pass& p, bool isBelow, bool massKnown) {
        monotonicMs = pass * 60000LL;
        modules_exchange_t record = p.x;
        if (variant == PumpDownRunningUnknown) record.stateEner[0] = 2;
        modules.setCardRenewed(p.renewed);
        const size_t seen = core.alarms().size(), written = core.journal().size();
        passOnStillClock(record);
        const auto now = core.alarms();
        for (size_t i = seen; i < now.size(); ++i) dispatched.push_back({pass, now[i].code});
        const auto lines = journal();
        for (size_t i = written; i < lines.size(); ++i) {
          if (lines[i].find(";OK;;") == std::string::npos || lines[i].find("WATCHDOG") != std::string::npos)
            continue;
          ++endLines;
          EXPECT_TRUE(endsAGoneFault(lines[i], p, massKnown)) << lines[i] << " at pass " << pass;
        }
        // The card's own judgements as its record carries them: a flag or a loss rising.
        const auto& x = thread->modsDatas_;
        const bool lost = (v1 ? x.stateMesV1 : x.stateMesV2) == 2;
        const bool wasLost = (v1 ? last.stateMesV1 : last.stateMesV2) == 2;
        if (lost && !wasLost) rises.push_back({pass, 112});
        if (x.sensorFault[modval::Poids] == 1 && last.sensorFault[modval::Poids] != 1)
          rises.push_back({pass, 109});
        if (x.sensorFault[modval::TempSOR] == 1 && last.sensorFault[modval::TempSOR] != 1)
          rises.push_back({pass, 106});
        last = x;
        const bool ack = draw() % 300 == 0;
        if (ack) thread->ResetAlarmes(1);
        acknowledged.push_back(ack);
        below.push_back(isBelow);
        standing.push_back(mesInt(procmes::LowLevelAlarm) == 1 ||
                           thread->noyau_.lowLevelUnknownAlarm != 0 ||
                           thread->noyau_.sensorFaultLatch[modval::Poids] != 0 ||
                           thread->noyau_.sensorFaultLatch[modval::TempSOR] != 0 ||
                           thread->noyau_.moduleLostLatch[0] != 0 || thread->noyau_.moduleLostLatch[5] != 0);
        ++pass;
      };
      const float knownG = variant == KnownAbove ? aboveG : belowBothG;
      for (size_t r = 0; r < runs.size(); ++r) {
        const int first = pass;
        // Two stretches of one cause each, so that the card's own count of one cause may
        // pass its tolerance after the pass named the other.
        const int split = static_cast<int>(draw() % (runs[r] + 1));
        const Unknown stretch[2] = {causes[draw() % 5], causes[draw() % 5]};
        for (int k = 0; k < runs[r]; ++k) {
          // Pump-down: one pass in three of the run between the thresholds.
          if (variant == PumpDownRunningUnknown && draw() % 3 == 0)
            step(card.known(betweenG), false, false);
          else
            step(card.unknown(stretch[k < split ? 0 : 1]), false, false);
        }
        unknownRuns.push_back({first, runs[r]});
        const int known = 1 + static_cast<int>(draw() % 3);
        for (int k = 0; k < known; ++k) step(card.known(knownG), variant != KnownAbove, true);
      }
      // The alternating pump-down case: below both, then 1, 2 or 5 passes between.
      if (variant == PumpDownRunningUnknown) {
        for (int between : {1, 2, 5}) {
          for (int k = 0; k < 10; ++k) {
            step(card.known(belowBothG), true, true);
            for (int b = 0; b < between; ++b) step(card.known(betweenG), false, false);
          }
        }
      }

      const auto alarms = core.alarms();
      if (variant == KnownAbove) {
        for (const auto& a : alarms) EXPECT_NE(a.code, 103);
      }
      // From every pass below, 103 or a named unknown within the delay plus the tolerance,
      // unless an acknowledgement in that window cleared what stood.
      const int window = delayPasses + tolerated + 1;
      int silent = 0;
      for (int v = 0; v + window < pass; ++v) {
        if (!below[v]) continue;
        bool comes = false, acked = false;
        for (int q = v; q <= v + window && !comes; ++q) {
          comes = standing[q];
          acked = acked || acknowledged[q];
        }
        silent += !comes && !acked;
      }
      EXPECT_EQ(silent, 0) << "passes below followed by silence";
      EXPECT_GT(endLines, 0);  // the ends were judged, not absent
      // Every run without a mass past the tolerance has its alarm by its end (the card's
      // own ones come one a pass).
      for (const auto& run : unknownRuns) {
        if (run.second <= tolerated + 3) continue;
        bool named = false;
        for (int q = run.first + tolerated; q <= run.first + tolerated + 3; ++q) named = named || standing[q];
        EXPECT_TRUE(named) << "run of " << run.second << " from pass " << run.first;
      }
      // Every card flag or loss rising is raised, within the passes the alarm steps take
      // (one module and one sensor alarm a pass).
      for (const auto& rise : rises) {
        const bool raised = std::any_of(dispatched.begin(), dispatched.end(), [&](const std::pair<int, int>& d) {
          return d.second == rise.second && d.first >= rise.first && d.first <= rise.first + 2;
        });
        EXPECT_TRUE(raised) << "card's " << rise.second << " at pass " << rise.first;
      }
    }
  }
  modules.setModuleAwaited(2, false);
  modules.setCardRenewed(true);
  modules.setCumuls(compressorsRunning());
}

// A page's hold asked while a pass is under way, in its bus round or in the refrigerant
// step's wait, and held for 30 minutes: the pass knows the mass below, but the time from
// the pass before it and up to the pass after the hold counts nothing. A pass a minute, a
// 20-minute delay: 1 minute counted at minute 1, then from minute 32 on the 19 more.
// A mass never known, from the first pass of a fresh start, no episode open: a receiver
// type, count or size, or a column bore that gives no volume makes no mass of the weight,
// not 0 kg, and a refrigerant without liquid at the liquid temperature none either. Past
// the tolerance an alarm says why, as surely as a 103 for a mass known low; it ends in the
// journal, naming what came back, at the first pass that knows the mass.
TEST_F(LowLevelPassTest, AMassNeverKnownRaisesAnAlarmThatSaysWhy) {
  const float diameter = store->getCFG_struct(prockey::CONFIG_DIAMETRE).floatValue;
  const float bore = store->getCFG_struct(prockey::CONFIG_DIAM_TUBE).floatValue;
  struct Setting {
    const char* what;
    std::function<void()> set;
    modules_exchange_t record;
    const char* alarm;  // code and texts
    const char* end;    // its journal line
  };
  const char* configured = "109;RESERVOIR CONFIGURE;OK;;";
  const Setting settings[] = {
      {"an unknown receiver type", [this] { setCfgText(prockey::CONFIG_TANK_TYPE, "X"); }, card(),
       "109;RESERVOIR NON CONFIGURE;X", configured},
      {"no receiver", [this] { setCfg(prockey::CONFIG_TANK_NUMBER, 0); }, card(),
       "109;RESERVOIR NON CONFIGURE;V", configured},
      {"a diameter of 0", [this] { setCfgFloat(prockey::CONFIG_DIAMETRE, 0.0f); }, card(),
       "109;RESERVOIR NON CONFIGURE;V", configured},
      {"a column bore of 0", [this] { setCfgFloat(prockey::CONFIG_DIAM_TUBE, 0.0f); }, card(),
       "109;RESERVOIR NON CONFIGURE;V", configured},
      {"no liquid at the liquid temperature", [] {}, noLiquid(), "106;PAS DE LIQUIDE R134a;150.0",
       "106;LIQUIDE PRESENT;OK;;"},
  };
  const int tolerated = ORV_ProcModules::kCardReadingsTolerated;
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.what);
    setCfgText(prockey::CONFIG_TANK_TYPE, "V");
    setCfg(prockey::CONFIG_TANK_NUMBER, 1);
    setCfgFloat(prockey::CONFIG_DIAMETRE, diameter);
    setCfgFloat(prockey::CONFIG_DIAM_TUBE, bore);
    s.set();
    freshThreadWithoutAnEpisode();
    for (int p = 0; p < tolerated; ++p) passAt(p, s.record);
    EXPECT_EQ(mesFloat(procmes::RefrigerantMass), 999.0f);
    EXPECT_TRUE(core.alarms().empty());
    passAt(tolerated, s.record);
    const auto raised = core.alarms();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(std::to_string(raised[0].code) + ";" + raised[0].text1 + ";" + raised[0].text2,
              s.alarm);
    for (int p = tolerated + 1; p < tolerated + 10; ++p) passAt(p, s.record);
    EXPECT_EQ(core.alarms().size(), 1u);

    setCfgText(prockey::CONFIG_TANK_TYPE, "V");
    setCfg(prockey::CONFIG_TANK_NUMBER, 1);
    setCfgFloat(prockey::CONFIG_DIAMETRE, diameter);
    setCfgFloat(prockey::CONFIG_DIAM_TUBE, bore);
    passAt(tolerated + 10, card());
    EXPECT_EQ(journal().back(), s.end);
    EXPECT_EQ(thread->noyau_.lowLevelUnknownAlarm, 0);
  }
}

// A 106 standing (the pass's, for a liquid temperature that is the marker, or the card's own
// when it flags it), from the start of the process: then the card falls silent, its client
// keeping values that would all be valid readings, the liquid temperature's flag down. No
// reply renewed them: they end nothing, for as many passes as the card stays silent. The
// first reply that brings them ends what stood.
TEST_F(LowLevelPassTest, ASilentCardEndsNo106) {
  struct Case {
    const char* what;
    bool cardFlags;  // the card's count of the liquid temperature's markers flags it
    Lines ends;      // the journal lines of the pass with a reply again
  };
  const Case cases[] = {
      // The 106 and the silence it named each end under their own code.
      {"the pass's 106", false, {"106;TEMPERATURE VALIDE;OK;;", "112;MESURE VALIDE;OK;;"}},
      // The pass names the silence past the tolerance: its own alarm, ended too.
      {"the card's own 106", true, {"112;MESURE VALIDE;OK;;", "106;TEMPERATURE VALIDE;OK;;"}},
  };
  const int tolerated = ORV_ProcModules::kCardReadingsTolerated;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    freshThreadWithoutAnEpisode();
    setCfg(prockey::FLAG_ALARM_CAPTEUR, 0);
    thread->initORV_process();
    modules_exchange_t marker = card();
    marker.value[modval::TempSOR] = 999.0f;
    for (int p = 0; p <= tolerated; ++p) {
      marker.sensorFault[modval::TempSOR] = c.cardFlags && p == tolerated ? 1 : 0;
      passOnStillClock(marker);
    }
    ASSERT_EQ(alarmsWithCode(106).size(), 1u);
    modules.setCardRenewed(false);
    core.clearRecords();
    for (int p = 0; p < 2 * tolerated; ++p) passOnStillClock(card());
    for (const std::string& line : journal()) EXPECT_EQ(line.find(";OK;"), std::string::npos) << line;
    EXPECT_TRUE(thread->noyau_.lowLevelUnknownAlarm != 0 ||
                thread->noyau_.sensorFaultLatch[modval::TempSOR] != 0);
    modules.setCardRenewed(true);
    core.clearRecords();
    passOnStillClock(card());
    EXPECT_EQ(journal(), c.ends);
  }
}

// Through the pass: a card silent within its watchdog time leaves its last values in the
// record. The mass the screen shows, the measurement line and the hour's means take is
// then unknown, as the low-level watch takes it; the next reply gives it back.
TEST_F(LowLevelPassTest, ASilentCardsKeptValuesPublishNoMass) {
  setCfg(prockey::CONFIG_CYCLE_NBRE, 1);  // each pass a record
  freshThreadWithoutAnEpisode();
  thread->initORV_process();
  passOnStillClock(card());
  passOnStillClock(card());
  const float known = mesFloat(procmes::RefrigerantMass);
  ASSERT_NE(known, 999.0f);
  const int massesCounted = thread->moyenne_.n_mass;
  ASSERT_GT(massesCounted, 0);
  modules.setCardRenewed(false);
  for (int p = 0; p < 3; ++p) {
    passOnStillClock(card());
    EXPECT_FLOAT_EQ(mesFloat(procmes::RefrigerantMass), 999.0f) << "pass " << p;
    EXPECT_EQ(mesInt(procmes::LiquidLevel), 999);
  }
  EXPECT_EQ(thread->moyenne_.n_mass, massesCounted) << "a kept mass went into the means";
  modules.setCardRenewed(true);
  passOnStillClock(card());
  EXPECT_FLOAT_EQ(mesFloat(procmes::RefrigerantMass), known);
  EXPECT_EQ(thread->moyenne_.n_mass, massesCounted + 1);
}

// Pump-down on, the plant's running never measured (ENERGIE module 0 awaited), delays of
// 30 minutes, a pass a minute: the mass below both thresholds, then 1, 2 or 5 passes
// between them, over and over for 300 passes. The passes between are passes of an unknown
// mass within the tolerance: the time across them counts, and 103 comes at the first pass
// below at or after 30 minutes.
TEST_F(LowLevelPassTest, AMassAlternatingBelowAndBetweenTheThresholdsRaises103) {
  setCfg(prockey::ALARME_PUMPDOWN, 1);
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 150000);
  setCfg(prockey::ALARME_NIVEAU_MINI_G_NUIT, 200000);  // 172.96 kg between
  setCfg(prockey::ALARME_TEMPORISATION, 30);
  setCfg(prockey::ALARME_TEMPORISATION_NUIT, 30);
  struct_cumul_puissanse unknownPower{};
  unknownPower.puissTotalComp = procmes::kInvalid;
  modules.setCumuls(unknownPower);
  modules.setModuleAwaited(2, true);
  modules_exchange_t below = card(), between = card();
  below.value[modval::Poids] = 500.0f;
  below.stateEner[0] = between.stateEner[0] = 2;
  for (int passesBetween : {1, 2, 5}) {
    SCOPED_TRACE(std::to_string(passesBetween) + " passes between");
    freshThreadWithoutAnEpisode();
    int64_t monotonicMs = 0;
    thread->setMonotonicClock([&monotonicMs] { return monotonicMs; });
    const int cycle = passesBetween + 1;
    const int expected = (30 + cycle - 1) / cycle * cycle;  // the first pass below from 30 on
    int alarmPass = -1;
    for (int pass = 0; pass < 300 && alarmPass < 0; ++pass) {
      monotonicMs = pass * 60000LL;
      passOnStillClock(pass % cycle == 0 ? below : between);
      if (lowLevelAlarms() > 0) alarmPass = pass;
    }
    EXPECT_EQ(alarmPass, expected);
    EXPECT_EQ(lowLevelAlarms(), 1u);
    EXPECT_TRUE(alarmsWithCode(124).empty());
  }
  modules.setModuleAwaited(2, false);
  modules.setCumuls(compressorsRunning());
}

TEST_F(LowLevelPassTest, AHoldAskedDuringAPassCountsNothing) {
  setCfg(prockey::ALARME_TEMPORISATION, 20);
  const time_t start = ProcFixture::localTime("2024-03-05 09:00:30");
  for (bool inTheRound : {true, false}) {
    SCOPED_TRACE(inTheRound ? "in the bus round" : "in the refrigerant step's wait");
    freshThreadWithoutAnEpisode();
    int64_t monotonicMs = 0;
    thread->setMonotonicClock([&monotonicMs] { return monotonicMs; });
    bool askHold = false;
    auto ask = [&] {
      if (!askHold) return;
      askHold = false;
      thread->change_sleepThreadState(PauseHold::Page, true);
    };
    modules.setRoundHook(inTheRound ? std::function<void()>(ask) : std::function<void()>());
    thread->setSleepFunction([&, inTheRound](unsigned) {
      if (!inTheRound) ask();
    });
    int alarmMinute = -1;
    for (int minute : {0, 1, 2, 32}) {
      monotonicMs = minute * 60000LL;
      orv::setWallClock(start + minute * 60);
      modules.setExchange(card());
      askHold = minute == 2;
      thread->update_Process();
      thread->change_sleepThreadState(PauseHold::Page, false);
    }
    EXPECT_EQ(mesInt(procmes::LowLevelDuration), 60);
    for (int minute = 33; minute <= 52 && alarmMinute < 0; ++minute) {
      monotonicMs = minute * 60000LL;
      orv::setWallClock(start + minute * 60);
      thread->update_Process();
      if (lowLevelAlarms() > 0) alarmMinute = minute;
    }
    EXPECT_EQ(alarmMinute, 51);
  }
  modules.setRoundHook(nullptr);
}

// The delay counts the time in which the mass was known below the threshold, on the
// monotonic clock, and the passes without a mass within the card's tolerance: not the
// minutes the pass was held (a page, the wizard, a firmware job), whether the mass was
// unknown or known below before, nor a clock set meanwhile. A 20-minute delay, the mass
// below from minute 0: 3 minutes counted at minute 3, then from minute 29 on the 17 more.
TEST_F(LowLevelPassTest, TheDelayCountsOnlyTimeTheMassWasKnownBelow) {
  setCfg(prockey::ALARME_TEMPORISATION, 20);
  // An hour without hourly work: none of its minutes reaches xx:59:30.
  const time_t start = ProcFixture::localTime("2024-03-05 09:00:30");
  struct Stretch {
    int from, to;  // minutes; from > to: none
    bool holds(int minute) const { return minute >= from && minute <= to; }
  };
  const Stretch none{1, 0};
  struct Case {
    const char* what;
    Stretch unknown;  // passes with the mass unknown
    Stretch held;     // minutes without a pass, a page holding it
    long clockSetOn;  // the program's clock set on at minute 5, s
    int alarmMinute;
  };
  const Case cases[] = {
      {"held by a page while the mass is unknown", {4, 5}, {6, 28}, 0, 46},
      {"held by a page with the mass known below", none, {4, 28}, 0, 46},
      // 25 passes without a mass are within the card's tolerance: they count.
      {"the mass unknown without a hold", {4, 28}, none, 0, 29},
      {"the clock set two hours on", none, none, 7200, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    makeThread();
    int64_t monotonicMs = 0;
    thread->setMonotonicClock([&monotonicMs] { return monotonicMs; });
    core.clearRecords();
    setMes(procmes::LowLevelDetected, 0);
    setMes(procmes::LowLevelAlarm, 0);
    int alarmMinute = -1;
    long clockSetOn = 0;
    for (int minute = 0; minute <= 50; ++minute) {
      thread->change_sleepThreadState(PauseHold::Page, c.held.holds(minute));
      if (c.held.holds(minute)) continue;
      if (minute == 5) clockSetOn = c.clockSetOn;
      monotonicMs = minute * 60000LL;
      orv::setWallClock(start + minute * 60 + clockSetOn);
      modules.setExchange(c.unknown.holds(minute) ? notRenewed(2) : card());
      thread->update_Process();
      if (alarmMinute < 0 && lowLevelAlarms() > 0) alarmMinute = minute;
    }
    EXPECT_EQ(alarmMinute, c.alarmMinute);
    EXPECT_EQ(lowLevelAlarms(), 1u);
  }
}

namespace {

// Passes on the module centre of a V2 card on the simulated bus, weighing 1080 g and talking
// fast; the other modules answer nothing their clients take. A first pass has its values.
class CardOnTheBusTest : public AlarmTest {
protected:
  void SetUp() override {
    const std::string hpf = withHpf ? "module 5 hpf configured=1\n" : "";
    sim.reset(new BusSimulator(box, "module 1 mesv2 weight=1080\n" + hpf +
                                        (withHpf ? garbledModules({0, 6, 7, 8})
                                                 : garbledModules({0, 5, 6, 7, 8}))));
    ASSERT_TRUE(sim->ready());
    store->writeToConfigFile("z2_CM_UART2_SPEED", "57600", "Module_Mesure_V2", true);
    if (withHpf) store->writeToConfigFile("z0_HPF-CONFIG_uart2_cfg_speed", "57600", "Module_HPF", true);
    centre.reset(new ModulsCenter());
    centre->initModulsCenter();
    ASSERT_EQ(centre->autoDetect_AllModuls(), withHpf ? 2 : 1);
    thread.reset(new ProcThreadPeer(&core, centre.get()));
    thread->setSleepFunction([](unsigned) {});
    thread->update_Process();
    ASSERT_EQ(thread->modsDatas_.stateMesV2, 1);
    ASSERT_FLOAT_EQ(thread->modsDatas_.value[modval::Poids], 1080.0f);
  }
  void TearDown() override { makeThread(); }  // off the centre before it goes

  bool withHpf = false;  // an HPF module on the bus too, talking fast
  std::unique_ptr<BusSimulator> sim;
  std::unique_ptr<ModulsCenter> centre;
};

class CardAndHpfOnTheBusTest : public CardOnTheBusTest {
protected:
  CardAndHpfOnTheBusTest() { withHpf = true; }
};

}  // namespace

// A card silent past its watchdog is lost at once (alarm 112), but its sensors' values,
// which no reply renews any more, count against the card's tolerance of invalid readings as
// its own markers do: the weight's alarm 109 comes at the 66th round without them, not at
// the first.
TEST_F(CardOnTheBusTest, ValuesNoReplyRenewedCountAgainstTheCardsTolerance) {
  EXPECT_EQ(sim->command("fault 1 crc").rfind("ok", 0), 0u);  // answers that do not count
  orv::setWallClock(orv::wallClockNow() + 181);
  core.clearRecords();
  auto codes = [this] {
    std::vector<int> out;
    for (const auto& a : core.alarms()) out.push_back(a.code);
    return out;
  };
  for (int round = 1; round <= MesV2Modul::kInvalidReadingsTolerated; ++round) thread->update_Process();
  EXPECT_EQ(thread->modsDatas_.stateMesV2, 2);
  EXPECT_EQ(thread->modsDatas_.sensorFault[modval::Poids], 0);
  EXPECT_EQ(codes(), std::vector<int>({112}));
  thread->update_Process();
  EXPECT_EQ(codes(), std::vector<int>({112, 109}));
}

// The user's plant on the simulated bus: the V2 card's own count of invalid weights meets
// the low-level delay. The mass below a 900 kg threshold, a 5-minute delay, a pass a minute.
// The weight valid one pass in 4: 103 at minute 8, all 8 minutes counted. One in 80: the
// card's tolerance runs out at the 66th invalid weight, 109 comes, and the 80 minutes up to
// the next weighing count nothing.
TEST_F(CardOnTheBusTest, TheCardsCountOfInvalidWeightsMeetsTheLowLevelDelay) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, static_cast<int>(orv::wallClockNow()) - 86400);
  setCfgText(prockey::CONFIG_FLUID, "R134a");
  FLuidsNorvale facade;
  ASSERT_EQ(facade.loadFluid("R134a"), 1);
  Singleton<orv_classPtr>::ptr()->fluids = &facade;
  setCfg(prockey::ALARME_NIVEAU_MINI_G, 900000);
  setCfg(prockey::ALARME_TEMPORISATION, 5);
  struct Case {
    int validOneIn;
    int passes;
    int alarms103;
    int countedSeconds;  // index 515 after the last pass
    std::vector<int> others;
  };
  const Case cases[] = {{4, 9, 1, 480, {}}, {80, 81, 0, 0, {109}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("1 in " + std::to_string(c.validOneIn));
    thread.reset(new ProcThreadPeer(&core, centre.get()));
    thread->setSleepFunction([](unsigned) {});
    int64_t monotonicMs = 0;
    thread->setMonotonicClock([&monotonicMs] { return monotonicMs; });
    std::string weights;
    for (int pass = 0; pass < c.passes; ++pass)
      weights += (pass % c.validOneIn == 0 ? "1080," : "-999,");
    ASSERT_EQ(sim->command("set 1 seq weight " + weights).rfind("ok", 0), 0u);
    core.clearRecords();
    setMes(procmes::LowLevelDetected, 0);
    setMes(procmes::LowLevelAlarm, 0);
    for (int pass = 0; pass < c.passes; ++pass) {
      monotonicMs = pass * 60000LL;
      thread->update_Process();
    }
    EXPECT_EQ(alarmsWithCode(103).size(), static_cast<size_t>(c.alarms103));
    EXPECT_EQ(mesInt(procmes::LowLevelDuration), c.countedSeconds);
    std::vector<int> others;
    for (const auto& a : core.alarms())
      if (a.code != 103) others.push_back(a.code);
    EXPECT_EQ(others, c.others);
  }
  Singleton<orv_classPtr>::ptr()->fluids = nullptr;
}

// A card that answers its identification but no longer its values request is lost once
// (alarm 112) and stays so, watchdog time after watchdog time: an answered identification
// ends nothing. Its first values reply ends the alarm.
TEST_F(CardOnTheBusTest, OnlyTheCardsValuesEndItsLoss) {
  auto cardAlarms = [this] {
    Lines out;
    for (const auto& a : core.alarms())
      if (a.code == 112) out.push_back(a.text1 + ";" + a.text2 + (a.send ? ";sent" : ""));
    return out;
  };

  // Its values replies do not count; its identifications are answered.
  EXPECT_EQ(sim->command("fault 1 crc all 0D").rfind("ok", 0), 0u);
  core.clearRecords();
  for (int watchdog = 0; watchdog < 5; ++watchdog) {
    orv::setWallClock(orv::wallClockNow() + MesV2Modul::kWatchdogSeconds + 1);
    for (int pass = 0; pass < 3; ++pass) thread->update_Process();
    EXPECT_EQ(thread->modsDatas_.stateMesV2, 2);
  }
  EXPECT_EQ(cardAlarms(), Lines({"0;-4;sent"}));

  EXPECT_EQ(sim->command("fault 1 none").rfind("ok", 0), 0u);
  thread->update_Process();
  EXPECT_EQ(thread->modsDatas_.stateMesV2, 1);
  EXPECT_FLOAT_EQ(thread->modsDatas_.value[modval::Poids], 1080.0f);
  EXPECT_EQ(cardAlarms(), Lines({"0;-4;sent", "Reconnecte via WATCHDOG;OK"}));
}

// A lost card or HPF module that goes into its firmware loader (the card sent there by its
// client, the HPF module on its own) stays lost through the loader and the firmware job's
// report, whether the job lists it or not: once out of its loader, its identification
// answered but not its values ends nothing, and its alarm stands until its values come.
TEST_F(CardAndHpfOnTheBusTest, ALostModuleThatEntersItsLoaderIsBackOnlyWithItsValues) {
  struct Case {
    const char* what;
    int type;  // 0 the card, 1 the HPF module
    int code;  // its module alarm
    bool jobListsIt;
  };
  const Case cases[] = {
      {"the card, the job listing it", 0, 112, true},
      {"the card, the job flashing another module", 0, 112, false},
      {"the HPF module, the job listing it", 1, 115, true},
      {"the HPF module, the job flashing another module", 1, 115, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool card = c.type == 0;
    const std::string address = card ? "1" : "5";
    // The module's values replies do not count (its identifications do): lost after its
    // watchdog.
    const std::string valuesLost = "fault " + address + (card ? " crc all 0D" : " crc all 6B");
    const std::string model = card ? "module 1 mesv2 weight=1080" : "module 5 hpf configured=1";
    auto state = [&] { return card ? thread->modsDatas_.stateMesV2 : centre->isModulHpf_connected(); };
    auto alarms = [&] {
      Lines out;
      for (const auto& a : core.alarms())
        if (a.code == c.code) out.push_back(a.text1 + ";" + a.text2);
      return out;
    };
    ASSERT_EQ(sim->command(model).rfind("ok", 0), 0u);
    ASSERT_EQ(sim->command(valuesLost).rfind("ok", 0), 0u);
    core.clearRecords();
    orv::setWallClock(orv::wallClockNow() + 241);
    for (int pass = 0; pass < 2; ++pass) thread->update_Process();
    ASSERT_EQ(state(), 2);
    ASSERT_EQ(alarms(), Lines({"0;-4"}));

    // Into its loader while lost.
    if (card) {
      ASSERT_EQ(centre->mesV2_ptr()->CMstart_FirmUpdate(), 1);
    } else {
      ASSERT_EQ(sim->command("module 5 bootloader letters=HP enter-on=none").rfind("ok", 0), 0u);
    }
    EXPECT_NE(sim->command("status " + address).find("type=bootloader"), std::string::npos);
    EXPECT_EQ(centre->isModul_connected(c.type), 2);
    FirmwareStandInCore job(centre.get());
    std::vector<int> flashed = {c.jobListsIt ? c.type : 2};
    job.OnExitFirmwareUpdate(flashed, 0);

    // Out of its loader with its new firmware, answering its identification only.
    ASSERT_EQ(sim->command(model).rfind("ok", 0), 0u);
    ASSERT_EQ(sim->command(valuesLost).rfind("ok", 0), 0u);
    for (int watchdog = 0; watchdog < 3; ++watchdog) {
      orv::setWallClock(orv::wallClockNow() + 241);
      for (int pass = 0; pass < 2; ++pass) thread->update_Process();
      EXPECT_EQ(state(), 2);
    }
    EXPECT_EQ(alarms(), Lines({"0;-4"}));

    ASSERT_EQ(sim->command("fault " + address + " none").rfind("ok", 0), 0u);
    for (int pass = 0; pass < 2; ++pass) thread->update_Process();
    EXPECT_EQ(state(), 1);
    EXPECT_EQ(alarms(), Lines({"0;-4", "Reconnecte via WATCHDOG;OK"}));
  }
}
