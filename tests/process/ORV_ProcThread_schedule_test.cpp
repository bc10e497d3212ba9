// The hourly and nightly work against the clock's edges, as a property over generated runs
// on the simulated clock: passes every 2.5 s to 75 s, late passes, holds, restarts around
// xx:59:30 and midnight, the clock set forward and back, the summer-time changes, a marks
// file the flash cannot keep. Every run must leave each line in its own day's file, each
// day's file whole on flash before a reboot is asked, at most one means line per hour, one
// night's work per day (one reboot, one module reboot, one voltage-log rotation), and each
// line the mass of its own pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EnerPowerCumuls.h"
#include "FLuidsNorvale.h"
#include "fsync_hook.h"
#include "orv_classPtr.h"
#include "orv_utils.h"
#include "support/plant_lines.h"
#include "support/proc_fixture.h"

namespace {

// Central European time with its summer time, written out so that no zone data is needed.
const char kParis[] = "CET-1CEST,M3.5.0,M10.5.0/3";

const char kMarks[] = "/home/ORV/closed_deadlines.txt";
const char kRamMarks[] = "/ramdisk/closed_deadlines.txt";

// What happens at `atS` seconds into a run. A restart of the program keeps the RAM disk; a
// power cut empties it (the lines it held since the day file's last copy to flash are lost)
// before the start. The marks file's faults: emptied or garbage (as a cut or a worn flash
// leaves it), or unwritable from then on (a folder in its place).
struct Event {
  enum Kind {
    Restart,
    PowerCut,
    Hold,
    ClockStep,
    MarksEmptied,
    MarksGarbage,
    MarksUnwritable
  } kind;
  double atS;
  double seconds;  // Hold: how long no pass comes; ClockStep: how far the clock moves
};

struct ClockRun {
  std::string name;
  const char* start;  // local time of the program's clock
  double periodS;
  double lengthS;
  int lateEvery;  // every n-th pass comes 40 s late; 0 for none
  bool densityEveryOtherPass;
  std::vector<Event> events;
  int meansLines;  // means lines the run writes
  int nights;      // nights' work it does
};

// The day file as the service writes it, and every line written, by day, with its stamp.
class RecordingCore : public ORV_ProcStandInCore {
public:
  explicit RecordingCore(TestSandbox& box) : box_(box) { keepDayFiles(true); }

  int write_mesurement_file(const char* line) override {
    const time_t now = orv::wallClockNow();
    const int written = ORV_ProcStandInCore::write_mesurement_file(line);
    if (written) {
      char stamp[32];
      struct tm t;
      localtime_r(&now, &t);
      std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S;", &t);
      days[dayMeasureFileName(now)] += std::string(stamp) + "\t" + line + "\n";
    }
    return written;
  }

  // Before the reboot clears the RAM disk, flash holds every line of every day.
  int OnORV_RestartAction(int type) override {
    for (const auto& day : days)
      EXPECT_EQ(box_.read("/home/ORV/" + day.first), day.second)
          << day.first << " not whole on flash at the reboot asked at " << orv::wallClockNow();
    const std::string marks = box_.read(kMarks);
    nightsClosed.push_back(std::atoll(marks.substr(marks.find(' ') + 1).c_str()));
    rebootAsked = true;
    return ORV_ProcStandInCore::OnORV_RestartAction(type);
  }

  // A power cut: of each day, what flash kept.
  void ramDiskLost() {
    for (auto& day : days) day.second = box_.read("/home/ORV/" + day.first);
  }

