// The refrigerant mass over a past range and its leak rate, as the curves page draws them
// and "orvcore-cli curves DAYS" prints them. One day reads the day measurement files (a line
// about every 5 s), more days the hourly means "/home/ORV/moy.msr". The files are read line
// by line into a fixed number of columns (minimum, maximum and mean of each), so that what
// is kept grows with the page's width, never with the files' length. Every line without a
// valid mass (the invalid marker, an hour of 0 records, a torn or foreign line) is unknown:
// it is no point of the curve and breaks it where it lies.
#pragma once

#include <ctime>
#include <vector>

namespace masscurve {

constexpr int kMinDays = 1;
constexpr int kMaxDays = 180;

// A rate stands on at least this many valid hourly means...
constexpr int kMinValidHours = 24;
// ...or, over the 24 hours of the day files, on valid lines that cover this long.
constexpr long kMinLineCoverageS = 3600;
// Two day-file lines further apart than this have missing lines between them (the pass
// paused, the program stopped): the curve breaks there and the time counts as uncovered.
constexpr long kMaxLineGapS = 300;
// Two hourly means further apart than this have an hour missing between them.
constexpr long kMaxMeansGapS = 5400;

// The journal's alarms a column is marked with.
enum AlarmMark : unsigned {
  kLeakAlarm = 1,      // the statistical leak alarms (events 100 to 102)
  kLowLevelAlarm = 2,  // the low-level alarm (event 103)
};

struct Column {
  int points = 0;  // valid masses in the column's time; 0: nothing known there
  float minKg = 0.0f;
  float maxKg = 0.0f;
  float meanKg = 0.0f;
  // The curve runs on from the previous column with points to this one: nothing unknown,
  // and no longer silence than the file's spacing, lies between their masses.
  bool joinsPrevious = false;
  unsigned alarms = 0;  // AlarmMark bits of the journal's alarms raised in the column's time
};

struct Curve {
  int days = 0;
  time_t start = 0;  // the range [start, end], ending at the program's clock
  time_t end = 0;
  bool fromDayFiles = false;
  std::vector<Column> columns;  // oldest first, each (end - start) / columns.size() long
  int points = 0;               // valid masses in the range
  bool hasLast = false;         // the latest valid mass, when points > 0
  double lastMassKg = 0.0;
  time_t lastTime = 0;
  float minKg = 0.0f;  // of the valid masses, when points > 0
  float maxKg = 0.0f;
  // The least-squares slope of the valid masses against time, in kg per 30 days (negative
  // for a loss); known only when enough valid data stand behind it (see kMinValidHours).
  bool rateKnown = false;
  double rateKgPerMonth = 0.0;
  // Half-width of the 95 % interval of rateKgPerMonth, kg per 30 days; meaningful when rateKnown.
  double rateCi95KgPerMonth = 0.0;
};

// The `days` days (kMinDays..kMaxDays) that end at `now`, in `columns` columns (at least
// one), with the alarms of the journal "/home/ORV/journal.log". Missing or unreadable files
// give a curve without points.
Curve readCurve(int days, time_t now, int columns);

// The rate in % of `chargeKg` per year (365 days); false when the rate or the charge is
// unknown.
bool ratePercentPerYear(const Curve& curve, double chargeKg, double* percent);

}  // namespace masscurve
