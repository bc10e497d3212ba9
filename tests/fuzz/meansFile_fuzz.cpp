// The hourly means file moy.msr through the one reader that learning, the leak analyses and
// the curves share, then drawn over a month. The hours read are compared with a small model
// of the file's rule read straight from the bytes: the "\n" lines of at most 4,096 bytes (a
// "\r" before the "\n" aside) split at ";" (at tabs when there is none), empty pieces
// dropped; at least 15 pieces, the 3rd and 4th each a whole finite number; the count known
// in "%d" form up to a day of seconds, the mass in "%.2f" form from 0 to 100 t but 999.00;
// the stamp "dd/mm/yyyy" of the calendar and "hh" 0-23; of two lines of one hour the later
// one, unless the clock went back to its first hour between them (a new stretch).
// An input starting with byte 1 is not the file but what the writer writes, built from it
// (see built()), so that mutations reach the values, stamps and order past the form.
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "ORV_MeansFile.h"
#include "orvLineFile.h"
#include "ORV_massCurve.h"
#include "fuzz_clock.h"
#include "fuzz_forms.h"
#include "fuzz_input.h"

namespace {

// One means line as the model reads it.
struct ModelLine {
  bool recordsKnown = false;
  long records = 0;
  bool massKnown = false;
  long long massCenti = 0;
  int marker = 0;
  bool stamped = false;
  int year = 0, month = 0, day = 0, hour = 0;
  long long hourNo = 0;  // hours since 1970 of the hour the line closes
};

using namespace fuzz;

bool wholeFinite(const std::string& piece) {
  char* end = nullptr;
  const double v = std::strtod(piece.c_str(), &end);
  return end != piece.c_str() && end == piece.c_str() + piece.size() && std::isfinite(v);
}

long long daysSince1970(int y, int m, int d) {
  long long days = 0;
  for (int year = 1970; year < y; ++year) days += leapYear(year) ? 366 : 365;
  for (int month = 1; month < m; ++month) days += monthDays(y, month);
  return days + d - 1;
}

bool modelLine(std::string text, ModelLine* out) {
  if (!text.empty() && text.back() == '\r') text.pop_back();
  const char sep = text.find(';') != std::string::npos    ? ';'
                   : text.find('\t') != std::string::npos ? '\t'
                                                          : 0;
  if (sep == 0) return false;
  std::vector<std::string> pieces;
  std::string piece;
  for (char c : text + sep) {
    if (c != sep) {
      piece += c;
    } else if (!piece.empty()) {
      pieces.push_back(piece);
      piece.clear();
    }
  }
  if (pieces.size() < 15 || !wholeFinite(pieces[2]) || !wholeFinite(pieces[3])) return false;
  ModelLine m;
  const std::string& count = pieces[2];
  if (count.size() <= 5 && plainNumber(count, 0, count.size())) {
    m.records = std::atol(count.c_str());
    m.recordsKnown = m.records <= 86400;
  }
  m.massKnown = massForm(pieces[3], &m.massCenti);
  m.marker = static_cast<int>(std::strtol(pieces[12].c_str(), nullptr, 10));
  const std::string& date = pieces[0];
  const std::string& hour = pieces[1];
  if (date.size() == 10 && date[2] == '/' && date[5] == '/' && hour.size() <= 2) {
    m.day = digitsOf(date, 0, 2);
    m.month = digitsOf(date, 3, 2);
    m.year = digitsOf(date, 6, 4);
    m.hour = digitsOf(hour, 0, hour.size());
    m.stamped = calendarDay(m.year, m.month, m.day) && m.hour >= 0 && m.hour <= 23;
    if (m.stamped)
      m.hourNo = daysSince1970(m.year, m.month, m.day) * 24 + (m.hour == 0 ? 24 : m.hour);
  }
  *out = m;
  return true;
}

// The means lines of the bytes that a reader keeps, oldest first.
std::vector<ModelLine> model(const std::string& bytes) {
  std::vector<ModelLine> lines;
  for (const FileLine& text : fileLines(bytes)) {
    ModelLine line;
    if (!text.tooLong && modelLine(text.text, &line)) lines.push_back(line);
  }
  // Stretches: the clock back to or before the first hour of the stretch, from a later one.
  std::vector<int> stretchOf(lines.size(), 0);
  int stretch = 0;
  bool any = false;
  long long first = 0, previous = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].stamped) {
      const long long h = lines[i].hourNo;
      if (!any) {
        first = h;
      } else if (h <= first && previous > first) {
        ++stretch;
        first = h;
      } else if (h < first) {
        first = h;
      }
      any = true;
      previous = h;
    }
    stretchOf[i] = stretch;
  }
  std::map<std::pair<int, long long>, size_t> lastOfHour;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].stamped) lastOfHour[{stretchOf[i], lines[i].hourNo}] = i;
  std::vector<ModelLine> kept;
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].stamped || lastOfHour[{stretchOf[i], lines[i].hourNo}] == i)
      kept.push_back(lines[i]);
  return kept;
}