  std::map<std::string, std::string> days;
  std::vector<long long> nightsClosed;
  bool rebootAsked = false;

private:
  TestSandbox& box_;
};

// The night's module calls traced on the sandbox's disk, so that those of a program killed
// in its night still count after it; the voltage log is rotated as the module centre does.
class DiskTracedModules : public ORV_ProcScriptedModules {
public:
  explicit DiskTracedModules(TestSandbox& box) : box_(box) {}
  void ener_rebootMODULS(bool) override { trace("ener-reboot\n"); }
  void ener_manageDailyPowerLog() override {
    trace("rotation\n");
    ENERmanageDailyPowerLog();
  }
  static constexpr const char* kTrace = "/night_calls.log";

private:
  void trace(const char* call) { box_.write(kTrace, box_.read(kTrace) + call); }
  TestSandbox& box_;
};

size_t countOf(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// What a run asked of the plant: reboot requests (the platform call log), ENERGIE module
// reboots and voltage-log rotations (DiskTracedModules' trace).
struct PlantAsks {
  size_t reboots;
  size_t moduleReboots;
  size_t rotations;
};

class ScheduleTest : public ProcFixture {
protected:
  ScheduleTest() {
    const char* tz = std::getenv("TZ");
    savedTz_ = tz ? tz : "";
    hadTz_ = tz != nullptr;
    setenv("TZ", kParis, 1);
    tzset();
    setCfg(prockey::FLAG_PREM_DEMARRAGE, 1000000);
    setCfg(prockey::CONFIG_CYCLE_NBRE, 0);
    setCfgText(prockey::CONFIG_FLUID, "R134a");
    EXPECT_EQ(facade_.loadFluid("R134a"), 1);
    Singleton<orv_classPtr>::ptr()->fluids = &facade_;
  }
  ~ScheduleTest() override {
    if (hadTz_) setenv("TZ", savedTz_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

  // A new instance of the thread, started as the core starts it (its initialisation, which
  // puts the day file back on the RAM disk): it knows of the hours closed only what flash
  // and the RAM disk keep.
  void startInstance(ORV_ProcStandInCore& core, ORV_ProcModules* plant = nullptr) {
    makeThread();
    thread->setCore(&core);
    if (plant) thread->setModulsCenter(plant);
    thread->initORV_process();
  }

  // One pass at `when` on a V2 card with every reading valid.
  void passAt(const char* when) {
    setClock(when);
    modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f));
    thread->update_Process();
  }

  // A folder in place of the marks file (or of its RAM copy).
  void marksUnwritable(const char* path = kMarks) {
    box.remove(path);
    box.mkdirs(path);
  }

  // A device whose last hour closed is the one before `night` and whose last night is the
  // one before, with the day before's voltage log and nothing asked of the plant yet.
  void deviceBeforeTheNight(time_t night) {
    clearFolder("/ramdisk");
    clearFolder("/home/ORV");
    box.remove("/platform_calls.log");
    box.remove("/platform_stub/diskspace");
    box.remove(DiskTracedModules::kTrace);
    box.write(kMarks, std::to_string(night - 3600) + " " + std::to_string(night - 86400) + "\n");
    box.write("/home/ORV/tension.log", "yesterday's voltages\n");
  }

  // The marks file as a cut or a worn flash leaves it ("emptied", "garbage", "removed"), or
  // unwritable from now on ("a folder" in its place).
  void damageMarks(const std::string& how, const char* path = kMarks) {
    if (how == "removed") box.remove(path);
    if (how == "emptied") box.write(path, "");
    if (how == "garbage") box.write(path, "1797289170 17972\x01\n");
    if (how == "a folder") marksUnwritable(path);
  }

  // The program started at `start` on `plant`, then its passes every `every` s before `until`.
  void runFrom(time_t start, time_t until, int every, ORV_ProcStandInCore& core,
               ORV_ProcModules* plant) {
    orv::setWallClock(start);
    startInstance(core, plant);
    for (time_t when = start; when < until; when += every) {
      orv::setWallClock(when);
      thread->update_Process();
    }
  }

  // A pass a minute from 23:00:30 to the night at `night`, on a flash full from the first
  // when `flashFull`.
  void passesToTheNight(time_t night, bool flashFull) {
    if (flashFull) box.write("/platform_stub/diskspace", "4 104857600\n");
    for (time_t when = night - 3540; when <= night; when += 60) {
      orv::setWallClock(when);
      thread->update_Process();
    }
  }

  // The night asked each of its works of the plant once.
  void expectNightAskedOnce() {
    const PlantAsks asked = plantAsks();
    EXPECT_EQ(asked.reboots, 1u);
    EXPECT_EQ(asked.moduleReboots, 1u);
    EXPECT_EQ(asked.rotations, 1u);
  }

  PlantAsks plantAsks() {
    const std::string calls = box.read(DiskTracedModules::kTrace);
    return {countOf(box.platformCalls(), "restart 2\n"), countOf(calls, "ener-reboot\n"),
            countOf(calls, "rotation\n")};
  }

  // The card of the night runs: ENERGIE module 0 connected, so that the night reboots the
  // modules and rotates their voltage log.
  static modules_exchange_t nightCard() {
    modules_exchange_t card = ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f);
    card.stateEner[0] = 1;
    return card;
  }

  void clearFolder(const std::string& devicePath) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(box.path(devicePath), ignored))
      std::filesystem::remove_all(entry.path(), ignored);
  }

  // The run from a device whose last hour and night are closed; checks every pass's line.
  void play(const ClockRun& run) {
    SCOPED_TRACE(run.name);
    clearFolder("/ramdisk");
    clearFolder("/home/ORV");
    const time_t start = localTime(run.start);
    const time_t hourBefore = start - 3600 + 3570 - (start % 3600);
    struct tm t;
    localtime_r(&start, &t);
    t.tm_mday -= 1;
    t.tm_hour = 23;
    t.tm_min = 59;
    t.tm_sec = 30;
    t.tm_isdst = -1;
    box.write(kMarks, std::to_string(hourBefore) + " " + std::to_string(mktime(&t)) + "\n");
    const ORV_ProcScriptedModules::Counts before = modules.counts();
    RecordingCore core(box);
    orv::setWallClock(start);
    startInstance(core);

    double s = 0.0;
    double stepped = 0.0;
    size_t next = 0;
    int pass = 0;
    while (s < run.lengthS) {
      for (; next < run.events.size() && run.events[next].atS <= s; ++next) {
        const Event& e = run.events[next];
        if (e.kind == Event::PowerCut) {
          core.ramDiskLost();
          clearFolder("/ramdisk");
        }
        if (e.kind == Event::Restart || e.kind == Event::PowerCut) {
          orv::setWallClock(start + static_cast<time_t>(std::floor(s + stepped)));
          startInstance(core);
        }
        if (e.kind == Event::Hold) s += e.seconds;
        if (e.kind == Event::ClockStep) stepped += e.seconds;
        if (e.kind == Event::MarksEmptied) damageMarks("emptied");
        if (e.kind == Event::MarksGarbage) damageMarks("garbage");
        if (e.kind == Event::MarksUnwritable) damageMarks("a folder");
      }
      orv::setWallClock(start + static_cast<time_t>(std::floor(s + stepped)));
      const bool known = !run.densityEveryOtherPass || pass % 2 == 0;
      modules_exchange_t card =
          ORV_ProcScriptedModules::v2Card(1080, 5.641f, known ? 25.0f : 150.0f, 20.0f, 20.0f);
      card.stateEner[0] = 1;  // the night reboots ENERGIE modules and rotates their voltage log
      modules.setExchange(card);
      const size_t lines = core.measurementLines().size();
      thread->update_Process();
      const float mass = mesFloat(procmes::RefrigerantMass);
      EXPECT_EQ(mass != 999.0f, known);
      if (core.measurementLines().size() > lines) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", mass);
        EXPECT_EQ(fieldsOf(core.measurementLines().back()).at(0), known ? text : "-")
            << "line of the pass at " << orv::wallClockNow();
      }
      if (core.rebootAsked) {
        // The board restarts with an empty RAM disk.
        core.rebootAsked = false;
        clearFolder("/ramdisk");
        startInstance(core);
      }
      ++pass;
      s += run.periodS + (run.lateEvery > 0 && pass % run.lateEvery == 0 ? 40.0 : 0.0);
    }

    // Each line in its own day's file: the RAM disk's, which goes on from the flash copy.
    for (const auto& day : core.days) {
      const std::string ram = "/ramdisk/" + day.first;
      EXPECT_EQ(box.read(box.exists(ram) ? ram : "/home/ORV/" + day.first), day.second)
          << day.first;
    }
    // One means line per hour, in the order of the hours; the same stamp twice only for
    // the hour that autumn's change repeats.
    std::vector<std::string> stamps;
    for (const std::string& line : linesOf(box.read("/home/ORV/moy.msr"))) {
      const std::vector<std::string> f = fieldsOf(line);
      const std::string key = f.at(0).substr(6, 4) + f.at(0).substr(3, 2) + f.at(0).substr(0, 2) +
                              (f.at(1) == "00" ? "24" : f.at(1));
      if (!stamps.empty()) {
        const bool repeatedHour = key == stamps.back() && line.compare(0, 13, "25/10/2026;03") == 0;
        EXPECT_TRUE(key > stamps.back() || repeatedHour) << line;
      }
      stamps.push_back(key);
    }
    EXPECT_EQ(static_cast<int>(stamps.size()), run.meansLines);
    // One night's work per night.
    EXPECT_EQ(static_cast<int>(core.nightsClosed.size()), run.nights);
    for (size_t k = 1; k < core.nightsClosed.size(); ++k)
      EXPECT_GT(core.nightsClosed[k], core.nightsClosed[k - 1]);
    EXPECT_EQ(modules.counts().enerReboots - before.enerReboots, run.nights);
    EXPECT_EQ(modules.counts().dailyPowerLogs - before.dailyPowerLogs, run.nights);
  }

  FLuidsNorvale facade_;
  std::string savedTz_;
  bool hadTz_ = false;
};

