#pragma once
// Sorting by text in byte order (the byte order of UTF-8 is the code-point order):
// a radix sort on the first eight bytes of every text, then, only inside runs that
// still tie, a sort on the next eight bytes, and so on. Runs are kept on a work list,
// never on the call stack, and equal texts end up in the order of their record index.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "results/radix_sort.h"

namespace tallowin::results {

// Bytes [8 * chunk, 8 * chunk + 8) of `text`, big-endian, zero-padded past its end.
[[nodiscard]] inline std::uint64_t textChunk(std::string_view text, std::size_t chunk) {
  const std::size_t first = 8 * chunk;
  if (first + 8 <= text.size()) {
    std::uint64_t raw;
    std::memcpy(&raw, text.data() + first, 8);
    return __builtin_bswap64(raw);
  }
  unsigned char tail[8] = {};
  if (first < text.size()) std::memcpy(tail, text.data() + first, text.size() - first);
  std::uint64_t raw;
  std::memcpy(&raw, tail, 8);
  return __builtin_bswap64(raw);
}

// Sorts `items` (in record order on entry) by textOf(rec), ties by rec.
// `scratch` is reused memory.
template <class TextOf>
void sortByText(std::vector<SortItem>& items, std::vector<SortItem>& scratch, TextOf textOf) {
  for (SortItem& item : items) item.key = textChunk(textOf(item.rec), 0);
  radixSortByKey(items, scratch);  // stable: ties stay in record order

  struct Run {
    std::size_t begin, end, chunk;
  };
  std::vector<Run> work;
  // Runs of equal keys in [begin, end) that may go on past this chunk. Texts hold no
  // NUL byte (file names cannot), so a key ending in 0 means every text of the run
  // ended inside the chunk and the run is settled.
  const auto pushTies = [&](std::size_t begin, std::size_t end, std::size_t chunk) {
    for (std::size_t i = begin; i < end;) {
      std::size_t j = i + 1;
      while (j < end && items[j].key == items[i].key) ++j;
      if (j - i > 1 && (items[i].key & 0xFF) != 0) work.push_back({i, j, chunk + 1});
      i = j;
    }
  };
  pushTies(0, items.size(), 0);
  while (!work.empty()) {
    const Run run = work.back();
    work.pop_back();
    for (std::size_t i = run.begin; i < run.end; ++i)
      items[i].key = textChunk(textOf(items[i].rec), run.chunk);
    std::sort(items.begin() + std::ptrdiff_t(run.begin), items.begin() + std::ptrdiff_t(run.end),
              [](const SortItem& a, const SortItem& b) { return a.key != b.key ? a.key < b.key : a.rec < b.rec; });
    pushTies(run.begin, run.end, run.chunk);
  }
}

}  // namespace tallowin::results
