#include "common/dos_time.h"

namespace tallowin {

std::int32_t packDosTime(const DosFields& f) {
  if (f.year < 1980) return packDosTime({1980, 1, 1, 0, 0, 0});
  if (f.year > 2107) return packDosTime({2107, 12, 31, 23, 59, 58});
  const std::uint32_t v = (std::uint32_t(f.year - 1980) << 25) | (std::uint32_t(f.month) << 21) |
                          (std::uint32_t(f.day) << 16) | (std::uint32_t(f.hour) << 11) |
                          (std::uint32_t(f.minute) << 5) | std::uint32_t(f.second / 2);
  return static_cast<std::int32_t>(v);
}

DosFields unpackDosTime(std::int32_t packed) {
  const auto v = static_cast<std::uint32_t>(packed);
  return {int(v >> 25) + 1980, int((v >> 21) & 0xF), int((v >> 16) & 0x1F),
          int((v >> 11) & 0x1F), int((v >> 5) & 0x3F), int(v & 0x1F) * 2};
}

namespace {

// Howard Hinnant's civil-from-days: days since 1970-01-01 to year, month, day.
DosFields civilFromSeconds(std::int64_t local) {
  std::int64_t days = local / 86400;
  std::int64_t secs = local % 86400;
  if (secs < 0) {
    secs += 86400;
    days -= 1;
  }
  const std::int64_t z = days + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int day = int(doy - (153 * mp + 2) / 5 + 1);
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  const int year = int(yoe + era * 400 + (month <= 2));
  return {year, month, day, int(secs / 3600), int(secs / 60 % 60), int(secs % 60)};
}

}  // namespace

std::int32_t dosTimeFromUnix(std::time_t t) {
  // localtime_r takes a lock and reads the zone on every call; a scan asks about the
  // same hour many times, so the zone offset of the last hour is kept per thread.
  thread_local std::time_t cachedHour = -1;
  thread_local long cachedOffset = 0;
  const std::time_t hour = t - ((t % 3600) + 3600) % 3600;
  if (hour != cachedHour) {
    std::tm tm{};
    if (!localtime_r(&hour, &tm)) return packDosTime({});
    cachedHour = hour;
    cachedOffset = tm.tm_gmtoff;
  }
  return packDosTime(civilFromSeconds(std::int64_t(t) + cachedOffset));
}

}  // namespace tallowin
