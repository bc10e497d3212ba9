#include "ORV_massCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "ORV_MeansFile.h"
#include "ORV_ProcKeys.h"
#include "ORV_ProcThread.h"
#include "ORV_fileManip.h"
#include "orvDatas.h"
#include "orvLineFile.h"

namespace masscurve {
namespace {

constexpr long kDayS = 86400;
// Daily points from which the days' own correlation is estimated (see fitRate).
constexpr double kMinDaysForCorrelation = 14.0;
constexpr long kHourS = 3600;
constexpr long kHalfHourS = 1800;
constexpr double kDaysPerMonth = 30.0;
constexpr double kDaysPerYear = 365.0;
// A day file's measurement record has 68 fields, each ended by ";": a line with fewer was
// cut short (a power cut) or written by something else.
constexpr long kRecordFields = 68;
// "YYYY-MM-DD HH:MM:SS;" before a day file line's record.
constexpr size_t kStampSize = 20;

// The whole decimal digits text[at, at + n) as a number; false for anything else.
bool digitsAt(const std::string& text, size_t at, size_t n, int* value) {
  if (at + n > text.size()) return false;
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  *value = v;
  return true;
}

// The local time of an hour of a date (hour 24: the midnight that ends it), kept from one
// call to the next: a day file's lines call mktime once an hour, not once a line.
class LocalHours {
 public:
  bool at(int year, int month, int day, int hour, time_t* when) {
    if (!meansfile::calendarDate(year, month, day) || hour < 0 || hour > 24) return false;
    const long long key = ((static_cast<long long>(year) * 13 + month) * 32 + day) * 25 + hour;
    if (key != key_) {
      struct tm tm {};
      tm.tm_year = year - 1900;
      tm.tm_mon = month - 1;
      tm.tm_mday = day;
      tm.tm_hour = hour;
      tm.tm_isdst = -1;
      value_ = mktime(&tm);
      key_ = key;
    }
    *when = value_;
    return value_ != static_cast<time_t>(-1);
  }

 private:
  long long key_ = -1;
  time_t value_ = 0;
};

// Student's t of a two-sided 95 % interval for `df` degrees of freedom (at least 1): the
// table up to 30, then the expansion in 1/df, within 1e-4 of the exact value beyond 30.
double studentT95(int df) {
  static const double kTable[30] = {
      12.7062, 4.3027, 3.1824, 2.7764, 2.5706, 2.4469, 2.3646, 2.3060, 2.2622, 2.2281,
      2.2010,  2.1788, 2.1604, 2.1448, 2.1314, 2.1199, 2.1098, 2.1009, 2.0930, 2.0860,
      2.0796,  2.0739, 2.0687, 2.0639, 2.0595, 2.0555, 2.0518, 2.0484, 2.0452, 2.0423};
  if (df <= 30) return kTable[std::max(df, 1) - 1];
  const double z = 1.959964;  // the normal quantile of 0.975
  const double z3 = z * z * z, z5 = z3 * z * z, z7 = z5 * z * z;
  const double n = df;
  return z + (z3 + z) / (4.0 * n) + (5.0 * z5 + 16.0 * z3 + 3.0 * z) / (96.0 * n * n) +
         (3.0 * z7 + 19.0 * z5 + 17.0 * z3 - 15.0 * z) / (384.0 * n * n * n);
}

// What a column gathers while the lines come, oldest first.
struct ColumnSums {
  int points = 0;
  double sumKg = 0.0;
  float minKg = 0.0f;
  float maxKg = 0.0f;
  time_t firstValid = 0;
  time_t lastValid = 0;
  bool unknown = false;
  time_t firstUnknown = 0;
  time_t lastUnknown = 0;
};

// The curve as the lines come in time order; each line is a valid mass or an unknown at
// its time.
class CurveBuilder {
 public:
  CurveBuilder(int days, time_t now, int columns, bool fromDayFiles)
      : maxGapS_(fromDayFiles ? kMaxLineGapS : kMaxMeansGapS), sums_(std::max(columns, 1)) {
    curve_.days = days;
    curve_.end = now;
    curve_.start = now - static_cast<time_t>(days) * kDayS;
    curve_.fromDayFiles = fromDayFiles;
  }

