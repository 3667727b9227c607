/*
 * Paints every folder-tree cell by hand on a white background, so the selection highlight is never
 * drawn. The name column gets an icon, and its text starts to the right of it. The percentage
 * column gets a gradient bar whose length is scaled against the model's total size. Each cell's
 * text is elided to fit and is drawn after the bar.
 */
#include "ui/folder_size_delegate.h"

#include <QLinearGradient>
#include <QPainter>

#include "tools/foldersize/share_bar.h"
#include "ui/folder_size_models.h"

namespace tallowin::ui {
namespace {

// The bar picture: a dark teal blue, lighter towards the top.
const QColor kBarBottom(21, 100, 143);
const QColor kBarTop(37, 122, 161);

}  // namespace

QSize ShareDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return {QStyledItemDelegate::sizeHint(option, index).width() + 20, kRowHeight};
}

void ShareDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect cell = option.rect;
  // The text rectangle is inset by kTextMargin on both sides and loses one more pixel on the right
  // and bottom.
  QRect text = cell.adjusted(kTextMargin, 0, -kTextMargin - 1, -1);
  // The saved painter state is restored at the end, so the clip, font and pen set here do not leak
  // into the next cell.
  painter->save();
  painter->setClipRect(cell);
  painter->fillRect(cell, Qt::white);
  QFont font = option.font;
  font.setPointSize(12);
  painter->setFont(font);
  painter->setPen(option.palette.color(QPalette::WindowText));

  QString shown = index.data(Qt::DisplayRole).toString();
  if (index.column() == FolderTreeModel::kPath) {
    const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
    // File icons sit 5 px left of and below the text corner; folder icons are centred vertically.
    // For a 25 px row the text height is 24, so the offset is (24 - 16) / 2 = 4.
    if (index.data(FolderTreeModel::kIsFileRole).toBool())
      icon.paint(painter, QRect(text.left() - 5, text.top() + 5, 16, 16));
    else
      icon.paint(painter, QRect(text.left(), text.top() + (text.height() - 16) / 2, 16, 16));
    text.setLeft(text.left() + 20);
  } else if (index.column() == FolderTreeModel::kPercentage) {
    // The top row shows neither a percentage nor a bar.
    if (index.data(FolderTreeModel::kIsTopRole).toBool()) shown.clear();
    else paintBar(painter, cell, index);
  }
  shown = painter->fontMetrics().elidedText(shown, Qt::ElideRight, text.width());
  painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
  painter->restore();
}

void ShareDelegate::paintBar(QPainter* painter, const QRect& cell, const QModelIndex& index) const {
  const auto* model = dynamic_cast<const FolderTreeModel*>(index.model());
  if (!model) return;
  const qint64 size = index.data(FolderTreeModel::kSizeRole).toLongLong();
  const int length = foldersize::barLength(size, model->total(), cell.width(), m_zoom);
  // A zero or negative length draws nothing.
  if (length <= 0) return;
  const QRect bar(QPoint(cell.left() + kBarOffset, cell.top() - 1),
                  QPoint(cell.left() + kBarOffset + length, cell.bottom() - 3));
  // The gradient runs from the bottom edge to the top edge, so kBarBottom fills the lower part and
  // kBarTop fills the top 5 %.
  QLinearGradient gradient(bar.bottomLeft(), bar.topLeft());
  gradient.setColorAt(0.0, kBarBottom);
  gradient.setColorAt(0.95, kBarTop);
  gradient.setColorAt(1.0, kBarTop);
  painter->fillRect(bar, gradient);
}

}  // namespace tallowin::ui
