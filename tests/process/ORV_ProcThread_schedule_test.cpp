// The hourly and nightly work against the clock's edges, as a property over generated runs
// on the simulated clock: passes every 2.5 s to 75 s, late passes, holds, restarts around
// xx:59:30 and midnight, the clock set forward and back, the summer-time changes. Every run
// must leave each line in its own day's file, each day's file whole on flash before a
// reboot is asked, at most one means line per hour, one night's work per day, and each
// line the mass of its own pass.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FLuidsNorvale.h"
#include "orv_classPtr.h"
#include "orv_utils.h"
#include "support/plant_lines.h"
#include "support/proc_fixture.h"

namespace {

// Central European time with its summer time, written out so that no zone data is needed.
const char kParis[] = "CET-1CEST,M3.5.0,M10.5.0/3";

// What happens at `atS` seconds into a run.
struct Event {
  enum Kind { Restart, Hold, ClockStep } kind;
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
    const std::string marks = box_.read("/home/ORV/closed_deadlines.txt");
    nightsClosed.push_back(std::atoll(marks.substr(marks.find(' ') + 1).c_str()));
    rebootAsked = true;
    return ORV_ProcStandInCore::OnORV_RestartAction(type);
  }

  std::map<std::string, std::string> days;
  std::vector<long long> nightsClosed;
  bool rebootAsked = false;

private:
  TestSandbox& box_;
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

  // A new instance of the thread, as after a restart: it knows of the hours closed only
  // what flash keeps. (The start-up's other steps have tests of their own.)
  void startInstance(RecordingCore& core) {
    makeThread();
    thread->setCore(&core);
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
    box.write("/home/ORV/closed_deadlines.txt",
              std::to_string(hourBefore) + " " + std::to_string(mktime(&t)) + "\n");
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
        if (e.kind == Event::Restart) startInstance(core);
        if (e.kind == Event::Hold) s += e.seconds;
        if (e.kind == Event::ClockStep) stepped += e.seconds;
      }
      orv::setWallClock(start + static_cast<time_t>(std::floor(s + stepped)));
      const bool known = !run.densityEveryOtherPass || pass % 2 == 0;
      modules.setExchange(
          ORV_ProcScriptedModules::v2Card(1080, 5.641f, known ? 25.0f : 150.0f, 20.0f, 20.0f));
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
  }

  FLuidsNorvale facade_;
  std::string savedTz_;
  bool hadTz_ = false;
};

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