void requireSame(const ModelLine& m, const meansfile::Hour& hour) {
  const meansfile::Fields& f = hour.fields;
  fuzz::require(f.recordsKnown == m.recordsKnown && (!m.recordsKnown || f.records == m.records),
                "the count is the line's, known in its writer's form only");
  fuzz::require(f.massKnown == m.massKnown && (!m.massKnown || f.massKg == m.massCenti / 100.0),
                "the mass is the line's, known in its writer's form only");
  fuzz::require(f.marker == m.marker, "the marker is the line's 13th field");
  fuzz::require(f.stamped == m.stamped &&
                    (!m.stamped || (f.year == m.year && f.month == m.month && f.day == m.day &&
                                    f.hour == m.hour)),
                "the stamp is the line's date and hour");
  const bool weighs = m.recordsKnown && m.massKnown && m.massCenti != 0;
  fuzz::require(hour.line.n_enr == (weighs ? static_cast<float>(m.records) : 0.0f) &&
                    hour.line.massKg == (weighs ? static_cast<float>(m.massCenti / 100.0) : 0.0f),
                "a line weighs its records only with a known count and mass");
  fuzz::require(hour.line.marker == m.marker, "the weighed line keeps its marker");
}

// The writer's lines built from the input, 9 bytes a line: flags, a step of the clock in
// hours, the count, the mass in hundredths of a kg, the stamp's form. Flags: bits 0-1 3 a
// line torn at a byte of the step, bit 2 a step of days, bit 3 a count at the day's bound,
// bit 4 the invalid mass, bit 5 a minus sign, bit 6 the learning marker, bit 7 "\r\n". The
// form: bits 0-2 the field of the stamp written at a bound (fuzz::stampAtBound: 1 the
// month, 2 the day, 3 the hour, 6 the year), bits 3-4 which bound, bits 5-6 the unit above
// moved one back (1) or on (2), bit 7 fields of "0" after the line's own, up to a line of
// 4,094 to 4,097 bytes (by bits 3-4) about the line reader's bound of 4,096.
std::string built(const uint8_t* data, size_t size) {
  std::string out;
  long long hourNo = daysSince1970(2026, 12, 11) * 24 + 1;
  for (size_t at = 0; at + 9 <= size; at += 9) {
    const uint8_t flags = data[at], form = data[at + 8];
    const int step = static_cast<int8_t>(data[at + 1]);
    hourNo += (flags & 4) ? step * 24 : step;
    if (hourNo < 24 * 365) hourNo = 24 * 365;
    // The writer stamps the hour it closes with the date of the hour before.
    const long long pass = hourNo - 1;
    long long days = pass / 24;
    int y = 1970, m = 1;
    while (days >= (leapYear(y) ? 366 : 365)) days -= leapYear(y++) ? 366 : 365;
    while (days >= monthDays(y, m)) days -= monthDays(y, m++);
    struct tm stamp {};
    stamp.tm_year = y - 1900;
    stamp.tm_mon = m - 1;
    stamp.tm_mday = static_cast<int>(days) + 1;
    stamp.tm_hour = static_cast<int>(hourNo % 24);
    const unsigned field = form & 7;
    const int carry = (form & 0x60) == 0x20 ? -1 : (form & 0x60) == 0x40 ? 1 : 0;
    if (field != 4 && field != 5) stamp = stampAtBound(stamp, field, (form >> 3) & 3, carry);
    unsigned count = data[at + 2] | data[at + 3] << 8;
    if (flags & 8) count = 86399 + count % 3;
    uint32_t centi = data[at + 4] | data[at + 5] << 8 | data[at + 6] << 16 |
                     static_cast<uint32_t>(data[at + 7]) << 24;
    centi %= 10000200;
    if (flags & 16) centi = 99900;
    char line[160];
    std::snprintf(line, sizeof line,
                  "%02i/%02i/%4i;%02i;%u;%s%u.%02u;118.50;-1.00;-0.25;-5.00;-0.75;18.50;31.50;"
                  "33.00;%d;1.50;0;1;9;%s\n",
                  stamp.tm_mday, stamp.tm_mon + 1, stamp.tm_year + 1900, stamp.tm_hour, count,
                  (flags & 32) ? "-" : "", centi / 100, centi % 100, (flags & 64) ? 1 : 0,
                  (flags & 128) ? "\r" : "");
    std::string text = line;
    if (form & 0x80) {
      // the bytes before the "\n", a "\r" among them
      const size_t cr = (flags & 128) ? 1 : 0, end = LineFile::kMaxLineBytes - 2 + ((form >> 3) & 3);
      text.erase(text.size() - 1 - cr);
      while (text.size() + cr + 2 <= end) text += "0;";
      if (text.size() + cr < end) text += ";";
      text += cr ? "\r\n" : "\n";
    }
    if ((flags & 3) == 3) text = text.substr(0, data[at + 1] % text.size()) + "\n";
    out += text;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool build = size > 0 && data[0] == 1;
  const std::string bytes = build ? built(data + 1, size - 1) : fuzz::text(data, size);
  fuzz::sandbox().write(meansfile::kPath, bytes);
  std::vector<meansfile::Hour> hours;
  if (!meansfile::readHours(&hours)) return 0;
  const std::vector<ModelLine> expected = model(bytes);
  fuzz::require(hours.size() == expected.size(),
                "the hours read are the file's means lines, the later of an hour's twice");
  for (size_t i = 0; i < hours.size(); ++i) requireSame(expected[i], hours[i]);
  for (const meansfile::Hour& hour : hours) {
    const meansfile::Line& line = hour.line;
    fuzz::require(std::isfinite(line.n_enr) && line.n_enr >= 0.0f &&
                      line.n_enr <= meansfile::kMaxRecordsPerLine,
                  "a line stands on a count of records");
    if (line.n_enr > 0.0f)
      fuzz::require(hour.fields.massKnown && meansfile::plausibleMassKg(line.massKg),
                    "a line that stands on records has a plausible mass");
    fuzz::require(hour.shiftHours >= 0, "earlier stretches are drawn before the later");
  }
  const masscurve::Curve curve = masscurve::meansCurve(hours, 30, fuzz::readingTime(), 60);
  for (const masscurve::Column& column : curve.columns)
    if (column.points > 0)
      fuzz::require(column.minKg <= column.meanKg + 0.01f && column.meanKg <= column.maxKg + 0.01f,
                    "a column's mean lies between its least and its most");
  if (curve.rateKnown)
    fuzz::require(std::isfinite(curve.rateKgPerMonth) && std::isfinite(curve.rateCi95KgPerMonth) &&
                      curve.rateCi95KgPerMonth >= 0.0,
                  "a rate is a number with its interval");
  std::vector<meansfile::Line> lines;
  int n = 0, learning = 0, watch = 0;
  meansfile::scan(&lines, &n, &learning, &watch);
  // The hour the last line closes, which a start reads back as the last hour closed.
  fuzz::require(meansfile::lastLineDeadline() >= 0, "no hour or one of the epoch");
  return 0;
}