// Starts after the night of 2026-12-14, up to the end of its hour.
const char* const kStartsAfterTheNight[] = {"2026-12-14 23:59:45", "2026-12-15 00:05:00",
                                            "2026-12-15 00:30:00", "2026-12-15 00:59:00"};
const double kPeriods[] = {2.5, 5.0, 15.0, 30.0, 60.0, 75.0};

}  // namespace

TEST_F(ScheduleTest, PassesAcrossTheHourAndMidnight) {
  std::vector<ClockRun> runs;
  int k = 0;
  for (double period : kPeriods) {
    const std::string every = " every " + std::to_string(period) + " s";
    const bool alternate = ++k % 2 == 0;
    runs.push_back({"night" + every, "2026-12-14 23:58:50", period, 110, 0, alternate, {}, 1, 1});
    runs.push_back({"late passes" + every, "2026-12-14 23:58:30", period, 150, 2, !alternate, {}, 1, 1});
  }
  runs.push_back({"hour every 2.5 s", "2026-12-14 10:59:00", 2.5, 60, 0, true, {}, 1, 0});
  runs.push_back({"passes at 23:59:08 and 00:00:23", "2026-12-14 23:57:53", 75, 250, 0, false, {}, 1, 1});
  runs.push_back({"held across xx:59:30", "2026-12-14 10:59:00", 5, 120, 0, true,
                  {{Event::Hold, 20, 70}}, 1, 0});
  runs.push_back({"held across midnight", "2026-12-14 23:59:00", 5, 150, 0, true,
                  {{Event::Hold, 20, 90}}, 1, 1});
  runs.push_back({"summer time", "2026-03-29 01:58:00", 75, 3900, 0, true, {}, 2, 0});
  runs.push_back({"winter time", "2026-10-25 01:58:00", 75, 7500, 0, true, {}, 3, 0});
  for (const ClockRun& run : runs) play(run);
}

