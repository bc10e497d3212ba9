// The processing thread's start-up, pass, schedule and pause: what it publishes, which
// relays it drives, when the hourly and nightly work run and what they ask of the core.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <unistd.h>

#include "eventually.h"
#include "file_size_limit.h"
#include "gpio.h"
#include "held_round.h"
#include "journal_recorder.h"
#include "linkTurn.h"
#include "orvPlatform.h"
#include "orv_utils.h"
#include "support/plant_lines.h"
#include "support/proc_fixture.h"

namespace {

class ProcThreadTest : public ProcFixture {
protected:
  ProcThreadTest() {
    modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20));
  }

  // Notices to the main window, without the data-ready notices.
  std::vector<std::string> msgBox() {
    std::vector<std::string> out;
    for (const std::string& n : core.notices())
      if (n.rfind("msgbox", 0) == 0 || n.rfind("text", 0) == 0 || n.rfind("progress", 0) == 0 ||
          n == "stop")
        out.push_back(n);
    return out;
  }
  bool hourlyWorkRan() { return !msgBox().empty(); }
  void forgetRecords() { core.clearRecords(); }
  // No hour closed yet: neither a means line nor the marks of the hours closed (on flash and
  // their copy on the RAM disk).
  void forgetClosedHours() {
    box.run("rm -f '" + box.path("/home/ORV/moy.msr") + "' '" +
            box.path("/home/ORV/closed_deadlines.txt") + "' '" +
            box.path("/ramdisk/closed_deadlines.txt") + "'");
  }
};

using Texts = std::vector<std::string>;

const Texts kHourlyNotices = {"msgbox 2", "progress 0", "text 1",  "progress 20", "text 2",
                              "progress 30", "progress 90", "text 3", "progress 100", "stop"};

}  // namespace

TEST_F(ProcThreadTest, StartUpKeepsTheRelayOfAStoredLeakAlarm) {
  struct Case {
    int flagAlarm;
    int stat3j;
    int statLp;
    bool sent;
    int porte10;
  };
  const Case cases[] = {
      {4, 1, 1, true, 1},  {4, 1, 0, true, 0}, {6, 0, 1, true, 1}, {2, 1, 0, true, 1},
      {2, 0, 1, true, 0},  {3, 1, 1, true, 0}, {1, 1, 1, false, 0}, {0, 1, 1, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flagAlarm * 100 + c.stat3j * 10 + c.statLp);
    int off = 0;
    GPIO("PORTE10", "OUTPUT", &off);
    ORV_ProcStandInCore fresh;
    setCfg(prockey::FLAG_ALARM, c.flagAlarm);
    setCfg(prockey::STAT3J_CHECK, c.stat3j);
    setCfg(prockey::STATLP_CHECK, c.statLp);
    makeThread();
    thread->setCore(&fresh);
    EXPECT_EQ(thread->initORV_process(), 1);
    EXPECT_EQ(thread->noyau_.flag_alarme, c.flagAlarm);
    EXPECT_EQ(thread->noyau_.alarm100_sent, c.sent);
    EXPECT_EQ(relay("PORTE10"), c.porte10);
    EXPECT_EQ(fresh.getAlarmType(), c.porte10 ? 100 : 0);
  }
}

TEST_F(ProcThreadTest, StartUpReadsTheInputsAndBringsTheDayFileToRam) {
  setInput("PORTG8", 0);  // active low: the plant runs
  setInput("PORTB9", 1);
  setInput("PORTB10", 0);
  const std::string name = core.getMeasureMsrFileName();
  box.write("/home/ORV/" + name, "earlier lines\n");
  thread->initORV_process();
  EXPECT_EQ(mesInt(procmes::PlantRunning), 1);
  EXPECT_EQ(mesInt(procmes::InputPORTB9), 0);
  EXPECT_EQ(mesInt(procmes::InputPORTB10), 1);
  EXPECT_EQ(box.read("/ramdisk/" + name), "earlier lines\n");
}

TEST_F(ProcThreadTest, StartUpWithoutARebootKeepsTheRamDayFile) {
  // The program restarted during the day: the RAM file has the lines written since the
  // last hourly copy to flash.
  const std::string name = core.getMeasureMsrFileName();
  box.write("/home/ORV/" + name, "earlier lines\n");
  box.write("/ramdisk/" + name, "earlier lines\nlines of the last hour\n");
  thread->initORV_process();
  EXPECT_EQ(box.read("/ramdisk/" + name), "earlier lines\nlines of the last hour\n");
  EXPECT_EQ(box.read("/home/ORV/" + name), "earlier lines\n");
}

TEST_F(ProcThreadTest, PassPublishesAndNotifiesEvenWithoutAModuleCentre) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  thread->setModulsCenter(nullptr);
  thread->modsDatas_.stateMesV2 = 2;
  thread->update_Process();
  EXPECT_EQ(core.dataReadyCount(), 1);
  EXPECT_EQ(modules.counts().rounds, 0);
  modules_exchange_t published;
  store->get_ORVmodsDatas(published);
  EXPECT_EQ(published.stateMesV2, 2);
  // The module alarms still run on the last copy of the exchange record.
  ASSERT_EQ(core.alarms().size(), 1u);
  EXPECT_EQ(core.alarms()[0].code, 112);
}

