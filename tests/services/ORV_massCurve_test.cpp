// The mass curve and its leak rate, read from files the tests generate as the processing
// thread writes them (hourly means closing at hh:59:30, day lines about every 5 s) with
// the damage a plant's flash collects: markers, hours of 0 records, torn and foreign lines,
// masses in forms the writers never write, lines stamped twice or after the clock was set
// back (the later line wins), a line of any length, a FIFO in a file's place; and the rate
// of a plant whose mass swings over each day, at any minute of the hour, through a stop and
// with hours of few records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "ORV_MeansFile.h"
#include "ORV_massCurve.h"
#include "orv_test_sandbox.h"
#include "time_bounds.h"

namespace {

// 31 March 2026, 00:10 UTC: the last hourly line closes at midnight (hour 00, dated 30/03).
constexpr time_t kNow = 1774915800;
constexpr int kColumns = 560;
const char kMeans[] = "/home/ORV/moy.msr";

// The dates and hours of the files in UTC, whatever the machine's zone.
struct UtcZone {
  UtcZone() {
    const char* tz = std::getenv("TZ");
    saved = tz ? tz : "";
    had = tz != nullptr;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~UtcZone() {
    if (had)
      setenv("TZ", saved.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::string saved;
  bool had;
};

std::string stamp(time_t when, const char* format) {
  struct tm tm {};
  gmtime_r(&when, &tm);
  char text[32];
  std::strftime(text, sizeof text, format, &tm);
  return text;
}

// The means line of the hour that closes at `closes`, written at 30 s before it: the date
// of that moment and the hour it closes (00 with the closing day's eve).
std::string meansLine(time_t closes, const std::string& records, const std::string& mass) {
  const time_t pass = closes - 30;
  struct tm tm {};
  gmtime_r(&pass, &tm);
  char head[32];
  std::snprintf(head, sizeof head, "%02d/%02d/%4d;%02d;", tm.tm_mday, tm.tm_mon + 1,
                tm.tm_year + 1900, (tm.tm_hour + 1) % 24);
  std::string line = head + records + ";" + mass + ";95.00;-1.00;0.00;-5.00;0.00;12.00;18.00;25.00;0;";
  for (int field = 14; field <= 62; ++field) line += "0;";
  return line + "\n";
}

std::string dayLine(time_t when, const std::string& mass) {
  std::string line = stamp(when, "%Y-%m-%d %H:%M:%S;") + "\t" + mass + ";";
  for (int field = 2; field <= 68; ++field) line += "0.00;";
  return line + "\n";
}

std::string kg(double mass) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", mass);
  return text;
}

// A steady loss of 2 kg per 30 days from 100 kg with up to ±0.4 kg of noise.
double lossAt(time_t when) {
  static unsigned seed = 12345;
  seed = seed * 1103515245u + 12345u;
  const double noise = ((seed >> 16) % 801) / 1000.0 - 0.4;
  return 100.0 - 2.0 / 30.0 * (static_cast<double>(when - (kNow - 30 * 86400)) / 86400.0) + noise;
}

struct CurveTest : ::testing::Test {
  UtcZone utc;
  TestSandbox box;
};

}  // namespace

TEST_F(CurveTest, RateOfAMeansFileWithNoiseMarkersAndDamagedLines) {
  // 30 days of hours closing on the hour up to midnight, and 10 older days of a far higher
  // mass that the range leaves out. Damage: markers, hours of 0 records, a flipped bit
  // ("100.e1"), torn and foreign lines, an empty line, tab-separated lines.
  std::string file;
  int valid = 0;
  double last = 0.0;
  const time_t lastClose = kNow - 600;
  for (time_t closes = lastClose - 40 * 86400 + 3600; closes <= lastClose; closes += 3600) {
    const int hour = static_cast<int>((closes - lastClose + 40 * 86400) / 3600);
    const double mass = closes <= lastClose - 30 * 86400 ? 500.0 : lossAt(closes - 1800);
    std::string line = meansLine(closes, "720", kg(mass));
    if (hour % 50 == 7) line = meansLine(closes, "720", "999.00");
    else if (hour % 70 == 3) line = meansLine(closes, "0", kg(mass));
    else if (hour % 90 == 5) line = meansLine(closes, "720", "100.e1");
    else if (hour % 110 == 9) line = line.substr(0, 40) + "\n";
    else if (hour % 130 == 11) line = "WriteMoyenne: ligne ecrite\n";
    else if (hour % 150 == 13) line = "\n";
    else if (hour % 17 == 0) for (char& c : line) c = c == ';' ? '\t' : c;
    file += line;
    if (line == meansLine(closes, "720", kg(mass)) || line.find('\t') != std::string::npos) {
      if (closes > lastClose - 30 * 86400) {
        ++valid;
        last = mass;
      }
    }
  }
  box.write(kMeans, file);

  const masscurve::Curve curve = masscurve::readCurve(30, kNow, kColumns);
  EXPECT_EQ(curve.points, valid);
  ASSERT_TRUE(curve.hasLast);
  EXPECT_NEAR(curve.lastMassKg, last, 0.005);  // the hour closing at midnight, dated the eve
  EXPECT_EQ(curve.lastTime, lastClose - 1800);
  ASSERT_TRUE(curve.rateKnown);
  EXPECT_EQ(curve.dailyMeans, 30);
  EXPECT_NEAR(curve.rateKgPerMonth, -2.0, 0.1);
  EXPECT_GT(curve.rateCi95KgPerMonth, 0.0);
  EXPECT_LT(curve.rateCi95KgPerMonth, 0.1);
  double percent = 0.0;
  ASSERT_TRUE(masscurve::ratePercentPerYear(curve, 200.0, &percent));
  EXPECT_NEAR(percent, curve.rateKgPerMonth / 30.0 * 365.0 / 200.0 * 100.0, 1e-9);
  EXPECT_FALSE(masscurve::ratePercentPerYear(curve, 0.0, &percent));  // charge unknown

  // Neither the marker, nor 0, nor the older days are ever a point of the curve.
  ASSERT_EQ(curve.columns.size(), static_cast<size_t>(kColumns));
  EXPECT_GT(curve.minKg, 96.0f);
  EXPECT_LT(curve.maxKg, 101.0f);
  for (const masscurve::Column& c : curve.columns) {
    if (c.points == 0) continue;
    EXPECT_GE(c.minKg, curve.minKg);
    EXPECT_LE(c.maxKg, curve.maxKg);
  }

  // The command line gives the same.
  const auto r = box.cli("curves 30", "TZ=UTC ORV_CLOCK_START='2026-03-31 00:10:00'");
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("points=" + std::to_string(valid) + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("mass_last_kg=" + kg(last) + "\n"), std::string::npos) << r.out;
  const size_t rate = r.out.find("leak_rate_kg_month=");
  ASSERT_NE(rate, std::string::npos) << r.out;
  EXPECT_NEAR(std::atof(r.out.c_str() + rate + 19), curve.rateKgPerMonth, 0.0015) << r.out;
  const size_t ci = r.out.find("leak_rate_ci95_kg_month=");
  ASSERT_NE(ci, std::string::npos) << r.out;
  EXPECT_NEAR(std::atof(r.out.c_str() + ci + 24), curve.rateCi95KgPerMonth, 0.0015) << r.out;
}

// A rate stands on 3 daily means, each the weighted mean of 24 hours counted back from the
// range's end, of which 20 at least hold a valid mass; its interval is Student's for n - 2
// degrees of freedom (here 1: t = 12.706). The 24-hour range has none.
TEST_F(CurveTest, ARateStandsOnThreeDailyMeansOfTwentyValidHours) {
  const struct {
    const char* name;
    std::vector<double> dailyKg;  // oldest first, the last day ending at the clock
    std::vector<int> validHours;  // of each day's 24, the others the marker 999
    int dailyMeans;
    bool known;
    double rate, ci;  // kg per 30 days, when known
  } cases[] = {
      {"two whole days", {100.0, 99.0}, {24, 24}, 2, false, 0, 0},
      {"three days, one of 19 valid hours", {100.0, 99.0, 98.5}, {24, 19, 24}, 2, false, 0, 0},
      {"three days of 20 valid hours", {100.0, 99.0, 98.5}, {20, 20, 20}, 3, true, -22.5, 55.02},
      {"three days on a line", {100.0, 99.0, 98.0}, {24, 24, 24}, 3, true, -30.0, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSandbox sandbox;
    std::string file;
    const int days = static_cast<int>(c.dailyKg.size());
    for (int d = 0; d < days; ++d) {
      // The day's hours close 01:00 to 00:00 (the clock is 00:10).
      const time_t firstClose = kNow - 600 - static_cast<time_t>(days - 1 - d) * 86400 - 23 * 3600;
      for (int h = 0; h < 24; ++h)
        file += meansLine(firstClose + h * 3600, "720",
                          h < c.validHours[d] ? kg(c.dailyKg[d]) : "999.00");
    }
    sandbox.write(kMeans, file);
    const masscurve::Curve curve = masscurve::readCurve(7, kNow, kColumns);
    EXPECT_EQ(curve.dailyMeans, c.dailyMeans);
    EXPECT_EQ(curve.rateKnown, c.known);
    if (c.known) {
      EXPECT_NEAR(curve.rateKgPerMonth, c.rate, 0.01);
      EXPECT_NEAR(curve.rateCi95KgPerMonth, c.ci, 0.01);
    }
  }

  // 24 hours of day lines, a loss of 1 kg in the day: a curve, no rate.
  TestSandbox oneDay;
  std::string day;
  for (time_t t = kNow - 86400; t <= kNow; t += 60)
    day += dayLine(t, kg(80.0 - (t - kNow + 86400) / 86400.0));
  oneDay.write("/home/ORV/ORV_2026_03_30.msr", day);
  const masscurve::Curve curve = masscurve::readCurve(1, kNow, kColumns);
  EXPECT_EQ(curve.points, 24 * 60 + 1);
  EXPECT_FALSE(curve.rateKnown);
  EXPECT_FLOAT_EQ(curve.maxKg - curve.minKg, 1.0f);  // the day's swing
}

TEST_F(CurveTest, ARangeWithoutAValidPointSaysSo) {
  const struct {
    const char* name;
    int days;
    const char* path;
    std::string content;
  } cases[] = {
      {"no means file", 7, nullptr, ""},
      {"no day file", 1, nullptr, ""},
      {"markers, 0 records, a torn and a foreign line", 7, kMeans,
       meansLine(kNow - 600, "720", "999.00") + meansLine(kNow - 4200, "0", "81.00") +
           meansLine(kNow - 7800, "720", "81.00").substr(0, 30) + "\n" + "journal;;;\n"},
      {"day lines without a mass, and torn", 1, "/ramdisk/ORV_2026_03_31.msr",
       dayLine(kNow - 300, "-") + dayLine(kNow - 295, "999.00") +
           dayLine(kNow - 290, "81.00").substr(0, 60) + "\n"},
      {"valid hours before the range only", 7, kMeans, meansLine(kNow - 8 * 86400, "720", "81.00")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSandbox sandbox;
    if (c.path) sandbox.write(c.path, c.content);
    const masscurve::Curve curve = masscurve::readCurve(c.days, kNow, kColumns);
    EXPECT_EQ(curve.points, 0);
    EXPECT_FALSE(curve.hasLast);
    EXPECT_FALSE(curve.rateKnown);
    for (const masscurve::Column& column : curve.columns) EXPECT_EQ(column.points, 0);

    const auto r = sandbox.cli("curves " + std::to_string(c.days),
                               "TZ=UTC ORV_CLOCK_START='2026-03-31 00:10:00'");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("points=0\nmass_last_kg=unknown\nleak_rate_kg_month=unknown\n"
                         "leak_rate_ci95_kg_month=unknown\n"),
              std::string::npos)
        << r.out;
  }
}

TEST_F(CurveTest, CommandLineRangeIsOneTo180Days) {
  for (const char* days : {"0", "181", "7d", ""}) {
    SCOPED_TRACE(days);
    EXPECT_EQ(box.cli(std::string("curves ") + days).status, 2);
  }
  EXPECT_EQ(box.cli("curves 180").status, 0);
}

// Today's day file is copied to the flash every hour: the copy and the RAM disk's file
// hold the same lines up to the copy, which count once. Yesterday's lies on the flash only.
TEST_F(CurveTest, DayFilesOnFlashAndRamDiskCountEachLineOnce) {
  std::string yesterday, copy, ramdisk;
  int expected = 0;
  for (time_t t = kNow - 2 * 3600; t < kNow - 60; t += 5) {
    const std::string line = dayLine(t, kg(75.0));
    (t < kNow - 600 ? yesterday : ramdisk) += line;  // midnight
    ++expected;
  }
  // The copy holds the RAM disk's first lines, cut at the last hourly copy.
  copy = ramdisk.substr(0, ramdisk.size() / 2);
  copy = copy.substr(0, copy.rfind('\n') + 1);
  // A line older than 24 hours is not in the range.
  yesterday = dayLine(kNow - 86400 - 60, kg(900.0)) + yesterday;
  box.write("/home/ORV/ORV_2026_03_30.msr", yesterday);
  box.write("/home/ORV/ORV_2026_03_31.msr", copy);
  box.write("/ramdisk/ORV_2026_03_31.msr", ramdisk);

  const masscurve::Curve curve = masscurve::readCurve(1, kNow, kColumns);
  EXPECT_EQ(curve.points, expected);
  EXPECT_FLOAT_EQ(curve.maxKg, 75.0f);
}

// One column an hour over 7 days: the curve runs from hour to hour and breaks at an hour
// without a valid mass and at hours missing from the file.
TEST_F(CurveTest, UnknownHoursAndMissingHoursBreakTheCurve) {
  const time_t firstClose = kNow - 600 - 40 * 3600;
  std::string file;
  for (int h = 0; h <= 40; ++h) {
    if (h >= 20 && h <= 22) continue;  // not written (the program stopped)
    file += meansLine(firstClose + h * 3600, "720", h == 10 ? "999.00" : kg(70.0 + h * 0.1));
  }
  box.write(kMeans, file);
  const masscurve::Curve curve = masscurve::readCurve(7, kNow, 7 * 24);

  // Column of the hour closing `h` hours after the first.
  auto column = [&](int h) {
    return static_cast<size_t>((firstClose + h * 3600 - 1800 - curve.start) / 3600);
  };
  std::string breaks;
  int previous = -1;
  for (int h = 0; h <= 40; ++h) {
    const masscurve::Column& c = curve.columns[column(h)];
    if (h == 10 || (h >= 20 && h <= 22)) {
      EXPECT_EQ(c.points, 0) << h;
      continue;
    }
    ASSERT_EQ(c.points, 1) << h;
    if (previous >= 0 && !c.joinsPrevious) breaks += std::to_string(h) + " ";
    previous = h;
  }
  EXPECT_EQ(breaks, "11 23 ");
}

// Lines without a valid weight between two close runs of valid lines (well within the 5
// minutes that make missing lines): the curve breaks where they lie all the same, whether
// they fill whole columns (12:10 and 12:11) or share theirs with valid lines (12:30:30 to
// 12:31:25).
TEST_F(CurveTest, DayLinesWithoutAWeightBreakTheCurveHoweverShort) {
  const time_t noon = kNow - 600 - 12 * 3600;  // 30/03 12:00:00
  auto weightless = [noon](time_t t) {
    return (t >= noon + 10 * 60 && t < noon + 12 * 60) ||
           (t >= noon + 30 * 60 + 30 && t < noon + 31 * 60 + 30);
  };
  std::string file;
  for (time_t t = noon; t < noon + 40 * 60; t += 5)
    file += dayLine(t, weightless(t) ? "-" : kg(60.0));
  box.write("/home/ORV/ORV_2026_03_30.msr", file);
  const masscurve::Curve curve = masscurve::readCurve(1, kNow, 24 * 60);  // a column a minute
  std::string starts;  // where the curve starts anew
  for (size_t j = 0; j < curve.columns.size(); ++j)
    if (curve.columns[j].points > 0 && !curve.columns[j].joinsPrevious)
      starts += stamp(curve.start + static_cast<time_t>(j) * 60, "%H:%M") + " ";
  EXPECT_EQ(starts, "12:00 12:12 12:31 ");
}

TEST_F(CurveTest, JournalLeakAlarmsMarkTheirColumns) {
  box.write(kMeans, meansLine(kNow - 600, "720", "70.00"));
  box.write("/home/ORV/journal.log",
            "30/03/2026;12:00:00;100;-6.45;-5.00;;\n"   // 3-day leak alarm
            "30/03/2026;18:30:00;103;50000;49000;;\n"   // low level
            "30/03/2026;18:31:00;4;;;V10.04.05;\n"      // no alarm
            "01/03/2026;12:00:00;101;;;;\n"             // before the range
            "31/03/2026;00:20:00;102;;;;\n"             // after the clock
            "garbage;103;\n");
  const masscurve::Curve curve = masscurve::readCurve(7, kNow, 7 * 24);
  std::string marks;
  for (size_t j = 0; j < curve.columns.size(); ++j)
    if (curve.columns[j].alarms)
      marks += stamp(curve.start + static_cast<time_t>(j) * 3600, "%d/%m %H") + "=" +
               std::to_string(curve.columns[j].alarms) + " ";
  EXPECT_EQ(marks, "30/03 11=1 30/03 18=2 ");
}

// A receiver's mass swings ±3 kg with the plant's load over each day. Read at any hour of
// the day, over 7 or 30 days, the rate is the real leak within its interval: a loss of
// 0.5 kg a month reads as a loss, no leak as no measurable trend.
TEST_F(CurveTest, TheRateOfADailySwingIsTheLeakAtEveryHourOfTheDay) {
  const time_t lastClock = kNow + 20 * 3600;  // 31/03 20:10
  for (double leak : {-0.5, 0.0}) {
    SCOPED_TRACE(leak);
    TestSandbox sandbox;
    std::string file;
    unsigned seed = 7;
    for (time_t closes = lastClock - 600 - 40 * 86400; closes <= lastClock; closes += 3600) {
      const double days = static_cast<double>(closes - (lastClock - 40 * 86400)) / 86400.0;
      const int hour = static_cast<int>((closes - 1800) % 86400 / 3600);
      seed = seed * 1103515245u + 12345u;
      const double noise = ((seed >> 16) % 201) / 1000.0 - 0.1;
      const double mass =
          100.0 + leak / 30.0 * days + 3.0 * std::sin(2.0 * M_PI * hour / 24.0) + noise;
      // The hour after midnight has fewer records: the program restarts every night.
      file += meansLine(closes, hour == 0 ? "650" : "720", kg(mass));
    }
    sandbox.write(kMeans, file);
    for (int days : {7, 30}) {
      for (time_t now : {kNow, kNow + 6 * 3600 + 1800, kNow + 13 * 3600 + 600, lastClock}) {
        SCOPED_TRACE(stamp(now, "%H:%M ") + std::to_string(days) + " days");
        const masscurve::Curve curve = masscurve::readCurve(days, now, kColumns);
        ASSERT_TRUE(curve.rateKnown);
        EXPECT_EQ(curve.dailyMeans, days);
        EXPECT_NEAR(curve.rateKgPerMonth, leak, curve.rateCi95KgPerMonth);
        EXPECT_LT(curve.rateCi95KgPerMonth, 0.3);
      }
    }
  }
}

// Masses are read in the writers' "%.2f" form only, up to what the plant can hold (its
// receivers hold 150 kg full, its reference is 96.50 kg: 193 kg at most); an hour's mean or
// a day line's mass in any other form is unknown, a gap, and no point of the rate.
TEST_F(CurveTest, OnlyMassesInTheWritersFormUpToWhatThePlantHolds) {
  const struct {
    const char* field;
    bool valid;
  } cases[] = {
      {"96.40", true},   {"0.00", true},    {"-0.00", true},   {"192.00", true},
      {"5000.00", false}, {"194.00", false}, {"100.e1", false}, {"0x41", false},
      {"9.6e1", false},  {"+96.40", false}, {" 96.40", false}, {"96.", false},
      {"96.4", false},   {"96.400", false}, {"0X1.8p6", false}, {"096.40", false},
      {"-1.50", false},  {"999.00", false}, {"nan", false},
  };
  masscurve::Plant plant;
  plant.receiversFullKg = 150.0;
  plant.referenceKg = 96.5;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.field + "\"");
    for (bool dayFile : {false, true}) {
      SCOPED_TRACE(dayFile ? "day file" : "hourly means");
      std::string file;
      const int lines = dayFile ? 600 : 7 * 24;
      const int odd = lines / 2;  // the line that holds the field
      for (int i = 0; i < lines; ++i) {
        const std::string mass = i == odd ? c.field : kg(96.5 - i * 0.001);
        file += dayFile ? dayLine(kNow - 3600 + i * 5, mass)
                        : meansLine(kNow - 600 - static_cast<time_t>(lines - 1 - i) * 3600, "720",
                                    mass);
      }
      box.write(dayFile ? "/ramdisk/ORV_2026_03_30.msr" : kMeans, file);
      const masscurve::Curve curve = masscurve::readCurve(dayFile ? 1 : 7, kNow, lines, plant);
      EXPECT_EQ(curve.points, c.valid ? lines : lines - 1);
      EXPECT_LE(curve.maxKg, c.valid ? 192.0f : 96.5f);
      if (!dayFile) {
        ASSERT_TRUE(curve.rateKnown);
        if (!c.valid) {
          EXPECT_NEAR(curve.rateKgPerMonth, -0.72, 0.01);
        }
      }
    }
  }
}

// 0.00 kg with records behind it is an empty receiver: drawn at 0 and the last mass shown,
// in the hourly means as in the day files. An hour of 0 records says nothing.
TEST_F(CurveTest, AnEmptiedReceiverIsAReading) {
  const struct {
    const char* name;
    int days;
    const char* path;
    std::string content;
    bool empty;  // the last mass is 0
  } cases[] = {
      {"hourly means", 7, kMeans,
       meansLine(kNow - 600 - 2 * 3600, "720", "12.40") +
           meansLine(kNow - 600 - 3600, "720", "0.00") + meansLine(kNow - 600, "720", "0.00"),
       true},
      {"an hour of 0 records", 7, kMeans,
       meansLine(kNow - 600 - 3600, "720", "12.40") + meansLine(kNow - 600, "0", "0.00"), false},
      {"day lines", 1, "/ramdisk/ORV_2026_03_31.msr",
       dayLine(kNow - 600, "0.40") + dayLine(kNow - 15, "0.00") + dayLine(kNow - 10, "0.00"), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSandbox sandbox;
    sandbox.write(c.path, c.content);
    const masscurve::Curve curve = masscurve::readCurve(c.days, kNow, kColumns);
    ASSERT_TRUE(curve.hasLast);
    EXPECT_EQ(curve.lastMassKg == 0.0, c.empty) << curve.lastMassKg;
    EXPECT_EQ(curve.minKg == 0.0f, c.empty);
    // The curve ends at 0 kg.
    auto last = std::find_if(curve.columns.rbegin(), curve.columns.rend(),
                             [](const masscurve::Column& column) { return column.points > 0; });
    ASSERT_NE(last, curve.columns.rend());
    EXPECT_EQ(last->meanKg == 0.0f, c.empty);
  }
  TestSandbox sandbox;
  sandbox.write(kMeans, cases[0].content);
  const auto r = sandbox.cli("curves 7", "TZ=UTC ORV_CLOCK_START='2026-03-31 00:10:00'");
  EXPECT_NE(r.out.find("mass_last_kg=0.00\n"), std::string::npos) << r.out;
}

// The day file on the RAM disk goes on from its hourly copy on the flash: its lines after
// the copy's are taken by position, whatever their stamps (the clock set back), unless it
// began anew; a second or an hour stamped twice counts once, for its later line, and the
// last mass is the newest line's; a line longer than a record can be is passed over (but
// counted in place); a FIFO in a file's place holds no reader.
TEST_F(CurveTest, InputThatIsNotWhatTheWritersWrite) {
  const time_t ten = kNow - 600 - 14 * 3600;  // 30/03 10:00
  auto lines = [](time_t from, time_t to, const char* mass) {
    std::string text;
    for (time_t t = from; t <= to; t += 5) text += dayLine(t, mass);
    return text;
  };
  const std::string copy = lines(ten, ten + 1800, "75.00");  // 10:00 to 10:30, 361 lines
  // A record of 10 kB: a valid mass, more fields than any record has.
  std::string tooLong = dayLine(ten + 1805, "75.00");
  tooLong.pop_back();
  for (int i = 0; i < 2000; ++i) tooLong += "0.00;";
  tooLong += "\n";
  const struct {
    const char* name;
    std::string flash, ramDisk;
    int points;
    float lastKg;
  } cases[] = {
      // Set back at 10:30 to 09:00: the lines of 09:00 to 09:10 follow the copy's, the newest.
      {"the clock set back an hour", copy, copy + lines(ten - 3600, ten - 3000, "70.00"), 361 + 121,
       70.0f},
      // Set back at 10:30 to 10:20: 10:20 to 10:30 come twice and count once.
      {"the clock set back 10 minutes", copy, copy + lines(ten + 1200, ten + 2400, "70.00"),
       361 + 120, 70.0f},
      {"the RAM disk's file begun anew", copy, lines(ten + 3600, ten + 4200, "70.00"), 361 + 121,
       70.0f},
      {"a line over the bound, last in the copy", copy + tooLong,
       copy + tooLong + lines(ten + 1810, ten + 1855, "70.00"), 361 + 10, 70.0f},
      {"the same second twice in a file", copy + copy, "", 361, 75.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSandbox sandbox;
    sandbox.write("/home/ORV/ORV_2026_03_30.msr", c.flash);
    if (!c.ramDisk.empty()) sandbox.write("/ramdisk/ORV_2026_03_30.msr", c.ramDisk);
    const masscurve::Curve curve = masscurve::readCurve(1, kNow, kColumns);
    EXPECT_EQ(curve.points, c.points);
    EXPECT_FLOAT_EQ(curve.lastMassKg, c.lastKg);
  }

  // An hour written twice (the clock set back) counts once: the middle day has 19 valid
  // hours, 5 of them twice, and gives no daily mean.
  TestSandbox sandbox;
  std::string means;
  for (int d = 0; d < 3; ++d) {
    for (int h = 0; h < 24; ++h) {
      const time_t closes = kNow - 600 - static_cast<time_t>(2 - d) * 86400 - (23 - h) * 3600;
      means += meansLine(closes, "720", d == 1 && h >= 19 ? "999.00" : kg(90.0 - d));
      if (d == 1 && h < 5) means += meansLine(closes, "720", kg(90.0 - d));
    }
  }
  sandbox.write(kMeans, means);
  const masscurve::Curve curve = masscurve::readCurve(7, kNow, kColumns);
  EXPECT_EQ(curve.points, 24 + 19 + 24);
  EXPECT_EQ(curve.dailyMeans, 2);
  EXPECT_FALSE(curve.rateKnown);

  // FIFOs in place of the means file and of today's day file: the command answers at once
  // (within a bound that only says it does not hang), with the flash copy's lines.
  sandbox.write("/home/ORV/ORV_2026_03_30.msr", copy);
  std::remove(sandbox.path(kMeans).c_str());
  ASSERT_EQ(::mkfifo(sandbox.path(kMeans).c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(sandbox.path("/ramdisk/ORV_2026_03_30.msr").c_str(), 0600), 0);
  const std::string bounded = "TZ=UTC ORV_CLOCK_START='2026-03-31 00:10:00' timeout " +
                              std::to_string(timeBound(30)) + " '" + testCli() + "' ";
  EXPECT_NE(sandbox.run(bounded + "curves 7 2>&1").out.find("points=0\n"), std::string::npos);
  EXPECT_NE(sandbox.run(bounded + "curves 1 2>&1").out.find("points=361\n"), std::string::npos);
}

namespace {

// Hourly means of a plant whose mass swings ±3 kg over each day around a loss of
// `leakKgPerMonth` from 100 kg, with up to ±0.1 kg of noise, over the 40 days of hours that
// close up to `lastClose`. `records(closes)` gives an hour's count ("" leaves it unwritten),
// `offsetKg(closes)` what is added to its mass (NaN: the invalid marker 999.00 instead).
std::string swingingMeans(double leakKgPerMonth, time_t lastClose,
                          const std::function<std::string(time_t)>& records = nullptr,
                          const std::function<double(time_t)>& offsetKg = nullptr) {
  std::string file;
  unsigned seed = 7;
  for (time_t closes = lastClose - 40 * 86400 + 3600; closes <= lastClose; closes += 3600) {
    const double days = static_cast<double>(closes - kNow) / 86400.0;
    const int hour = static_cast<int>((closes - 1800) % 86400 / 3600);
    seed = seed * 1103515245u + 12345u;
    const double noise = ((seed >> 16) % 201) / 1000.0 - 0.1;
    double mass = 100.0 + leakKgPerMonth / 30.0 * days + 3.0 * std::sin(2.0 * M_PI * hour / 24.0) +
                  noise;
    if (offsetKg) mass += offsetKg(closes);
    const std::string count = records ? records(closes) : "720";
    if (!count.empty()) file += meansLine(closes, count, std::isnan(mass) ? "999.00" : kg(mass));
  }
  return file;
}

}  // namespace

// The days of the rate are counted back from the last closed hour: at hh:10 and at hh:50 the
// file is the same and so is the rate, to the last digit, at every hour of the day; and it is
// the real loss within its interval.
TEST_F(CurveTest, TheRateReadsTheSameAtEveryMinuteOfTheHour) {
  for (int hour : {3, 9, 15, 21}) {
    const time_t lastClose = kNow - 600 + hour * 3600;  // 31/03 hh:00
    box.write(kMeans, swingingMeans(-0.5, lastClose));
    for (int days : {7, 30}) {
      SCOPED_TRACE(std::to_string(hour) + " h, " + std::to_string(days) + " days");
      const masscurve::Curve early = masscurve::readCurve(days, lastClose + 600, kColumns);
      const masscurve::Curve late = masscurve::readCurve(days, lastClose + 3000, kColumns);
      ASSERT_TRUE(early.rateKnown);
      ASSERT_TRUE(late.rateKnown);
      EXPECT_EQ(early.rateEnd, lastClose);
      EXPECT_EQ(late.rateEnd, lastClose);
      EXPECT_EQ(early.dailyMeans, days);
      EXPECT_DOUBLE_EQ(early.rateKgPerMonth, late.rateKgPerMonth);
      EXPECT_DOUBLE_EQ(early.rateCi95KgPerMonth, late.rateCi95KgPerMonth);
      EXPECT_NEAR(early.rateKgPerMonth, -0.5, early.rateCi95KgPerMonth);
      EXPECT_LT(early.rateCi95KgPerMonth, days == 7 ? 0.5 : 0.15);
    }
  }
}

// A 3-hour afternoon stop two days ago leaves its day 21 valid hours without their share of
// the swing: the daily profile makes up for it, and the 7-day rate moves by less than its
// interval, which still holds the real loss.
TEST_F(CurveTest, AThreeHourStopMovesTheRateByLessThanItsInterval) {
  const time_t lastClose = kNow - 600 + 18 * 3600;  // 31/03 18:00
  const time_t stopFrom = lastClose - 2 * 86400 - 5 * 3600;  // 29/03 13:00
  auto stopped = [stopFrom](time_t closes) {
    return closes > stopFrom && closes <= stopFrom + 3 * 3600;
  };
  for (const char* how : {"not written", "0 records", "no valid mass"}) {
    SCOPED_TRACE(how);
    box.write(kMeans, swingingMeans(-0.5, lastClose));
    const masscurve::Curve running = masscurve::readCurve(7, lastClose + 600, kColumns);
    const std::string what = how;
    box.write(kMeans, swingingMeans(
                          -0.5, lastClose,
                          [&](time_t closes) {
                            if (!stopped(closes)) return std::string("720");
                            return what == "not written" ? std::string() : what == "0 records"
                                                                             ? std::string("0")
                                                                             : std::string("720");
                          },
                          [&](time_t closes) {
                            return what == "no valid mass" && stopped(closes) ? std::nan("") : 0.0;
                          }));
    const masscurve::Curve stop = masscurve::readCurve(7, lastClose + 600, kColumns);
    ASSERT_TRUE(running.rateKnown);
    ASSERT_TRUE(stop.rateKnown);
    EXPECT_EQ(stop.dailyMeans, 7);
    EXPECT_LT(std::fabs(stop.rateKgPerMonth - running.rateKgPerMonth),
              std::min(stop.rateCi95KgPerMonth, running.rateCi95KgPerMonth))
        << running.rateKgPerMonth << " " << stop.rateKgPerMonth;
    EXPECT_NEAR(stop.rateKgPerMonth, -0.5, stop.rateCi95KgPerMonth);
  }
}

// An hour weighs by its records: the first hour after each of the last three restarts (a few
// records, the column still settling 8 kg high) hardly moves the rate, which it would drag by
// kilograms a month counted as a whole hour.
TEST_F(CurveTest, HoursWeighByTheirRecords) {
  const time_t lastClose = kNow - 600 + 12 * 3600;  // 31/03 12:00
  auto settling = [lastClose](time_t closes) {
    for (int day = 0; day < 3; ++day)
      if (closes == lastClose - day * 86400 - (3 + 5 * day) * 3600) return true;
    return false;
  };
  box.write(kMeans, swingingMeans(
                        -0.5, lastClose,
                        [&](time_t closes) { return std::string(settling(closes) ? "6" : "720"); },
                        [&](time_t closes) { return settling(closes) ? 8.0 : 0.0; }));
  const masscurve::Curve curve = masscurve::readCurve(7, lastClose + 600, kColumns);
  ASSERT_TRUE(curve.rateKnown);
  EXPECT_NEAR(curve.rateKgPerMonth, -0.5, curve.rateCi95KgPerMonth);
  EXPECT_NEAR(curve.rateKgPerMonth, -0.5, 0.15);
}

// The clock set back: the lines written after it are the newest, whatever their stamps.
// Today's file at 50.00 kg up to 22:00, the clock set back to 21:00, 40 minutes at 40.00 kg:
// at 21:40 the curve holds the 40.00 kg lines in place of the older ones of the same
// seconds, and its last mass is 40.00. In the means, an hour written twice holds its later
// line for the curve, its rate and the analyses alike.
TEST_F(CurveTest, AfterTheClockIsSetBackTheNewestLineWins) {
  const time_t midnight = kNow - 600;  // 31/03 00:00
  std::string day;
  for (time_t t = midnight; t < midnight + 22 * 3600; t += 5) day += dayLine(t, "50.00");
  for (time_t t = midnight + 21 * 3600; t < midnight + 21 * 3600 + 2400; t += 5)
    day += dayLine(t, "40.00");
  box.write("/ramdisk/ORV_2026_03_31.msr", day);
  const time_t setBackNow = midnight + 21 * 3600 + 2400;  // 21:40
  masscurve::Curve curve = masscurve::readCurve(1, setBackNow, 24 * 60);
  ASSERT_TRUE(curve.hasLast);
  EXPECT_EQ(curve.lastMassKg, 40.0);
  EXPECT_EQ(curve.lastTime, setBackNow - 5);
  // Every second up to the clock once, 21:40:00 of before the set back included.
  const int seconds = 21 * 720 + 480 + 1;
  EXPECT_EQ(curve.points, seconds);
  const masscurve::Column& twentyPast = curve.columns[(setBackNow - 20 * 60 - curve.start) / 60];
  EXPECT_EQ(twentyPast.minKg, 40.0f);
  EXPECT_EQ(twentyPast.maxKg, 40.0f);
  const auto r = box.cli("curves 1", "TZ=UTC ORV_CLOCK_START='2026-03-31 21:40:00'");
  EXPECT_NE(r.out.find("mass_last_kg=40.00\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("points=" + std::to_string(seconds) + "\n"), std::string::npos) << r.out;

  // A second written twice in one file: the later line.
  box.write("/ramdisk/ORV_2026_03_31.msr",
            dayLine(midnight + 3600, "75.00") + dayLine(midnight + 3605, "75.00") +
                dayLine(midnight + 3600, "70.00"));
  curve = masscurve::readCurve(1, midnight + 7200, kColumns);
  EXPECT_EQ(curve.points, 2);
  EXPECT_EQ(curve.minKg, 70.0f);
  EXPECT_EQ(curve.lastMassKg, 70.0);

  // Ten days of hours at 90 kg up to 22:00, the clock set back at 22:10 to 19:10, and two
  // hours later the lines closing at 20 and 21 written again at 85 kg: each counts once, for
  // its 85 kg line, in the curve at 21:10 as for the analyses (where the line closing at 22
  // stays in its place, before them).
  std::string means;
  const time_t lastClose = midnight - 2 * 3600;  // 30/03 22:00
  for (time_t closes = lastClose - 10 * 86400 + 3600; closes <= lastClose; closes += 3600)
    means += meansLine(closes, "720", "90.00");
  for (time_t closes = lastClose - 2 * 3600; closes < lastClose; closes += 3600)
    means += meansLine(closes, "720", "85.00");
  box.write(kMeans, means);
  curve = masscurve::readCurve(7, lastClose - 3000, 7 * 24);  // 21:10
  EXPECT_EQ(curve.points, 7 * 24);
  EXPECT_EQ(curve.lastMassKg, 85.0);
  EXPECT_EQ(curve.lastTime, lastClose - 3600 - 1800);
  EXPECT_EQ(curve.minKg, 85.0f);
  ASSERT_TRUE(curve.rateKnown);
  EXPECT_LT(curve.rateKgPerMonth, 0.0);  // the last day's two hours 5 kg lower
  std::vector<meansfile::Line> lines;
  ASSERT_TRUE(meansfile::readAll(&lines));
  ASSERT_EQ(lines.size(), static_cast<size_t>(10 * 24));
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(lines[i].massKg, i + 2 >= lines.size() ? 85.0f : 90.0f) << i;
}

// The curves and the analyses read the same hours of a means file whose clock was set back
// or started anew: one line for an hour stamped twice, whatever the distance (the later),
// and no days folded together by a clock that starts at the same date every night. Each
// hour has a mass of its own; with a column an hour, the curve's masses are the reader's.
TEST_F(CurveTest, TheCurvesAndTheAnalysesReadTheSameHours) {
  const time_t lastClose = kNow - 600;  // 31/03 00:00
  double next = 50.0;
  // `count` hours closing from `firstClose` on, each 0.01 kg above the one before.
  auto hours = [&next](time_t firstClose, int count) {
    std::string text;
    for (int k = 0; k < count; ++k, next += 0.01)
      text += meansLine(firstClose + k * 3600, "720", kg(next));
    return text;
  };
  const time_t tenDays = lastClose - 10 * 86400 + 3600;
  std::string setBackTwoDays = hours(tenDays, 10 * 24);
  setBackTwoDays += hours(tenDays + 8 * 86400, 48);  // 50.00 to 52.39, then 52.40 to 52.87
  std::string farApart = hours(tenDays, 10 * 24);
  farApart += hours(tenDays + 3 * 86400, 1);  // 52.88 to 55.27, then the clock a week back: 55.28
  std::string sameDateEveryNight;
  for (int night = 0; night < 8; ++night) sameDateEveryNight += hours(lastClose - 86400 + 3600, 24);
  const struct {
    const char* what;
    std::string file;
    size_t hours;
    double newestKg;  // the mass written last (0: not checked)
  } cases[] = {
      {"the clock set back two days", setBackTwoDays, 10 * 24, 52.87},
      {"an hour written again a week later", farApart, 10 * 24, 55.28},
      {"a clock at the same date after each night's restart", sameDateEveryNight, 8 * 24, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    box.write(kMeans, c.file);
    std::vector<meansfile::Line> lines;
    ASSERT_TRUE(meansfile::readAll(&lines));
    EXPECT_EQ(lines.size(), c.hours);
    std::vector<float> analysed;
    for (const meansfile::Line& line : lines) analysed.push_back(line.massKg);

    const masscurve::Curve curve = masscurve::readCurve(12, kNow, 12 * 24);
    std::vector<float> drawn;
    for (const masscurve::Column& column : curve.columns) {
      EXPECT_LE(column.points, 1);
      if (column.points == 1) drawn.push_back(column.meanKg);
    }
    EXPECT_EQ(curve.points, static_cast<int>(c.hours));
    EXPECT_FLOAT_EQ(static_cast<float>(curve.lastMassKg), analysed.back());
    if (c.newestKg > 0.0) {
      EXPECT_NEAR(curve.lastMassKg, c.newestKg, 1e-4);
    }
    std::sort(analysed.begin(), analysed.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, analysed);
  }
}

// Daily means that hang together from day to day count for fewer days: a charge wandering
// ±2 kg over 20 days (the weather moving it between the receiver and the condenser) has 30
// daily means but no steady trend, and no rate.
TEST_F(CurveTest, DailyMeansThatHangTogetherCountForFewerDays) {
  const time_t lastClose = kNow - 600;
  std::string file;
  unsigned seed = 11;
  for (time_t closes = lastClose - 40 * 86400 + 3600; closes <= lastClose; closes += 3600) {
    const double days = static_cast<double>(closes - lastClose) / 86400.0;
    seed = seed * 1103515245u + 12345u;
    const double noise = ((seed >> 16) % 201) / 1000.0 - 0.1;
    file += meansLine(closes, "720", kg(100.0 + 2.0 * std::sin(2.0 * M_PI * days / 20.0) + noise));
  }
  box.write(kMeans, file);
  const masscurve::Curve month = masscurve::readCurve(30, kNow, kColumns);
  EXPECT_EQ(month.dailyMeans, 30);
  EXPECT_FALSE(month.rateKnown);
  EXPECT_TRUE(month.rateUnsteady);
  const auto r = box.cli("curves 30", "TZ=UTC ORV_CLOCK_START='2026-03-31 00:10:00'");
  EXPECT_NE(r.out.find("leak_rate_kg_month=unknown\nleak_rate_ci95_kg_month=unknown\n"
                       "daily_means=30\n"),
            std::string::npos)
      << r.out;
}

// A rate's interval is shown with the decimals it needs: never as 0 when it is not 0.
TEST(CurveFigures, AnIntervalShowsTheDigitsItNeeds) {
  const struct {
    double ci;
    int decimals;
    double shown;
  } cases[] = {
      {0.61, 2, 0.61}, {0.08, 2, 0.08}, {0.005, 3, 0.005}, {0.0049, 3, 0.005},
      {0.0004, 4, 0.0004}, {1e-9, 4, 0.0001}, {0.0, 2, 0.0}, {12.346, 2, 12.35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ci);
    const int decimals = masscurve::intervalDecimals(c.ci, 2, 4);
    EXPECT_EQ(decimals, c.decimals);
    EXPECT_NEAR(masscurve::shownInterval(c.ci, decimals), c.shown, 1e-12);
  }
}
