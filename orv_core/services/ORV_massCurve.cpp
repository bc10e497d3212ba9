#include "ORV_massCurve.h"

#include <sys/types.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "ORV_MeansFile.h"
#include "ORV_fileManip.h"
#include "orvPlatform.h"

namespace masscurve {
namespace {

constexpr long kDayS = 86400;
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

bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// The local time of an hour of a date (hour 24: the midnight that ends it), kept from one
// call to the next: a day file's lines call mktime once an hour, not once a line.
class LocalHours {
 public:
  bool at(int year, int month, int day, int hour, time_t* when) {
    if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > daysInMonth(year, month) || hour < 0 || hour > 24)
      return false;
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

// A file read line by line (without the "\n"). Its descriptor is close-on-exec: a program
// that another thread starts meanwhile does not inherit it.
class LineReader {
 public:
  explicit LineReader(const std::string& devicePath)
      : file_(std::fopen(orv::devicePath(devicePath).c_str(), "rbe")) {}
  ~LineReader() {
    if (file_) std::fclose(file_);
    std::free(buffer_);
  }
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  bool next(std::string* line) {
    if (!file_) return false;
    const ssize_t n = ::getline(&buffer_, &size_, file_);
    if (n < 0) return false;
    line->assign(buffer_, n > 0 && buffer_[n - 1] == '\n' ? n - 1 : n);
    return true;
  }

 private:
  FILE* file_;
  char* buffer_ = nullptr;
  size_t size_ = 0;
};

// A piece of text that is one finite number as a whole.
bool wholeNumber(const std::string& text, size_t from, size_t to, double* value) {
  if (from >= to) return false;
  const std::string piece = text.substr(from, to - from);
  char* end = nullptr;
  *value = std::strtod(piece.c_str(), &end);
  return end == piece.c_str() + piece.size() && std::isfinite(*value);
}

// What a column gathers while the files are read.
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

// The curve as the lines come, in any order; each line is a valid mass or an unknown at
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
      if (!c.unknown || when < c.firstUnknown) c.firstUnknown = when;
      if (!c.unknown || when > c.lastUnknown) c.lastUnknown = when;
      c.unknown = true;
      previousValid_ = false;
      return;
    }
    const float kg = static_cast<float>(massKg);
    if (c.points == 0 || kg < c.minKg) c.minKg = kg;
    if (c.points == 0 || kg > c.maxKg) c.maxKg = kg;
    if (c.points == 0 || when < c.firstValid) c.firstValid = when;
    if (c.points == 0 || when > c.lastValid) c.lastValid = when;
    c.sumKg += massKg;
    ++c.points;

    // Time covered by valid lines that follow one another closely, in the order read.
    if (previousValid_ && when > previousTime_ && when - previousTime_ <= maxGapS_)
      coveredS_ += when - previousTime_;
    previousValid_ = true;
    previousTime_ = when;

    if (curve_.points == 0 || when >= curve_.lastTime) {
      curve_.lastTime = when;
      curve_.lastMassKg = massKg;
    }
    if (curve_.points == 0 || kg < curve_.minKg) curve_.minKg = kg;
    if (curve_.points == 0 || kg > curve_.maxKg) curve_.maxKg = kg;
    ++curve_.points;

    // Least squares, updated line by line (mean and co-moments): x in days from the start.
    const double x = static_cast<double>(when - curve_.start) / kDayS;
    const double dx = x - meanX_;
    meanX_ += dx / curve_.points;
    meanY_ += (massKg - meanY_) / curve_.points;
    sxy_ += dx * (massKg - meanY_);
    sxx_ += dx * (x - meanX_);
  }

  void mark(time_t when, unsigned alarm) {
    if (inRange(when)) alarms_.push_back({columnOf(when), alarm});
  }