  bool inRange(time_t when) const { return when >= curve_.start && when <= curve_.end; }

  void add(time_t when, bool valid, double massKg) {
    if (!inRange(when)) return;
    ColumnSums& c = sums_[columnOf(when)];
    if (!valid) {
      if (!c.unknown) c.firstUnknown = when;
      c.lastUnknown = when;
      c.unknown = true;
      return;
    }
    const float kg = static_cast<float>(massKg);
    if (c.points == 0 || kg < c.minKg) c.minKg = kg;
    if (c.points == 0 || kg > c.maxKg) c.maxKg = kg;
    if (c.points == 0) c.firstValid = when;
    c.lastValid = when;
    c.sumKg += massKg;
    ++c.points;

    if (curve_.points == 0 || kg < curve_.minKg) curve_.minKg = kg;
    if (curve_.points == 0 || kg > curve_.maxKg) curve_.maxKg = kg;
    ++curve_.points;
  }

  void mark(time_t when, unsigned alarm) {
    if (inRange(when)) alarms_.push_back({columnOf(when), alarm});
  }

  Curve finish() {
    curve_.columns.resize(sums_.size());
    int previous = -1;
    for (size_t j = 0; j < sums_.size(); ++j) {
      const ColumnSums& b = sums_[j];
      if (b.points == 0) continue;
      Column& column = curve_.columns[j];
      column.points = b.points;
      column.minKg = b.minKg;
      column.maxKg = b.maxKg;
      column.meanKg = static_cast<float>(b.sumKg / b.points);
      if (previous >= 0) column.joinsPrevious = joins(static_cast<size_t>(previous), j);
      previous = static_cast<int>(j);
    }
    for (const auto& mark : alarms_) curve_.columns[mark.first].alarms |= mark.second;
    return curve_;
  }

 private:
  size_t columnOf(time_t when) const {
    const double span = static_cast<double>(curve_.end - curve_.start);
    const size_t n = sums_.size();
    const size_t column = static_cast<size_t>(static_cast<double>(when - curve_.start) * n / span);
    return std::min(column, n - 1);
  }

  // Whether the curve runs from column a's last valid mass to column b's first.
  bool joins(size_t a, size_t b) const {
    const ColumnSums& from = sums_[a];
    const ColumnSums& to = sums_[b];
    for (size_t k = a + 1; k < b; ++k)
      if (sums_[k].unknown) return false;
    if (from.unknown && from.lastUnknown > from.lastValid) return false;
    if (to.unknown && to.firstUnknown < to.firstValid) return false;
    return to.firstValid - from.lastValid <= maxGapS_;
  }

  const long maxGapS_;
  std::vector<ColumnSums> sums_;
  std::vector<std::pair<size_t, unsigned>> alarms_;
  Curve curve_;
};

// The lines of the range, one slot for each time a line can stand for (a second of the day
// files, an hour of the means). The lines come in the order they were written: a line takes
// the place of one read before it at the same time, the later measurement (the clock was
// set back meanwhile).
class Slots {
 public:
  Slots(time_t start, time_t end, long widthS)
      : start_(start),
        end_(end),
        widthS_(widthS),
        massKg_(static_cast<size_t>((end - start) / widthS) + 1, kNoLine),
        order_(massKg_.size(), 0) {
    if (widthS_ > 1) {
      records_.resize(massKg_.size());
      offsetS_.resize(massKg_.size());
      hourOfDay_.resize(massKg_.size());
    }
  }

  bool inRange(time_t when) const { return when >= start_ && when <= end_; }

