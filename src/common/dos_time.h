#pragma once
// Packed DOS date-time values (FAT format, local time, 2-second resolution).

#include <cstdint>
#include <ctime>

namespace tallowin {

struct DosFields {
  int year = 1980, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Packs calendar fields; years before 1980 clamp to 1980-01-01 00:00:00 and years
// after 2107 to 2107-12-31 23:59:58.
[[nodiscard]] std::int32_t packDosTime(const DosFields& f);
[[nodiscard]] DosFields unpackDosTime(std::int32_t packed);
// The local time of a Unix time, packed.
[[nodiscard]] std::int32_t dosTimeFromUnix(std::time_t t);

}  // namespace tallowin