TEST_F(ScheduleTest, RestartsAroundTheDeadlines) {
  std::vector<ClockRun> runs;
  int k = 0;
  for (const char* start : {"2026-12-14 10:58:50", "2026-12-14 23:58:50"}) {
    const bool night = start[11] == '2';
    // A restart every 5 s from xx:59:00 to xx:00:30, the run starting 10 s before.
    for (double at = 10; at <= 100; at += 5, ++k) {
      const double period = kPeriods[k % 6];
      runs.push_back({std::string(start) + " restart at +" + std::to_string(at) + " s, every " +
                          std::to_string(period) + " s",
                      start, period, 120, 0, k % 2 == 0, {{Event::Restart, at, 0}}, 1,
                      night ? 1 : 0});
    }
  }
  for (const ClockRun& run : runs) play(run);
}

TEST_F(ScheduleTest, ClockSetForwardAndBack) {
  const double kDay = 86400;
  const std::vector<ClockRun> runs = {
      // Forward an hour before the deadline: the hour it waited for, then its own.
      {"forward an hour", "2026-12-14 10:57:00", 15, 240, 0, true, {{Event::ClockStep, 60, 3600}}, 2, 0},
      // Back an hour after the line: no hour closes twice.
      {"back an hour", "2026-12-14 10:59:00", 15, 240, 0, true, {{Event::ClockStep, 90, -3600}}, 1, 0},
      // Forward a day: the hour and the night it crossed, once, then the next day's hour.
      {"forward a day", "2026-12-14 10:58:00", 30, 240, 0, false, {{Event::ClockStep, 30, kDay}}, 2, 1},
      // Back a day across midnight: neither the hour nor the night again.
      {"back a day", "2026-12-14 23:59:00", 5, 180, 0, true, {{Event::ClockStep, 80, -kDay}}, 1, 1},
      // Back an hour over midnight: the old day's lines go on in its file.
      {"back over midnight", "2026-12-14 23:59:00", 5, 180, 0, false,
       {{Event::ClockStep, 80, -3600}}, 1, 1},
  };
  for (const ClockRun& run : runs) play(run);
}

// The marks file emptied, damaged or unwritable around the night, with restarts in the hour
// after it: the night's day file has left the RAM disk, so no start does the night again.
// At the autumn change the marks name which of the two hours "03" the last means line
// closed; without them, the later one only when the clock has reached it.
TEST_F(ScheduleTest, MarksTheFlashCannotKeep) {
  const std::vector<Event> restarts = {{Event::Restart, 55, 0},
                                       {Event::Restart, 370, 0},
                                       {Event::Restart, 1870, 0},
                                       {Event::Restart, 3610, 0}};
  auto withRestarts = [&](std::vector<Event> events) {
    events.insert(events.end(), restarts.begin(), restarts.end());
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.atS < b.atS; });
    return events;
  };
  const char* night = "2026-12-14 23:58:50";
  const char* autumn = "2026-10-25 01:58:00";  // 02:59:30 summer time is 3690 s on
  const std::vector<ClockRun> runs = {
      {"unwritable before the night", night, 15, 3670, 0, true,
       withRestarts({{Event::MarksUnwritable, 0, 0}}), 2, 1},
      {"unwritable after the night", night, 15, 3670, 0, false,
       withRestarts({{Event::MarksUnwritable, 50, 0}}), 2, 1},
      {"emptied after the night", night, 15, 3670, 0, true,
       withRestarts({{Event::MarksEmptied, 50, 0}}), 2, 1},
      {"garbage after the night", night, 15, 3670, 0, false,
       withRestarts({{Event::MarksGarbage, 50, 0}}), 2, 1},
      // Every 5 s the start after the reboot writes a line of the ended day before midnight,
      // which puts its file back on the RAM disk before the next restarts.
      {"unwritable after the night, every 5 s", night, 5, 3670, 0, false,
       withRestarts({{Event::MarksUnwritable, 50, 0}}), 2, 1},
      {"emptied after the night, every 5 s", night, 5, 3670, 0, true,
       withRestarts({{Event::MarksEmptied, 50, 0}}), 2, 1},
      {"garbage after the night, every 5 s", night, 5, 3670, 0, false,
       withRestarts({{Event::MarksGarbage, 50, 0}}), 2, 1},
      {"autumn: restart in the repeated hour", autumn, 75, 7500, 0, true,
       {{Event::Restart, 5000, 0}}, 3, 0},
      {"autumn: marks emptied, restart in the repeated hour", autumn, 75, 7500, 0, false,
       {{Event::MarksEmptied, 5000, 0}, {Event::Restart, 5000, 0}}, 3, 0},
      {"autumn: marks garbage, restart after the winter hour's line", autumn, 75, 7500, 0, true,
       {{Event::MarksGarbage, 7400, 0}, {Event::Restart, 7400, 0}}, 3, 0},
      {"autumn: down across the winter hour's deadline", autumn, 75, 7500, 0, false,
       {{Event::Hold, 7000, 700}, {Event::Restart, 7700, 0}}, 3, 0},
      // Both marks lost, the RAM disk's copy with the power: the clock tells the two apart.
      {"autumn: marks emptied, power cut in the repeated hour", autumn, 75, 7500, 0, true,
       {{Event::MarksEmptied, 5000, 0}, {Event::PowerCut, 5000, 0}}, 3, 0},
      {"autumn: marks garbage, power cut after the winter hour's line", autumn, 75, 7500, 0, false,
       {{Event::MarksGarbage, 7400, 0}, {Event::PowerCut, 7400, 0}}, 3, 0},
  };
  for (const ClockRun& run : runs) play(run);
}

