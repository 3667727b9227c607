#pragma once
// Paints the folder tree's cells: names with their icons, sizes, and the share bar
// with its percentage. Selected rows stay white.

#include <QStyledItemDelegate>

namespace tallowin::ui {

class ShareDelegate final : public QStyledItemDelegate {
 public:
  static constexpr int kRowHeight = 25;
  static constexpr int kTextMargin = 4;
  static constexpr int kBarOffset = 70;  // the percentage stands left of the bar

  explicit ShareDelegate(QObject* parent) : QStyledItemDelegate(parent) {}
  void setZoom(int zoom) { m_zoom = zoom; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void paintBar(QPainter* painter, const QRect& cell, const QModelIndex& index) const;
  int m_zoom = 1;
};

}  // namespace tallowin::ui
