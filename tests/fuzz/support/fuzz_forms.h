// Small models of the program's text forms, written from what its writers write, for the
// targets to judge a reader's output against the bytes without calling the reader's code.
#pragma once

#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

inline bool digit(char c) { return c >= '0' && c <= '9'; }

// Whole digits s[from, to), no leading 0 but "0" itself: what "%d" writes.
inline bool plainNumber(const std::string& s, size_t from, size_t to) {
  if (from >= to || (s[from] == '0' && to - from > 1)) return false;
  for (size_t i = from; i < to; ++i)
    if (!digit(s[i])) return false;
  return true;
}

// Digits s[at, at + n) as a number, -1 for anything else.
inline int digitsOf(const std::string& s, size_t at, size_t n) {
  if (at + n > s.size()) return -1;
  int v = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (!digit(s[i])) return -1;
    v = v * 10 + (s[i] - '0');
  }
  return v;
}

inline bool leapYear(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

inline int monthDays(int y, int m) {
  if (m == 2) return leapYear(y) ? 29 : 28;
  return m == 4 || m == 6 || m == 9 || m == 11 ? 30 : 31;
}

// A date of the calendar the program stamps: years 1970 to 9999.
inline bool calendarDay(int y, int m, int d) {
  return y >= 1970 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= monthDays(y, m);
}

// A stamp's fields written at one of their bounds: `t` moved by one unit of the field above
// the one set (`carry` -1 or 1: a day before an hour of 24, an hour before a minute of 60,
// a month before a day past the month's end, a year before a month of 13...), then
// `field` (1 month, 2 day, 3 hour, 4 minute, 5 second, 6 year) set by `which` to its lower
// bound (0), its upper bound (1), one below the lower (2) or one past the upper (3), so
// that one bit of `which` moves a bound one past: the month 1, 12, 0, 13; the day 1, the
// month's last, 0, one more; the hour 0, 23, 99 (no -1 in two digits), 24; the minute 0,
// 59, 99, 60; the second 0, 60, 59, 61; the year 1970, 9999, 1969, 10000. Any other field
// leaves `t` as it is.
inline struct tm stampAtBound(struct tm t, unsigned field, unsigned which, int carry) {
  if (field < 1 || field > 6) return t;
  if (field <= 5 && carry != 0) {
    int* const above[] = {nullptr, &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min};
    *above[field] += carry;
    t.tm_isdst = -1;
    mktime(&t);
  }
  const int last = monthDays(t.tm_year + 1900, t.tm_mon + 1);
  const int bounds[7][4] = {{0, 0, 0, 0},        {1, 12, 0, 13},    {1, last, 0, last + 1},
                            {0, 23, 99, 24},     {0, 59, 99, 60},   {0, 60, 59, 61},
                            {1970, 9999, 1969, 10000}};
  const int value = bounds[field][which % 4];
  int* const set[] = {nullptr, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min, &t.tm_sec, &t.tm_year};
  *set[field] = field == 1 ? value - 1 : field == 6 ? value - 1900 : value;
  return t;
}

// A mass as "%.2f" writes it, in hundredths of a kg: an optional minus, digits without a
// leading 0, a point, two decimals; a mass only from 0 to 100 t and not the invalid 999.00
// ("-0.00" is 0).
inline bool massForm(const std::string& s, long long* centi) {
  const size_t from = !s.empty() && s[0] == '-' ? 1 : 0;
  if (s.size() < from + 4 || s.size() > from + 9 || s[s.size() - 3] != '.' ||
      !digit(s[s.size() - 2]) || !digit(s.back()) || !plainNumber(s, from, s.size() - 3))
    return false;
  const long long v = std::atoll(s.substr(from, s.size() - 3 - from).c_str()) * 100 +
                      (s[s.size() - 2] - '0') * 10 + (s.back() - '0');
  if ((from == 1 && v != 0) || v > 10000000 || v == 99900) return false;
  *centi = v;
  return true;
}

// A file's lines, "\n" ended, the last one by the file's end too (none after a last "\n").
inline std::vector<std::string> textLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t from = 0; from < bytes.size();) {
    size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(from, end - from));
    from = end + 1;
  }
  return lines;
}

// A file's lines as the program's line reader gives them: "\n" ended, the last one by the
// file's end too; a line longer than 4,096 bytes is a line without its text (`tooLong`).
struct FileLine {
  std::string text;
  bool tooLong = false;
};
inline std::vector<FileLine> fileLines(const std::string& bytes) {
  std::vector<FileLine> lines;
  for (std::string& text : textLines(bytes)) {
    FileLine line;
    line.tooLong = text.size() > 4096;
    if (!line.tooLong) line.text = std::move(text);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace fuzz
