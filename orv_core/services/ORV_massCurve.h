// The refrigerant mass over a past range and its leak rate, as the curves page draws them
// and "orvcore-cli curves DAYS" prints them. One day reads the day measurement files (a line
// about every 5 s), more days the hourly means "/home/ORV/moy.msr" through the reader that
// learning and the leak analyses share (meansfile::readHours). Each file is read as a
// LineFile (a regular file only, without blocking, lines within a bound). A mass is read only
// in its writer's "%.2f" form and only up to what the plant can hold (meansfile::plantBoundKg,
// the bound of the leak analyses); every line without such a mass (the invalid marker, an
// hour of 0 records, a damaged, torn or foreign line) is unknown: it is no point of the curve
// and breaks it where it lies. 0.00 kg with records behind it is a reading, an empty receiver.
// A second of the day files or an hour of the means written twice (the clock set back) holds
// the later line, the later measurement, and the last mass is the newest line's; the means'
// lines are those the analyses read (meansfile::readHours), the earlier stretches of a clock
// that started anew drawn before the later ones. What is
// kept grows with the range (a slot a second over a day, an hour over more days) and the
// page's width, never with the files' length.
//
// The leak rate stands on daily means, as the leak analyses weigh a day: the range's days are
// 24-hour blocks counted back from the last closed hour (so the rate reads the same at any
// minute of the hour), each hour weighted by its records. The plant's daily swing is taken
// out first: the hourly means are fitted with the trend and one offset per hour of the day,
// and a day's mean is that of its hours less their offsets, so that hours missing from a day
// (a stop) do not bias it by the part of the swing they held. A day with fewer than
// kMinHoursPerDay valid hours gives no mean, and a rate needs kMinDailyMeans daily means that
// count as such (days that hang together count less): it is the least-squares slope of the
// daily means, with the half-width of its 95 % interval (see ORV_massCurve.cpp for what the
// interval assumes). The 24-hour range has no rate: one
// day says nothing of a monthly trend; the page shows its swing instead.
#pragma once

#include <ctime>
#include <vector>

class orvDatas;
namespace meansfile {
struct Hour;
}

namespace masscurve {

constexpr int kMinDays = 1;
constexpr int kMaxDays = 180;

// A daily mean stands on at least this many valid hours of its 24...
constexpr int kMinHoursPerDay = 20;
// ...and a rate on at least this many daily means.
constexpr int kMinDailyMeans = 3;
// Two day-file lines further apart than this have missing lines between them (the pass
// paused, the program stopped): the curve breaks there.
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
  bool hasLast = false;         // the newest line's valid mass, when points > 0
  double lastMassKg = 0.0;
  time_t lastTime = 0;          // its stamp
  float minKg = 0.0f;  // of the valid masses, when points > 0
  float maxKg = 0.0f;
  // The least-squares slope of the daily means against time, in kg per 30 days (negative
  // for a loss), and the half-width of its 95 % interval; known only on at least
  // kMinDailyMeans daily means, never over one day.
  bool rateKnown = false;
  double rateKgPerMonth = 0.0;
  double rateCi95KgPerMonth = 0.0;
  int dailyMeans = 0;  // the daily means of the range (see kMinHoursPerDay)
  // Daily means enough, but their deviations from the line hang together from day to day
  // so much that fewer than kMinDailyMeans days count: no rate stands on them.
  bool rateUnsteady = false;
  time_t rateEnd = 0;  // the last closed hour, which the days of the rate are counted back from
};

// What bounds the plant's masses: its receivers' volume and its reference (0: unknown).
struct Plant {
  double receiversFullKg = 0.0;
  double referenceKg = 0.0;
};

// The plant's receivers and reference as the configuration store holds them.
Plant plantOf(orvDatas& store);

// The `days` days (kMinDays..kMaxDays) that end at `now`, in `columns` columns (at least
// one), with the alarms of the journal "/home/ORV/journal.log", the masses bounded for
// `plant`. Missing or unreadable files give a curve without points.
Curve readCurve(int days, time_t now, int columns, const Plant& plant = Plant());
// The same over more than one day from hourly means already read (meansfile::readHours), so
// that several ranges are drawn from one reading of the file.
Curve meansCurve(const std::vector<meansfile::Hour>& hours, int days, time_t now, int columns,
                 const Plant& plant = Plant());

// The decimals that show a 95 % half-width `ci`: `fewest`, or more up to `most` until its
// first significant digit shows, so that an interval that is not 0 never reads 0.
int intervalDecimals(double ci, int fewest, int most);
// `ci` as shown with `decimals`: rounded, but never down to 0 when it is not 0 (it then
// reads as the last decimal's unit, an upper bound).
double shownInterval(double ci, int decimals);

// The rate in % of `chargeKg` per year (365 days); false when the rate or the charge is
// unknown.
bool ratePercentPerYear(const Curve& curve, double chargeKg, double* percent);

}  // namespace masscurve