TEST_F(ProcThreadTest, CardValuesThatAreNoNumbersAreInvalidReadings) {
  // A V2 card's weight, pressure and three temperatures, taken by a pass, then written to
  // the day file and the hourly means as the record steps do: invalid readings, as 999.
  const float kInf = std::numeric_limits<float>::infinity();
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 1);
  for (float bad : {std::nanf(""), kInf, -kInf}) {
    SCOPED_TRACE(bad);
    core.clearRecords();
    makeThread();
    box.run("rm -f '" + box.path("/home/ORV/moy.msr") + "'");
    modules.setExchange(ORV_ProcScriptedModules::v2Card(bad, bad, bad, bad, bad));
    thread->update_Process();
    EXPECT_EQ(mesInt(procmes::ColumnWeight), 999);
    thread->save_mesurement();
    thread->save_mesurement();
    thread->accumulate_moyenne();
    const struct_compteur_moyenne& m = thread->moyenne_;
    EXPECT_EQ(m.n_mass + m.n_tsor + m.n_tent + m.n_text, 0);
    ASSERT_EQ(thread->WriteMoyenne(&thread->passLocalTime), 0);

    const std::vector<std::string> lines = core.measurementLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<std::string> fields = fieldsOf(lines[0]);
    // Mass, liquid, outside, high pressure, inlet.
    const std::pair<int, const char*> expected[] = {
        {1, "-"}, {2, "999.00"}, {3, "999.00"}, {6, "999.00"}, {12, "999.00"}};
    for (const auto& f : expected) EXPECT_EQ(fields.at(f.first - 1), f.second) << "field " << f.first;
    for (const std::string& text : {lines[0], box.read("/home/ORV/moy.msr")}) {
      for (const char* word : {"nan", "inf"}) EXPECT_EQ(text.find(word), std::string::npos) << text;
    }
  }
}

TEST_F(ProcThreadTest, SilentBusRoundSleepsAndStillPublishes) {
  modules.setRoundResult(0);
  modules_exchange_t lost = ORV_ProcScriptedModules::v2Card(999, 999, 999, 999, 999);
  lost.stateMesV2 = 2;
  modules.setExchange(lost);
  setMes(procmes::PlantRunning, 1);
  struct_cumul_puissanse cumuls{};
  cumuls.puissTotalComp = 7.0f;
  modules.setCumuls(cumuls);
  thread->update_Process();
  EXPECT_EQ(sleeps, std::vector<unsigned>({1}));
  modules_exchange_t published;
  store->get_ORVmodsDatas(published);
  EXPECT_EQ(published.stateMesV2, 2);
  // The cumuls are taken, as the centre made them for this round; the running flag is not
  // decided from a round nobody answered.
  EXPECT_FLOAT_EQ(thread->cumulPuissance_.puissTotalComp, 7.0f);
  EXPECT_EQ(mesInt(procmes::PlantRunning), 1);
  EXPECT_EQ(thread->moyenne_.n_run_passes, 0);
  EXPECT_EQ(core.dataReadyCount(), 1);
  EXPECT_EQ(core.alarms().size(), 1u);
}

TEST_F(ProcThreadTest, PlantRunningFromTheCompressorsOrTheInput) {
  struct Case {
    const char* what;
    uint8_t ener0;
    float totalComp;
    int input;  // PORTG8 level
    int running;
  };
  const Case cases[] = {
      {"ENERGIE 0 connected, compressors on", 1, 3.5f, 1, 1},
      {"ENERGIE 0 connected, compressors off: the input is not read", 1, 0.0f, 0, 0},
      {"ENERGIE 0 lost counts as known", 2, 0.0f, 0, 0},
      {"no ENERGIE 0: input low means running", 0, 0.0f, 0, 1},
      {"no ENERGIE 0: input high means stopped", 0, 9.0f, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);  // no refrigerant step
    modules_exchange_t x = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20);
    x.stateEner[0] = c.ener0;
    modules.setExchange(x);
    struct_cumul_puissanse cumuls{};
    cumuls.puissTotalComp = c.totalComp;
    modules.setCumuls(cumuls);
    setInput("PORTG8", c.input);
    makeThread();
    thread->update_Process();
    EXPECT_EQ(mesInt(procmes::PlantRunning), c.running);
    EXPECT_EQ(thread->moyenne_.n_run_passes, c.running);
  }
}

TEST_F(ProcThreadTest, PlantValuesHandedToTheHpfModule) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  setInput("PORTG8", 0);
  struct_cumul_puissanse cumuls{};
  cumuls.puissComp[0] = 12.9f;
  cumuls.puissComp[1] = -0.5f;  // a faulty reading must not wrap
  cumuls.puissComp[5] = 3.0f;
  modules.setCumuls(cumuls);
  modules.setHpfState(0);
  thread->update_Process();
  EXPECT_EQ(modules.counts().hpfExchanges, 0);
  modules.setHpfState(2);
  thread->fluidDatas_[0].val[0] = 25.0f;
  thread->condensingStateComputed_ = true;
  thread->update_Process();
  ASSERT_EQ(modules.counts().hpfExchanges, 1);
  ProcToHpfValues v = modules.lastHpfValues();
  EXPECT_EQ(v.plantRunning, 1);
  EXPECT_EQ(v.puissComp[0], 12u);
  EXPECT_EQ(v.puissComp[1], 0u);
  EXPECT_EQ(v.puissComp[5], 3u);
  EXPECT_FLOAT_EQ(v.tempExt, 20.0f);
  EXPECT_FLOAT_EQ(v.tsatHp, 25.0f);
  EXPECT_FLOAT_EQ(v.hp, 5.641f);
}

