// The day measurement files as the curves read a day: the input is the day's hourly copy on
// the flash, then (after a NUL) the RAM disk's file, then (after another) the journal whose
// alarms mark the curve. The curve's points are compared with a small model of the files'
// rule read straight from the bytes: the copy's lines, then the RAM disk's after the copy's
// when its line at the copy's last place is that line, else all of them; a line stamped
// "YYYY-MM-DD HH:MM:SS;" of the calendar (hour 0-23, minute 0-59, second 0-60) within the
// day; valid with 68 ";" after its stamp and its first field (after a tab) a mass in "%.2f"
// form; one line a second, the later one. An input starting with byte 1 is built as the
// writer writes (see built()).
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

// The stamp of a day file line as local time; false when it has none.
bool stampOf(const std::string& text, time_t* when) {
  if (text.size() < 20 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
      text[13] != ':' || text[16] != ':' || text[19] != ';')
    return false;
  const int y = fuzz::digitsOf(text, 0, 4), mo = fuzz::digitsOf(text, 5, 2),
            d = fuzz::digitsOf(text, 8, 2), h = fuzz::digitsOf(text, 11, 2),
            mi = fuzz::digitsOf(text, 14, 2), s = fuzz::digitsOf(text, 17, 2);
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

// The writer's lines built from the input, 6 bytes a line: flags, a step of the clock in
// seconds (two bytes, signed), the mass in hundredths of a kg (three bytes). Flags: bit 0
// the invalid "-" for the mass, bit 1 a field short, bit 2 no tab, bit 3 a minus sign, bit 4
// a step of minutes, bit 5 the line ends the copy (what follows is the RAM disk's file,
// which starts with the copy's lines again unless bit 6), bit 7 the line torn.
std::string built(const uint8_t* data, size_t size) {
  time_t when = fuzz::readingTime() - 12 * 3600;  // the lines start in the reading's day
  std::string copy, ram, *out = &copy;
  for (size_t i = 0; i + 6 <= size; i += 6) {
    const uint8_t flags = data[i];
    const int step = static_cast<int16_t>(data[i + 1] | data[i + 2] << 8);
    when += (flags & 16) ? step * 60L : step;
    const unsigned centi = (data[i + 3] | data[i + 4] << 8 | data[i + 5] << 16) % 10000200u;
    struct tm t {};
    localtime_r(&when, &t);
    char head[64];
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
  return copy + std::string(1, '\0') + ram;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TestSandbox& box = fuzz::sandbox();
  const time_t now = fuzz::readingTime();
  const std::string name = ORV_fileManip::measureMsrFileNameAt(now);
  const bool build = size > 0 && data[0] == 1;
  const std::string input = build ? built(data + 1, size - 1) : fuzz::text(data, size);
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
  if (curve.hasLast) fuzz::require(meansfile::plausibleMassKg(curve.lastMassKg), "the last mass is a mass");
  fuzz::require(!curve.rateKnown, "one day gives no rate");
  return 0;
}
