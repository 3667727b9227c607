/*
 * Reads the system clock once and splits it, through the thread-safe localtime_r, into a local
 * calendar date and the seconds elapsed since local midnight.
 */
#include "actionlog/local_clock.h"

#include <ctime>

namespace tallowin::actionlog {

LocalMoment systemLocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
          tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec};
}

}  // namespace tallowin::actionlog
