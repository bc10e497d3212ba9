// The moment the file targets read their files at: the seed corpora's lines lie in the days
// before it.
#pragma once

#include <ctime>

namespace fuzz {

// 14/12/2026 18:00:00, local time.
inline time_t readingTime() {
  struct tm at {};
  at.tm_year = 2026 - 1900;
  at.tm_mon = 11;
  at.tm_mday = 14;
  at.tm_hour = 18;
  at.tm_isdst = -1;
  return mktime(&at);
}

}  // namespace fuzz