// A compressor power that ENERGIE module 0 could not measure (the compressor total is then
// not known) is no stopped plant: the running flag keeps its value. The HPF module gets that
// compressor's power as the invalid marker, never as 0 kW nor as its last power, and is told
// the compressors run while nothing says whether they do, so that it keeps the condensing
// pressure in hand. A saturation at the high pressure never computed reaches the module as
// the invalid marker, not as 0 degC.
TEST_F(ProcThreadTest, AnUnmeasuredCompressorPowerIsNoStoppedPlant) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  modules_exchange_t x = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20);
  x.stateEner[0] = 1;
  modules.setExchange(x);
  modules.setHpfState(1);
  const float m = procmes::kInvalid;
  const struct {
    float power;  // compressor 1, and the total
    int running;
    uint32_t handed;
    int told;  // running flag handed to the HPF module
  } passes[] = {{12.5f, 1, 12u, 1}, {m, 1, 999u, 1}, {0.0f, 0, 0u, 0}, {m, 0, 999u, 1},
                {3.0f, 1, 3u, 1}};
  int runningPasses = 0;
  for (const auto& p : passes) {
    SCOPED_TRACE(p.power);
    struct_cumul_puissanse cumuls{};
    cumuls.puissComp[0] = cumuls.puissTotalComp = p.power;
    modules.setCumuls(cumuls);
    thread->update_Process();
    runningPasses += p.running;
    EXPECT_EQ(mesInt(procmes::PlantRunning), p.running);
    EXPECT_EQ(thread->moyenne_.n_run_passes, runningPasses);
    ProcToHpfValues v = modules.lastHpfValues();
    EXPECT_EQ(v.plantRunning, p.told);
    EXPECT_EQ(v.puissComp[0], p.handed);
    EXPECT_EQ(v.tsatHp, m);
  }
}

TEST_F(ProcThreadTest, HourlyWorkAtHalfPastFiftyNine) {
  struct Case {
    const char* firstPass;
    bool runsAtOnce;
  };
  const Case cases[] = {{"2024-03-05 10:59:45", true}, {"2024-03-05 10:15:00", false},
                        {"2024-03-05 10:59:29", false}, {"2024-03-05 10:59:30", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstPass);
    forgetRecords();
    forgetClosedHours();
    makeThread();
    setClock(c.firstPass);
    thread->update_Process();
    EXPECT_EQ(hourlyWorkRan(), c.runsAtOnce);
    if (c.runsAtOnce) {
      EXPECT_EQ(msgBox(), kHourlyNotices);
      EXPECT_EQ(thread->noyau_.hourlyDeadline, localTime("2024-03-05 11:59:30"));
    }
    // The next pass of the same minute does nothing more; 11:59:30 runs it again.
    forgetRecords();
    thread->update_Process();
    EXPECT_FALSE(hourlyWorkRan());
    setClock("2024-03-05 11:59:30");
    thread->update_Process();
    EXPECT_TRUE(hourlyWorkRan());
  }
}

// A pass that comes late past the hour (a long pass, a hold across xx:59:30) writes the
// line of the hour its deadline closes, under that hour, not an hour on: the next hour's
// line would replace it and the hour's records be lost.
TEST_F(ProcThreadTest, ALateHourlyPassWritesTheHourItCloses) {
  struct Case {
    const char* before;  // a pass before the deadline
    const char* late;    // the next pass, past the hour
    const char* stamp;   // date and hour fields of the line written
  };
  const Case cases[] = {
      {"2024-03-05 10:15:00", "2024-03-05 11:00:20", "05/03/2024;11;"},
      {"2024-03-05 10:15:00", "2024-03-05 11:40:00", "05/03/2024;11;"},
      {"2024-03-05 23:15:00", "2024-03-06 00:00:20", "05/03/2024;00;"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.late);
    forgetClosedHours();
    makeThread();
    setClock(c.before);
    thread->update_Process();
    setClock(c.late);
    thread->update_Process();
    EXPECT_EQ(box.read("/home/ORV/moy.msr").substr(0, 14), c.stamp);
  }
}

// A pass closes one hour at most: the one it waited for, whatever its lateness (its records
// are that hour's), the hours skipped get no line. A clock set back closes no hour twice.
TEST_F(ProcThreadTest, DeadlineFollowsPausesAndClockSteps) {
  auto stamps = [this] {
    std::vector<std::string> out;
    for (const std::string& line : linesOf(box.read("/home/ORV/moy.msr")))
      out.push_back(line.substr(0, 13));
    return out;
  };
  setClock("2024-03-05 10:15:00");
  thread->update_Process();
  // Three hours later (a long pause or a clock set forward): the 10:59:30 hour closes once,
  // then the next deadline is this hour's.
  setClock("2024-03-05 13:10:00");
  thread->update_Process();
  thread->update_Process();
  EXPECT_EQ(stamps(), std::vector<std::string>({"05/03/2024;11"}));
  EXPECT_EQ(thread->noyau_.hourlyDeadline, localTime("2024-03-05 13:59:30"));
  // Clock set back by five hours: the hour after the last one closed comes next, and the
  // 08:59:30 of the clock set back closes nothing.
  setClock("2024-03-05 08:20:00");
  thread->update_Process();
  EXPECT_EQ(thread->noyau_.hourlyDeadline, localTime("2024-03-05 11:59:30"));
  setClock("2024-03-05 08:59:31");
  thread->update_Process();
  setClock("2024-03-05 11:59:31");
  thread->update_Process();
  EXPECT_EQ(stamps(), std::vector<std::string>({"05/03/2024;11", "05/03/2024;12"}));
  // Set back further than a clock's slip (a date typed a year ahead): the hours are the
  // current clock's again.
  setClock("2023-03-05 09:10:00");
  thread->update_Process();
  EXPECT_EQ(thread->noyau_.hourlyDeadline, localTime("2023-03-05 09:59:30"));
}

