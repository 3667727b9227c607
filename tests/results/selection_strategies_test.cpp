/*
 * Checks the selection strategies, which change only the image field of records in a ResultList.
 * Only states 0 and 1 are ever rewritten; recycled, deleted, moved and state 3 stay as they were.
 * The strategies walk the list in list order, group by group, whatever the model's sort or search
 * shows. selectAllInSpecifiedFolderSet also clears selectable records outside its folders.
 */
#include "results/selection_strategies.h"

#include <gtest/gtest.h>

#include "result_records.h"
#include "results/result_model.h"

namespace tallowin::results {
namespace {

using testing::images;
using testing::makeList;
using testing::Row;
using Images = std::vector<std::int32_t>;

// Short names keep the expected image vectors readable next to the plain states 0 and 1.
constexpr std::int32_t R = engine::kRecycled, D = engine::kDeleted, M = engine::kMovedToFolder;

TEST(SelectionStrategiesTest, EmptyResultChangesNothing) {
  engine::ResultList list;
  for (auto strategy : {selectAll, unselect, inverse, selectAllExceptFirst, SelectOldestFolders,
                        SelectNewestFolders})
    strategy(list);
  selectAllInSpecifiedFolderSet(list, {"/"});
  EXPECT_TRUE(list.empty());
}

TEST(SelectionStrategiesTest, AllUnselectInverseKeepResolvedRows) {
  engine::ResultList list = makeList({{1, "a", "/", 0, 0, 0}, {1, "b", "/", 0, 0, 1}, {1, "c", "/", 0, 0, R},
                                      {2, "d", "/", 0, 0, 3}, {2, "e", "/", 0, 0, M}, {2, "f", "/", 0, 0, D}});
  inverse(list);
  EXPECT_EQ(images(list), (Images{1, 0, R, 3, M, D}));
  selectAll(list);
  EXPECT_EQ(images(list), (Images{1, 1, R, 3, M, D}));
  unselect(list);
  EXPECT_EQ(images(list), (Images{0, 0, R, 3, M, D}));
}

TEST(SelectionStrategiesTest, AllExceptFirstUsesListOrderNotRows) {
  // Group 7 keeps "z" unselected even though sortByName shows "a" first. In group 3 the
  // pre-selected "y" is cleared as that group's first record.
  engine::ResultList list = makeList({{7, "z"}, {7, "a"}, {7, "m"}, {3, "y", "/d/", 0, 0, 1}, {3, "b"}, {9, "solo"}});
  ResultModel model(list);
  model.ArrangeScanResult2();
  model.sortByName();  // "a" is shown first; the first in list order still stays
  selectAllExceptFirst(list);
  EXPECT_EQ(images(list), (Images{0, 1, 1, 0, 1, 0})) << "a lone last record is never selected";
}

TEST(SelectionStrategiesTest, AllExceptFirstSkipsResolvedMembers) {
  // The deleted "a" still counts as the group's first record, so "b" is selected and the recycled
  // "c" keeps its state.
  engine::ResultList list = makeList({{1, "a", "/", 0, 0, D}, {1, "b"}, {1, "c", "/", 0, 0, R}});
  selectAllExceptFirst(list);
  EXPECT_EQ(images(list), (Images{D, 1, R}));
}

TEST(SelectionStrategiesTest, OldestAndNewestTieRules) {
  // Builds one group in which every record starts selected, except the one at resolvedAt, which is
  // marked deleted. The strategy clears all the others, so the expected vector shows 1 only on the
  // record chosen.
  const auto group = [](std::vector<std::int64_t> dates, std::int32_t resolvedAt = -1) {
    std::vector<Row> rows;
    for (std::size_t k = 0; k < dates.size(); ++k)
      rows.push_back({1, "f", "/", 0, dates[k], std::int32_t(k) == resolvedAt ? D : 1});
    return makeList(rows);
  };
  const struct {
    std::vector<std::int64_t> dates;
    bool oldest;
    Images expected;
    std::int32_t resolvedAt = -1;
  } cases[] = {
      {{5, 3, 1, 4}, true, {0, 0, 1, 0}},
      {{3, 1, 1}, true, {0, 0, 1}},  // the last of equal dates wins
      {{1, 5, 5}, false, {0, 0, 1}},
      {{2, 2, 2}, false, {0, 0, 1}},
      {{-7, 4}, true, {1, 0}},  // signed 64-bit comparison
      {{5, 1, 4}, true, {0, D, 0}, 1},  // resolved oldest: no selection in the group
      {{5, 1, 9}, false, {0, 0, D}, 2},
  };
  // For example, in {5, 3, 1, 4} oldest picks index 2. When the chosen record is already resolved,
  // the rest of the group is cleared and nothing is selected.
  for (const auto& c : cases) {
    engine::ResultList list = group(c.dates, c.resolvedAt);
    (c.oldest ? SelectOldestFolders : SelectNewestFolders)(list);
    EXPECT_EQ(images(list), c.expected) << (c.oldest ? "oldest " : "newest ") << ::testing::PrintToString(c.dates);
  }
}

// The hidden records are still processed: "b.txt" (2) is oldest in group 1 and "c.txt" (1) in
// group 2. After selectAll, clearing the search shows every row selected.
TEST(SelectionStrategiesTest, OldestWorksGroupByGroupAndOnHiddenRecords) {
  engine::ResultList list = makeList({{1, "a.txt", "/", 0, 4}, {1, "b.txt", "/", 0, 2},
                                      {2, "c.txt", "/", 0, 1}, {2, "d.txt", "/", 0, 8}});
  ResultModel model(list);
  model.ArrangeScanResult2();
  model.ShowSearchFile("a.txt");  // hides the rest
  SelectOldestFolders(list);
  EXPECT_EQ(images(list), (Images{0, 1, 1, 0}));
  selectAll(list);
  model.searchTextChanged("");
  for (std::size_t row = 0; row < model.rowCount(); ++row) EXPECT_EQ(model.recordAt(row).image, 1);
}

TEST(SelectionStrategiesTest, SpecifiedFoldersCoverWholeSubtreesExactly) {
  // "/Data/" covers "/Data/x/" but neither "/Data2/" nor "/data/", so matching is by whole folder
  // and case sensitive. "/Other/deep" without a trailing slash still covers "/Other/deep/er/".
  // Record 7 starts selected and is cleared because it lies outside every folder.
  engine::ResultList list = makeList({
      {1, "1", "/Data/"}, {1, "2", "/Data/x/"}, {1, "3", "/Data2/"}, {1, "4", "/data/"},
      {2, "5", "/Other/deep/er/"}, {2, "6", "/Other/", 0, 0, D}, {2, "7", "/elsewhere/", 0, 0, 1},
  });
  selectAllInSpecifiedFolderSet(list, {"/Data/", "/Other/deep"});
  EXPECT_EQ(images(list), (Images{1, 1, 0, 0, 1, D, 0}));
  selectAllInSpecifiedFolderSet(list, {"/"});
  EXPECT_EQ(images(list), (Images{1, 1, 1, 1, 1, D, 1}));
  // An empty folder set unselects every selectable record, and the deleted record stays as it was.
  selectAllInSpecifiedFolderSet(list, {});
  EXPECT_EQ(images(list), (Images{0, 0, 0, 0, 0, D, 0}));
}

}  // namespace
}  // namespace tallowin::results
