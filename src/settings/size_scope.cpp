/*
 * Turns the dialog's size boxes into byte counts and picks the first reason to refuse Save.
 * sizeInBytes parses the digits with an overflow guard. checkScopes runs it on each filled box and
 * returns at once on a bad number; only after that does it compare dates and sizes.
 */
#include "settings/size_scope.h"

#include <limits>

namespace tallowin::settings {
namespace {

std::int64_t unitFactor(int unit) {
  switch (unit) {
    case 1: return 1024;
    case 2: return 1048576;
    case 3: return 1073741824;
    default: return 1;
  }
}

}  // namespace

std::optional<std::int64_t> sizeInBytes(std::string_view text, int unit) {
  if (text.empty()) return std::nullopt;
  const std::int64_t factor = unitFactor(unit);
  // The largest count that still fits after the multiply: for GB, 9223372036854775807 / 1073741824
  // = 8589934591, so "8589934592" in GB gives nothing.
  const std::int64_t limit = std::numeric_limits<std::int64_t>::max() / factor;
  std::int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    // Refuses the digit before n * 10 + digit could pass limit. A sign or any other character has
    // already failed on the line above.
    if (n > (limit - (c - '0')) / 10) return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n * factor;
}

std::string notWholeNumberMessage(std::string_view text) {
  return "'" + std::string(text) + "' is not a valid integer value";
}

ScopeCheck checkScopes(const ScopeInput& in) {
  ScopeCheck out;
  if (!in.minText.empty()) {
    const auto n = sizeInBytes(in.minText, in.minUnit);
    // A bad lower text returns the defaults with its message, so the upper box is not looked at.
    if (!n) return {0, kMaxSizeWhenEmpty, notWholeNumberMessage(in.minText)};
    out.minSize = *n;
  }
  if (!in.maxText.empty()) {
    const auto n = sizeInBytes(in.maxText, in.maxUnit);
    if (!n) return {out.minSize, kMaxSizeWhenEmpty, notWholeNumberMessage(in.maxText)};
    out.maxSize = *n;
  }
  // Packed as unsigned the fields run from year down to seconds, so the numbers sort in
  // time order; as signed numbers the years from 2044 on would come first.
  if (in.dateScope && std::uint32_t(in.date1) > std::uint32_t(in.date2))
    out.message = "Old date can not be newer than new date";
  else if (in.sizeScope && out.minSize > out.maxSize)
    out.message = "Minimum size can not be bigger than maximum size";
  else if (in.sizeScope && in.minText.empty())
    out.message = "Minimum size can not be empty";
  else if (in.sizeScope && in.maxText.empty())
    out.message = "Maximum size can not be empty";
  return out;
}

}  // namespace tallowin::settings
