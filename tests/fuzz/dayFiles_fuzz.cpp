// The day measurement files as the curves read a day: the input is the day's hourly copy on
// the flash, then (after a NUL) the RAM disk's file, then (after another) the journal whose
// alarms mark the curve. The curve's points are compared with a small model of the files'
// rule read straight from the bytes: the copy's lines, then the RAM disk's after the copy's
// when its line at the copy's last place is that line, else all of them; a line stamped
// "YYYY-MM-DD HH:MM:SS;" of the calendar (hour 0-23, minute 0-59, second 0-60) within the
// day; valid with 68 ";" after its stamp and its first field (after a tab) a mass in "%.2f"
// form; one line a second, the later one. The columns' alarm marks are compared with the
// journal's lines "DD/MM/YYYY;HH:MM:SS;CCC;" of the same calendar within the day, events
// 100 to 102 a leak's mark, 103 a low level's. An input starting with byte 1 is built as the
// writers write (see built()), stamps at their bounds among them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "ORV_fileManip.h"
#include "ORV_MeansFile.h"
#include "ORV_massCurve.h"
#include "fuzz_clock.h"
#include "fuzz_forms.h"
#include "fuzz_input.h"

namespace {

struct Point {
  bool valid = false;
  long long centi = 0;
  size_t order = 0;  // when its line was taken
};

// A stamp's fields as local time; false when they are no time of the calendar.
bool timeOf(int y, int mo, int d, int h, int mi, int s, time_t* when) {
  if (!fuzz::calendarDay(y, mo, d) || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60)
    return false;
  struct tm at {};
  at.tm_year = y - 1900;
  at.tm_mon = mo - 1;
  at.tm_mday = d;
  at.tm_hour = h;
  at.tm_isdst = -1;
  const time_t hourStart = mktime(&at);
  if (hourStart == static_cast<time_t>(-1)) return false;
  *when = hourStart + mi * 60 + s;
  return true;
}

// The stamp of a day file line as local time; false when it has none.
bool stampOf(const std::string& text, time_t* when) {
  if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':' || text[16] != ':' || text[19] != ';')
    return false;
  return timeOf(fuzz::digitsOf(text, 0, 4), fuzz::digitsOf(text, 5, 2), fuzz::digitsOf(text, 8, 2),
                fuzz::digitsOf(text, 11, 2), fuzz::digitsOf(text, 14, 2),
                fuzz::digitsOf(text, 17, 2), when);
}

// The alarm mark of a journal line and its time; 0 for a line of no alarm the curve marks.
unsigned journalMark(const std::string& text, time_t* when) {
  if (text.size() < 24 || text[2] != '/' || text[5] != '/' || text[10] != ';' ||
      text[13] != ':' || text[16] != ':' || text[19] != ';' || text[23] != ';' ||
      !timeOf(fuzz::digitsOf(text, 6, 4), fuzz::digitsOf(text, 3, 2), fuzz::digitsOf(text, 0, 2),
              fuzz::digitsOf(text, 11, 2), fuzz::digitsOf(text, 14, 2),
              fuzz::digitsOf(text, 17, 2), when))
    return 0;
  const int code = fuzz::digitsOf(text, 20, 3);
  if (code >= 100 && code <= 102) return masscurve::kLeakAlarm;
  if (code == 103) return masscurve::kLowLevelAlarm;
  return 0;
}

bool massOf(const std::string& text, long long* centi) {
  size_t fields = 0;
  for (size_t i = 20; i < text.size(); ++i) fields += text[i] == ';';
  if (fields < 68) return false;
  const size_t from = text[20] == '\t' ? 21 : 20;
  return fuzz::massForm(text.substr(from, text.find(';', from) - from), centi);
}

