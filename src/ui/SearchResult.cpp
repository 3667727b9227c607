/*
 * Wires the result panel. A search box passes its text to the model. Two labels show the scan's
 * state and summary. A single-selection table shows a ResultTableModel, which reads
 * results::ResultModel, which is a view over m_records. Mouse input on the table comes in through
 * an event filter rather than the view's signals: a click on the state glyph of column 0 toggles a
 * record, and a right press opens one of two row menus. All of this is ignored while the batch
 * window is visible. Menu commands run on the selected record and then repaint. Batch commands
 * hand m_records to the BatchResolver, which reports back through the BatchObserver callbacks.
 */
#include "ui/SearchResult.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/qt/qt_prompts.h"
#include "results/resolve_texts.h"
#include "results/single_file_commands.h"
#include "ui/BatchSolve.h"
#include "ui/main.h"
#include "ui/icons.h"
#include "ui/result_table_model.h"

namespace tallowin::ui {
namespace {

// These are the starting widths of the nine columns, by index. Only results::kColumnPath is
// resized later, by ListView1Resize.
constexpr int kColumnWidths[] = {70, 200, 380, 80, 120, 100, 100, 100, 150};
// A release whose x offset from the left edge of the column 0 cell is below this counts as a click
// on the glyph.
constexpr int kGlyphWidth = 22;  // the state glyph at the left of column 0


}  // namespace

// Members are initialised in declaration order. So m_model already views m_records when the table
// model is built over it, and m_batch already holds m_resolve.
TSearchResultForm::TSearchResultForm(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      m_ctx(ctx),
      m_folderTree(ctx.services.fs),
      m_resolve{ctx.services.fs, ctx.services.process, ctx.services.prompts, ctx.actionLog, ctx.settings, ctx.network},
      m_table(new ResultTableModel(m_model, ctx.services.locale, this)),
      m_edit2(new QLineEdit(this)),
      m_label1(new QLabel(this)),
      m_label5(new QLabel(this)),
      m_listView1(new QTableView(this)),
      m_popupMenu1(new QMenu(this)),
      m_popupMenu2(new QMenu(this)) {
  auto* panel1 = new QWidget(this);
  auto* panelLayout = new QVBoxLayout(panel1);
  panelLayout->setContentsMargins(4, 4, 4, 2);
  panelLayout->setSpacing(2);
  panelLayout->addWidget(m_edit2);
  auto* labels = new QHBoxLayout;
  labels->addWidget(m_label1);
  labels->addWidget(m_label5, 1);
  panelLayout->addLayout(labels);

  m_listView1->setModel(m_table);
  m_listView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_listView1->setSelectionMode(QAbstractItemView::SingleSelection);
  m_listView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_listView1->setShowGrid(false);
  m_listView1->setWordWrap(false);
  m_listView1->verticalHeader()->hide();
  m_listView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  m_listView1->verticalHeader()->setDefaultSectionSize(20);
  m_listView1->horizontalHeader()->setSectionsClickable(true);
  m_listView1->horizontalHeader()->setHighlightSections(false);
  m_listView1->setIconSize(QSize(16, 16));
  for (int c = 0; c < int(std::size(kColumnWidths)); ++c) m_listView1->setColumnWidth(c, kColumnWidths[c]);
  // Mouse events of a table arrive at its viewport, so this filter sees the clicks. The view's own
  // filter catches its resizes, and the search box's filter catches the press that clears the
  // hint.
  m_listView1->viewport()->installEventFilter(this);
  m_listView1->installEventFilter(this);
  m_edit2->installEventFilter(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(panel1);
  layout->addWidget(m_listView1, 1);

  connect(m_edit2, &QLineEdit::textChanged, this, &TSearchResultForm::Edit2Change);
  connect(m_listView1->horizontalHeader(), &QHeaderView::sectionClicked, this, &TSearchResultForm::ListView1ColumnClick);
  createMenus();
  // The textChanged connection already exists, so setting the hint passes it through Edit2Change
  // to the model, just like typed text.
  showSearchHint();
}

TSearchResultForm::~TSearchResultForm() = default;

void TSearchResultForm::setHintFont(bool grey) {
  QPalette palette = m_edit2->palette();
  palette.setColor(QPalette::Text, grey ? QColor(Qt::gray) : QColor(Qt::black));
  m_edit2->setPalette(palette);
}

void TSearchResultForm::showSearchHint() {
  m_edit2->setText(QString::fromLatin1(kSearchHint));
  setHintFont(true);
}

void TSearchResultForm::clearForScan() {
  showSearchHint();
  m_model.clearRows();
  m_table->reload();
  // Swapping with a temporary empty list frees the capacity of the old records as well as their
  // elements.
  engine::ResultList().swap(m_records);
  m_label1->clear();
  m_label5->clear();
}

void TSearchResultForm::showScanResult(engine::ResultList records, const std::string& summary) {
  m_records = std::move(records);
  m_label1->setText(QStringLiteral("Scan Finished"));
  m_model.ArrangeScanResult2();
  m_table->reload();
  m_label5->setText(QString::fromStdString(summary));
  // Signals are blocked while the hint is restored. Edit2Change does not run, so the rows just
  // arranged do not go through a search for the hint text.
  m_edit2->blockSignals(true);
  showSearchHint();
  m_edit2->blockSignals(false);
  emit objectsChanged(QString::fromStdString(m_model.objectsText()));
}

// The folder tree is rebuilt from the scan folders and the record count. Listeners hear of it only
// when the scan left records.
void TSearchResultForm::selectAllInSpecifiedFolder(const std::vector<std::string>& scanFolders) {
  m_folderTree.selectAllInSpecifiedFolder(scanFolders, m_records.size());
  if (!m_records.empty()) emit folderTreeRebuilt();
}

// Walks the model's rows and stops at the first one whose image is kSelected. Returns false on an
// empty model.
bool TSearchResultForm::anyRowSelected() const {
  for (std::size_t row = 0; row < m_model.rowCount(); ++row)
    if (m_model.recordAt(row).image == engine::kSelected) return true;
  return false;
}

void TSearchResultForm::requestBatchStop() { m_batch.requestStop(); }

// The strategy edits m_records in place, and only a repaint follows, not a reload.
void TSearchResultForm::applyStrategy(const std::function<void(engine::ResultList&)>& strategy) {
  strategy(m_records);
  repaintList();
}

void TSearchResultForm::repaintList() { m_table->repaint(); }

// A reload, unlike a repaint, also re-emits objectsChanged with the model's current objects text.
void TSearchResultForm::reloadList() {
  m_table->reload();
  emit objectsChanged(QString::fromStdString(m_model.objectsText()));
}

// Returns -1 when there is no current index, or when the current row is not selected, for example
// after the selection was cleared but the current index was kept.
int TSearchResultForm::selectedRow() const {
  const QModelIndex current = m_listView1->selectionModel()->currentIndex();
  return current.isValid() && m_listView1->selectionModel()->isRowSelected(current.row(), {}) ? current.row() : -1;
}

void TSearchResultForm::selectRow(int row) { m_listView1->selectRow(row); }

// Returns null when nothing is selected, or when the selected row is no longer valid in the model.
engine::GMyRec* TSearchResultForm::selectedRecord() {
  const int row = selectedRow();
  return row >= 0 && m_model.validRow(std::size_t(row)) ? &m_model.recordAt(std::size_t(row)) : nullptr;
}

// Busy while the batch window exists and is visible. All the mouse handlers return at once in that
// case.
bool TSearchResultForm::busy() const { return m_windows.batchSolve && m_windows.batchSolve->isVisible(); }

void TSearchResultForm::Edit2Change(const QString& text) {
  m_model.searchTextChanged(text.toStdString());
  reloadList();
}

// Clears the box only if it still shows the hint, so a press on typed text keeps it. Clearing
// fires textChanged with an empty search.
void TSearchResultForm::Edit2Click() {
  if (m_edit2->text() != QString::fromLatin1(kSearchHint)) return;
  setHintFont(false);
  m_edit2->clear();
}

// Ignored when the list is empty. Otherwise the model handles the column and the table reloads.
void TSearchResultForm::ListView1ColumnClick(int column) {
  if (m_model.rowCount() == 0) return;
  m_model.columnClick(column);
  m_table->reload();
}

// Handles left-button releases. A release less than kGlyphWidth pixels into column 0 toggles the
// record's state and selects its row. For example, a release 15 px in toggles, while one 30 px in
// only reports rowClicked.
void TSearchResultForm::ListView1Click(const QPoint& pos) {
  if (busy()) return;
  const QModelIndex index = m_listView1->indexAt(pos);
  if (index.isValid() && index.column() == 0 && pos.x() - m_listView1->visualRect(index).left() < kGlyphWidth) {
    m_model.toggleImage(std::size_t(index.row()));
    selectRow(index.row());
    repaintList();
    return;
  }
  // Reports the selected row, not the row under the cursor. Nothing is emitted when no row is
  // selected.
  if (selectedRow() >= 0) emit rowClicked(selectedRow());
}

// A double click on the glyph area opens nothing. Records marked kRecycled or kDeleted are never
// opened.
void TSearchResultForm::ListView1DblClick(const QPoint& pos) {
  if (busy()) return;
  const QModelIndex index = m_listView1->indexAt(pos);
  if (index.isValid() && index.column() == 0 && pos.x() - m_listView1->visualRect(index).left() < kGlyphWidth) return;
  const engine::GMyRec* rec = selectedRecord();
  if (rec && rec->image != engine::kRecycled && rec->image != engine::kDeleted)
    m_ctx.services.shell.openFile(rec->fullPath());
}

// A right press first selects the row under the cursor, so the menu commands act on that row. A
// press below the last row keeps the earlier selection and still opens a menu for it. Selectable
// records get the full menu, with the recycle entry enabled or disabled for that record. Other
// records get the menu that has only Open Folder.
void TSearchResultForm::ListView1MouseDown(const QPoint& pos) {
  if (busy()) return;
  const QModelIndex index = m_listView1->indexAt(pos);
  if (index.isValid()) selectRow(index.row());
  const engine::GMyRec* rec = selectedRecord();
  if (!rec) return;
  const QPoint global = m_listView1->viewport()->mapToGlobal(pos);
  if (rec->selectable()) {
    // A network path cannot go to the Trash.
    m_recycleAction->setEnabled(results::canMoveToRecycleBin(m_resolve, *rec));
    m_popupMenu1->popup(global);
  } else {
    m_popupMenu2->popup(global);
  }
}

void TSearchResultForm::ListView1Resize() {
  const int width = m_listView1->width();
  // The path column takes 60% of the width beyond 550 pixels, but never less than 40. For example,
  // a 1050-pixel view gives (1050-550)*0.6 = 300, and a 600-pixel view gives 30, which is raised
  // to 40.
  m_listView1->setColumnWidth(results::kColumnPath, std::max(40, int((width - 550) * 0.6)));
}

bool TSearchResultForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_edit2 && event->type() == QEvent::MouseButtonPress) Edit2Click();
  if (watched == m_listView1 && event->type() == QEvent::Resize) ListView1Resize();
  if (watched != m_listView1->viewport()) return QWidget::eventFilter(watched, event);
  // The cast is only read in the mouse cases below, where the event is a QMouseEvent.
  auto* mouse = static_cast<QMouseEvent*>(event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      // A right press is always consumed, even when busy, so the view never moves the selection on
      // its own.
      if (mouse->button() == Qt::RightButton) {
        ListView1MouseDown(mouse->position().toPoint());
        return true;
      }
      // During a batch a left press is swallowed, so the selection cannot change.
      if (busy()) return true;
      break;
    case QEvent::MouseButtonRelease:
      if (mouse->button() == Qt::LeftButton) ListView1Click(mouse->position().toPoint());
      break;
    case QEvent::MouseButtonDblClick:
      ListView1DblClick(mouse->position().toPoint());
      // Always consumed, whether or not a file was opened.
      return true;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

// Icons are picked by index from stateIcon. The first menu is for selectable rows and holds the
// single-file commands. The second menu only opens the folder, through openRecordFolder rather
// than showRecordInFileManager.
void TSearchResultForm::createMenus() {
  m_popupMenu1->addAction(stateIcon(4), QStringLiteral("Open Folder"), this, [this] {
    runOnSelected([this](engine::GMyRec& r) { results::showRecordInFileManager(m_ctx.services.shell, r); });
  });
  m_popupMenu1->addAction(stateIcon(6), QStringLiteral("Delete(Permanently Remove)"), this,
                          &TSearchResultForm::Delete1Click);
  // The action is kept so that ListView1MouseDown can enable it for each record before the popup.
  m_recycleAction = m_popupMenu1->addAction(stateIcon(2), QStringLiteral("Move to Recycle Bin"), this,
                                            &TSearchResultForm::MovetoRecycleBin1Click);
  m_popupMenu1->addAction(stateIcon(3), QStringLiteral("Rename "), this, &TSearchResultForm::Rename1Click);
  m_popupMenu1->addAction(stateIcon(5), QStringLiteral("Move to Folder "), this, &TSearchResultForm::MovetoFolder1Click);
  m_popupMenu1->addAction(stateIcon(5), QStringLiteral("Move to Folder(With File Directory Structure)"), this,
                          &TSearchResultForm::Moveto1Click);
  m_popupMenu2->addAction(stateIcon(4), QStringLiteral("Open Folder"), this, [this] {
    runOnSelected([this](engine::GMyRec& r) { results::openRecordFolder(m_ctx.services.shell, r); });
  });
}

void TSearchResultForm::Delete1Click() {
  runOnSelected([this](engine::GMyRec& r) { results::deleteRecord(m_resolve, r); });
}

void TSearchResultForm::MovetoRecycleBin1Click() {
  runOnSelected([this](engine::GMyRec& r) { results::recycleRecord(m_resolve, r); });
}

void TSearchResultForm::Rename1Click() {
  runOnSelected([this](engine::GMyRec& r) { results::renameRecord(m_resolve, r); });
}

void TSearchResultForm::MovetoFolder1Click() {
  runOnSelected([this](engine::GMyRec& r) { results::moveRecordToFolder(m_resolve, r, false); });
}

void TSearchResultForm::Moveto1Click() {
  runOnSelected([this](engine::GMyRec& r) { results::moveRecordToFolder(m_resolve, r, true); });
}

// The batch commands take the whole record list, not just the selected row. Their progress comes
// back through the observer callbacks below.
void TSearchResultForm::BatchDelete() { m_batch.BatchDelete(m_records); }

void TSearchResultForm::BatchmoveToRecycle() { m_batch.BatchmoveToRecycle(m_records); }

void TSearchResultForm::BatchmoveToFolder(bool withStructure) { m_batch.moveToPickedFolder(m_records, withStructure); }

void TSearchResultForm::BatchchangeFileName(const QString& insertName) {
  m_batch.BatchchangeFileName(m_records, insertName.toStdString());
}

// Each window pointer is checked, since m_windows stays null until attach(). While a batch runs,
// the main window's select and solve buttons are off and the batch window is shown.
void TSearchResultForm::onRunningMode() {
  if (m_windows.main) {
    m_windows.main->selectButton()->setEnabled(false);
    m_windows.main->solveButton()->setEnabled(false);
  }
  if (m_windows.batchSolve) m_windows.batchSolve->show();
}

// Each resolved count goes to the batch window, and the list repaints so the new states show.
void TSearchResultForm::onResolved(int count) {
  if (m_windows.batchSolve) m_windows.batchSolve->showCurrentState(count);
  repaintList();
}

// Undoes onRunningMode in reverse: the batch window hides, the main buttons come back, and the
// list repaints.
void TSearchResultForm::onEnd() {
  if (m_windows.batchSolve) m_windows.batchSolve->hide();
  if (m_windows.main) {
    m_windows.main->selectButton()->setEnabled(true);
    m_windows.main->solveButton()->setEnabled(true);
  }
  repaintList();
}

// Does nothing without a selected record. After the command the list repaints, since the record's
// state, name or path may have changed.
void TSearchResultForm::runOnSelected(const std::function<void(engine::GMyRec&)>& command) {
  if (engine::GMyRec* rec = selectedRecord()) {
    command(*rec);
    repaintList();
  }
}

}  // namespace tallowin::ui
