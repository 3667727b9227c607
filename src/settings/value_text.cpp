/*
 * Formats settings values and parses them back. Every reader returns nothing on bad text, so the
 * caller picks the fallback. readBooleanText and readDosDateTime build on the number parsers, and
 * the date check refuses packed values whose fields cannot form a real date and time.
 */
#include "settings/value_text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/dos_time.h"

namespace tallowin::settings {

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII letters fold; every other byte must match exactly.
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// A decimal number such as "2", "-1", "0.5" or "1e3"; nothing else.
std::optional<double> readNumber(std::string_view text) {
  // std::from_chars takes no leading "+", so one is dropped. "+-1" keeps its "+" and fails, and a
  // lone "+" fails too.
  if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // from_chars also reads "inf" and "nan", which are refused here.
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool isLeapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1..12. With month 2, the year 2000 gives 29 days and 1900 gives 28.
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

std::string yesNoText(bool on) { return on ? "YES" : "NO"; }

std::string booleanText(bool on) { return on ? "-1" : "0"; }

std::optional<bool> readBooleanText(std::string_view text) {
  if (equalsIgnoringCase(text, "true")) return true;
  if (equalsIgnoringCase(text, "false")) return false;
  // Any number counts: "0.0" is false, while "2" and "-1" are true.
  if (const auto n = readNumber(text)) return *n != 0;
  return std::nullopt;
}

std::optional<std::int64_t> readDecimal(std::string_view text, std::int64_t min,
                                        std::int64_t max) {
  if (text.starts_with('+') && text.size() > 1 && text[1] != '-') text.remove_prefix(1);
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // A value past the int64 range sets a range error and also gives nothing.
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  if (v < min || v > max) return std::nullopt;
  return v;
}

std::optional<std::int32_t> readDosDateTime(std::string_view text) {
  const auto v = readDecimal(text, std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max());
  if (!v) return std::nullopt;
  const auto packed = static_cast<std::int32_t>(*v);
  // 0 means no date and is accepted without checking its fields.
  if (packed == 0) return packed;
  const DosFields f = unpackDosTime(packed);
  // The month range is tested before daysInMonth, so that call only sees a month of 1..12.
  const bool valid = f.month >= 1 && f.month <= 12 && f.day >= 1 &&
                     f.day <= daysInMonth(f.year, f.month) && f.hour <= 23 && f.minute <= 59 &&
                     f.second <= 59;
  return valid ? std::optional<std::int32_t>(packed) : std::nullopt;
}

}  // namespace tallowin::settings
