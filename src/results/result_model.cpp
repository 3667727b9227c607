#include "results/result_model.h"

#include "results/name_match.h"

namespace tallowin::results {

std::string ResultModel::objectsText() const { return std::to_string(m_rows.size()) + " Objects"; }

void ResultModel::ArrangeScanResult2() {
  numberGroups(*m_records, m_rows, [](const engine::GMyRec&) { return true; });
}

void ResultModel::sortByGroup() {
  if (m_rows.empty()) return;
  numberGroups(*m_records, m_rows, [](const engine::GMyRec& r) { return r.No != -1; });
}

void ResultModel::columnClick(int column) {
  if (m_rows.empty()) return;
  switch (column) {
    case kColumnGroup: return sortByGroup();
    case kColumnName: return sortByName();
    case kColumnPath: return sortByPath();
    case kColumnSize: return sortBySize();
    case kColumnModified: return sortByModified();
    default: return;
  }
}

bool ResultModel::toggleImage(std::size_t row) {
  if (!validRow(row)) return false;
  engine::GMyRec& rec = recordAt(row);
  if (!rec.selectable()) return false;
  rec.image = rec.image == engine::kSelected ? engine::kNotSelected : engine::kSelected;
  return true;
}

void ResultModel::searchTextChanged(std::string_view boxText) {
  if (trimSearchText(boxText).empty()) ArrangeScanResult2();
  else ShowSearchFile(boxText);
}

void ResultModel::ShowSearchFile(std::string_view boxText) {
  std::string pattern;
  capitaliseAscii(trimSearchText(boxText), pattern);
  std::string name;
  for (engine::GMyRec& rec : *m_records) rec.No = -1;
  numberGroups(*m_records, m_rows, [&](const engine::GMyRec& rec) {
    capitaliseAscii(rec.name, name);
    return matchFileName(name, pattern);
  });
}

void ResultModel::showInOrder(RowIndex& order, const std::vector<std::uint32_t>& groups) {
  // Rows and their colours first, then one pass over the records in list order:
  // writing into records in row order would jump through memory once per row.
  std::vector<std::uint8_t> green(order.size());
  for (std::size_t row = 1; row < order.size(); ++row)
    green[row] = std::uint8_t(green[row - 1] ^ (groups[row] != groups[row - 1]));
  std::vector<std::uint32_t> rowOf(m_records->size());
  for (std::size_t row = 0; row < order.size(); ++row) rowOf[order[row]] = std::uint32_t(row);
  for (std::size_t k = 0; k < m_records->size(); ++k) {
    engine::GMyRec& rec = (*m_records)[k];
    if (rec.No == -1) continue;
    rec.No = rowOf[k];
    rec.listviewColor = green[rowOf[k]] ? engine::kMoneyGreen : engine::kSkyBlue;
  }
  m_rows.swap(order);
}

}  // namespace tallowin::results
