#include "ORV_MeansFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>
#include <utility>

#include "orvLineFile.h"
#include "orvPlatform.h"
#include "orv_utils.h"

namespace meansfile {

const char* const kPath = "/home/ORV/moy.msr";

namespace {
// The first kMinFields pieces of a line split at `separator`, empty pieces dropped; fewer
// when the line has fewer. The rest of a line is never read.
std::vector<std::string> nonEmptyPieces(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  pieces.reserve(kMinFields);
  size_t pos = 0;
  while (pos <= text.size() && static_cast<int>(pieces.size()) < kMinFields) {
    size_t hit = text.find(separator, pos);
    if (hit == std::string::npos) hit = text.size();
    if (hit > pos) pieces.push_back(text.substr(pos, hit - pos));
    pos = hit + 1;
  }
  return pieces;
}

// The whole piece is the number: "1x72.96" is no mass of 1 kg.
bool finiteNumber(const std::string& piece, double* value) {
  char* end = nullptr;
  *value = std::strtod(piece.c_str(), &end);
  return end != piece.c_str() && end == piece.c_str() + piece.size() && std::isfinite(*value);
}

bool plausibleRecordCount(double count) { return count >= 0.0 && count <= kMaxRecordsPerLine; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whole digits text[from, to) without a leading 0 (but "0" itself), as "%d" writes them.
bool plainDigits(const char* text, size_t from, size_t to) {
  if (from >= to || (text[from] == '0' && to - from > 1)) return false;
  for (size_t i = from; i < to; ++i)
    if (!isDigit(text[i])) return false;
  return true;
}

// A record count as "%d" writes it.
bool readRecordCount(const std::string& text, double* count) {
  if (text.size() > 9 || !plainDigits(text.data(), 0, text.size())) return false;
  *count = std::strtod(text.c_str(), nullptr);
  return plausibleRecordCount(*count);
}

// The whole decimal digits text[at, at + n).
bool digitsAt(const std::string& text, size_t at, size_t n, int* value) {
  if (at + n > text.size()) return false;
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (!isDigit(text[i])) return false;
    v = v * 10 + (text[i] - '0');
  }
  *value = v;
  return true;
}

// Fields 1 and 2: "dd/mm/yyyy" and "hh" ("%02i", a single digit taken too).
void readStamp(const std::string& date, const std::string& hour, Fields* fields) {
  int d, m, y, h;
  fields->stamped = date.size() == 10 && date[2] == '/' && date[5] == '/' &&
                    digitsAt(date, 0, 2, &d) && digitsAt(date, 3, 2, &m) &&
                    digitsAt(date, 6, 4, &y) && calendarDate(y, m, d) && !hour.empty() &&
                    hour.size() <= 2 && digitsAt(hour, 0, hour.size(), &h) && h <= 23;
  if (!fields->stamped) return;
  fields->year = y;
  fields->month = m;
  fields->day = d;
  fields->hour = h;
}

// Days from 1970-01-01 to a date of the calendar (proleptic Gregorian).
long long daysFromCivil(int year, int month, int day) {
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return static_cast<long long>(era) * 146097 + dayOfEra - 719468;
}

// The hour a stamped line closes, counted from 1970 on the clock's own calendar (no time
// zone): hour 00 closes the day of its date.
long long hourNumber(const Fields& f) {
  return daysFromCivil(f.year, f.month, f.day) * 24 + (f.hour == 0 ? 24 : f.hour);
}

// Each stretch but the newest is moved back, whole, as far as it takes to end before the
// stretch after it begins: `stretchOf` gives the stretch of each line, `last` the newest.
void placeStretches(std::vector<Hour>& hours, const std::vector<int>& stretchOf, int last) {
  if (last == 0) return;
  std::vector<long long> firstHour(last + 1, 0), lastHour(last + 1, 0);
  std::vector<bool> any(last + 1, false);
  for (size_t i = 0; i < hours.size(); ++i) {
    if (!hours[i].fields.stamped) continue;
    const int s = stretchOf[i];
    const long long h = hourNumber(hours[i].fields);
    if (!any[s] || h < firstHour[s]) firstHour[s] = h;
    if (!any[s] || h > lastHour[s]) lastHour[s] = h;
    any[s] = true;
  }
  std::vector<long long> shift(last + 1, 0);
  bool later = false;
  long long laterFirst = 0;  // the first hour of the stretches after, as placed
  for (int s = last; s >= 0; --s) {
    if (!any[s]) continue;
    if (later && lastHour[s] >= laterFirst) shift[s] = lastHour[s] - laterFirst + 1;
    laterFirst = firstHour[s] - shift[s];
    later = true;
  }
  for (size_t i = 0; i < hours.size(); ++i)
    hours[i].shiftHours = static_cast<int>(shift[stretchOf[i]]);
}

// What a means line weighs in learning and the analyses.
Line weighed(const Fields& fields) {
  // Older software wrote 0.00 for an hour without a valid weight: such an hour weighs
  // nothing either (an empty receiver is the low-level alarm's, on the live mass).
  const bool weighs = fields.recordsKnown && fields.massKnown && fields.massKg != 0.0;
  Line line;
  line.n_enr = weighs ? static_cast<float>(fields.records) : 0.0f;
  line.massKg = weighs ? static_cast<float>(fields.massKg) : 0.0f;
  line.marker = fields.marker;
  return line;
}
}  // namespace

bool calendarDate(int year, int month, int day) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1970 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= (month == 2 && leap ? 29 : kDays[month - 1]);
}