// An hour whose means line the flash could not keep (a folder in place of moy.msr) is
// closed once across a restart: the marks file is then its only mark.
TEST_F(ScheduleTest, HourWithoutItsLineIsClosedOnceAcrossARestart) {
  box.mkdirs("/home/ORV/moy.msr");
  RecordingCore core(box);
  startInstance(core);
  passAt("2026-12-14 10:59:25");
  passAt("2026-12-14 10:59:31");
  startInstance(core);
  passAt("2026-12-14 10:59:45");
  passAt("2026-12-14 10:59:50");
  const std::vector<std::string> notices = core.notices();
  EXPECT_EQ(std::count(notices.begin(), notices.end(), "msgbox 2"), 1);
}

// A marks file that cannot be written is journalled once, until a write succeeds again.
TEST_F(ScheduleTest, UnwritableMarksAreJournalledOncePerEpisode) {
  RecordingCore core(box);
  startInstance(core);
  int hour = 10;
  auto closeHour = [&] {
    char when[32];
    std::snprintf(when, sizeof when, "2026-12-14 %02d:59:31", hour++);
    passAt(when);
  };
  auto unkeptLines = [&] {
    const std::vector<std::string> journal = core.journal();
    return std::count_if(journal.begin(), journal.end(), [](const std::string& line) {
      return line.find(";201;closed_deadlines.txt;non ecrit;AUTO;") != std::string::npos;
    });
  };
  closeHour();
  marksUnwritable();
  closeHour();
  closeHour();
  EXPECT_EQ(unkeptLines(), 1);
  box.remove(kMarks);
  closeHour();
  EXPECT_EQ(box.read(kMarks).substr(0, 10), std::to_string(localTime("2026-12-14 13:59:30")));
  marksUnwritable();
  closeHour();
  EXPECT_EQ(unkeptLines(), 2);
}

