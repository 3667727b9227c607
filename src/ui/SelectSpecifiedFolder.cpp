/*
 * Shows a results::FolderTree in a frameless, always-on-top, non-modal dialog as a checkable
 * QTreeWidget whose items each carry their node id under kNodeRole. Children are created only when
 * an item is first expanded, by asking the tree to expand that node. A user check goes to the
 * tree's setChecked, and every loaded item's state is then read back from the tree, so the tree
 * owns the three-state logic and the widget only mirrors it. OK emits the tree's select list and
 * closes.
 */
#include "ui/SelectSpecifiedFolder.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/qt/qt_prompts.h"

namespace tallowin::ui {
namespace {

// Data role holding the node id as a qulonglong; every handler reads it back with toULongLong and
// turns it into a NodeId.
constexpr int kNodeRole = Qt::UserRole + 1;

// Any state that is neither checked nor partly checked is shown as unchecked.
Qt::CheckState qtState(results::CheckState s) {
  switch (s) {
    case results::kChecked: return Qt::Checked;
    case results::kPartlyChecked: return Qt::PartiallyChecked;
    case results::kUnchecked: break;
  }
  return Qt::Unchecked;
}

}  // namespace

TSelectSpecifiedFolderForm::TSelectSpecifiedFolderForm(results::FolderTree& tree, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_folderTree(tree),
      m_rzCheckTree1(new QTreeWidget(this)) {
  setModal(false);
  m_rzCheckTree1->header()->hide();
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_rzCheckTree1, 1);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  resize(298, 311);
  connect(ok, &QPushButton::clicked, this, &TSelectSpecifiedFolderForm::Button1Click);
  connect(m_rzCheckTree1, &QTreeWidget::itemExpanded, this, &TSelectSpecifiedFolderForm::RzCheckTree1Expanding);
  connect(m_rzCheckTree1, &QTreeWidget::itemChanged, this, &TSelectSpecifiedFolderForm::checkChanged);
}

QTreeWidgetItem* TSelectSpecifiedFolderForm::itemFor(results::NodeId id) {
  const results::FolderNode& node = m_folderTree.node(id);
  auto* item = new QTreeWidgetItem({platform::displayPath(node.text)});
  item->setData(0, kNodeRole, QVariant::fromValue<qulonglong>(id));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  item->setCheckState(0, qtState(node.state));
  // The indicator comes from hasChildren, so a node whose children are not loaded yet still shows
  // an expand arrow and can fire itemExpanded.
  item->setChildIndicatorPolicy(node.hasChildren ? QTreeWidgetItem::ShowIndicator
                                                 : QTreeWidgetItem::DontShowIndicator);
  return item;
}

void TSelectSpecifiedFolderForm::rebuild() {
  // Guards checkChanged so that check states set by code are not taken for user clicks.
  m_updating = true;
  m_rzCheckTree1->clear();
  for (results::NodeId root : m_folderTree.roots()) m_rzCheckTree1->addTopLevelItem(itemFor(root));
  m_updating = false;
}

void TSelectSpecifiedFolderForm::RzCheckTree1Expanding(QTreeWidgetItem* item) {
  // Children are loaded once: an item that already has children from an earlier expansion is left
  // alone.
  if (item->childCount() > 0) return;
  const auto id = results::NodeId(item->data(0, kNodeRole).toULongLong());
  m_updating = true;
  for (results::NodeId child : m_folderTree.expand(id)) item->addChild(itemFor(child));
  // hasChildren is read again after expand; if the node turned out empty, the arrow it promised is
  // removed.
  if (!m_folderTree.node(id).hasChildren) item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicator);
  m_updating = false;
}

void TSelectSpecifiedFolderForm::refreshChecks(QTreeWidgetItem* item) {
  const auto id = results::NodeId(item->data(0, kNodeRole).toULongLong());
  item->setCheckState(0, qtState(m_folderTree.node(id).state));
  for (int i = 0; i < item->childCount(); ++i) refreshChecks(item->child(i));
}

void TSelectSpecifiedFolderForm::checkChanged(QTreeWidgetItem* item) {
  if (m_updating) return;
  const auto id = results::NodeId(item->data(0, kNodeRole).toULongLong());
  m_updating = true;
  // Any state other than unchecked is passed to the tree as checked.
  m_folderTree.setChecked(id, item->checkState(0) != Qt::Unchecked);
  // The tree may also change the node's parents and children, so all loaded items are re-read, not
  // only the one clicked.
  for (int i = 0; i < m_rzCheckTree1->topLevelItemCount(); ++i) refreshChecks(m_rzCheckTree1->topLevelItem(i));
  m_updating = false;
}

void TSelectSpecifiedFolderForm::Button1Click() {
  emit foldersChosen(m_folderTree.getSelectList());
  close();
}

}  // namespace tallowin::ui