  Curve finish() {
    curve_.hasLast = curve_.points > 0;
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

    const bool backed = curve_.fromDayFiles ? coveredS_ >= kMinLineCoverageS
                                            : curve_.points >= kMinValidHours;
    if (backed && sxx_ > 0.0) {
      curve_.rateKnown = true;
      curve_.rateKgPerMonth = sxy_ / sxx_ * kDaysPerMonth;
    }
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
  bool previousValid_ = false;
  time_t previousTime_ = 0;
  long coveredS_ = 0;
  double meanX_ = 0.0, meanY_ = 0.0, sxx_ = 0.0, sxy_ = 0.0;
};

// --- Hourly means: "dd/mm/yyyy;hh;n_enr;mass;..." (or tab-separated), the hour being the
// one the line closes; the hour that closes at midnight is 00 with the date of its eve.

// The middle of the hour a means line stands for; false when its date or hour is not one.
bool meansLineTime(const std::string& text, LocalHours& hours, time_t* when) {
  const char separator = text.find(';') != std::string::npos    ? ';'
                         : text.find('\t') != std::string::npos ? '\t'
                                                                : '\0';
  if (!separator) return false;
  std::string pieces[2];
  size_t pos = 0;
  for (int found = 0; found < 2 && pos < text.size();) {
    size_t hit = text.find(separator, pos);
    if (hit == std::string::npos) hit = text.size();
    if (hit > pos) pieces[found++] = text.substr(pos, hit - pos);
    pos = hit + 1;
  }
  const std::string& date = pieces[0];
  const std::string& hourText = pieces[1];
  int day, month, year, hour;
  if (date.size() != 10 || date[2] != '/' || date[5] != '/' || !digitsAt(date, 0, 2, &day) ||
      !digitsAt(date, 3, 2, &month) || !digitsAt(date, 6, 4, &year))
    return false;
  if (hourText.empty() || hourText.size() > 2 || !digitsAt(hourText, 0, hourText.size(), &hour) ||
      hour > 23)
    return false;
  time_t closes;
  if (!hours.at(year, month, day, hour == 0 ? 24 : hour, &closes)) return false;
  *when = closes - kHalfHourS;
  return true;
}

void readMeans(CurveBuilder& curve) {
  LineReader in(meansfile::kPath);
  LocalHours hours;
  meansfile::Line line;
  for (std::string text; in.next(&text);) {
    time_t when;
    if (!meansLineTime(text, hours, &when) || !curve.inRange(when)) continue;
    const bool valid = meansfile::parseLine(text, &line) && line.n_enr > 0.0f;
    curve.add(when, valid, valid ? line.massKg : 0.0);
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
  return wholeNumber(text, from, to, massKg) && meansfile::weighedMassKg(*massKg);
}

// Reads the lines of a day file stamped after `after`; the latest stamp read, or `after`.
time_t readDayFile(const std::string& devicePath, time_t after, CurveBuilder& curve) {
  LineReader in(devicePath);
  LocalHours hours;
  time_t latest = after;
  for (std::string text; in.next(&text);) {
    time_t when;
    if (!dayLineTime(text, hours, &when) || when <= after) continue;
    latest = std::max(latest, when);
    double mass = 0.0;
    const bool valid = dayLineMass(text, &mass);
    curve.add(when, valid, mass);
  }
  return latest;
}

// Each day's file is copied from the RAM disk to "/home/ORV/" every hour and moved there at
// the end of the day: the copy first, then the lines of the RAM disk's file after it.
void readDayFiles(CurveBuilder& curve, time_t start, time_t end) {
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
    const time_t copied = readDayFile(ORV_fileManip::kDataDir + name, start - 1, curve);
    readDayFile(ORV_fileManip::kRamDiskDir + name, copied, curve);
    ++day.tm_mday;
  }
}

// --- Journal: "dd/mm/YYYY;HH:MM:SS;code;..."

void readAlarms(CurveBuilder& curve) {
  LineReader in(ORV_fileManip::kJournalPath);
  LocalHours hours;
  for (std::string text; in.next(&text);) {
    int day, month, year, hour, minute, second, code;
    if (text.size() < 20 || text[2] != '/' || text[5] != '/' || text[10] != ';' ||
        text[13] != ':' || text[16] != ':' || text[19] != ';' || !digitsAt(text, 0, 2, &day) ||
        !digitsAt(text, 3, 2, &month) || !digitsAt(text, 6, 4, &year) ||
        !digitsAt(text, 11, 2, &hour) || !digitsAt(text, 14, 2, &minute) ||
        !digitsAt(text, 17, 2, &second) || !digitsAt(text, 20, 3, &code) ||
        text.compare(23, 1, ";") != 0 || hour > 23 || minute > 59 || second > 60)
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

Curve readCurve(int days, time_t now, int columns) {
  days = std::min(std::max(days, kMinDays), kMaxDays);
  const bool fromDayFiles = days == 1;
  CurveBuilder curve(days, now, columns, fromDayFiles);
  if (fromDayFiles)
    readDayFiles(curve, now - kDayS, now);
  else
    readMeans(curve);
  readAlarms(curve);
  return curve.finish();
}

bool ratePercentPerYear(const Curve& curve, double chargeKg, double* percent) {
  if (!curve.rateKnown || !(chargeKg > 0.0)) return false;
  *percent = curve.rateKgPerMonth / kDaysPerMonth * kDaysPerYear / chargeKg * 100.0;
  return true;
}

}  // namespace masscurve
