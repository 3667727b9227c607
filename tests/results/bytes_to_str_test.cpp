/*
 * Checks BytesToStr against sizes around each unit step and against a stub locale with a comma
 * separator. Below 1024 it prints whole bytes. Otherwise it prints two decimals in the largest
 * unit that integer division reaches, with GB as the top unit. Every text ends in a space.
 */
#include "results/bytes_to_str.h"

#include <gtest/gtest.h>

namespace tallowin::results {
namespace {

TEST(BytesToStrTest, UnitsBoundariesAndBlanks) {
  const struct {
    std::int64_t size;
    const char* text;
  } cases[] = {
      {0, "0 Byte "},
      {512, "512 Byte "},
      {1023, "1023 Byte "},
      {1024, "1.00 KB "},
      {1536, "1.50 KB "},
      {1048575, "1024.00 KB "},  // still below one MB by whole-number division
      {1048576, "1.00 MB "},
      {(std::int64_t(1) << 30) - 1, "1024.00 MB "},
      {std::int64_t(1) << 30, "1.00 GB "},
      {std::int64_t(5) << 40, "5120.00 GB "},
      {-5, "-5 Byte "},
  };
  for (const auto& c : cases) EXPECT_EQ(BytesToStr(c.size), c.text) << c.size;
}

// Only the separator matters to BytesToStr here, so the date and time methods return empty text.
class CommaLocale final : public platform::LocaleFormat {
 public:
  std::string dateTime(std::int32_t) const override { return {}; }
  std::string timeOfDay(std::int64_t) const override { return {}; }
  char decimalSeparator() const override { return ','; }
};

TEST(BytesToStrTest, LocaleDecimalSeparator) {
  EXPECT_EQ(BytesToStr(1536, CommaLocale()), "1,50 KB ");
  EXPECT_EQ(BytesToStr(3 * 1048576 + 1048576 / 4, CommaLocale()), "3,25 MB ");
  EXPECT_EQ(BytesToStr(999, CommaLocale()), "999 Byte ");
}

}  // namespace
}  // namespace tallowin::results
