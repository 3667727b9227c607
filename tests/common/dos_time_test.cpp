/*
 * Checks packing of date and time fields into the DOS format: the two-second resolution, clamping
 * to the range the format holds, and agreement of dosTimeFromUnix with localtime_r across a year
 * in a zone with daylight saving time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "common/dos_time.h"

namespace tallowin {
namespace {

// Seconds are kept in two-second steps, so 31 comes back as 30; a year before 1980 clamps to the
// earliest value, 1980-01-01 00:00:00, and one after 2107 to the latest, 2107-12-31 23:59:58.
TEST(DosTime, PacksFieldsAndClampsTheRange) {
  struct Case {
    DosFields in;
    DosFields out;
  } cases[] = {
      {{2020, 6, 15, 13, 45, 31}, {2020, 6, 15, 13, 45, 30}},  // 2-second resolution
      {{1980, 1, 1, 0, 0, 0}, {1980, 1, 1, 0, 0, 0}},
      {{1970, 5, 5, 5, 5, 5}, {1980, 1, 1, 0, 0, 0}},
      {{2200, 5, 5, 5, 5, 5}, {2107, 12, 31, 23, 59, 58}},
  };
  for (const auto& c : cases) {
    const DosFields got = unpackDosTime(packDosTime(c.in));
    EXPECT_EQ(got.year, c.out.year);
    EXPECT_EQ(got.month, c.out.month);
    EXPECT_EQ(got.day, c.out.day);
    EXPECT_EQ(got.hour, c.out.hour);
    EXPECT_EQ(got.minute, c.out.minute);
    EXPECT_EQ(got.second, c.out.second);
  }
}

TEST(DosTime, UnixTimesBecomeLocalTimeLikeLocaltime) {
  // Compared with the C library across a year, in a zone with daylight saving time.
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // The step is 86400 / 7 + 13 = 12355 seconds, which does not divide a day, so samples drift
  // through every hour; 366 days of steps pass both daylight saving switches.
  for (std::time_t t = 1'600'000'000; t < 1'600'000'000 + 366 * 86400; t += 86400 / 7 + 13) {
    std::tm tm{};
    localtime_r(&t, &tm);
    const std::int32_t expected =
        packDosTime({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec});
    ASSERT_EQ(dosTimeFromUnix(t), expected) << t;
  }
  // TZ is removed and tzset run again so later tests see the default zone, not Berlin.
  unsetenv("TZ");
  tzset();
}

}  // namespace
}  // namespace tallowin