// The program killed at each sync of the pass that closes the day's last hour and its night,
// then started again: at 23:59:45 with the RAM disk kept (the program killed), or at 00:30
// after a power cut (the RAM disk empty). Each cut falls before the means line, between it
// and the marks or after them, and each place is cut. Whatever the cut, the hour has one
// means line at most, and one when the program was killed; the marks never name an hour
// whose line is not written. The night's reboot, module reboot and voltage-log rotation
// are done once when the kill left the ended day's file on the RAM disk, never twice; a
// power cut in the night's hour is the night's reboot, and the start after it takes the
// night and its hour as done.
TEST_F(ScheduleTest, NightCutAtEachSyncOfItsPass) {
  struct Restart {
    const char* name;
    const char* at;
    bool powerCut;
  };
  const Restart restarts[] = {{"program killed", "2026-12-14 23:59:45", false},
                              {"power cut", "2026-12-15 00:30:00", true}};
  const std::string dayFile = "ORV_2026_12_14.msr";
  const std::string hourLine = "14/12/2026;00;";
  const time_t night = localTime("2026-12-14 23:59:30");
  std::map<std::string, int> cutPlaces;
  for (const Restart& restart : restarts) {
    int cut = 1;
    for (;; ++cut) {
      SCOPED_TRACE(std::string(restart.name) + ", killed at sync " + std::to_string(cut));
      deviceBeforeTheNight(night);
      DiskTracedModules plant(box);
      plant.setExchange(nightCard());
      ORV_ProcStandInCore before;
      before.keepDayFiles(true);
      auto startOn = [&](ORV_ProcStandInCore& core) { startInstance(core, &plant); };
      auto passOn = [&](time_t when) {
        orv::setWallClock(when);
        thread->update_Process();
      };
      orv::setWallClock(night - 30);
      startOn(before);
      for (int s = -30; s < 0; s += 10) passOn(night + s);
      const std::string lines = box.read("/ramdisk/" + dayFile);

      const pid_t child = fork();
      ASSERT_LE(0, child);
      if (child == 0) {
        int syncs = 0;
        fsyncHook = [&](int) {
          if (++syncs == cut) ::raise(SIGKILL);
          return 0;
        };
        passOn(night);
        ::_exit(3);
      }
      int status = 0;
      ASSERT_EQ(child, waitpid(child, &status, 0));
      // Past the pass's last sync the pass ends whole, and the start after it does nothing again.
      const bool whole = WIFEXITED(status) && WEXITSTATUS(status) == 3;
      ASSERT_TRUE(whole || WIFSIGNALED(status)) << status;

      const bool lineKept = countOf(box.read("/home/ORV/moy.msr"), hourLine) == 1;
      const bool marked = box.read(kMarks).rfind(std::to_string(night) + " ", 0) == 0;
      EXPECT_TRUE(lineKept || !marked) << "the marks name an hour without its line";
      ++cutPlaces[!lineKept ? "before" : marked ? "after" : "between"];
      const bool dayOnRam = box.exists("/ramdisk/" + dayFile);
      if (restart.powerCut) clearFolder("/ramdisk");

      ORV_ProcStandInCore after;
      after.keepDayFiles(true);
      orv::setWallClock(localTime(restart.at));
      startOn(after);
      for (time_t when = localTime(restart.at), end = when + 60; when < end; when += 5) {
        passOn(when);
        if (!after.restarts().empty()) break;
      }
      EXPECT_EQ(countOf(box.read("/home/ORV/moy.msr"), hourLine),
                restart.powerCut && !lineKept ? 0u : 1u);
      const PlantAsks asked = plantAsks();
      const size_t reboots = asked.reboots;
      EXPECT_EQ(asked.moduleReboots, reboots);
      EXPECT_EQ(asked.rotations, reboots);
      const bool nightOwed = !restart.powerCut && dayOnRam;
      if (nightOwed) {
        EXPECT_EQ(reboots, 1u);
      } else {
        EXPECT_LE(reboots, 1u);
      }
      if (box.exists("/home/ORV/tension-1.log")) {
        EXPECT_EQ(box.read("/home/ORV/tension-1.log"), "yesterday's voltages\n");
      }
      if (!restart.powerCut) {
        // The day's lines from before the cut, whole on flash or still on the RAM disk.
        const std::string kept = box.read("/home/ORV/" + dayFile) + box.read("/ramdisk/" + dayFile);
        EXPECT_NE(kept.find(lines), std::string::npos) << kept;
      }
      if (whole || ::testing::Test::HasFailure()) break;
    }
    EXPECT_LT(3, cut) << "the pass has fewer syncs than its cut places";
  }
  for (const char* place : {"before", "between", "after"})
    EXPECT_LE(2, cutPlaces[place]) << "no cut " << place << " the means line and the marks";
}

// A fault anywhere in the work of either hour "03" that autumn's change repeats (the pass's
// n-th platform call throws, for every n until it ends short of it): the hour is closed with
// its line or left due, so that each of the two has one means line.
TEST_F(ScheduleTest, AThrowInTheAutumnsRepeatedHourLeavesItClosedOrDue) {
  // 02:59:30 summer time is 00:59:30 UTC, 02:59:30 winter time an hour later.
  struct tm utc {};
  utc.tm_year = 2026 - 1900;
  utc.tm_mon = 9;
  utc.tm_mday = 25;
  utc.tm_min = 59;
  utc.tm_sec = 30;
  const time_t summer = timegm(&utc);
  const time_t winter = summer + 3600;
  for (time_t thrown : {summer, winter}) {
    long n = 1;
    for (;; ++n) {
      SCOPED_TRACE((thrown == summer ? "summer hour, throw at call " : "winter hour, throw at call ") +
                   std::to_string(n));
      clearFolder("/ramdisk");
      clearFolder("/home/ORV");
      makeThread();
      modules.setExchange(ORV_ProcScriptedModules::v2Card(1080, 5.641f, 25.0f, 20.0f, 20.0f));
      bool threw = false;
      for (time_t when : {summer - 30, summer, summer + 10, winter - 30, winter, winter + 10}) {
        orv::setWallClock(when);
        if (when == thrown) threw = passThrowsAt(n);
        else thread->update_Process();
      }
      const std::vector<std::string> lines = linesOf(box.read("/home/ORV/moy.msr"));
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.rfind("25/10/2026;03;", 0) == 0; }),
                2);
      if (!threw) break;
      ASSERT_LT(n, 5000);
    }
    EXPECT_GT(n, 10) << "the hour's work makes platform calls";
  }
}

