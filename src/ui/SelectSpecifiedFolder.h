#pragma once
// The folder tree of "All in Specified Folders": three-state checks, children loaded
// on first expansion, OK selects the records inside the checked folders.

#include <QDialog>

#include "results/folder_tree.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace tallowin::ui {

class TSelectSpecifiedFolderForm final : public QDialog {
  Q_OBJECT
 public:
  TSelectSpecifiedFolderForm(results::FolderTree& tree, QWidget* parent = nullptr);
  QTreeWidget* tree() const { return m_rzCheckTree1; }
  // Mirrors the tree's roots (after a scan rebuilt them).
  void rebuild();

 signals:
  // OK: the topmost fully checked folders.
  void foldersChosen(const std::vector<std::string>& folders);

 public slots:
  void Button1Click();

 private:
  QTreeWidgetItem* itemFor(results::NodeId id);
  void RzCheckTree1Expanding(QTreeWidgetItem* item);
  void checkChanged(QTreeWidgetItem* item);
  void refreshChecks(QTreeWidgetItem* item);

  results::FolderTree& m_folderTree;
  QTreeWidget* m_rzCheckTree1;
  bool m_updating = false;
};

}  // namespace tallowin::ui