  // A line at `when` (in the range): a valid mass on `records` records, or an unknown; an
  // hourly mean's hour of the day as written (its place in the daily profile).
  void take(time_t when, bool valid, double massKg, double records = 1.0, int hourOfDay = 0) {
    const size_t i = static_cast<size_t>((when - start_) / widthS_);
    massKg_[i] = valid ? static_cast<float>(massKg) : kUnknown;
    order_[i] = ++taken_;
    if (widthS_ > 1) {
      records_[i] = valid ? static_cast<float>(records) : 0.0f;
      offsetS_[i] = static_cast<int32_t>(when - start_);
      hourOfDay_[i] = static_cast<int8_t>(hourOfDay);
    }
  }

  // The median of the valid masses; 0 without any.
  double medianKg() const {
    std::vector<float> masses;
    for (float kg : massKg_)
      if (kg >= 0.0f) masses.push_back(kg);
    if (masses.empty()) return 0.0;
    const size_t half = masses.size() / 2;
    std::nth_element(masses.begin(), masses.begin() + half, masses.end());
    return masses[half];
  }

  // Valid masses above `boundKg` become unknown.
  void leaveOutAbove(double boundKg) {
    for (float& kg : massKg_)
      if (kg > boundKg) kg = kUnknown;
  }

  // f(when, valid, massKg, records, hourOfDay) for each line, in time order.
  template <typename F>
  void forEach(F f) const {
    for (size_t i = 0; i < massKg_.size(); ++i) {
      const float kg = massKg_[i];
      if (std::isnan(kg)) continue;
      f(timeOf(i), kg >= 0.0f, static_cast<double>(kg), widthS_ > 1 ? records_[i] : 1.0,
        widthS_ > 1 ? hourOfDay_[i] : 0);
    }
  }

  // The valid mass of the line read last among those that hold their slot in [from, to].
  bool newest(time_t from, time_t to, time_t* when, double* massKg) const {
    uint32_t latest = 0;
    for (size_t i = 0; i < massKg_.size(); ++i) {
      if (!(massKg_[i] >= 0.0f) || order_[i] <= latest) continue;
      const time_t t = timeOf(i);
      if (t < from || t > to) continue;
      latest = order_[i];
      *when = t;
      *massKg = massKg_[i];
    }
    return latest > 0;
  }

 private:
  static constexpr float kNoLine = std::numeric_limits<float>::quiet_NaN();
  static constexpr float kUnknown = -1.0f;

  time_t timeOf(size_t i) const {
    return start_ + (widthS_ > 1 ? offsetS_[i] : static_cast<time_t>(i));
  }

