/*
 * Keeps the row index m_rows in step with the records: each change of the shown rows goes through
 * numberGroups or showInOrder, which rewrite the rows and each shown record's No together. The
 * predicate given to numberGroups decides which records get a row. A record marked No = -1 counts
 * as hidden, and the sorts and the write-back skip it.
 */
#include "results/result_model.h"

#include "results/name_match.h"

namespace tallowin::results {

// Counts shown rows, not records, so a search lowers the number; three shown rows give "3
// Objects".
std::string ResultModel::objectsText() const { return std::to_string(m_rows.size()) + " Objects"; }

void ResultModel::ArrangeScanResult2() {
  // The predicate accepts every record, so records hidden by an earlier search come back.
  numberGroups(*m_records, m_rows, [](const engine::GMyRec&) { return true; });
}

void ResultModel::sortByGroup() {
  if (m_rows.empty()) return;
  // Only records not marked No = -1 get rows, so sorting by group keeps a search filter in force.
  numberGroups(*m_records, m_rows, [](const engine::GMyRec& r) { return r.No != -1; });
}

void ResultModel::columnClick(int column) {
  if (m_rows.empty()) return;
  // The columns after Modified (CRC and the three Mp3 ones) have no sort and fall through to the
  // default case.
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
  // Resolved records are not selectable, so a click never overwrites their state.
  if (!rec.selectable()) return false;
  rec.image = rec.image == engine::kSelected ? engine::kNotSelected : engine::kSelected;
  return true;
}

void ResultModel::searchTextChanged(std::string_view boxText) {
  // Trimming first means a box holding only blanks restores the whole list rather than filtering
  // by blanks.
  if (trimSearchText(boxText).empty()) ArrangeScanResult2();
  else ShowSearchFile(boxText);
}

void ResultModel::ShowSearchFile(std::string_view boxText) {
  std::string pattern;
  // The pattern and every name go through the same capitaliseAscii, so both are compared in one
  // form.
  capitaliseAscii(trimSearchText(boxText), pattern);
  std::string name;
  numberGroups(*m_records, m_rows, [&](engine::GMyRec& rec) {
    capitaliseAscii(rec.name, name);
    if (matchFileName(name, pattern)) return true;
    rec.No = -1;  // hidden; numbering leaves it alone
    return false;
  });
}

void ResultModel::showInOrder(RowIndex& order, const std::vector<std::uint8_t>& green) {
  // Write back in one pass over the records in list order: writing in row order
  // would jump through memory once per row.
  m_rowOf.resize(m_records->size());
  // Inverts `order`: with order = [5, 2], m_rowOf[5] = 0 and m_rowOf[2] = 1.
  for (std::size_t row = 0; row < order.size(); ++row) m_rowOf[order[row]] = std::uint32_t(row);
  for (std::size_t k = 0; k < m_records->size(); ++k) {
    engine::GMyRec& rec = (*m_records)[k];
    if (rec.No == -1) continue;
    // No becomes the record's row number, and `green` is indexed by that row.
    rec.No = m_rowOf[k];
    rec.listviewColor = green[m_rowOf[k]] ? engine::kMoneyGreen : engine::kSkyBlue;
  }
  // The swap hands the new index to m_rows and leaves the old buffer in `order`.
  m_rows.swap(order);
}

}  // namespace tallowin::results
