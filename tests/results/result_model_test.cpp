/*
 * Runs ResultModel over small lists. ArrangeScanResult2 numbers the groups and alternates two
 * colours between them. The column sorts reorder only the shown rows. ShowSearchFile hides a
 * record by setting its No to -1. cellText and toggleImage read or change one row. Each fixture
 * test arranges first in SetUp, because the sorts, the row lookups and the hidden-record checks
 * all rely on the numbering it sets. The helpers turn the shown rows into name, colour and group
 * vectors. expectConsistent checks that row r's record has No == r and that no hidden record is
 * counted.
 */
#include "results/result_model.h"

#include <gtest/gtest.h>

#include <set>

#include "result_records.h"

namespace tallowin::results {
namespace {

using engine::kMoneyGreen;
using engine::kSkyBlue;
using testing::makeList;
using testing::Row;

// Shown records carry rows 0..n-1 exactly once and the row index agrees with them.
void expectConsistent(const ResultModel& model) {
  // The set holds record indices, so two rows pointing at the same record make it smaller than
  // rowCount and fail the check below.
  std::set<std::size_t> seen;
  for (std::size_t row = 0; row < model.rowCount(); ++row) {
    EXPECT_EQ(model.recordAt(row).No, std::int64_t(row));
    seen.insert(model.recordIndexAt(row));
  }
  EXPECT_EQ(seen.size(), model.rowCount());
  std::size_t shown = 0;
  // This counts every record in the whole list whose No is not -1, so a hidden record that kept a
  // stale row number would push the count above rowCount.
  for (const auto& rec : model.records()) shown += rec.No != -1;
  EXPECT_EQ(shown, model.rowCount());
}

std::vector<std::string> namesByRow(const ResultModel& model) {
  std::vector<std::string> names;
  for (std::size_t row = 0; row < model.rowCount(); ++row) names.push_back(model.recordAt(row).name);
  return names;
}

std::vector<std::int32_t> coloursByRow(const ResultModel& model) {
  std::vector<std::int32_t> colours;
  for (std::size_t row = 0; row < model.rowCount(); ++row)
    colours.push_back(model.recordAt(row).listviewColor);
  return colours;
}

std::vector<std::int64_t> groupsByRow(const ResultModel& model) {
  std::vector<std::int64_t> groups;
  for (std::size_t row = 0; row < model.rowCount(); ++row) groups.push_back(model.recordAt(row).groupNum2);
  return groups;
}

class ResultModelTest : public ::testing::Test {
 protected:
  // The fields are group, name, path, size and modified. The groups 70, 12 and 99 come in list
  // order, so arrange numbers them 1, 2 and 3 by position, not by value. "B.txt" and the two-byte
  // "é.txt" exercise byte-order name sorts, and the last record has a negative modified time.
  engine::ResultList list = makeList({
      {70, "b.txt", "/x/", 10, 5},
      {70, "B.txt", "/y/", 30, 3},
      {12, "a.txt", "/x/", 20, 9},
      {12, "é.txt", "/z/", 20, 1},
      {12, "a.txt", "/y/", 5, 9},
      {99, "c.txt", "/x/", 20, 7},
      {99, "c.txt", "/x/sub/", 1, -2},
  });
  ResultModel model{list};
  void SetUp() override { model.ArrangeScanResult2(); }
};

TEST_F(ResultModelTest, ArrangeNumbersAndColoursGroupsInListOrder) {
  EXPECT_EQ(model.rowCount(), 7u);
  EXPECT_EQ(model.objectsText(), "7 Objects");
  EXPECT_EQ(groupsByRow(model), (std::vector<std::int64_t>{1, 1, 2, 2, 2, 3, 3}));
  // The colour alternates per group and starts with sky blue: group 1 is blue, group 2 green and
  // group 3 blue again.
  EXPECT_EQ(coloursByRow(model), (std::vector<std::int32_t>{kSkyBlue, kSkyBlue, kMoneyGreen, kMoneyGreen,
                                                            kMoneyGreen, kSkyBlue, kSkyBlue}));
  expectConsistent(model);
}

TEST_F(ResultModelTest, NameSortIsByteOrderWithTiesInListOrder) {
  // Byte order puts "B" (0x42) before "a" (0x61), and the UTF-8 lead byte of "é" sorts after every
  // ASCII letter.
  model.sortByName();
  EXPECT_EQ(namesByRow(model),
            (std::vector<std::string>{"B.txt", "a.txt", "a.txt", "b.txt", "c.txt", "c.txt", "é.txt"}));
  EXPECT_EQ(model.recordIndexAt(1), 2u) << "equal names keep list order";
  EXPECT_EQ(model.recordIndexAt(2), 4u);
  // Group numbers stay; the colour flips at each change between neighbours.
  EXPECT_EQ(groupsByRow(model), (std::vector<std::int64_t>{1, 2, 2, 1, 3, 3, 2}));
  // Traced from the groups 1,2,2,1,3,3,2: row 0 is blue. Row 1 flips to green and row 2 stays
  // green in the same group. Row 3 flips to blue, row 4 flips to green, row 5 stays green and row
  // 6 flips to blue.
  EXPECT_EQ(coloursByRow(model), (std::vector<std::int32_t>{kSkyBlue, kMoneyGreen, kMoneyGreen, kSkyBlue,
                                                            kMoneyGreen, kMoneyGreen, kSkyBlue}));
  expectConsistent(model);
}

TEST_F(ResultModelTest, PathSizeAndModifiedSorts) {
  // "/x/sub/" follows the three "/x/" records because it has them as a prefix and is longer, and
  // the equal "/x/" paths keep list order.
  model.sortByPath();
  std::vector<std::string> paths;
  for (std::size_t r = 0; r < model.rowCount(); ++r) paths.push_back(model.recordAt(r).path.str());
  EXPECT_EQ(paths, (std::vector<std::string>{"/x/", "/x/", "/x/", "/x/sub/", "/y/", "/y/", "/z/"}));
  expectConsistent(model);

  model.sortBySize();
  std::vector<std::int64_t> sizes;
  for (std::size_t r = 0; r < model.rowCount(); ++r) sizes.push_back(model.recordAt(r).size);
  // Sizes sort largest first, and the three records of size 20 keep their list order. A second
  // click gives the same order, so the sort does not toggle direction.
  EXPECT_EQ(sizes, (std::vector<std::int64_t>{30, 20, 20, 20, 10, 5, 1}));
  const std::vector<std::string> once = namesByRow(model);
  model.sortBySize();
  EXPECT_EQ(namesByRow(model), once) << "sorting twice gives the same order";

  model.sortByModified();
  std::vector<std::int64_t> dates;
  for (std::size_t r = 0; r < model.rowCount(); ++r) dates.push_back(model.recordAt(r).modified);
  // Modified times sort newest first, and the negative -2 goes last.
  EXPECT_EQ(dates, (std::vector<std::int64_t>{9, 9, 7, 5, 3, 1, -2}));
  expectConsistent(model);

  model.sortByGroup();  // back to list order, numbered afresh, sky blue first
  EXPECT_EQ(namesByRow(model), (std::vector<std::string>{"b.txt", "B.txt", "a.txt", "é.txt", "a.txt",
                                                         "c.txt", "c.txt"}));
  EXPECT_EQ(groupsByRow(model), (std::vector<std::int64_t>{1, 1, 2, 2, 2, 3, 3}));
  EXPECT_EQ(model.recordAt(0).listviewColor, kSkyBlue);
  expectConsistent(model);
}

// Sorting compares only the low 32 bits, read as signed. "new" (0x50000000) comes before "wide",
// whose low half is 0x20000000 with 7 ignored above it. Then comes "old" (0x10000000), and
// "high-bit" is last as a negative value.
TEST(ResultModelSortTest, ModifiedUsesTheLow32BitsAsSigned) {
  engine::ResultList list = makeList({
      {1, "old"}, {1, "high-bit"}, {1, "new"}, {1, "wide"},
  });
  list[0].modified = 0x10000000;
  list[1].modified = std::int64_t(std::int32_t(0x90000000));  // negative as 32 bits
  list[2].modified = 0x50000000;
  list[3].modified = (std::int64_t(7) << 32) | 0x20000000;  // upper half ignored
  ResultModel model(list);
  model.ArrangeScanResult2();
  model.columnClick(kColumnModified);
  EXPECT_EQ(namesByRow(model), (std::vector<std::string>{"new", "wide", "old", "high-bit"}));
}

// Sizes sort on the full 64 bits: big+1 comes first, then the equal b and g in list order, then
// 2^33. After that come a and f (both 5) in list order, and 0 last.
TEST(ResultModelSortTest, SizeSortOverTheWholeRangeKeepsListOrderForTies) {
  const std::int64_t big = std::int64_t(1) << 40;
  engine::ResultList list = makeList({{1, "a", "/", 5}, {1, "b", "/", big}, {2, "c", "/", 0},
                                      {2, "d", "/", big + 1}, {3, "e", "/", std::int64_t(1) << 33},
                                      {3, "f", "/", 5}, {4, "g", "/", big}});
  ResultModel model(list);
  model.ArrangeScanResult2();
  model.columnClick(kColumnSize);
  EXPECT_EQ(namesByRow(model), (std::vector<std::string>{"d", "b", "g", "e", "a", "f", "c"}));
  expectConsistent(model);
}

TEST_F(ResultModelTest, SortsLeaveHiddenRecordsHidden) {
  // The search shows only the two "a.txt" records, list indices 2 and 4. Every sort, ending with
  // the group sort on column 0, must leave list[0] and list[5] hidden.
  model.ShowSearchFile("a.txt");
  ASSERT_EQ(model.rowCount(), 2u);
  for (const int column : {1, 2, 3, 4, 0}) {
    model.columnClick(column);
    EXPECT_EQ(model.rowCount(), 2u);
    EXPECT_EQ(list[0].No, -1);
    EXPECT_EQ(list[5].No, -1);
    expectConsistent(model);
  }
  // Both shown records belong to group 12, and the group sort numbers only the shown rows, so each
  // gets 1.
  EXPECT_EQ(groupsByRow(model), (std::vector<std::int64_t>{1, 1}));
}

TEST(ResultModelEmptyTest, EmptyListIgnoresEverything) {
  engine::ResultList list;
  ResultModel model(list);
  model.ArrangeScanResult2();
  // With no records, the arrange, every column click and the search all leave nothing shown and
  // the count text at "0 Objects".
  for (int column = 0; column < kColumnCount; ++column) model.columnClick(column);
  model.ShowSearchFile("x");
  EXPECT_EQ(model.rowCount(), 0u);
  EXPECT_EQ(model.objectsText(), "0 Objects");
}

TEST_F(ResultModelTest, ColumnsOutsideTheSortsDoNothing) {
  model.sortBySize();
  const auto before = namesByRow(model);
  // Columns 5 to 8 have no sort, and 42 and -1 fall outside the columns. None of them may disturb
  // the size order.
  for (const int column : {5, 6, 7, 8, 42, -1}) model.columnClick(column);
  EXPECT_EQ(namesByRow(model), before);
}

TEST(ResultModelTextTest, RowTextsOfEveryColumn) {
  engine::ResultList list = makeList({{4, "song.mp3", "/m/", 1536, 0x4A8F6000}, {4, "x", "/m/", 0, 0}});
  list[0].CRC = 4294967295;
  list[0].Mp3Title = "T";
  list[0].Mp3Artist = "A";
  list[0].Mp3Album = "L";
  list[1].CRC = 0;
  ResultModel model(list);
  model.ArrangeScanResult2();
  const platform::PlainLocaleFormat locale;
  // The expected texts follow column order: group number, name, path, size, modified, CRC, title,
  // artist and album. A size of 1536 prints as "1.50 KB " with a trailing blank. A CRC of
  // 4294967295 prints as is.
  const std::vector<std::string> first = {"1", "song.mp3", "/m/", "1.50 KB ",
                                          locale.dateTime(0x4A8F6000), "4294967295", "T", "A", "L"};
  for (int c = 0; c < kColumnCount; ++c) EXPECT_EQ(model.cellText(0, c, locale), first[c]) << c;
  EXPECT_EQ(model.cellText(0, kColumnModified, locale), "2017-04-15 12:00:00");
  EXPECT_EQ(model.cellText(1, kColumnCRC, locale), "0");
  // The list is changed after arranging, so cellText must read the record live: a CRC of -1 shows
  // "-" while 0 shows "0".
  list[1].CRC = -1;
  EXPECT_EQ(model.cellText(1, kColumnCRC, locale), "-");
  EXPECT_EQ(model.cellText(1, kColumnSize, locale), "0 Byte ");
}

// Only kNotSelected and kSelected flip back and forth. Every other state listed, from 2 to 6,
// makes toggleImage return false and leaves the image unchanged.
TEST_F(ResultModelTest, GlyphClickTogglesOnlySelectableRows) {
  list[1].image = engine::kDeleted;
  EXPECT_TRUE(model.toggleImage(0));
  EXPECT_EQ(list[0].image, engine::kSelected);
  EXPECT_TRUE(model.toggleImage(0));
  EXPECT_EQ(list[0].image, engine::kNotSelected);
  for (const std::int32_t state : {2, 3, 4, 6}) {
    list[1].image = state;
    EXPECT_FALSE(model.toggleImage(1));
    EXPECT_EQ(list[1].image, state);
  }
  // A row equal to rowCount is past the end: toggleImage refuses it and cellText gives an empty
  // string.
  EXPECT_FALSE(model.toggleImage(model.rowCount()));
  EXPECT_EQ(model.cellText(model.rowCount(), kColumnName, platform::PlainLocaleFormat()), "");
}

}  // namespace
}  // namespace tallowin::results
