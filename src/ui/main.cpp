/*
 * Provides the main window: a toolbar, a panel holding the search result form, and a bottom strip
 * with the Batch Select and Batch Resolve buttons. The constructor builds the widgets, then the
 * menus, then the result form, starts the checksum worker, and finally creates the secondary
 * windows and connects their signals. Most of those signals end in the result form, so choices in
 * the Solve menus, the rename window and the batch window become batch operations there. Closing
 * asks for confirmation unless skipped, then halts scans, the checksum request, batch work and the
 * worker before saving settings.
 */
#include "ui/main.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "engine/stop_flag.h"
#include "results/selection_strategies.h"
#include "ui/About.h"
#include "ui/AddFile.h"
#include "ui/BatchSolve.h"
#include "ui/FolderSize.h"
#include "ui/Log.h"
#include "ui/RenameFiles.h"
#include "ui/SearchResult.h"
#include "ui/Searching.h"
#include "ui/SelectSpecifiedFolder.h"
#include "ui/Setting.h"
#include "ui/Solve.h"
#include "ui/icons.h"
#include "ui/scan_run.h"
#include "update/web_site.h"

namespace tallowin::ui {

TMainForm::TMainForm(AppContext& ctx, QWidget* parent) : QMainWindow(parent), m_ctx(ctx) {
  setMinimumSize(728, 200);
  resize(932, 563 + 52 + 24);
  createToolBar();
  createBottomPanel();
  m_selectBtn->setEnabled(false);
  m_solveBtn->setEnabled(false);
  // createMenus fills the two QMenu objects that createToolBar creates, so it must run after it.
  createMenus();
  // The result form goes into m_panel1, which createBottomPanel makes.
  m_searchResult = new TSearchResultForm(ctx, m_panel1);
  m_panel1->layout()->addWidget(m_searchResult);
  // The shared stop flag starts raised; closeEvent raises the same flag.
  engine::stopRequested.store(true);
  setWindowTitle(QStringLiteral("Tallowin  V") + QString::fromLatin1(kVersionText));
  // startWorker ignores a second call while a worker exists.
  m_ctx.startWorker();
  m_skipExitConfirmation = false;
  // createWindows runs last because it needs m_searchResult and registers tool windows into
  // m_tools, which the Tools menu reads.
  createWindows();
}

TMainForm::~TMainForm() = default;

void TMainForm::createToolBar() {
  auto* bar = addToolBar(QStringLiteral("ToolBar1"));
  bar->setMovable(false);
  bar->setIconSize(QSize(32, 32));
  bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // Each toolbar action gets its icon, caption and slot, and its button is fixed at 96 by 52 px to
  // match the menu buttons below.
  auto add = [&](Picture picture, const char* caption, auto slot) {
    QAction* action = bar->addAction(icon(picture), QString::fromLatin1(caption));
    connect(action, &QAction::triggered, this, slot);
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) button->setFixedSize(96, 52);
    return action;
  };
  add(Picture::kFindDuplicate, "Find Duplicate", &TMainForm::ToolButton3Click);
  add(Picture::kSetting, "Setting", &TMainForm::ToolButton5Click);
  add(Picture::kLog, "Application Log", &TMainForm::ToolButton4Click);
  add(Picture::kCharts, "Charts", &TMainForm::ToolButton1Click);
  m_popupMenu2 = new QMenu(this);
  m_popupMenu1 = new QMenu(this);
  // The Tools and Help buttons are plain tool buttons that open their menu on a press; both menus
  // already exist at this point.
  for (auto [picture, caption, menu] : {std::tuple{Picture::kTools, "Tools", m_popupMenu2},
                                        std::tuple{Picture::kHelp, "Help", m_popupMenu1}}) {
    auto* button = new QToolButton(bar);
    button->setIcon(icon(picture));
    button->setText(QString::fromLatin1(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(menu);
    button->setFixedSize(96, 52);
    bar->addWidget(button);
  }
  // Exit only closes the window, so it passes through the confirmation in closeEvent.
  add(Picture::kExit, "Exit", &QWidget::close);
}

void TMainForm::createBottomPanel() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  m_panel1 = new QWidget(central);
  m_panel1->setLayout(new QVBoxLayout);
  m_panel1->layout()->setContentsMargins(0, 0, 0, 0);
  auto* panel2 = new QWidget(central);
  // The strip is fixed at 41 px high, and m_panel1 takes the remaining height through its stretch
  // of 1.
  panel2->setFixedHeight(41);
  auto* buttons = new QHBoxLayout(panel2);
  m_selectBtn = new QPushButton(icon(Picture::kBatchSelect), QStringLiteral("Batch Select"), panel2);
  m_solveBtn = new QPushButton(icon(Picture::kBatchResolve), QStringLiteral("Batch Resolve Selected"), panel2);
  buttons->addWidget(m_selectBtn);
  buttons->addWidget(m_solveBtn);
  buttons->addStretch();
  layout->addWidget(m_panel1, 1);
  layout->addWidget(panel2);
  setCentralWidget(central);
  m_status = new QLabel(this);
  m_status->setFixedWidth(400);
  statusBar()->addWidget(m_status);
  connect(m_selectBtn, &QPushButton::clicked, this, &TMainForm::SelectBtnClick);
  connect(m_solveBtn, &QPushButton::clicked, this, &TMainForm::SolveBtnClick);
}

void TMainForm::createMenus() {
  // Each entry captures its index. An entry with no registered window does nothing; createWindows
  // registers only index 3.
  const char* tools[] = {"Files CRC Compare", "Duplicate Files Search", "Largest Files Remover", "Orrindale"};
  for (int i = 0; i < 4; ++i)
    m_popupMenu2->addAction(QString::fromLatin1(tools[i]), this, [this, i] {
      if (m_tools[i]) showWindow(m_tools[i]);
    });
  const QString site = QString::fromLatin1(update::kWebSite);
  m_popupMenu1->addAction(QStringLiteral("Check for Updates"));
  m_popupMenu1->addSeparator();
  m_popupMenu1->addAction(QStringLiteral("Online Manual"), this,
                          [this, site] { openWebPage(site + QStringLiteral("/support.asp?formSoftware")); });
  m_popupMenu1->addAction(QStringLiteral("Contact Us"), this,
                          [this, site] { openWebPage(site + QStringLiteral("/ContactUs.asp?formSoftware")); });
  m_popupMenu1->addAction(QStringLiteral("Home Page"), this,
                          [this, site] { openWebPage(site + QStringLiteral("?formSoftware")); });
  m_popupMenu1->addAction(QStringLiteral("About"), this, &TMainForm::About2Click);
  m_popupMenu1->addSeparator();
  m_popupMenu1->addAction(QStringLiteral("Rating"), this,
                          [this] { openWebPage(QString::fromLatin1(update::kReviewPage)); });
  m_popupMenu1->addSeparator();
  m_popupMenu1->addAction(QStringLiteral("Exit"), this, &QWidget::close)->setVisible(false);
}

void TMainForm::createWindows() {
  // The start order; windows of later work are created where they arrive.
  m_setting = new TSettingForm(m_ctx.settings, m_ctx.services.prompts, this);
  m_addFile = new TAddFileForm(m_ctx, this);
  m_solve = new TSolveForm(*m_searchResult, this);
  m_renameFiles = new TRenameFilesForm(m_ctx.services.prompts, this);
  m_searching = new TSearchingForm(m_ctx.crcRequest, this);
  m_about = new TAboutForm(this);
  m_batchSolve = new TBatchSolveForm(this);
  m_selectSpecifiedFolder = new TSelectSpecifiedFolderForm(m_searchResult->folderTree(), this);
  m_log = new TlogForm(m_ctx.actionLog, m_ctx.services.fs, m_ctx.services.prompts, m_ctx.settings,
                       m_ctx.paths.logFolder, this);
  // The folder-size window becomes the fourth Tools entry.
  setToolWindow(3, new TFolderSizeForm(m_ctx.services, this));
  // The result form receives the Solve, batch, rename and folder-choice windows, plus this window.
  m_searchResult->attach({m_solve, m_batchSolve, m_renameFiles, m_selectSpecifiedFolder, this});
  // The callback reads the Setting window's exclude-hidden box each time it is called, so later
  // changes take effect.
  m_scanRun = std::make_unique<ScanRun>(m_ctx, *this, *m_addFile, *m_searchResult, *m_searching,
                                        [this] { return m_setting->excludeHiddenChecked(); });
  connect(m_addFile->panel(), &TSelectFolderForm::scanRequested, this, [this] { m_scanRun->OKBtnClick(); });
  connect(m_addFile->panel(), &TSelectFolderForm::mainStatus, this, &TMainForm::setStatusText);
  connect(m_about, &TAboutForm::homePageRequested, this,
          [this] { openWebPage(QString::fromLatin1(update::kWebSite) + QStringLiteral("?formSoftware")); });
  connect(m_searchResult, &TSearchResultForm::objectsChanged, this, &TMainForm::setStatusText);
  // When the result form rebuilds its folder tree, the folder-choice window rebuilds from it.
  connect(m_searchResult, &TSearchResultForm::folderTreeRebuilt, m_selectSpecifiedFolder,
          &TSelectSpecifiedFolderForm::rebuild);
  connect(m_solve, &TSolveForm::specifiedFoldersRequested, this, [this] { showWindow(m_selectSpecifiedFolder); });
  connect(m_selectSpecifiedFolder, &TSelectSpecifiedFolderForm::foldersChosen, this,
          [this](const std::vector<std::string>& folders) {
            // The chosen folders become a selection strategy applied to the result list.
            m_searchResult->applyStrategy(
                [&folders](engine::ResultList& r) { results::selectAllInSpecifiedFolderSet(r, folders); });
          });
  connect(m_solve, &TSolveForm::renameRequested, this, [this] { showWindow(m_renameFiles); });
  connect(m_solve, &TSolveForm::batchDeleteRequested, m_searchResult, &TSearchResultForm::BatchDelete);
  connect(m_solve, &TSolveForm::batchRecycleRequested, m_searchResult, &TSearchResultForm::BatchmoveToRecycle);
  connect(m_solve, &TSolveForm::batchMoveRequested, m_searchResult, &TSearchResultForm::BatchmoveToFolder);
  connect(m_renameFiles, &TRenameFilesForm::renameRequested, m_searchResult, &TSearchResultForm::BatchchangeFileName);
  connect(m_batchSolve, &TBatchSolveForm::stopRequested, m_searchResult, &TSearchResultForm::requestBatchStop);
}

void TMainForm::setChartWindow(QWidget* window, std::function<bool()> holdsData) {
  m_chart = window;
  m_chartHoldsData = std::move(holdsData);
}

void TMainForm::setToolWindow(int toolIndex, QWidget* window) {
  // Indices outside 0..3 are ignored.
  if (toolIndex >= 0 && toolIndex < 4) m_tools[toolIndex] = window;
}

void TMainForm::setStatusText(const QString& text) { m_status->setText(text); }

QString TMainForm::statusText() const { return m_status->text(); }

void TMainForm::showWindow(QWidget* window) {
  // The existing window is shown, raised and focused instead of being created again.
  window->show();
  window->raise();
  window->activateWindow();
}

void TMainForm::ToolButton3Click() { showWindow(m_addFile); }

void TMainForm::ToolButton5Click() { showWindow(m_setting); }

void TMainForm::ToolButton4Click() { showWindow(m_log); }

void TMainForm::ToolButton1Click() {
  // The chart opens only when setChartWindow has supplied both a window and a check that reports
  // data; otherwise the user sees a message.
  if (m_chart && m_chartHoldsData && m_chartHoldsData())
    showWindow(m_chart);
  else
    m_ctx.services.prompts.message("No chart data");
}

// The menu opens up and to the left of the cursor: a cursor at (500, 400) places it at (400, 280).
void TMainForm::SelectBtnClick() { m_solve->popupSelectMenu(QCursor::pos() + QPoint(-100, -120)); }

void TMainForm::SolveBtnClick() {
  // The resolve menu needs at least one selected row.
  if (!m_searchResult->anyRowSelected()) {
    m_ctx.services.prompts.message("Please select files.");
    return;
  }
  // For a cursor at (500, 400), the menu opens at (520, 370).
  m_solve->popupResolveMenu(QCursor::pos() + QPoint(20, -30));
}

void TMainForm::About2Click() { showWindow(m_about); }

void TMainForm::openWebPage(const QString& address) { m_ctx.services.shell.openUrl(address.toStdString()); }

void TMainForm::changeEvent(QEvent* event) {
  // The log folder is made when the window is activated; a failure shows up later,
  // when an entry is written.
  if (event->type() == QEvent::ActivationChange && isActiveWindow())
    (void)m_ctx.services.fs.makeFolders(m_ctx.paths.logFolder);
  // Every event, including activation changes, still reaches the base class.
  QMainWindow::changeEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  // The flag is cleared in the constructor. When it is set, the window closes without a prompt or
  // any of the stop steps.
  if (m_skipExitConfirmation) {
    event->accept();
    return;
  }
  if (!m_ctx.services.prompts.confirmYesNo("Are you sure to exit? ")) {
    event->ignore();
    return;
  }
  // Scans and batch work are told to stop before the worker is stopped, and settings are saved
  // last.
  engine::stopRequested.store(true);
  engine::cancelCrcRequest(m_ctx.crcRequest);
  m_searchResult->requestBatchStop();
  m_ctx.stopWorker();
  // saveSettings copies the log switch back from the action log before writing.
  m_ctx.saveSettings();
  event->accept();
}

}  // namespace tallowin::ui
