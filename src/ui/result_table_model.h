#pragma once
// The result list as a Qt model: a view onto the rows of the result model, texts made
// only for rows that are painted.

#include <QAbstractTableModel>

#include "platform/locale_format.h"
#include "results/result_model.h"

namespace tallowin::ui {

class ResultTableModel final : public QAbstractTableModel {
  Q_OBJECT
 public:
  ResultTableModel(results::ResultModel& rows, const platform::LocaleFormat& locale, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // The rows changed in number or order.
  void reload();
  // Texts, states or colours changed; the rows are the same.
  void repaint();

 private:
  results::ResultModel& m_rows;
  const platform::LocaleFormat& m_locale;
};

}  // namespace tallowin::ui
