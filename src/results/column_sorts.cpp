// The four key sorts. Each sorts small items (key, record index) of the shown records
// with std::sort, which neither recurses deeply nor goes quadratic on long runs of
// equal keys; the record index breaks ties, so equal keys keep list order.
#include <algorithm>
#include <string>

#include "results/result_model.h"

namespace tallowin::results {
namespace {

struct TextItem {
  const std::string* key;
  std::uint32_t rec;
};

// Byte order of the UTF-8 texts; records sharing one path text compare without reading it.
bool textLess(const TextItem& a, const TextItem& b) {
  if (a.key != b.key) {
    const int c = a.key->compare(*b.key);
    if (c != 0) return c < 0;
  }
  return a.rec < b.rec;
}

template <class Item, class Less>
void sortItems(std::vector<Item>& items, RowIndex& order, Less less) {
  std::sort(items.begin(), items.end(), less);
  order.resize(items.size());
  for (std::size_t k = 0; k < items.size(); ++k) order[k] = items[k].rec;
}

}  // namespace

void ResultModel::sortByName() {
  if (m_rows.empty()) return;
  std::vector<TextItem> items(m_rows.size());
  for (std::size_t k = 0; k < m_rows.size(); ++k) items[k] = {&(*m_records)[m_rows[k]].name, m_rows[k]};
  RowIndex order;
  sortItems(items, order, textLess);
  showInOrder(order);
}

void ResultModel::sortByPath() {
  if (m_rows.empty()) return;
  std::vector<TextItem> items(m_rows.size());
  for (std::size_t k = 0; k < m_rows.size(); ++k)
    items[k] = {&(*m_records)[m_rows[k]].path.str(), m_rows[k]};
  RowIndex order;
  sortItems(items, order, textLess);
  showInOrder(order);
}

void ResultModel::sortBySize() {
  if (m_rows.empty()) return;
  struct SizeItem {
    std::int64_t key;
    std::uint32_t rec;
  };
  std::vector<SizeItem> items(m_rows.size());
  for (std::size_t k = 0; k < m_rows.size(); ++k) items[k] = {(*m_records)[m_rows[k]].size, m_rows[k]};
  RowIndex order;
  sortItems(items, order, [](const SizeItem& a, const SizeItem& b) {
    return a.key != b.key ? a.key > b.key : a.rec < b.rec;  // largest first
  });
  showInOrder(order);
}

void ResultModel::sortByModified() {
  if (m_rows.empty()) return;
  // Newest first by the low 32 bits taken as signed: the flipped, sign-biased key in
  // the high half and the record index in the low half sort as one number.
  std::vector<std::uint64_t> packed(m_rows.size());
  for (std::size_t k = 0; k < m_rows.size(); ++k) {
    const auto key = static_cast<std::uint32_t>((*m_records)[m_rows[k]].modified) ^ 0x80000000u;
    packed[k] = (std::uint64_t(~key) << 32) | m_rows[k];
  }
  std::sort(packed.begin(), packed.end());
  RowIndex order(packed.size());
  for (std::size_t k = 0; k < packed.size(); ++k) order[k] = static_cast<std::uint32_t>(packed[k]);
  showInOrder(order);
}

}  // namespace tallowin::results
