/*
 * Turns a byte count into size text in the largest of GB, MB or KB (powers of 1024) that the count
 * reaches, with two decimals. Counts below 1024 stay whole bytes. The locale overload only passes
 * on its separator.
 */
#include "results/bytes_to_str.h"

#include <charconv>

namespace tallowin::results {
namespace {

// to_chars, unlike printf, ignores the C locale that the desktop program sets.
std::string twoDecimals(double value, char decimalSeparator, const char* unit) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 2).ptr;
  std::string text(buf, end);
  // to_chars always writes '.', so the dot is replaced by the caller's separator afterwards.
  if (const auto dot = text.find('.'); dot != std::string::npos) text[dot] = decimalSeparator;
  return text + unit;
}

}  // namespace

std::string BytesToStr(std::int64_t i64Size, char decimalSeparator) {
  // Integer division picks the unit: 1536 / 1024 = 1 > 0, giving "1.50 KB ". A negative count
  // never gives a quotient above zero, so it ends as plain bytes.
  if (i64Size / (std::int64_t(1) << 30) > 0)
    return twoDecimals(double(i64Size) / double(1 << 30), decimalSeparator, " GB ");
  if (i64Size / (std::int64_t(1) << 20) > 0)
    return twoDecimals(double(i64Size) / double(1 << 20), decimalSeparator, " MB ");
  if (i64Size / 1024 > 0) return twoDecimals(double(i64Size) / 1024.0, decimalSeparator, " KB ");
  return std::to_string(i64Size) + " Byte ";
}

std::string BytesToStr(std::int64_t i64Size, const platform::LocaleFormat& locale) {
  return BytesToStr(i64Size, locale.decimalSeparator());
}

}  // namespace tallowin::results
