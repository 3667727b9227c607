#pragma once
// The user's date, time and number formats. Logic never reads the locale itself.

#include <cstdint>
#include <string>

namespace tallowin::platform {

class LocaleFormat {
 public:
  virtual ~LocaleFormat() = default;
  // Short date, a blank and the long time; the time is left out at exactly midnight.
  virtual std::string dateTime(std::int32_t dosDateTime) const = 0;
  // A duration shown as a time of day in the long time format ("0:00:00").
  virtual std::string timeOfDay(std::int64_t seconds) const = 0;
  virtual char decimalSeparator() const = 0;
};

// Fixed formats: "yyyy-mm-dd h:mm:ss" and '.'; for the command-line tool and tests.
class PlainLocaleFormat final : public LocaleFormat {
 public:
  std::string dateTime(std::int32_t dosDateTime) const override;
  std::string timeOfDay(std::int64_t seconds) const override;
  char decimalSeparator() const override { return '.'; }
};

}  // namespace tallowin::platform