// A restart reads the hours and nights closed: it closes neither again, and closes the one a
// stop across its deadline left open.
TEST_F(ProcThreadTest, ARestartClosesEachHourOnce) {
  struct Case {
    const char* lastPass;  // the last pass before the restart, an hour after one that closed
    const char* restart;   // the first pass after it
    int lines;             // means lines written in all
    int reboots;
  };
  const Case cases[] = {
      {"2024-03-05 10:59:31", "2024-03-05 10:59:45", 2, 0},
      {"2024-03-05 10:59:20", "2024-03-05 10:59:45", 2, 0},
      {"2024-03-05 10:59:20", "2024-03-05 11:40:00", 2, 0},
      {"2024-03-05 10:59:20", "2024-03-05 12:10:00", 1, 0},
      {"2024-03-05 23:59:31", "2024-03-05 23:59:50", 2, 1},
      {"2024-03-05 23:59:20", "2024-03-06 00:00:05", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.restart);
    forgetRecords();
    forgetClosedHours();
    makeThread();
    setClock(c.lastPass);
    orv::setWallClock(orv::wallClockNow() - 3600);
    thread->update_Process();
    setClock(c.lastPass);
    thread->update_Process();
    makeThread();
    setClock(c.restart);
    thread->update_Process();
    thread->update_Process();
    EXPECT_EQ(linesOf(box.read("/home/ORV/moy.msr")).size(), static_cast<size_t>(c.lines));
    EXPECT_EQ(core.restarts().size(), static_cast<size_t>(c.reboots));
  }
}

// A cut after the night's hour line and before its own mark: the restart does the night's
// work, once.
TEST_F(ProcThreadTest, ANightLeftOpenByACutIsClosedAtTheStart) {
  setClock("2024-03-05 23:59:31");
  thread->update_Process();
  ASSERT_EQ(core.restarts().size(), 1u);
  // The marks as the hour's line left them before the night's work, on flash and RAM disk.
  const std::string marks = std::to_string(localTime("2024-03-05 23:59:30")) + " " +
                            std::to_string(localTime("2024-03-04 23:59:30")) + "\n";
  box.write("/home/ORV/closed_deadlines.txt", marks);
  box.write("/ramdisk/closed_deadlines.txt", marks);
  const std::string name = dayMeasureFileName(localTime("2024-03-05 12:00:00"));
  box.write("/ramdisk/" + name, "the day\n");
  makeThread();
  setClock("2024-03-05 23:59:45");
  thread->update_Process();
  thread->update_Process();
  EXPECT_EQ(core.restarts().size(), 2u);
  EXPECT_EQ(linesOf(box.read("/home/ORV/moy.msr")).size(), 1u);
  EXPECT_EQ(box.read("/home/ORV/" + name), "the day\n");
  EXPECT_FALSE(box.exists("/ramdisk/" + name));
}

TEST_F(ProcThreadTest, EnergyCountersResetEveryHour) {
  setClock("2024-03-05 10:59:45");
  thread->update_Process();
  EXPECT_EQ(modules.counts().energyResets, 1);
  EXPECT_TRUE(core.restarts().empty());
}

TEST_F(ProcThreadTest, FullFlashKeepsTheEnergyCountersForTheNextLine) {
  const char* means = "/home/ORV/moy.msr";
  const std::string before = "05/03/2024;10;60;120.00;118.50;-1.00;0.00;-5.00;0.00;1;\n";
  box.write(means, before);
  setClock("2024-03-05 10:59:45");
  thread->moyenne_.n_enr = 7;
  {
    // The flash takes 20 bytes more: the means line does not fit.
    FileSizeLimit full(before.size() + 20);
    thread->update_Process();
  }
  EXPECT_EQ(msgBox(), kHourlyNotices);
  EXPECT_EQ(box.read(means), before);
  EXPECT_EQ(modules.counts().energyResets, 0);
  EXPECT_EQ(thread->moyenne_.n_enr, 7);

  // The next hour's line carries both hours, and only then are the counters reset.
  setClock("2024-03-05 11:59:30");
  thread->update_Process();
  EXPECT_EQ(modules.counts().energyResets, 1);
  std::vector<std::string> lines = linesOf(box.read(means));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(fieldsOf(lines[1]).at(2), "7");
  EXPECT_EQ(thread->moyenne_.n_enr, 0);
}

TEST_F(ProcThreadTest, StorageCleanupAt44MiBFree) {
  struct Case {
    long long freeMiB;
    int cleanups;
  };
  const Case cases[] = {{44, 1}, {45, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.freeMiB);
    forgetRecords();
    box.write("/platform_stub/diskspace",
              std::to_string(c.freeMiB * 1048576) + " " + std::to_string(4000LL * 1048576) + "\n");
    makeThread();
    setClock("2024-03-05 10:59:45");
    thread->update_Process();
    EXPECT_EQ(core.storageCleanups(), c.cleanups);
    auto box6 = msgBox();
    EXPECT_EQ(std::count(box6.begin(), box6.end(), "text 6"), c.cleanups);
  }
}