// The second of each line taken in [from, to].
std::map<time_t, Point> model(const std::string& copyBytes, const std::string& ramBytes,
                              time_t from, time_t to) {
  const std::vector<fuzz::FileLine> copy = fuzz::fileLines(copyBytes);
  const std::vector<fuzz::FileLine> ram = fuzz::fileLines(ramBytes);
  std::vector<fuzz::FileLine> taken = copy;
  size_t skip = 0;
  if (!copy.empty() && ram.size() >= copy.size() &&
      ram[copy.size() - 1].tooLong == copy.back().tooLong &&
      ram[copy.size() - 1].text == copy.back().text)
    skip = copy.size();
  taken.insert(taken.end(), ram.begin() + static_cast<long>(skip), ram.end());
  std::map<time_t, Point> seconds;
  for (size_t i = 0; i < taken.size(); ++i) {
    time_t when = 0;
    if (taken[i].tooLong || !stampOf(taken[i].text, &when) || when < from || when > to) continue;
    Point p;
    p.valid = massOf(taken[i].text, &p.centi);
    p.order = i + 1;
    seconds[when] = p;
  }
  return seconds;
}

// The day the lines are read on, by the first byte of a built input: 14/12/2026, or the
// day after a year's end or after a February without and with a 29th, so that the stamps
// of both days of a month's or year's bound lie within the day read.
time_t builtReadingTime(unsigned byte) {
  static const int kDays[4][3] = {{2026, 12, 14}, {2027, 1, 1}, {2027, 3, 1}, {2028, 3, 1}};
  const int* d = kDays[byte % 4];
  return fuzz::readingTime(d[0], d[1], d[2]);
}

