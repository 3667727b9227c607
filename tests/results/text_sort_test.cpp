/*
 * Checks that sortByText orders 5000 random texts exactly as a stable sort by text does, with ties
 * broken by record number. The texts are built from stems near the eight-byte chunk edges plus
 * short tails. The callback hands sortByText a view of each record's text. Each item's group must
 * stay with its record.
 */
#include "results/text_sort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tallowin::results {
namespace {

// Texts around the eight-byte chunk edges, with long shared starts, many repeats and
// bytes above 0x7F, against a plain sort by (text, record).
TEST(TextSortTest, AgreesWithAPlainSortAcrossChunkEdges) {
  // A fixed seed gives the same texts on every run, so a failing row can be reproduced.
  std::mt19937 rng(3);
  const std::string stems[] = {"", "a", "abcdefg", "abcdefgh", "abcdefghi", "Screenshot 2023-05-",
                               "Screenshot 2023-05-12 10", "\xC3\xA9t\xC3\xA9", "B", "ab"};
  std::vector<std::string> texts;
  for (int k = 0; k < 5000; ++k) {
    std::string t = stems[rng() % std::size(stems)];
    // Tails of 0 to 3 bytes push each stem just past its own length, across an eight-byte edge.
    const int tail = int(rng() % 4);
    for (int c = 0; c < tail; ++c) t += char("aZ9\xFF."[rng() % 5]);
    texts.push_back(t);
  }
  std::vector<SortItem> items, scratch;
  for (std::uint32_t rec = 0; rec < texts.size(); ++rec) items.push_back({0, rec, rec % 7});
  sortByText(items, scratch, [&](std::uint32_t rec) { return std::string_view(texts[rec]); });

  std::vector<std::uint32_t> expected(texts.size());
  for (std::uint32_t rec = 0; rec < texts.size(); ++rec) expected[rec] = rec;
  // The record numbers start in ascending order, so a stable sort leaves equal texts ordered by
  // record, which is the order sortByText must match.
  std::stable_sort(expected.begin(), expected.end(),
                   [&](std::uint32_t a, std::uint32_t b) { return texts[a] < texts[b]; });
  ASSERT_EQ(items.size(), expected.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    ASSERT_EQ(items[k].rec, expected[k]) << "row " << k << ": " << texts[items[k].rec] << " vs "
                                         << texts[expected[k]];
    // The group was set to rec % 7 when the item was built, so a mismatch means the sort moved a
    // record without its group.
    EXPECT_EQ(items[k].group, items[k].rec % 7);
  }
}

}  // namespace
}  // namespace tallowin::results
