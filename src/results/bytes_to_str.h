#pragma once
// The size text of every size column and label: "1.50 KB ", "512 Byte ".

#include <cstdint>
#include <string>

#include "platform/locale_format.h"

namespace tallowin::results {

// GB, MB or KB with two decimals and `decimalSeparator`, each followed by a blank, or
// the byte count followed by " Byte ". Never fails; any thread.
[[nodiscard]] std::string BytesToStr(std::int64_t i64Size, char decimalSeparator = '.');
// The same with the separator of the user's locale.
[[nodiscard]] std::string BytesToStr(std::int64_t i64Size, const platform::LocaleFormat& locale);

}  // namespace tallowin::results
