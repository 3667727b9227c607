/*
 * Holds the two popup menus of the results window. The select menu runs selection strategies on
 * the result list through TSearchResultForm::applyStrategy; the resolve menu only emits signals
 * for the batch actions, and this form performs none of them itself. Both menus are shown at a
 * global position by popupSelectMenu and popupResolveMenu.
 */
#include "ui/Solve.h"

#include <QMenu>

#include "results/selection_strategies.h"
#include "ui/SearchResult.h"
#include "ui/icons.h"

namespace tallowin::ui {

TSolveForm::TSolveForm(TSearchResultForm& result, QWidget* parent)
    : QWidget(parent, Qt::Window), m_result(result), m_popupMenu1(new QMenu(this)), m_popupMenu2(new QMenu(this)) {
  createSelectMenu();
  createResolveMenu();
}

void TSolveForm::createSelectMenu() {
  // Each action captures its own strategy function and hands it to applyStrategy; m_result is held
  // by reference, so the result form has to outlive this one.
  auto strategy = [this](const char* caption, void (*apply)(engine::ResultList&)) {
    m_popupMenu1->addAction(QString::fromLatin1(caption), this, [this, apply] { m_result.applyStrategy(apply); });
  };
  strategy("All,Except First One of Each Group", &results::selectAllExceptFirst);
  strategy("Oldest One of Each Group", &results::SelectOldestFolders);
  strategy("Newest One of Each Group", &results::SelectNewestFolders);
  strategy("Inverse", &results::inverse);
  strategy("All", &results::selectAll);
  strategy("Unselect All", &results::unselect);
  // Unlike the entries above, this one applies no strategy; it emits specifiedFoldersRequested.
  m_popupMenu1->addAction(QStringLiteral("All in Specified Folders"), this, &TSolveForm::specifiedFoldersRequested);
}

void TSolveForm::createResolveMenu() {
  m_popupMenu2->addAction(stateIcon(2), QStringLiteral("Move to Recycle Bin"), this, &TSolveForm::batchRecycleRequested);
  m_popupMenu2->addAction(stateIcon(6), QStringLiteral("Delete(Permanently Remove)"), this,
                          &TSolveForm::batchDeleteRequested);
  // Both move entries share one signal, whose argument is true only for the entry that keeps the
  // files' directory structure.
  m_popupMenu2->addAction(stateIcon(5), QStringLiteral("Move to Folder "), this, [this] { emit batchMoveRequested(false); });
  m_popupMenu2->addAction(stateIcon(5), QStringLiteral("Move to Folder (With Files Directory Structure)"), this,
                          [this] { emit batchMoveRequested(true); });
  m_popupMenu2->addAction(stateIcon(3), QStringLiteral("Rename "), this, &TSolveForm::renameRequested);
}

void TSolveForm::popupSelectMenu(const QPoint& globalPos) { m_popupMenu1->popup(globalPos); }

void TSolveForm::popupResolveMenu(const QPoint& globalPos) { m_popupMenu2->popup(globalPos); }

}  // namespace tallowin::ui