bool plausibleMassKg(double mass) {
  return mass >= 0.0 && mass <= kMaxMassKg && mass != kInvalidMassKg;
}

bool weighedMassKg(double mass) { return plausibleMassKg(mass) && mass != 0.0; }

bool readMassKg(const char* text, size_t size, double* massKg) {
  // No plausible mass takes more than "-99999.00".
  if (size < 4 || size > 9) return false;
  const size_t from = text[0] == '-' ? 1 : 0;
  const size_t point = size - 3;
  if (text[point] != '.' || !isDigit(text[point + 1]) || !isDigit(text[point + 2]) ||
      !plainDigits(text, from, point))
    return false;
  const std::string number(text, size);
  const double mass = std::strtod(number.c_str(), nullptr);
  if (!plausibleMassKg(mass)) return false;
  *massKg = mass == 0.0 ? 0.0 : mass;  // "-0.00" is 0
  return true;
}

double plantBoundKg(double fullKg, double referenceKg, double medianKg) {
  if (!(fullKg > 0.0)) return kMaxMassKg;
  const double history = std::max(referenceKg > 0.0 ? referenceKg : 0.0, medianKg);
  return std::min(std::max(fullKg, 2.0 * history), kMaxMassKg);
}

bool readLine(std::string text, Fields* out) {
  if (!text.empty() && text.back() == '\r') text.pop_back();
  char separator;
  if (text.find(';') != std::string::npos) {
    separator = ';';
  } else if (text.find('\t') != std::string::npos) {
    separator = '\t';
  } else {
    return false;
  }
  std::vector<std::string> pieces = nonEmptyPieces(text, separator);
  if (static_cast<int>(pieces.size()) < kMinFields) return false;
  double number = 0.0;
  if (!finiteNumber(pieces[2], &number) || !finiteNumber(pieces[3], &number)) return false;
  Fields fields;
  fields.recordsKnown = readRecordCount(pieces[2], &fields.records);
  fields.massKnown = readMassKg(pieces[3], &fields.massKg);
  fields.marker = static_cast<int>(std::strtol(pieces[12].c_str(), nullptr, 10));
  readStamp(pieces[0], pieces[1], &fields);
  *out = fields;
  return true;
}

bool parseLine(std::string text, Line* out) {
  Fields fields;
  if (!readLine(std::move(text), &fields)) return false;
  *out = weighed(fields);
  return true;
}

bool readHours(std::vector<Hour>* hours) {
  LineFile in(kPath);
  if (!in.isOpen()) return false;
  hours->clear();
  // The place of each stamped hour's latest line in the current stretch; a line it
  // replaces is left out below.
  std::unordered_map<long long, size_t> placeOfHour;
  std::vector<bool> replaced;
  std::vector<int> stretchOf;
  int stretch = 0;
  bool stamped = false;
  long long previous = 0;  // the last stamped line's hour
  long long earliest = 0;  // the earliest hour stamped in the current stretch
  Hour hour;
  for (std::string text; in.next(&text);) {
    if (!readLine(text, &hour.fields)) continue;
    hour.line = weighed(hour.fields);
    if (hour.fields.stamped) {
      const long long h = hourNumber(hour.fields);
      // Back to or before the stretch's first hour, over more than one hour: the clock
      // started anew, these are other hours than the stretch's.
      if (stamped && h <= earliest && previous > earliest) {
        ++stretch;
        placeOfHour.clear();
      }
      if (!stamped || placeOfHour.empty() || h < earliest) earliest = h;
      stamped = true;
      previous = h;
      auto placed = placeOfHour.emplace(h, hours->size());
      if (!placed.second) {
        replaced[placed.first->second] = true;
        placed.first->second = hours->size();
      }
    }
    hours->push_back(hour);
    replaced.push_back(false);
    stretchOf.push_back(stretch);
  }
  size_t kept = 0;
  for (size_t i = 0; i < hours->size(); ++i) {
    if (replaced[i]) continue;
    stretchOf[kept] = stretchOf[i];
    (*hours)[kept++] = (*hours)[i];
  }
  hours->resize(kept);
  stretchOf.resize(kept);
  placeStretches(*hours, stretchOf, stretch);
  return true;
}

