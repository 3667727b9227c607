/*
 * Formats packed DOS date-times and second counts with fixed snprintf patterns.
 */
#include "platform/locale_format.h"

#include <cstdio>

#include "common/dos_time.h"

namespace tallowin::platform {

std::string PlainLocaleFormat::dateTime(std::int32_t dosDateTime) const {
  const DosFields f = unpackDosTime(dosDateTime);
  char buf[48];
  // A time of exactly 0:00:00 prints the date alone, in yyyy-mm-dd form.
  if (f.hour == 0 && f.minute == 0 && f.second == 0)
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", f.year, f.month, f.day);
  else
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %d:%02d:%02d", f.year, f.month, f.day, f.hour,
                  f.minute, f.second);
  return buf;
}

std::string PlainLocaleFormat::timeOfDay(std::int64_t seconds) const {
  // Wraps into one day, negatives included: -1 gives 86399, shown 23:59:59; 90061 gives 3661,
  // shown 1:01:01.
  const std::int64_t s = ((seconds % 86400) + 86400) % 86400;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d", int(s / 3600), int(s / 60 % 60), int(s % 60));
  return buf;
}

}  // namespace tallowin::platform
