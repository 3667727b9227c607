#pragma once
// The pattern of the in-result search: "*" any run of characters, "?" exactly one, the
// match may lie anywhere in the name. Names and patterns are compared after a to z are
// made capitals; every other character is compared as it is.

#include <string>
#include <string_view>

namespace tallowin::results {

// True when the (capitalised) name `N` matches the (capitalised) pattern `P`. A "?"
// stands for one character (one UTF-8 sequence). Never fails; any thread.
[[nodiscard]] bool matchFileName(std::string_view N, std::string_view P);

// The search box text without leading and trailing blanks and control characters.
[[nodiscard]] std::string_view trimSearchText(std::string_view text);
// `text` with a to z turned into capitals, written into `out` (reused to save allocations).
void capitaliseAscii(std::string_view text, std::string& out);

}  // namespace tallowin::results
