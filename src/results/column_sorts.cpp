// The four key sorts. Each gathers small items (key, record, group number) of the
// shown records in list order, sorts them without deep recursion and without
// quadratic time on long runs of equal keys (radix sort for numbers, std::sort for
// texts), and breaks ties by list order so that a repeated sort gives the same rows.
#include <algorithm>
#include <cstring>
#include <string>

#include "results/radix_sort.h"
#include "results/result_model.h"

namespace tallowin::results {
namespace {

constexpr std::uint64_t kSignBit = std::uint64_t(1) << 63;

struct NumberItem {
  std::uint64_t key;
  std::uint32_t rec;
  std::uint32_t group;
};

// The first eight bytes, big-endian and zero-padded: compares like the text's start.
std::uint64_t prefixOf(const std::string& s) {
  std::uint64_t p = 0;
  for (std::size_t k = 0; k < 8; ++k)
    p = (p << 8) | (k < s.size() ? static_cast<unsigned char>(s[k]) : 0u);
  return p;
}

struct NameItem {
  std::uint64_t prefix;
  const char* text;
  std::uint32_t length;
  std::uint32_t rec;
  std::uint32_t group;
};

// Byte order of UTF-8 texts, then list order.
bool nameLess(const NameItem& a, const NameItem& b) {
  if (a.prefix != b.prefix) return a.prefix < b.prefix;
  const std::uint32_t common = std::min(a.length, b.length);
  if (common > 8) {
    if (const int c = std::memcmp(a.text + 8, b.text + 8, common - 8); c != 0) return c < 0;
  }
  if (a.length != b.length) return a.length < b.length;
  return a.rec < b.rec;
}

struct PathItem {
  const std::string* text;
  std::uint32_t rec;
  std::uint32_t group;
};

// Files of one folder share one path text: equal pointers need no comparison.
bool pathLess(const PathItem& a, const PathItem& b) {
  if (a.text != b.text) {
    if (const int c = a.text->compare(*b.text); c != 0) return c < 0;
  }
  return a.rec < b.rec;
}

}  // namespace

template <class Item, class Make>
std::vector<Item> ResultModel::gather(Make make) const {
  std::vector<Item> items;
  items.reserve(m_rows.size());
  const engine::ResultList& records = *m_records;
  for (std::size_t k = 0; k < records.size(); ++k)
    if (records[k].No != -1) items.push_back(make(records[k], std::uint32_t(k), std::uint32_t(records[k].groupNum2)));
  return items;
}

template <class Item>
void ResultModel::showItems(const std::vector<Item>& items) {
  RowIndex order(items.size());
  std::vector<std::uint32_t> groups(items.size());
  for (std::size_t row = 0; row < items.size(); ++row) {
    order[row] = items[row].rec;
    groups[row] = items[row].group;
  }
  showInOrder(order, groups);
}

void ResultModel::sortByName() {
  if (m_rows.empty()) return;
  auto items = gather<NameItem>([](const engine::GMyRec& r, std::uint32_t rec, std::uint32_t group) {
    return NameItem{prefixOf(r.name), r.name.data(), std::uint32_t(r.name.size()), rec, group};
  });
  std::sort(items.begin(), items.end(), nameLess);
  showItems(items);
}

void ResultModel::sortByPath() {
  if (m_rows.empty()) return;
  auto items = gather<PathItem>([](const engine::GMyRec& r, std::uint32_t rec, std::uint32_t group) {
    return PathItem{&r.path.str(), rec, group};
  });
  std::sort(items.begin(), items.end(), pathLess);
  showItems(items);
}

void ResultModel::sortBySize() {
  if (m_rows.empty()) return;
  // Largest first: the sign-biased size, flipped, sorts ascending.
  auto items = gather<NumberItem>([](const engine::GMyRec& r, std::uint32_t rec, std::uint32_t group) {
    return NumberItem{~(std::uint64_t(r.size) ^ kSignBit), rec, group};
  });
  std::vector<NumberItem> scratch;
  radixSortByKey(items, scratch);
  showItems(items);
}

void ResultModel::sortByModified() {
  if (m_rows.empty()) return;
  // Newest first by the low 32 bits taken as a signed number.
  auto items = gather<NumberItem>([](const engine::GMyRec& r, std::uint32_t rec, std::uint32_t group) {
    const auto low = static_cast<std::uint32_t>(r.modified) ^ 0x80000000u;
    return NumberItem{std::uint64_t(~low), rec, group};
  });
  std::vector<NumberItem> scratch;
  radixSortByKey(items, scratch);
  showItems(items);
}

}  // namespace tallowin::results
