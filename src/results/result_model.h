#pragma once
// The result list as the window shows it: the scan's records in list order plus the
// row index (row -> record), kept by the numbering pass, the sorts and the search, so
// that painting a row never searches for its record.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/records.h"
#include "platform/locale_format.h"
#include "results/group_numbering.h"
#include "results/radix_sort.h"

namespace tallowin::results {

// Columns of the list, in order.
enum Column : int {
  kColumnGroup, kColumnName, kColumnPath, kColumnSize, kColumnModified,
  kColumnCRC, kColumnMp3Title, kColumnMp3Artist, kColumnMp3Album, kColumnCount
};

// REQUIRES: the user-interface thread (one thread at a time). `records` outlives the
// model; after records are added or removed, call ArrangeScanResult2 or clearRows
// before the next row is read.
class ResultModel final {
 public:
  explicit ResultModel(engine::ResultList& records) : m_records(&records) {}

  [[nodiscard]] engine::ResultList& records() { return *m_records; }
  [[nodiscard]] const engine::ResultList& records() const { return *m_records; }

  [[nodiscard]] std::size_t rowCount() const { return m_rows.size(); }
  // The record shown at `row` (< rowCount()), in constant time.
  [[nodiscard]] engine::GMyRec& recordAt(std::size_t row) { return (*m_records)[m_rows[row]]; }
  [[nodiscard]] const engine::GMyRec& recordAt(std::size_t row) const {
    return (*m_records)[m_rows[row]];
  }
  [[nodiscard]] std::size_t recordIndexAt(std::size_t row) const { return m_rows[row]; }
  // True when `row` is shown and its record still exists.
  [[nodiscard]] bool validRow(std::size_t row) const {
    return row < m_rows.size() && m_rows[row] < m_records->size();
  }
  // The status-bar text: the row count followed by " Objects".
  [[nodiscard]] std::string objectsText() const;

  // Shows no rows (a scan is about to discard the records).
  void clearRows() { m_rows.clear(); }
  // Shows every record again in list order, numbered and coloured afresh.
  void ArrangeScanResult2();

  // The column sorts. Rows with equal keys keep list order, so a sort repeated gives
  // the same rows. An empty list ignores them.
  void sortByGroup();
  void sortByName();
  void sortByPath();
  void sortBySize();
  void sortByModified();
  // A click on a column header: the sort of columns 0 to 4; nothing for the others.
  void columnClick(int column);

  // A click on the state glyph of `row`: 0 and 1 swap, resolved rows stay. True when
  // the state changed; false for a row that is not shown.
  bool toggleImage(std::size_t row);

  // The search box changed: an empty (trimmed) text shows all records, any other text
  // filters them through ShowSearchFile.
  void searchTextChanged(std::string_view boxText);
  // Shows only the records whose name matches the trimmed, capitalised `boxText`,
  // numbered and coloured over the shown ones; the others get No = -1.
  void ShowSearchFile(std::string_view boxText);

  // The text of `column` in `row`; "Modified" through `locale`. Empty for a row that
  // is not shown or an unknown column.
  [[nodiscard]] std::string cellText(std::size_t row, int column,
                                     const platform::LocaleFormat& locale) const;

 private:
  // Makes `order` (record indexes in the new row order) the shown rows, coloured money
  // green where `green` is set (it flips at every change of group between neighbours).
  void showInOrder(RowIndex& order, const std::vector<std::uint8_t>& green);
  // Fills m_items with (keyOf(record), record, group) for the shown records in list order.
  template <class KeyOf>
  void gather(KeyOf keyOf);
  // Shows the records in the order of m_items.
  void showItems();

  engine::ResultList* m_records;
  RowIndex m_rows;
  // Working memory of the sorts, kept so that a sort does not fault in fresh pages.
  std::vector<SortItem> m_items, m_scratch;
  RowIndex m_order;
  std::vector<std::uint8_t> m_green;
  std::vector<std::uint32_t> m_rowOf;  // record -> row
};

}  // namespace tallowin::results
