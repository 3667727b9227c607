// The four key sorts. Each gathers one item (key, record, group number) per shown
// record in list order, sorts the items without deep recursion and without quadratic
// time on long runs of equal keys (radix sorts for numbers and names, std::sort for
// the shared folder texts), and breaks ties by list order so that a repeated sort
// gives the same rows. The item buffers live as long as the model.
#include <algorithm>
#include <string>

#include "results/radix_sort.h"
#include "results/result_model.h"
#include "results/text_sort.h"

namespace tallowin::results {
namespace {

constexpr std::uint64_t kSignBit = std::uint64_t(1) << 63;

}  // namespace

template <class KeyOf>
void ResultModel::gather(KeyOf keyOf) {
  m_items.clear();
  m_items.reserve(m_rows.size());
  const engine::ResultList& records = *m_records;
  for (std::size_t k = 0; k < records.size(); ++k)
    if (records[k].No != -1)
      m_items.push_back({keyOf(records[k]), std::uint32_t(k), std::uint32_t(records[k].groupNum2)});
}

void ResultModel::showItems() {
  m_order.resize(m_items.size());
  m_green.resize(m_items.size());
  for (std::size_t row = 0; row < m_items.size(); ++row) {
    m_order[row] = m_items[row].rec;
    m_green[row] = row > 0 && std::uint8_t(m_green[row - 1] ^ (m_items[row].group != m_items[row - 1].group));
  }
  showInOrder(m_order, m_green);
}

void ResultModel::sortByName() {
  if (m_rows.empty()) return;
  // The names side by side in one buffer: the deeper passes read them in sorted
  // order, which would otherwise jump across all records.
  const engine::ResultList& records = *m_records;
  std::vector<std::size_t> start(records.size(), 0);
  std::vector<std::uint32_t> length(records.size(), 0);
  std::string names;
  names.reserve(records.size() * 24);
  gather([&](const engine::GMyRec& rec) {
    const auto k = std::size_t(&rec - records.data());
    start[k] = names.size();
    length[k] = std::uint32_t(rec.name.size());
    names += rec.name;
    return std::uint64_t(0);
  });
  const auto textOf = [&](std::uint32_t rec) { return std::string_view(names).substr(start[rec], length[rec]); };
  sortByText(m_items, m_scratch, textOf);
  showItems();
}

void ResultModel::sortByPath() {
  if (m_rows.empty()) return;
  gather([](const engine::GMyRec& rec) { return std::uint64_t(reinterpret_cast<std::uintptr_t>(&rec.path.str())); });
  // Files of one folder share one path text: equal pointers need no comparison.
  std::sort(m_items.begin(), m_items.end(), [](const SortItem& a, const SortItem& b) {
    if (a.key != b.key) {
      const auto* ta = reinterpret_cast<const std::string*>(a.key);
      const auto* tb = reinterpret_cast<const std::string*>(b.key);
      if (const int c = ta->compare(*tb); c != 0) return c < 0;
    }
    return a.rec < b.rec;
  });
  showItems();
}

void ResultModel::sortBySize() {
  if (m_rows.empty()) return;
  // Largest first: the sign-biased size, flipped, sorts ascending.
  gather([](const engine::GMyRec& rec) { return ~(std::uint64_t(rec.size) ^ kSignBit); });
  radixSortByKey(m_items, m_scratch);
  showItems();
}

void ResultModel::sortByModified() {
  if (m_rows.empty()) return;
  // Newest first by the low 32 bits taken as a signed number.
  gather([](const engine::GMyRec& rec) {
    return std::uint64_t(~(static_cast<std::uint32_t>(rec.modified) ^ 0x80000000u));
  });
  radixSortByKey(m_items, m_scratch);
  showItems();
}

}  // namespace tallowin::results
