#pragma once
// The "Batch Select" menu and the batch resolve menu. The window itself is never
// shown; it only holds the two menus.

#include <QWidget>

class QMenu;

namespace tallowin::ui {

class TSearchResultForm;

class TSolveForm final : public QWidget {
  Q_OBJECT
 public:
  explicit TSolveForm(TSearchResultForm& result, QWidget* parent = nullptr);

  void popupSelectMenu(const QPoint& globalPos);
  void popupResolveMenu(const QPoint& globalPos);
  QMenu* selectMenu() const { return m_popupMenu1; }
  QMenu* resolveMenu() const { return m_popupMenu2; }

 signals:
  void specifiedFoldersRequested();
  void batchRecycleRequested();
  void batchDeleteRequested();
  // After the folder picker: the chosen folder and whether to keep the structure.
  void batchMoveRequested(bool withStructure);
  void renameRequested();

 private:
  void createSelectMenu();
  void createResolveMenu();

  TSearchResultForm& m_result;
  QMenu* m_popupMenu1;
  QMenu* m_popupMenu2;
};

}  // namespace tallowin::ui