  const time_t start_;
  const time_t end_;
  const long widthS_;
  std::vector<float> massKg_;    // kNoLine, kUnknown or a valid mass
  std::vector<uint32_t> order_;  // when its line was read, counted from 1
  uint32_t taken_ = 0;
  std::vector<float> records_;
  std::vector<int32_t> offsetS_;
  std::vector<int8_t> hourOfDay_;
};

// The hour that closed last at `now`, local time: the days of a rate are counted back from
// it, so that the rate reads the same at any minute of the hour.
time_t lastClosedHour(time_t now) {
  struct tm tm {};
  localtime_r(&now, &tm);
  return now - (tm.tm_min * 60 + tm.tm_sec);
}

// The leak rate of the `days` days of hours that close up to `lastClosed`.
//
// The hourly means swing with the plant's load over each day. The trend is fitted on the
// hourly means, each weighted by its records, with one offset per hour of the day (the daily
// profile): the weighted least-squares slope of mass against time within each hour of the
// day. A day's point is the weighted mean of its hours less their offsets, at the weighted
// mean time of those hours: hours missing from a day (a stop) neither raise nor lower it by
// the part of the swing they held. Only days of kMinHoursPerDay valid hours give a point, and
// only their hours enter the profile.
//
// The rate is the least-squares slope of the daily points. Its 95 % interval is Student's t
// times the slope's standard error from the daily points' residuals, on n_eff - 2 degrees
// of freedom. The hours within a day hang together: a day counts as one observation, never
// as 24. Days may hang together too (a drift over several days that the line does not
// follow): on kMinDaysForCorrelation daily points or more, with r the lag-one correlation of
// the residuals of consecutive days, when it is positive, the n days count as
// n_eff = n (1 - r) / (1 + r) (the effective number of an AR(1) series) and the residuals'
// variance is taken over n_eff - 2; fewer than 3 effective days carry no rate. On fewer
// points r cannot be told from chance (it would hide a week's rate one week in ten): the
// days are then taken as independent. The interval assumes the days' deviations of the
// same spread and no longer memory than that, and the daily profile the same over the
// range; the uncertainty of the profile itself, which reaches only the days with hours
// missing, is left out.
void fitRate(const Slots& hours, time_t lastClosed, int days, Curve* curve) {
  struct HourPoint {
    double t;  // days from the window's start
    double kg;
    double w;  // records
    int hourOfDay;
    int day;
  };
  const time_t windowStart = lastClosed - static_cast<time_t>(days) * kDayS;
  std::vector<HourPoint> points;
  std::vector<int> validHours(static_cast<size_t>(days), 0);
  hours.forEach([&](time_t when, bool valid, double kg, double records, int hourOfDay) {
    const time_t closes = when + kHalfHourS;
    if (!valid || !(records > 0.0) || closes > lastClosed || closes <= windowStart) return;
    const int day = static_cast<int>((closes - windowStart - 1) / kDayS);
    points.push_back({static_cast<double>(when - windowStart) / kDayS, kg, records,
                      hourOfDay % 24, day});
    ++validHours[static_cast<size_t>(day)];
  });
  auto dayOfTooFewHours = [&](const HourPoint& p) {
    return validHours[static_cast<size_t>(p.day)] < kMinHoursPerDay;
  };
  points.erase(std::remove_if(points.begin(), points.end(), dayOfTooFewHours), points.end());
  curve->rateEnd = lastClosed;
  curve->dailyMeans = static_cast<int>(std::count_if(
      validHours.begin(), validHours.end(), [](int n) { return n >= kMinHoursPerDay; }));
  if (curve->dailyMeans < kMinDailyMeans) return;

  // The daily profile: the weighted means of time and mass of each hour of the day, and the
  // slope within the hours of the day.
  struct Sums {
    double w = 0.0, wt = 0.0, wkg = 0.0;
  };
  Sums hourSums[24];
  for (const HourPoint& p : points) {
    Sums& s = hourSums[p.hourOfDay];
    s.w += p.w;
    s.wt += p.w * p.t;
    s.wkg += p.w * p.kg;
  }
  double sxx = 0.0, sxy = 0.0;
  for (const HourPoint& p : points) {
    const Sums& s = hourSums[p.hourOfDay];
    const double dt = p.t - s.wt / s.w;
    sxx += p.w * dt * dt;
    sxy += p.w * dt * (p.kg - s.wkg / s.w);
  }
  if (!(sxx > 0.0)) return;
  const double hourlySlope = sxy / sxx;
  double offsetKg[24] = {};
  for (int h = 0; h < 24; ++h)
    if (hourSums[h].w > 0.0)
      offsetKg[h] = (hourSums[h].wkg - hourlySlope * hourSums[h].wt) / hourSums[h].w;

  // The daily points, the profile taken out.
  std::vector<Sums> daySums(static_cast<size_t>(days));
  for (const HourPoint& p : points) {
    Sums& s = daySums[static_cast<size_t>(p.day)];
    s.w += p.w;
    s.wt += p.w * p.t;
    s.wkg += p.w * (p.kg - offsetKg[p.hourOfDay]);
  }
  struct DailyMean {
    int day;
    double t;
    double kg;
  };
  std::vector<DailyMean> means;
  for (size_t d = 0; d < daySums.size(); ++d) {
    const Sums& s = daySums[d];
    if (s.w > 0.0) means.push_back({static_cast<int>(d), s.wt / s.w, s.wkg / s.w});
  }

  const double n = static_cast<double>(means.size());
  double meanX = 0.0, meanY = 0.0;
  for (const DailyMean& p : means) {
    meanX += p.t / n;
    meanY += p.kg / n;
  }
  double dxx = 0.0, dxy = 0.0;
  for (const DailyMean& p : means) {
    dxx += (p.t - meanX) * (p.t - meanX);
    dxy += (p.t - meanX) * (p.kg - meanY);
  }
  if (!(dxx > 0.0)) return;
  const double slope = dxy / dxx;  // kg a day
  auto residual = [&](const DailyMean& p) { return p.kg - (meanY + slope * (p.t - meanX)); };
  double residuals = 0.0, lagged = 0.0;
  for (size_t k = 0; k < means.size(); ++k) {
    residuals += residual(means[k]) * residual(means[k]);
    if (k > 0 && means[k].day == means[k - 1].day + 1)
      lagged += residual(means[k]) * residual(means[k - 1]);
  }
  const double r = residuals > 0.0 && n >= kMinDaysForCorrelation ? lagged / residuals : 0.0;
  const double effectiveDays = r > 0.0 ? n * (1.0 - r) / (1.0 + r) : n;
  if (!(effectiveDays >= kMinDailyMeans)) {
    curve->rateUnsteady = true;
    return;
  }
  const double slopeError = std::sqrt(residuals / (effectiveDays - 2.0) / dxx);
  if (!std::isfinite(slope) || !std::isfinite(slopeError)) return;
  curve->rateKnown = true;
  curve->rateKgPerMonth = slope * kDaysPerMonth;
  // The degrees of freedom of the effective days, rounded down: the wider interval.
  const int df = static_cast<int>(std::floor(effectiveDays - 2.0));
  curve->rateCi95KgPerMonth = studentT95(df) * slopeError * kDaysPerMonth;
}

// --- Hourly means: "dd/mm/yyyy;hh;n_enr;mass;..." (or tab-separated), the hour being the
// one the line closes; the hour that closes at midnight is 00 with the date of its eve.

// The middle of the hour a means line stands for, a line of an earlier stretch of the clock
// moved back before the lines after it (meansfile::readHours); false when it has no stamp.
bool meansLineTime(const meansfile::Hour& line, LocalHours& hours, time_t* when) {
  const meansfile::Fields& f = line.fields;
  time_t closes;
  if (!f.stamped || !hours.at(f.year, f.month, f.day, f.hour == 0 ? 24 : f.hour, &closes))
    return false;
  *when = closes - kHalfHourS - static_cast<time_t>(line.shiftHours) * kHourS;
  return true;
}

// An hour is valid when its line gives records and a mass in their writers' forms.
void takeMeans(const std::vector<meansfile::Hour>& means, Slots& hours) {
  LocalHours localHours;
  for (const meansfile::Hour& hour : means) {
    const meansfile::Fields& f = hour.fields;
    time_t when = 0;
    if (!meansLineTime(hour, localHours, &when) || !hours.inRange(when)) continue;
    const bool valid = f.recordsKnown && f.records > 0.0 && f.massKnown;
    hours.take(when, valid, f.massKg, f.records, f.hour);
  }
}

// --- Day files: "YYYY-mm-dd HH:MM:SS;", a tab, then the record's 68 fields each ended by
// ";", the first the mass in kg ("-" when it was invalid).

// The time stamp of a day file line; false when the line has none.
bool dayLineTime(const std::string& text, LocalHours& hours, time_t* when) {
  int year, month, day, hour, minute, second;
  if (text.size() < kStampSize || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':' || text[16] != ':' || text[19] != ';' || !digitsAt(text, 0, 4, &year) ||
      !digitsAt(text, 5, 2, &month) || !digitsAt(text, 8, 2, &day) ||
      !digitsAt(text, 11, 2, &hour) || !digitsAt(text, 14, 2, &minute) ||
      !digitsAt(text, 17, 2, &second) || hour > 23 || minute > 59 || second > 60)
    return false;
  time_t hourStart;
  if (!hours.at(year, month, day, hour, &hourStart)) return false;
  *when = hourStart + minute * 60 + second;
  return true;
}

// The mass of a stamped day file line; false when the line holds no valid one.
bool dayLineMass(const std::string& text, double* massKg) {
  if (std::count(text.begin() + kStampSize, text.end(), ';') < kRecordFields) return false;
  size_t from = kStampSize;
  if (text[from] == '\t') ++from;
  const size_t to = text.find(';', from);
  return to != std::string::npos && meansfile::readMassKg(text.data() + from, to - from, massKg);
}

// How a day file ended: its lines (a line too long counted too) and its last one.
struct DayFileEnd {
  long lines = 0;
  std::string last;
  bool lastTooLong = false;
  bool continuesCopy = true;
};

// Takes the lines of a day file. With `copy`, the file is the RAM disk's, which goes on
// from the hourly copy on the flash: its first copy->lines lines are the copy's and are
// passed over by position, whatever their stamps (after the clock is set back, the newest
// lines carry older stamps). When its line at the copy's last position is not the copy's
// last line, it does not go on from the copy (it began anew): nothing is taken and
// `continuesCopy` is false.
DayFileEnd readDayFile(const std::string& devicePath, Slots& lines, const DayFileEnd* copy) {
  LineFile in(devicePath);
  LocalHours hours;
  DayFileEnd end;
  std::string text;
  bool tooLong = false;
  while (in.next(&text, &tooLong)) {
    ++end.lines;
    end.lastTooLong = tooLong;
    if (copy && end.lines <= copy->lines) {
      if (end.lines == copy->lines && (tooLong != copy->lastTooLong || text != copy->last)) {
        end.continuesCopy = false;
        return end;
      }
    } else {
      time_t when = 0;
      if (!tooLong && dayLineTime(text, hours, &when) && lines.inRange(when)) {
        double mass = 0.0;
        const bool valid = dayLineMass(text, &mass);
        lines.take(when, valid, mass);
      }
    }
    std::swap(text, end.last);
  }
  if (copy && end.lines < copy->lines) end.continuesCopy = false;
  return end;
}

// Each day's file is copied from the RAM disk to "/home/ORV/" every hour and moved there at
// the end of the day: the copy first, then the lines of the RAM disk's file after it.
void readDayFiles(Slots& lines, time_t start, time_t end) {
  struct tm day {};
  localtime_r(&start, &day);
  day.tm_hour = 0;
  day.tm_min = 0;
  day.tm_sec = 0;
  for (;;) {
    day.tm_isdst = -1;
    const time_t midnight = mktime(&day);
    if (midnight == static_cast<time_t>(-1) || midnight > end) break;
    const std::string name = ORV_fileManip::measureMsrFileNameAt(midnight + kDayS / 2);
    const std::string ramDisk = ORV_fileManip::kRamDiskDir + name;
    const DayFileEnd copied = readDayFile(ORV_fileManip::kDataDir + name, lines, nullptr);
    if (!readDayFile(ramDisk, lines, &copied).continuesCopy) readDayFile(ramDisk, lines, nullptr);
    ++day.tm_mday;
  }
}

// --- Journal: "dd/mm/YYYY;HH:MM:SS;code;..."

void readAlarms(CurveBuilder& curve) {
  LineFile in(ORV_fileManip::kJournalPath);
  LocalHours hours;
  for (std::string text; in.next(&text);) {
    int day, month, year, hour, minute, second, code;
    if (text.size() < 24 || text[2] != '/' || text[5] != '/' || text[10] != ';' ||
        text[13] != ':' || text[16] != ':' || text[19] != ';' || !digitsAt(text, 0, 2, &day) ||
        !digitsAt(text, 3, 2, &month) || !digitsAt(text, 6, 4, &year) ||
        !digitsAt(text, 11, 2, &hour) || !digitsAt(text, 14, 2, &minute) ||
        !digitsAt(text, 17, 2, &second) || !digitsAt(text, 20, 3, &code) || text[23] != ';' ||
        hour > 23 || minute > 59 || second > 60)
      continue;
    unsigned alarm = 0;
    if (code >= 100 && code <= 102) alarm = kLeakAlarm;
    if (code == 103) alarm = kLowLevelAlarm;
    time_t hourStart;
    if (alarm && hours.at(year, month, day, hour, &hourStart))
      curve.mark(hourStart + minute * 60 + second, alarm);
  }
}

}  // namespace

Plant plantOf(orvDatas& store) {
  auto key = [&store](int id) { return store.getCFG_struct(id); };
  Plant plant;
  plant.receiversFullKg = ORV_ProcThread::receiversFullMassKg(
      key(prockey::CONFIG_DIAMETRE).floatValue, key(prockey::CONFIG_HEIGHT).intValue,
      key(prockey::CONFIG_TANK_TYPE).charValue, key(prockey::CONFIG_TANK_NUMBER).intValue);
  plant.referenceKg = key(prockey::MOYENNE_REFERENCE).floatValue;
  return plant;
}

namespace {

// The curve of `lines`, which cover [now - days, now] at least.
Curve curveOf(Slots& lines, int days, time_t now, int columns, bool fromDayFiles,
              const Plant& plant) {
  const time_t start = now - static_cast<time_t>(days) * kDayS;
  lines.leaveOutAbove(
      meansfile::plantBoundKg(plant.receiversFullKg, plant.referenceKg, lines.medianKg()));
  CurveBuilder builder(days, now, columns, fromDayFiles);
  lines.forEach([&builder](time_t when, bool valid, double massKg, double, int) {
    builder.add(when, valid, massKg);
  });
  readAlarms(builder);
  Curve curve = builder.finish();
  curve.hasLast = lines.newest(start, now, &curve.lastTime, &curve.lastMassKg);
  return curve;
}

}  // namespace

Curve readCurve(int days, time_t now, int columns, const Plant& plant) {
  days = std::min(std::max(days, kMinDays), kMaxDays);
  if (days > 1) {
    std::vector<meansfile::Hour> hours;
    meansfile::readHours(&hours);  // a missing file: no line
    return meansCurve(hours, days, now, columns, plant);
  }
  const time_t start = now - kDayS;
  Slots lines(start, now, 1);
  readDayFiles(lines, start, now);
  return curveOf(lines, days, now, columns, true, plant);
}

Curve meansCurve(const std::vector<meansfile::Hour>& hours, int days, time_t now, int columns,
                 const Plant& plant) {
  days = std::min(std::max(days, kMinDays), kMaxDays);
  // The slots reach back to the first hour of the rate's days, before the curve's range
  // when the clock is past the half hour.
  const time_t lastClosed = lastClosedHour(now);
  Slots lines(lastClosed - static_cast<time_t>(days) * kDayS, now, kHourS);
  takeMeans(hours, lines);
  Curve curve = curveOf(lines, days, now, columns, false, plant);
  fitRate(lines, lastClosed, days, &curve);
  return curve;
}

int intervalDecimals(double ci, int fewest, int most) {
  int decimals = fewest;
  while (decimals < most && ci > 0.0 && ci < std::pow(10.0, -decimals)) ++decimals;
  return decimals;
}

double shownInterval(double ci, int decimals) {
  const double unit = std::pow(10.0, -decimals);
  const double shown = std::round(ci / unit) * unit;
  return ci > 0.0 && shown < unit ? unit : shown;
}

bool ratePercentPerYear(const Curve& curve, double chargeKg, double* percent) {
  if (!curve.rateKnown || !(chargeKg > 0.0)) return false;
  *percent = curve.rateKgPerMonth / kDaysPerMonth * kDaysPerYear / chargeKg * 100.0;
  return true;
}

}  // namespace masscurve