TEST_F(ProcThreadTest, NightlyWorkMovesTheDayFileAndAsksForARestart) {
  struct Case {
    const char* before;  // a pass before the deadline
    const char* when;    // the pass that closes it
    bool nightly;
  };
  const Case cases[] = {{"2024-03-05 23:59:00", "2024-03-05 23:59:30", true},
                        {"2024-03-05 23:59:08", "2024-03-06 00:00:23", true},
                        {"2024-03-05 22:59:00", "2024-03-05 22:59:31", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    forgetRecords();
    forgetClosedHours();
    const std::string name = dayMeasureFileName(localTime(c.before));
    box.write("/ramdisk/" + name, "the day\n");
    modules_exchange_t x = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20);
    x.stateEner[0] = 1;
    modules.setExchange(x);
    makeThread();
    setClock(c.before);
    thread->update_Process();
    thread->alarm100_hours = 3;
    setClock(c.when);
    auto before = modules.counts();
    thread->update_Process();
    ASSERT_TRUE(hourlyWorkRan());
    // Every hourly run copies the hour's day file to flash; the night moves it.
    EXPECT_EQ(box.exists("/ramdisk/" + name), !c.nightly);
    EXPECT_EQ(box.read("/home/ORV/" + name), "the day\n");
    EXPECT_EQ(core.restarts(), c.nightly ? std::vector<int>({2}) : std::vector<int>());
    EXPECT_EQ(box.platformCalls().find("restart 2") != std::string::npos, c.nightly);
    EXPECT_EQ(modules.counts().enerReboots - before.enerReboots, c.nightly ? 1 : 0);
    EXPECT_EQ(modules.counts().dailyPowerLogs - before.dailyPowerLogs, c.nightly ? 1 : 0);
    EXPECT_EQ(thread->alarm100_hours, c.nightly ? 0u : 3u);
    box.run("rm -f '" + box.path("/home/ORV/" + name) + "' '" + box.path("/ramdisk/" + name) +
            "' '" + box.path("/platform_calls.log") + "'");
  }
}

TEST_F(ProcThreadTest, NightlyWorkKeepsTheRamDayFileWhenTheCopyFails) {
  setClock("2024-03-05 23:59:30");
  const std::string name = core.getMeasureMsrFileName();
  box.write("/ramdisk/" + name, "the day\n");
  box.mkdirs("/home/ORV/" + name);  // the flash copy cannot be written
  thread->noyau_.hourlyDeadline = orv::wallClockNow();
  thread->update_Process();
  EXPECT_EQ(box.read("/ramdisk/" + name), "the day\n");
  EXPECT_EQ(core.restarts(), std::vector<int>({2}));
}

TEST_F(ProcThreadTest, RelearnResetClearsAlarmsAndStartsLearning) {
  setCfg(prockey::FLAG_ALARM, 6);
  setCfg(prockey::FLAG_ALARM_CAPTEUR, 0x1F);
  setCfgFloat(prockey::MOYENNE_REFERENCE, 180.0f);
  setMesFloat(procmes::ReferenceMass, 180.0f);
  setMesFloat(procmes::Slope3Days, -6.0f);
  setMesFloat(procmes::SlopeLongPeriod, -2.0f);
  core.dispatchAlarm(112, true, "0", "-4");
  thread->noyau_.alarm100_sent = true;
  thread->noyau_.moduleLostLatch[0] = 1;
  thread->noyau_.sensorFaultLatch[7] = 1;
  core.clearRecords();

  thread->ResetProcess();

  EXPECT_EQ(cfgInt(prockey::FLAG_ALARM), 1);
  EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0);
  EXPECT_FLOAT_EQ(store->getCFG_struct(prockey::MOYENNE_REFERENCE).floatValue, 0.0f);
  EXPECT_FLOAT_EQ(mesFloat(procmes::ReferenceMass), 0.0f);
  EXPECT_FLOAT_EQ(mesFloat(procmes::Slope3Days), 0.0f);
  EXPECT_FLOAT_EQ(mesFloat(procmes::SlopeLongPeriod), 0.0f);
  EXPECT_EQ(relay("PORTE8"), 0);
  EXPECT_EQ(relay("PORTE10"), 0);
  EXPECT_EQ(thread->noyau_.flag_alarme, 1);
  EXPECT_FALSE(thread->noyau_.alarm100_sent);
  EXPECT_EQ(thread->noyau_.moduleLostLatch[0], 0);
  EXPECT_EQ(thread->noyau_.sensorFaultLatch[7], 0);
  ASSERT_EQ(core.alarms().size(), 1u);
  EXPECT_EQ(core.alarms()[0].code, 7);
  EXPECT_TRUE(core.alarms()[0].send);
  EXPECT_TRUE(core.journal().empty());  // code 7 journals nothing
}