// The night done at 23:59:30 with marks the flash does not keep (a folder in their place
// from before, or emptied or garbage after it), then the board's reboot and the program's
// start at 23:59:31, whose initialisation puts the ended day's file back on the RAM disk
// before the day's next line; a restart of the program at 23:59:50 and one at 00:20 follow,
// with the RAM disk kept. The night is done once: one reboot, one module reboot, one
// rotation (the day before's voltages stay in tension-1.log), one means line of its hour.
TEST_F(ScheduleTest, AStartRightAfterTheNightsRebootLeavesItDone) {
  const time_t night = localTime("2026-12-14 23:59:30");
  for (const char* damage : {"a folder", "emptied", "garbage"}) {
    SCOPED_TRACE(std::string("marks ") + damage);
    deviceBeforeTheNight(night);
    DiskTracedModules plant(box);
    plant.setExchange(nightCard());
    ORV_ProcStandInCore core;
    core.keepDayFiles(true);
    const bool before = std::string(damage) == "a folder";
    if (before) damageMarks(damage);
    runFrom(night - 40, night + 1, 10, core, &plant);
    ASSERT_EQ(plantAsks().reboots, 1u);
    if (!before) damageMarks(damage);

    clearFolder("/ramdisk");  // the reboot
    for (time_t start : {night + 1, night + 20, night + 1230})
      runFrom(start, start + 20, 5, core, &plant);
    expectNightAskedOnce();
    EXPECT_EQ(box.read("/home/ORV/tension-1.log"), "yesterday's voltages\n");
    EXPECT_EQ(countOf(box.read("/home/ORV/moy.msr"), "14/12/2026;00;"), 1u);
  }
}

// The flash full from 23:00 (the means line of 22:59:30 kept, nothing written there after
// it): the night of 23:59:30 copies nothing to flash and keeps its marks on the RAM disk
// only. Starts follow at 23:59:45, 00:05, 00:30 and 00:59, each after a reboot of the board
// or a restart of the program that kept the RAM disk (a reboot that did not come): the
// night's hour is closed once and the night done once, and the hour of 00:59:30 closed.
TEST_F(ScheduleTest, AFlashFullFromBeforeTheNightHasItDoneOnce) {
  const time_t night = localTime("2026-12-14 23:59:30");
  for (bool reboots : {true, false}) {
    SCOPED_TRACE(reboots ? "the board rebooted before each start" : "the program restarted");
    deviceBeforeTheNight(night);
    DiskTracedModules plant(box);
    plant.setExchange(nightCard());
    ORV_ProcStandInCore core;
    core.keepDayFiles(true);
    box.write(kMarks, std::to_string(night - 7200) + " " + std::to_string(night - 86400) + "\n");
    runFrom(night - 3610, night - 3590, 11, core, &plant);
    ASSERT_EQ(countOf(box.read("/home/ORV/moy.msr"), "14/12/2026;23;"), 1u);
    core.clearRecords();
    passesToTheNight(night, true);
    ASSERT_EQ(plantAsks().reboots, 1u);

    for (const char* at : kStartsAfterTheNight) {
      if (reboots) clearFolder("/ramdisk");
      runFrom(localTime(at), localTime(at) + 40, 10, core, &plant);
    }
    expectNightAskedOnce();
    const std::vector<std::string> notices = core.notices();
    EXPECT_EQ(std::count(notices.begin(), notices.end(), "msgbox 2"), 2)
        << "the hours of 23:59:30 and 00:59:30, each once";
    box.remove("/platform_stub/diskspace");
  }
}

// The night done at 23:59:30, then restarts of the program alone (the RAM disk kept, the
// ended day's file put back on it by the first start) at 23:59:45, 00:05, 00:30 and 00:59,
// with the RAM disk's copy of the marks damaged or gone before each: alone on a flash full
// from 23:00 (whose marks still say 22:59:30), or with the flash's marks damaged or gone the
// same way. The night is done once: a mark that cannot be kept costs no second reboot.
TEST_F(ScheduleTest, TheMarksRamCopyDamagedAfterTheNightBringsNoSecondNight) {
  const time_t night = localTime("2026-12-14 23:59:30");
  struct Case {
    const char* damage;
    bool flashFull;  // else the flash's marks damaged too
  };
  const Case cases[] = {{"garbage", true},  {"emptied", true},  {"a folder", true},
                        {"removed", true},  {"garbage", false}, {"emptied", false},
                        {"a folder", false}, {"removed", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("RAM copy ") + c.damage +
                 (c.flashFull ? ", the flash full" : ", the flash's marks too"));
    deviceBeforeTheNight(night);
    DiskTracedModules plant(box);
    plant.setExchange(nightCard());
    ORV_ProcStandInCore core;
    core.keepDayFiles(true);
    runFrom(night - 3610, night - 3590, 11, core, &plant);
    passesToTheNight(night, c.flashFull);
    ASSERT_EQ(plantAsks().reboots, 1u);

    for (const char* at : kStartsAfterTheNight) {
      damageMarks(c.damage, kRamMarks);
      if (!c.flashFull) damageMarks(c.damage);
      runFrom(localTime(at), localTime(at) + 40, 10, core, &plant);
    }
    expectNightAskedOnce();
    EXPECT_EQ(box.read("/home/ORV/tension-1.log"), "yesterday's voltages\n");
    box.remove("/platform_stub/diskspace");
    box.remove(kRamMarks);
  }
}

