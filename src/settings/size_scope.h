#pragma once
// The bounds of the settings dialog: a size typed with its unit becomes a byte count,
// and Save is refused while the date or size bounds contradict each other.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallowin::settings {

// Units of the size boxes, coded as minScopeType / maxScopeType: 0 Byte, 1 KB, 2 MB, 3 GB.
inline constexpr int kSizeUnitCount = 4;
// The upper bound Save takes when the upper size box is empty.
inline constexpr std::int64_t kMaxSizeWhenEmpty = 1048576;

// Bytes of `text` (decimal digits only) in `unit`; any other unit counts as Byte.
// Nothing when the text is empty, not a whole number, or too large for 64 bits.
[[nodiscard]] std::optional<std::int64_t> sizeInBytes(std::string_view text, int unit);

// The message for a size text that is not a whole number.
[[nodiscard]] std::string notWholeNumberMessage(std::string_view text);

// What the dialog's bound controls hold when Save is pressed.
struct ScopeInput {
  bool dateScope = false;
  std::int32_t date1 = 0;  // packed DOS date-time
  std::int32_t date2 = 0;
  bool sizeScope = false;
  std::string minText;
  int minUnit = 0;
  std::string maxText;
  int maxUnit = 0;
};

struct ScopeCheck {
  std::int64_t minSize = 0;
  std::int64_t maxSize = kMaxSizeWhenEmpty;
  std::string message;  // the refusal to show; empty when Save may go on
  [[nodiscard]] bool ok() const { return message.empty(); }
};

// The byte bounds of `in` (an empty lower box gives 0, an empty upper box
// kMaxSizeWhenEmpty) and the first reason, if any, to refuse Save: a size that is not a
// whole number (checked even with the size scope off), the older date after the newer
// one, the lower size above the upper, an empty size box. Dates compare in time order.
[[nodiscard]] ScopeCheck checkScopes(const ScopeInput& in);

}  // namespace tallowin::settings