// Each party holds its own pause: the thread runs once the last hold is given back, and a
// party that gives back twice frees no other party's hold.
TEST_F(ProcThreadTest, PausedThreadTakesNoMeasurementUntilEveryHoldIsGivenBack) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  thread->setPauseSleepMs(5);
  thread->change_sleepThreadState(PauseHold::Page, true);
  thread->change_sleepThreadState(PauseHold::Firmware, true);
  startThread();
  thread->change_sleepThreadState(PauseHold::Page, false);
  thread->change_sleepThreadState(PauseHold::Page, false);
  thread->change_sleepThreadState(PauseHold::StorageCleanup, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(thread->get_sleepThreadState());
  EXPECT_TRUE(thread->heldBy(PauseHold::Firmware));
  EXPECT_FALSE(thread->heldBy(PauseHold::Page));
  EXPECT_EQ(core.dataReadyCount(), 0);
  EXPECT_EQ(modules.counts().rounds, 0);

  thread->change_sleepThreadState(PauseHold::Firmware, false);
  EXPECT_FALSE(thread->get_sleepThreadState());
  EXPECT_TRUE(eventually([this] { return core.dataReadyCount() >= 3; }));

  thread->change_sleepThreadState(PauseHold::Tool, true);
  // A pass under way completes; a loaded machine may take a while over it.
  ASSERT_TRUE(eventually([this] { return !thread->isInPass(); }));
  int passes = core.dataReadyCount();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(core.dataReadyCount(), passes);

  stopThread();
}

// A pass held past the bound is journalled once, with the holds that keep it, and shown as
// held until a pass runs again, which is journalled with the minutes it was held. The
// thread's monotonic clock is the test's, and each step waits for the loop to read it.
TEST_F(ProcThreadTest, APassHeldLongIsJournalledUntilItRunsAgain) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  thread->setPauseSleepMs(5);
  std::atomic<int64_t> now{5000};
  std::atomic<int> reads{0};
  thread->setMonotonicClock([&] {
    ++reads;
    return now.load();
  });
  // Moves the clock and lets the loop read it twice, so that it acted on the time set.
  auto at = [&](int64_t ms) {
    now = ms;
    const int seen = reads;
    return eventually([&] { return reads >= seen + 2; });
  };
  auto pauseLines = [this] {
    std::vector<std::string> lines;
    for (const std::string& line : core.journal())
      lines.push_back(line.substr(line.find(';', line.find(';') + 1) + 1));  // no date, time
    return lines;
  };
  thread->change_sleepThreadState(PauseHold::Page, true);
  thread->change_sleepThreadState(PauseHold::Firmware, true);
  startThread();
  ASSERT_TRUE(at(5000));
  ASSERT_TRUE(at(5000 + ORV_ProcThread::kHeldLongMs));
  EXPECT_FALSE(thread->heldLong()) << "held just the bound";
  EXPECT_TRUE(pauseLines().empty());

  ASSERT_TRUE(at(5001 + ORV_ProcThread::kHeldLongMs));
  EXPECT_TRUE(thread->heldLong());
  EXPECT_EQ(pauseLines(), (std::vector<std::string>{"200;PAUSE;Page+Firmware;;"}));
  EXPECT_EQ(core.dataReadyCount(), 1) << "the main screen is told";
  ASSERT_TRUE(at(5000 + 75 * 60000));
  EXPECT_EQ(pauseLines().size(), 1u) << "journalled once";

  thread->change_sleepThreadState(PauseHold::Page, false);
  thread->change_sleepThreadState(PauseHold::Firmware, false);
  EXPECT_TRUE(eventually([this] { return core.dataReadyCount() >= 2; }));
  EXPECT_FALSE(thread->heldLong());
  EXPECT_EQ(pauseLines(),
            (std::vector<std::string>{"200;PAUSE;Page+Firmware;;", "200;REPRISE;75;;"}));
  stopThread();
}

// A caller that paused the thread waits for the pass on the bus, and gives up at its bound;
// the thread itself and a thread never started do not wait at all.
TEST_F(ProcThreadTest, WaitForThePassInProgress) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  thread->setPauseSleepMs(5);
  EXPECT_TRUE(thread->waitForPassEnd(std::chrono::milliseconds(0))) << "never started";

  bool ownPassWaited = false;
  modules.setRoundHook([&] {
    modules.setRoundHook(nullptr);
    ownPassWaited = !thread->waitForPassEnd(timeBound(std::chrono::milliseconds(60000)));
  });
  startThread();
  for (int i = 0; i < timeBound(60000) && modules.counts().rounds < 2; ++i) usleep(1000);
  EXPECT_FALSE(ownPassWaited) << "the pass waited for itself";

  HeldRound round(modules);
  ASSERT_TRUE(round.waitEntered());
  thread->change_sleepThreadState(PauseHold::Tool, true);
  EXPECT_FALSE(thread->waitForPassEnd(std::chrono::milliseconds(50))) << "the pass is on the bus";
  round.release();
  EXPECT_TRUE(thread->waitForPassEnd(timeBound(std::chrono::milliseconds(60000))));
  EXPECT_FALSE(thread->isInPass());
  stopThread();
}

// A pause asked while the pass waits for the bus's turn, which another user has (a page's
// exchange, a firmware job): the pass gives up its round and its HPF exchange and sends
// nothing beside that user; once the bus and the pass are free, the rounds go on.
TEST_F(ProcThreadTest, APassThatGaveUpItsTurnRunsNoRound) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  thread->setPauseSleepMs(5);
  modules.setHpfState(1);
  auto otherUser = std::make_unique<LinkTurn>();
  startThread();
  ASSERT_TRUE(eventually([&] { return thread->isInPass(); }));
  thread->change_sleepThreadState(PauseHold::Tool, true);
  EXPECT_TRUE(thread->waitForPassEnd(std::chrono::milliseconds(timeBound(60000))));
  EXPECT_EQ(modules.counts().rounds, 0) << "the round ran without the bus's turn";
  EXPECT_EQ(modules.counts().hpfExchanges, 0);

  otherUser.reset();
  thread->change_sleepThreadState(PauseHold::Tool, false);
  EXPECT_TRUE(eventually([&] { return modules.counts().rounds > 0; }));
  stopThread();
}

