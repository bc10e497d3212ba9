// The moment the file targets read their files at: the seed corpora's lines lie in the days
// before it.
#pragma once

#include <ctime>

namespace fuzz {

// 18:00:00 local time of a day: by default 14/12/2026; the day after a month's or a
// year's end puts the bounds of the month and the year within the day read.
inline time_t readingTime(int year = 2026, int month = 12, int day = 14) {
  struct tm at {};
  at.tm_year = year - 1900;
  at.tm_mon = month - 1;
  at.tm_mday = day;
  at.tm_hour = 18;
  at.tm_isdst = -1;
  return mktime(&at);
}

}  // namespace fuzz
