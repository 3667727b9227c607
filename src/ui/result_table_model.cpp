/*
 * Shows the result model's rows to Qt views as a table, and the result model makes cell texts only
 * when a view asks for them. Counts are read live from that model, so whoever changes it must then
 * call reload or repaint.
 */
#include "ui/result_table_model.h"

#include <QColor>

#include "ui/icons.h"

namespace tallowin::ui {
namespace {

const char* const kCaptions[] = {"Group", "Name", "Path", "Size", "Modified", "CRC", "Mp3 Title", "Mp3 Artist", "Mp3 Album"};

// Red sits in the low byte: 0x0000FF gives red 255, green 0, blue 0.
QColor fromBgr(std::int32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

ResultTableModel::ResultTableModel(results::ResultModel& rows, const platform::LocaleFormat& locale, QObject* parent)
    : QAbstractTableModel(parent), m_rows(rows), m_locale(locale) {}

int ResultTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_rows.rowCount());
}

int ResultTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(results::kColumnCount);
}

QVariant ResultTableModel::data(const QModelIndex& index, int role) const {
  const auto row = std::size_t(index.row());
  // Invalid indexes and rows the result model rejects give an empty value before any record is
  // read.
  if (!index.isValid() || !m_rows.validRow(row)) return {};
  switch (role) {
    case Qt::DisplayRole: {
      const std::string text = m_rows.cellText(row, index.column(), m_locale);
      return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }
    case Qt::DecorationRole:
      if (index.column() == results::kColumnGroup) return stateIcon(m_rows.recordAt(row).image);
      return {};
    case Qt::BackgroundRole: return fromBgr(m_rows.recordAt(row).listviewColor);
    default: return {};
  }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= results::kColumnCount)
    return {};
  return QString::fromLatin1(kCaptions[section]);
}

void ResultTableModel::reload() {
  // An empty reset makes views re-read the counts and every row.
  beginResetModel();
  endResetModel();
}

void ResultTableModel::repaint() {
  // Skipped when the table is empty, since index(-1, …) would be invalid.
  if (rowCount() == 0) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

}  // namespace tallowin::ui