// A pause asked while the pass is on the bus: the pass is told to leave it (in its own
// thread only), skips its HPF exchange and its sleeps, and its end wakes the waiter at once
// rather than at the bound.
TEST_F(ProcThreadTest, APauseMakesThePassLeaveTheBusAndItsEndWakesTheWaiter) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  thread->setPauseSleepMs(5);
  modules.setHpfState(1);
  modules.setRoundResult(0);  // nothing answered: the pass sleeps a second after its round
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false, released = false;
  bool leaveBefore = true, leaveAfter = false;
  modules.setRoundHook([&] {
    std::unique_lock<std::mutex> lock(mutex);
    leaveBefore = modules.leaveAsked();
    entered = true;
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
    leaveAfter = modules.leaveAsked();
  });
  startThread();
  {
    std::unique_lock<std::mutex> lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, std::chrono::milliseconds(timeBound(60000)),
                                 [&] { return entered; }));
  }
  const int hpfBefore = modules.counts().hpfExchanges;
  const size_t sleepsBefore = sleeps.size();
  thread->change_sleepThreadState(PauseHold::Tool, true);
  EXPECT_FALSE(modules.leaveAsked()) << "another thread's exchanges keep their retries";

  // A bound far above the pass: a wait that is not woken by the pass's end runs it out.
  std::atomic<bool> waited{false}, ended{false};
  std::thread waiter([&] {
    ended = thread->waitForPassEnd(std::chrono::milliseconds(timeBound(60000)));
    waited = true;
  });
  {
    std::lock_guard<std::mutex> lock(mutex);
    released = true;
    modules.setRoundHook(nullptr);
    changed.notify_all();
  }
  EXPECT_TRUE(eventually([&] { return waited.load(); }, 30000)) << "the pass's end woke nobody";
  waiter.join();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(leaveBefore);
  EXPECT_TRUE(leaveAfter);
  EXPECT_EQ(modules.counts().hpfExchanges, hpfBefore) << "the paused pass went on the bus";
  EXPECT_EQ(sleeps.size(), sleepsBefore) << "the paused pass slept";
  stopThread();
}

TEST_F(ProcThreadTest, AcknowledgementWhilePassesRun) {
  // Passes raise and clear a card alarm while the GUI thread acknowledges between them:
  // the latches and the stored bits stay consistent (a thread sanitizer sees the lock).
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  startThread();
  for (int i = 0; i < 20; ++i) {
    modules_exchange_t x = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20);
    x.stateMesV2 = (i % 2) ? 1 : 2;
    modules.setExchange(x);
    int passes = core.dataReadyCount();
    ASSERT_TRUE(eventually([&] { return core.dataReadyCount() >= passes + 2; })) << "pass " << i;
    thread->ResetAlarmes(1);
  }
  stopThread();
  int lost = 0;
  for (const auto& a : core.alarms())
    if (a.code == 112 && a.send) lost++;
  EXPECT_EQ(lost, 10);  // each loss once, each return unlatched it
  thread->ResetAlarmes(1);
  EXPECT_EQ(cfgInt(prockey::FLAG_ALARM_CAPTEUR), 0);
  EXPECT_EQ(relay("PORTE8"), 0);
  EXPECT_EQ(relay("PORTE10"), 0);
}

// A fault that escapes a pass ends that pass only: the thread journals it once while it
// repeats, says the pass ended to whoever waits, and the passes go on.
TEST_F(ProcThreadTest, AnExceptionEndsThePassNotTheThread) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  JournalRecorder journal;
  std::atomic<int> rounds{0};
  // Rounds 1 to 3 throw, 4 and 5 run, 6 throws again.
  modules.setRoundHook([&rounds] {
    const int round = ++rounds;
    if (round <= 3 || round == 6) throw std::runtime_error(round == 6 ? "again" : "bus fault");
  });
  startThread();
  ASSERT_TRUE(eventually([&] { return rounds >= 8 && core.dataReadyCount() >= 3; }));
  EXPECT_TRUE(thread->waitForPassEnd(timeBound(std::chrono::milliseconds(60000))));
  stopThread();
  std::vector<std::string> faults;
  for (const std::string& line : journal.lines())
    if (line.find("EXCEPTION") != std::string::npos) faults.push_back(line);
  EXPECT_EQ(faults, (std::vector<std::string>{"201;ORV_ProcThread;bus fault;EXCEPTION",
                                              "201;ORV_ProcThread;again;EXCEPTION"}));
}