// The night's reboot at 23:59:30, the program back at 23:59:45: its lines up to midnight go
// to the ended day's file, which its start put back on the RAM disk. That day is whole on
// flash with the next hour's work, not a day later with the next night's: any reboot or cut
// before then would lose them.
TEST_F(ScheduleTest, TheLinesAfterTheNightsRebootReachFlashWithTheNextHour) {
  const time_t night = localTime("2026-12-14 23:59:30");
  deviceBeforeTheNight(night);
  DiskTracedModules plant(box);
  plant.setExchange(nightCard());
  RecordingCore core(box);
  runFrom(night - 40, night + 1, 10, core, &plant);
  ASSERT_EQ(plantAsks().reboots, 1u);
  clearFolder("/ramdisk");  // the reboot
  runFrom(night + 15, night + 3620, 5, core, &plant);
  const std::string ended = "ORV_2026_12_14.msr";
  ASSERT_NE(core.days[ended].find("2026-12-14 23:59:55;"), std::string::npos);
  EXPECT_EQ(box.read("/home/ORV/" + ended), core.days[ended]);
  EXPECT_FALSE(box.exists("/ramdisk/" + ended));
  expectNightAskedOnce();
}

// What the night asks of the plant, as a property over runs drawn from a fixed seed, each
// from 22:59:00 to 01:00:30 with a pass every 5 to 75 s, every pass run, the clock stepped
// from one to the next: up to three restarts, most of them
// around 23:59:30, of the program alone (the RAM disk kept) or after a power cut of up to
// ten minutes (the RAM disk emptied); the marks emptied, garbage or a folder, or the flash
// full, from any second of the hour before the night or right after it; the night's own
// reboot empties the RAM disk and starts the program again. In every run: at most one
// reboot request, one module reboot and one voltage-log rotation, and each of them once when
// the board kept its power.
TEST_F(ScheduleTest, TheNightAsksEachOfThePlantAtMostOnce) {
  const time_t night = localTime("2026-12-14 23:59:30");
  const time_t begin = night - 3630;
  const time_t end = night + 3660;
  const int periods[] = {5, 15, 30, 60, 75};
  const char* const damages[] = {"none", "emptied", "garbage", "a folder", "the flash full"};
  struct Restart {
    time_t at;
    time_t down;  // 0: the program alone restarted
  };
  std::mt19937 draw(108);
  auto upTo = [&draw](long n) { return static_cast<long>(draw() % static_cast<unsigned>(n)); };
  for (int run = 0; run < 32; ++run) {
    const int period = periods[upTo(5)];
    const int damage = static_cast<int>(upTo(5));
    const time_t damageAt = night - 3600 + upTo(3660);
    std::vector<Restart> restarts(upTo(4));
    for (Restart& r : restarts) {
      r.at = night - 60 + upTo(upTo(2) == 0 ? 120 : end - night + 60);
      r.down = upTo(2) == 0 ? 0 : 1 + upTo(600);
    }
    std::sort(restarts.begin(), restarts.end(),
              [](const Restart& a, const Restart& b) { return a.at < b.at; });
    std::ostringstream name;
    name << "run " << run << ": a pass every " << period << " s, marks " << damages[damage]
         << " at +" << damageAt - begin << " s";
    for (const Restart& r : restarts)
      name << ", restart at +" << r.at - begin << " s" << (r.down ? " after a power cut of " : "")
           << (r.down ? std::to_string(r.down) + " s" : "");
    SCOPED_TRACE(name.str());

    deviceBeforeTheNight(night);
    DiskTracedModules plant(box);
    plant.setExchange(nightCard());
    ORV_ProcStandInCore core;
    core.keepDayFiles(true);
    orv::setWallClock(begin);
    startInstance(core, &plant);
    bool damaged = false;
    bool powerCut = false;
    size_t next = 0;
    // Every pass of the two hours, the clock stepped from one to the next.
    for (time_t now = begin; now < end; now += period) {
      if (!damaged && now >= damageAt) {
        damaged = true;
        damageMarks(damages[damage]);
        if (damage == 4) box.write("/platform_stub/diskspace", "4 104857600\n");
      }
      for (; next < restarts.size() && restarts[next].at <= now; ++next) {
        if (restarts[next].down > 0) {
          clearFolder("/ramdisk");
          powerCut = true;
          now += restarts[next].down;
        }
        orv::setWallClock(now);
        startInstance(core, &plant);
      }
      orv::setWallClock(now);
      const size_t asked = core.restarts().size();
      thread->update_Process();
      if (core.restarts().size() > asked) {
        clearFolder("/ramdisk");  // the night's reboot
        startInstance(core, &plant);
      }
    }
    const PlantAsks asked = plantAsks();
    EXPECT_LE(asked.reboots, 1u);
    EXPECT_EQ(asked.moduleReboots, asked.reboots);
    EXPECT_EQ(asked.rotations, asked.reboots);
    if (!powerCut) {
      EXPECT_EQ(asked.reboots, 1u);
    }
    box.remove("/platform_stub/diskspace");
  }
}
