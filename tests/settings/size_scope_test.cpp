#include <gtest/gtest.h>

#include <limits>

#include "settings/size_scope.h"

namespace tallowin::settings {
namespace {

TEST(SizeInBytes, ScalesByUnit) {
  struct Case {
    const char* text;
    int unit;
    std::optional<std::int64_t> bytes;
  };
  const Case cases[] = {
      {"0", 0, 0},
      {"17", 0, 17},
      {"5", 1, 5 * 1024},
      {"5", 2, 5 * 1048576LL},
      {"9999", 2, 10484711424LL},  // past 32 bits
      {"9999", 3, 9999 * 1073741824LL},
      {"7", 9, 7},  // unknown unit: bytes
      {"", 0, std::nullopt},
      {"1.5", 2, std::nullopt},
      {".", 0, std::nullopt},
      {"-3", 0, std::nullopt},
      {" 3", 0, std::nullopt},
      {"9223372036854775807", 0, std::numeric_limits<std::int64_t>::max()},
      {"9223372036854775808", 0, std::nullopt},
      {"8589934592", 3, std::nullopt},  // 2^33 GB overflows
  };
  for (const Case& c : cases) EXPECT_EQ(sizeInBytes(c.text, c.unit), c.bytes) << c.text << " unit " << c.unit;
}

ScopeInput sizesOn(const char* minText, int minUnit, const char* maxText, int maxUnit) {
  ScopeInput in;
  in.sizeScope = true;
  in.minText = minText;
  in.minUnit = minUnit;
  in.maxText = maxText;
  in.maxUnit = maxUnit;
  return in;
}

TEST(CheckScopes, RefusalsInTheirOrder) {
  struct Case {
    ScopeInput in;
    const char* message;
  };
  ScopeInput datesReversed = sizesOn("5", 2, "2", 2);  // also a size refusal: the date one comes first
  datesReversed.dateScope = true;
  datesReversed.date1 = (44 << 25) | (3 << 21) | (2 << 16);
  datesReversed.date2 = (44 << 25) | (3 << 21) | (1 << 16);
  ScopeInput badMaxText = sizesOn("", 0, "1.", 0);
  badMaxText.sizeScope = false;  // a text that is no number stops Save even with the scope off
  const Case cases[] = {
      {sizesOn("1.5", 2, "2", 2), "'1.5' is not a valid integer value"},
      {badMaxText, "'1.' is not a valid integer value"},
      {datesReversed, "Old date can not be newer than new date"},
      {sizesOn("5", 2, "2", 2), "Minimum size can not be bigger than maximum size"},
      {sizesOn("", 0, "2", 2), "Minimum size can not be empty"},
      {sizesOn("3", 0, "", 0), "Maximum size can not be empty"},
      // An empty upper box counts as 1 MB before it is found empty.
      {sizesOn("2", 2, "", 0), "Minimum size can not be bigger than maximum size"},
  };
  for (const Case& c : cases) EXPECT_EQ(checkScopes(c.in).message, c.message) << c.message;
}

TEST(CheckScopes, AcceptedBoundsAndEmptyBoxes) {
  ScopeCheck equal = checkScopes(sizesOn("1024", 0, "1", 1));
  EXPECT_TRUE(equal.ok());
  EXPECT_EQ(equal.minSize, 1024);
  EXPECT_EQ(equal.maxSize, 1024);

  ScopeInput off;  // scope off, both boxes empty
  const ScopeCheck c = checkScopes(off);
  EXPECT_TRUE(c.ok());
  EXPECT_EQ(c.minSize, 0);
  EXPECT_EQ(c.maxSize, 1048576);

  // Bounds that contradict each other are fine while their scope is off.
  ScopeInput loose = sizesOn("5", 3, "1", 0);
  loose.sizeScope = false;
  loose.date1 = (40 << 25) | (1 << 21) | (1 << 16);
  loose.date2 = (30 << 25) | (1 << 21) | (1 << 16);
  EXPECT_TRUE(checkScopes(loose).ok());
}

TEST(CheckScopes, DatesCompareInTimeOrderPast2043) {
  ScopeInput in;
  in.dateScope = true;
  in.date1 = (43 << 25) | (12 << 21) | (31 << 16);             // 2023-12-31
  in.date2 = static_cast<std::int32_t>((70u << 25) | (1u << 21) | (1u << 16));  // 2050-01-01, negative as signed
  ASSERT_LT(in.date2, 0);
  EXPECT_TRUE(checkScopes(in).ok());
  std::swap(in.date1, in.date2);
  EXPECT_EQ(checkScopes(in).message, "Old date can not be newer than new date");
}

}  // namespace
}  // namespace tallowin::settings
