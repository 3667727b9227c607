#pragma once
// How the settings file writes values and reads them back. Every reader takes the
// text as the INI layer hands it (outer blanks and quotes already gone) and answers
// nothing when the text is empty or does not parse, so the caller picks the value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallowin::settings {

// "YES" / "NO"; only these exact texts count when read.
[[nodiscard]] std::string yesNoText(bool on);

// Written "-1" / "0"; read as any number (non-zero is true) or "True" / "False" in
// any letter case.
[[nodiscard]] std::string booleanText(bool on);
[[nodiscard]] std::optional<bool> readBooleanText(std::string_view text);

// A signed decimal with an optional sign and nothing else, within the type's range.
[[nodiscard]] std::optional<std::int64_t> readDecimal(std::string_view text, std::int64_t min,
                                                      std::int64_t max);

// A packed DOS date-time whose fields form a real date and time, or 0 (no date).
[[nodiscard]] std::optional<std::int32_t> readDosDateTime(std::string_view text);

}  // namespace tallowin::settings
