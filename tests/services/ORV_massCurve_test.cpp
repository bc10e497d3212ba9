// The mass curve and its leak rate, read from files the tests generate as the processing
// thread writes them (hourly means closing at hh:59:30, day lines about every 5 s) with
// the damage a plant's flash collects: markers, hours of 0 records, torn and foreign lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "ORV_massCurve.h"
#include "orv_test_sandbox.h"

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
  // mass that the range leaves out. Damage: markers, hours of 0 records, the 0.00 of older
  // software, torn and foreign lines, an empty line, tab-separated lines.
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
    else if (hour % 90 == 5) line = meansLine(closes, "720", "0.00");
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
  EXPECT_NEAR(curve.rateKgPerMonth, -2.0, 0.1);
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
}

// A rate stands on 24 valid hours of means, or on an hour covered by day-file lines: lines
// further apart than 5 minutes cover nothing between them.
TEST_F(CurveTest, RateOnlyWithEnoughValidDataBehindIt) {
  const struct {
    const char* name;
    int days;
    int lines;
    int spacingS;
    bool known;
  } cases[] = {
      {"23 valid hours", 7, 23, 3600, false},
      {"24 valid hours", 7, 24, 3600, true},
      {"59 minutes of day lines", 1, 59 * 12 + 1, 5, false},
      {"61 minutes of day lines", 1, 61 * 12 + 1, 5, true},
      {"a line every 10 minutes for 5 hours", 1, 31, 600, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestSandbox sandbox;
    std::string file;
    for (int i = 0; i < c.lines; ++i) {
      const time_t when = kNow - 7200 - static_cast<time_t>(c.lines - 1 - i) * c.spacingS;
      const std::string mass = kg(80.0 - i * 0.01);
      // Markers beside the valid hours count for nothing.
      file += c.days == 1 ? dayLine(when, mass)
                          : meansLine(when + 1800, "720", mass) +
                                meansLine(when + 1800, "720", "999.00");
    }
    if (c.days == 1) {
      sandbox.write("/home/ORV/ORV_2026_03_30.msr", file);
    } else {
      sandbox.write(kMeans, file);
    }
    const masscurve::Curve curve = masscurve::readCurve(c.days, kNow, kColumns);
    EXPECT_EQ(curve.points, c.lines);
    EXPECT_EQ(curve.rateKnown, c.known);
    if (c.known) {
      EXPECT_LT(curve.rateKgPerMonth, 0.0);
    }
  }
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
    EXPECT_EQ(r.out, "points=0\nmass_last_kg=unknown\nleak_rate_kg_month=unknown\n");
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
  ASSERT_TRUE(curve.rateKnown);
  EXPECT_NEAR(curve.rateKgPerMonth, 0.0, 1e-6);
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
    return (t >= noon + 10 * 60 && t < noon + 12 * 60) || (t >= noon + 30 * 60 + 30 && t < noon + 31 * 60 + 30);
  };
  std::string file;
  for (time_t t = noon; t < noon + 40 * 60; t += 5) file += dayLine(t, weightless(t) ? "-" : kg(60.0));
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