bool readAll(std::vector<Line>* lines) {
  std::vector<Hour> hours;
  if (!readHours(&hours)) return false;
  lines->clear();
  lines->reserve(hours.size());
  for (const Hour& hour : hours) lines->push_back(hour.line);
  return true;
}

bool scan(std::vector<Line>* lines, int* n, int* indice_un, int* indice_zero) {
  if (!readAll(lines)) return false;
  for (const Line& line : *lines) {
    ++*n;
    if (line.marker == 1) {
      *indice_un = *n;
    } else {
      *indice_zero = *n;
    }
  }
  std::printf("longeur du fichier = %d, indice_un = %d, indice_zero = %d \n", *n, *indice_un,
              *indice_zero);
  return true;
}

Sums sumsOf(const Line* lines, int from, int to) {
  Sums s;
  for (int i = from < 0 ? 0 : from; i < to; ++i) {
    s.enr += lines[i].n_enr;
    s.poids += static_cast<double>(lines[i].n_enr) * lines[i].massKg;
  }
  return s;
}

double medianMassKg(const Line* lines, int from, int to) {
  std::vector<float> masses;
  for (int i = from < 0 ? 0 : from; i < to; ++i)
    if (lines[i].n_enr > 0.0f) masses.push_back(lines[i].massKg);
  if (masses.empty()) return 0.0;
  const size_t half = masses.size() / 2;
  std::nth_element(masses.begin(), masses.begin() + half, masses.end());
  const double upper = masses[half];
  if (masses.size() % 2 == 1) return upper;
  const double lower = *std::max_element(masses.begin(), masses.begin() + half);
  return (lower + upper) / 2.0;
}

int leaveOutAbove(Line* lines, int from, int to, double boundKg) {
  int leftOut = 0;
  for (int i = from < 0 ? 0 : from; i < to; ++i) {
    if (lines[i].n_enr > 0.0f && lines[i].massKg > boundKg) {
      lines[i].n_enr = 0.0f;
      lines[i].massKg = 0.0f;
      ++leftOut;
    }
  }
  return leftOut;
}

bool appendLine(const std::string& line) {
  std::string left;
  if (orvFileAppend(kPath, line + "\n", true, &left)) {
    if (orvFileSync(kPath) != 1)
      std::printf("WriteMoyenne: ligne ecrite, synchronisation de moy.msr en echec\n");
    return true;
  }
  if (left.empty()) return false;
  // The cut line could not be taken back: the part that stays is counted by the analyses
  // when it reads as a means line.
  Line ignored;
  return parseLine(left, &ignored);
}

std::vector<time_t> lastLineDeadlines() {
  LineFile in(kPath);
  std::string text;
  std::string last;
  while (in.next(&text))
    if (!text.empty()) last.swap(text);
  std::vector<time_t> deadlines;
  Fields fields;
  if (!readLine(last, &fields) || !fields.stamped) return deadlines;
  for (int isdst : {1, 0}) {
    struct tm t {};
    t.tm_year = fields.year - 1900;
    t.tm_mon = fields.month - 1;
    t.tm_mday = fields.day;
    t.tm_hour = fields.hour == 0 ? 23 : fields.hour - 1;
    t.tm_min = 59;
    t.tm_sec = 30;
    t.tm_isdst = isdst;
    const struct tm asked = t;
    const time_t when = mktime(&t);
    // mktime moves a time that the offset asked does not give; only a time as written counts.
    if (when != static_cast<time_t>(-1) && t.tm_isdst == isdst && t.tm_hour == asked.tm_hour &&
        t.tm_mday == asked.tm_mday)
      deadlines.push_back(when);
  }
  std::sort(deadlines.begin(), deadlines.end());
  deadlines.erase(std::unique(deadlines.begin(), deadlines.end()), deadlines.end());
  return deadlines;
}

int64_t sizeBytes() {
  struct stat st {};
  if (::stat(orv::devicePath(kPath).c_str(), &st) != 0) return 0;
  return static_cast<int64_t>(st.st_size);
}

time_t lastLineDeadline() {
  const std::vector<time_t> deadlines = lastLineDeadlines();
  return deadlines.empty() ? 0 : deadlines.back();
}

}  // namespace meansfile
