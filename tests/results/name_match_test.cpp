#include "results/name_match.h"

#include <gtest/gtest.h>

#include "result_records.h"
#include "results/result_model.h"

namespace tallowin::results {
namespace {

using testing::makeList;

TEST(MatchFileNameTest, TableOfCases) {
  // Names and patterns as the search passes them: a to z already capitals.
  const struct {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"XABCY.TXT", "ABC", true},      // anywhere in the name
      {"ABC.TXT", "A?C", true},
      {"PHOTO.JPG", "*.JPG", true},
      {"ABC", "AB?", true},            // "?" may take the last character
      {"AB", "AB?", false},            // but needs one
      {"AB", "ABC", false},
      {"", "", true},
      {"ANY", "", true},
      {"", "*", true},
      {"", "?", false},
      {"A.B.C", "A*C", true},
      {"CBA", "A*C", false},           // the parts in their order
      {"AXBXC", "A*B*C", true},
      {"ABAXC", "A?C", true},          // the first try at A fails, the next A fits
      {"ABAC", "A?C", false},
      {"AAAB", "AAB", true},
      {"XAYAQZ", "A?Z", true},
      {"XAYAZ", "A?Z", false},
      {"PHOTO.JPG.BAK", "*.JPG", true},  // what follows the match does not matter
      {"REPORT 2019.DOC", "RT 20??", true},
      {"ÉTÉ.TXT", "ÉTÉ", true},
      {"ÉTÉ.TXT", "éT", false},        // non-ASCII letters are not folded
      {"CAFÉ", "CAF?", true},          // "?" takes the whole two-byte character
      {"CAFÉX", "CAF?X", true},
      {"CAFÉ", "CAF??", false},
      {"AB", "***B", true},
      {"AB", "?*?", true},
      {"A", "?*?", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(matchFileName(c.name, c.pattern), c.match) << c.name << " / " << c.pattern;
}

TEST(MatchFileNameTest, TrimAndCapitals) {
  EXPECT_EQ(trimSearchText(" \t abc\r\n "), "abc");
  EXPECT_EQ(trimSearchText("\x01 a b \x7f"), "a b");
  EXPECT_EQ(trimSearchText("   "), "");
  std::string out;
  capitaliseAscii("ab.jpg é", out);
  EXPECT_EQ(out, "AB.JPG é");
}

class ShowSearchFileTest : public ::testing::Test {
 protected:
  engine::ResultList list = makeList({
      {1, "photo.jpg"}, {1, "photo.png"},
      {2, "notes.txt"}, {2, "photo.jpg"},
      {3, "photo.jpg"}, {3, "x.doc"},
  });
  ResultModel model{list};
  void SetUp() override { model.ArrangeScanResult2(); }
};

TEST_F(ShowSearchFileTest, NumbersOnlyTheShownRows) {
  model.searchTextChanged("  *.JPG ");
  ASSERT_EQ(model.rowCount(), 3u);
  EXPECT_EQ(model.objectsText(), "3 Objects");
  // Neighbouring shown members of different groups get different numbers and colours.
  EXPECT_EQ(model.recordAt(0).groupNum2, 1);
  EXPECT_EQ(model.recordAt(1).groupNum2, 2);
  EXPECT_EQ(model.recordAt(2).groupNum2, 3);
  EXPECT_EQ(model.recordAt(1).listviewColor, engine::kMoneyGreen);
  for (const std::size_t hidden : {1u, 2u, 5u}) EXPECT_EQ(list[hidden].No, -1);
  EXPECT_EQ(model.recordIndexAt(1), 3u);
}

TEST_F(ShowSearchFileTest, NoMatchThenClearingShowsEverythingAfresh) {
  model.sortByName();
  model.searchTextChanged("zzz");
  EXPECT_EQ(model.rowCount(), 0u);
  EXPECT_EQ(model.objectsText(), "0 Objects");
  for (const auto& rec : list) EXPECT_EQ(rec.No, -1);
  model.searchTextChanged(" \t");
  ASSERT_EQ(model.rowCount(), 6u);
  for (std::size_t row = 0; row < 6; ++row) EXPECT_EQ(model.recordIndexAt(row), row) << "list order";
  EXPECT_EQ(model.recordAt(5).groupNum2, 3);
}

}  // namespace
}  // namespace tallowin::results