// The writers' lines built from the input: after the day read (builtReadingTime), 7 bytes a
// line: flags, a step of the clock in seconds (two bytes, signed), the mass in hundredths of
// a kg (three bytes), the stamp's form. Flags: bit 0 the invalid "-" for the mass, bit 1 a
// field short, bit 2 no tab, bit 3 a minus sign, bit 4 a step of minutes, bit 5 the line
// ends the copy (what follows is the RAM disk's file, which starts with the copy's lines
// again unless bit 6), bit 7 the line torn. The form: bits 0-2 the field written at a bound
// (fuzz::stampAtBound), 7 the line's time at the day's start (the step's bit 0 clear) or
// end (set) moved by the rest of the step in seconds instead of stepped; bits 3-4 which
// bound; bits 5-6 the unit above moved one back (1) or on (2); bit 7 the line is the
// journal's, an event 99 + the mass % 6.
std::string built(const uint8_t* data, size_t size, time_t now) {
  time_t when = now - 12 * 3600;  // the lines start in the reading's day
  std::string copy, ram, journal, *out = &copy;
  for (size_t i = 0; i + 7 <= size; i += 7) {
    const uint8_t flags = data[i], form = data[i + 6];
    const int step = static_cast<int16_t>(data[i + 1] | data[i + 2] << 8);
    if ((form & 7) == 7)
      when = ((step & 1) ? now : now - 86400) + step / 2;
    else
      when += (flags & 16) ? step * 60L : step;
    const unsigned centi = (data[i + 3] | data[i + 4] << 8 | data[i + 5] << 16) % 10000200u;
    const int carry = (form & 0x60) == 0x20 ? -1 : (form & 0x60) == 0x40 ? 1 : 0;
    struct tm local {};
    localtime_r(&when, &local);
    const struct tm t = fuzz::stampAtBound(local, form & 7, (form >> 3) & 3, carry);
    char head[64];
    if (form & 0x80) {
      std::snprintf(head, sizeof head, "%02d/%02d/%04d;%02d:%02d:%02d;%03u;ALARME;x;y;", t.tm_mday,
                    t.tm_mon + 1, t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec, 99 + centi % 6);
      journal += std::string(head) + "\n";
      continue;
    }
    std::snprintf(head, sizeof head, "%04d-%02d-%02d %02d:%02d:%02d;%s", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, (flags & 4) ? "" : "\t");
    char mass[32];
    std::snprintf(mass, sizeof mass, "%s%u.%02u", (flags & 8) ? "-" : "", centi / 100, centi % 100);
    std::string line = std::string(head) + ((flags & 1) ? "-" : mass) + ";";
    for (int k = (flags & 2) ? 2 : 1; k < 68; ++k) line += "1.00;";
    if (flags & 128) line.resize(data[i + 1] % line.size());
    *out += line + "\n";
    if ((flags & 32) && out == &copy) {
      out = &ram;
      if (!(flags & 64)) ram = copy;
    }
  }
  return copy + std::string(1, '\0') + ram + std::string(1, '\0') + journal;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const bool build = size > 1 && data[0] == 1;
  const time_t now = build ? builtReadingTime(data[1]) : fuzz::readingTime();
  const std::string name = ORV_fileManip::measureMsrFileNameAt(now);
  const std::string input = build ? built(data + 2, size - 2, now) : fuzz::text(data, size);
  const std::vector<std::string> parts =
      fuzz::parts(reinterpret_cast<const uint8_t*>(input.data()), input.size(), 3);
  box.write(std::string(ORV_fileManip::kDataDir) + name, parts[0]);
  box.write(std::string(ORV_fileManip::kRamDiskDir) + name, parts[1]);
  box.write(ORV_fileManip::kJournalPath, parts[2]);
  const masscurve::Curve curve = masscurve::readCurve(1, now, 48);

  const std::map<time_t, Point> seconds = model(parts[0], parts[1], now - 86400, now);
  int valid = 0;
  const Point* newest = nullptr;
  time_t newestAt = 0;
  float least = 0.0f, most = 0.0f;
  for (const auto& [when, p] : seconds) {
    if (!p.valid) continue;
    const float kg = static_cast<float>(p.centi / 100.0);
    if (valid == 0 || kg < least) least = kg;
    if (valid == 0 || kg > most) most = kg;
    ++valid;
    if (!newest || p.order > newest->order) newest = &p, newestAt = when;
  }
  fuzz::require(curve.points == valid, "the day's points are its seconds of a valid mass");
  fuzz::require(curve.hasLast == (newest != nullptr), "a last mass when there is a point");
  if (newest) {
    fuzz::require(curve.lastTime == newestAt &&
                      curve.lastMassKg == static_cast<float>(newest->centi / 100.0),
                  "the last mass is the valid one of the line taken last");
    fuzz::require(curve.minKg == least && curve.maxKg == most, "the day's least and most");
  }

  int points = 0;
  for (const masscurve::Column& column : curve.columns) {
    if (column.points == 0) continue;
    points += column.points;
    fuzz::require(meansfile::plausibleMassKg(column.minKg) && meansfile::plausibleMassKg(column.maxKg),
                  "a column holds masses only");
    fuzz::require(column.minKg <= column.meanKg + 0.01f && column.meanKg <= column.maxKg + 0.01f,
                  "a column's mean lies between its least and its most");
  }
  fuzz::require(points == curve.points, "the range's points are its columns'");

  // The journal's alarms within the day, each marking the column of its time.
  std::vector<unsigned> marks(curve.columns.size(), 0);
  const time_t start = now - 86400;
  for (const fuzz::FileLine& line : fuzz::fileLines(parts[2])) {
    time_t when = 0;
    const unsigned mark = journalMark(line.text, &when);
    if (mark == 0 || when < start || when > now) continue;
    const double at = static_cast<double>(when - start) * static_cast<double>(marks.size()) / 86400.0;
    marks[std::min(static_cast<size_t>(at), marks.size() - 1)] |= mark;
  }
  for (size_t i = 0; i < marks.size(); ++i)
    fuzz::require(curve.columns[i].alarms == marks[i],
                  "a column marks the journal's alarms of its time");
  if (curve.hasLast) fuzz::require(meansfile::plausibleMassKg(curve.lastMassKg), "the last mass is a mass");
  fuzz::require(!curve.rateKnown, "one day gives no rate");
  return 0;
}