// A fault anywhere in the hour's work (the pass's n-th platform call throws, for every n
// until the pass ends short of it) leaves the box stopped and the hour closed with its
// line, or due without one: the next pass closes a due hour with one line and does not
// close a closed one again.
TEST_F(ProcThreadTest, AThrowInsideTheHoursWorkLeavesItClosedOrDueNeverHalf) {
  auto meansLines = [this] { return linesOf(box.read("/home/ORV/moy.msr")).size(); };
  const time_t hour = localTime("2024-03-05 10:59:30");
  const time_t next = localTime("2024-03-05 11:59:30");
  long n = 1;
  for (;; ++n) {
    forgetClosedHours();
    makeThread();
    thread->update_Process();
    setClock("2024-03-05 10:59:30");
    forgetRecords();
    if (!passThrowsAt(n)) break;
    const Texts shown = msgBox();
    if (!shown.empty()) {
      EXPECT_EQ(shown.back(), "stop") << "throw at call " << n;
    }
    const bool closed = thread->noyau_.hourlyDeadline == next;
    EXPECT_TRUE(closed || thread->noyau_.hourlyDeadline == hour) << "throw at call " << n;
    EXPECT_EQ(meansLines(), closed ? 1u : 0u) << "throw at call " << n;
    forgetRecords();
    thread->update_Process();
    EXPECT_EQ(hourlyWorkRan(), !closed) << "throw at call " << n;
    EXPECT_EQ(meansLines(), 1u) << "throw at call " << n;
    EXPECT_EQ(thread->noyau_.hourlyDeadline, next) << "throw at call " << n;
    setClock("2024-03-05 10:15:00");
    ASSERT_LT(n, 5000);
  }
  EXPECT_EQ(msgBox(), kHourlyNotices);
  EXPECT_EQ(meansLines(), 1u);
  EXPECT_GT(n, 10) << "the hour's work makes platform calls";
}

namespace {
// The stand-in core, counting the turns of the pass's loop (held ones too).
class TurnCountingCore : public ORV_ProcStandInCore {
public:
  void betweenPasses() override { ++turns; }
  std::atomic<int> turns{0};
};
}  // namespace

// One fault that stands through a hold is one episode: the held turns do no pass and end
// nothing, so it is journalled once; the pass that runs again ends it.
TEST_F(ProcThreadTest, AHeldTurnDoesNotEndAFaultEpisode) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  TurnCountingCore counting;
  thread->setCore(&counting);
  thread->setPauseSleepMs(1);
  JournalRecorder journal;
  std::atomic<int> rounds{0};
  std::atomic<bool> faulty{true};
  modules.setRoundHook([&] {
    ++rounds;
    if (faulty) throw std::runtime_error("bus fault");
  });
  startThread();
  ASSERT_TRUE(eventually([&] { return rounds >= 2; }));
  thread->change_sleepThreadState(PauseHold::Tool, true);
  const int turns = counting.turns;
  ASSERT_TRUE(eventually([&] { return counting.turns >= turns + 3; })) << "held turns";
  const int roundsBefore = rounds;
  thread->change_sleepThreadState(PauseHold::Tool, false);
  ASSERT_TRUE(eventually([&] { return rounds >= roundsBefore + 2; }));
  faulty = false;
  ASSERT_TRUE(eventually([&] { return counting.dataReadyCount() >= 1; }));
  stopThread();
  std::vector<std::string> faults;
  for (const std::string& line : journal.lines())
    if (line.find("EXCEPTION") != std::string::npos) faults.push_back(line);
  EXPECT_EQ(faults, std::vector<std::string>{"201;ORV_ProcThread;bus fault;EXCEPTION"});
}

// A pass that threw has ended for whoever waits for it: so it reads at the rest that follows
// it, before any later turn could mark an end instead.
TEST_F(ProcThreadTest, APassThatThrewIsEndedForWhoeverWaits) {
  setCfg(prockey::FLAG_PREM_DEMARRAGE, 0);
  std::atomic<bool> threw{false};
  std::atomic<int> restsAfterAThrow{0};
  std::atomic<int> endedAtTheRest{0};
  modules.setRoundHook([&] {
    threw = true;
    throw std::runtime_error("bus fault");
  });
  thread->setSleepFunction([&](unsigned) {
    if (!threw.exchange(false)) return;
    bool ended = false;
    std::thread([&] { ended = thread->waitForPassEnd(std::chrono::milliseconds(0)); }).join();
    endedAtTheRest += ended;
    ++restsAfterAThrow;
  });
  startThread();
  ASSERT_TRUE(eventually([&] { return restsAfterAThrow >= 3; }));
  stopThread();
  EXPECT_EQ(endedAtTheRest, restsAfterAThrow.load());
}

// A fault anywhere in the pass that closes the day's last hour (its n-th platform call
// throws, for every n until it ends short of it) leaves the night done or due: with the
// passes of the next minutes, the module reboot and the voltage log's rotation come once,
// and the reboot at most once (none only when the throw was the reboot's own call).
TEST_F(ProcThreadTest, AThrowInsideTheNightsWorkLeavesItDoneOrDue) {
  long n = 1;
  for (;; ++n) {
    SCOPED_TRACE("throw at call " + std::to_string(n));
    forgetRecords();
    forgetClosedHours();
    modules_exchange_t x = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25, 20, 20);
    x.stateEner[0] = 1;
    modules.setExchange(x);
    makeThread();
    setClock("2024-03-05 23:59:00");
    thread->update_Process();
    setClock("2024-03-05 23:59:30");
    const ORV_ProcScriptedModules::Counts before = modules.counts();
    if (!passThrowsAt(n)) break;
    for (const char* when : {"2024-03-05 23:59:35", "2024-03-05 23:59:40", "2024-03-06 00:05:00"}) {
      setClock(when);
      thread->update_Process();
    }
    EXPECT_EQ(modules.counts().enerReboots - before.enerReboots, 1);
    EXPECT_EQ(modules.counts().dailyPowerLogs - before.dailyPowerLogs, 1);
    EXPECT_LE(core.restarts().size(), 1u);
    ASSERT_LT(n, 5000);
  }
  EXPECT_GT(n, 10) << "the night's work makes platform calls";
}
