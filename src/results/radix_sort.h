#pragma once
// A stable least-significant-digit radix sort on a 64-bit key: linear time, no
// recursion, and equal keys keep their order, which is what long runs of files of one
// size or date need.

#include <array>
#include <cstdint>
#include <vector>

namespace tallowin::results {

// What every sort of the result list moves around: a key, the record, its group number.
struct SortItem {
  std::uint64_t key;
  std::uint32_t rec;
  std::uint32_t group;
};

// Sorts `items` ascending by their `key` member; `scratch` is reused memory.
template <class Item>
void radixSortByKey(std::vector<Item>& items, std::vector<Item>& scratch) {
  constexpr int kDigits = 8;
  std::array<std::array<std::size_t, 256>, kDigits> counts{};
  for (const Item& item : items)
    for (int d = 0; d < kDigits; ++d) ++counts[d][(item.key >> (8 * d)) & 0xFF];
  scratch.resize(items.size());
  for (int d = 0; d < kDigits; ++d) {
    auto& count = counts[d];
    // A digit that every key shares changes nothing: skip its pass.
    if (count[(items.empty() ? 0 : (items.front().key >> (8 * d)) & 0xFF)] == items.size()) continue;
    std::size_t offset = 0;
    for (auto& c : count) {
      const std::size_t n = c;
      c = offset;
      offset += n;
    }
    for (const Item& item : items) scratch[count[(item.key >> (8 * d)) & 0xFF]++] = item;
    items.swap(scratch);
  }
}

}  // namespace tallowin::results
