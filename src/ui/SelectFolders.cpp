/*
 * Builds the folder-picking panel. It holds a list of folders to scan, with buttons to add, remove
 * and clear them, and it takes folders dropped from the file manager. It also has the
 * compare-mode, file-category and speed controls, and the Scan button. The paths live in
 * m_folders, and refreshList rebuilds the tree widget from them after each change, so row i of the
 * list is folder i. Mode and speed are written to the program settings when they change and are
 * read back by activate(). Scan, the file type button and some status texts are passed on as
 * signals.
 */
#include "ui/SelectFolders.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/folder_list.h"
#include "platform/qt/qt_prompts.h"
#include "ui/icons.h"

namespace tallowin::ui {
namespace {

// These are the compare modes in combo order. The setting stores the index plus one, so Name is
// stored as 1.
const char* const kModes[] = {"Name",   "Name+Size(Fast)", "Name+CRC(Exact)", "CRC(Same Content)",
                              "CRC Sampling(Fast)", "Size", "Mp3 Tag"};
// These are the category labels in combo order. categoryIndex() returns the position in this list.
const char* const kCategories[] = {"Any Type of Files", "Documents",        "Pictures",    "Video Files",
                                   "Music Files",       "Compressed Files", "User-defined"};
// Parallel to kCategories: each entry is a theme icon name for that category, or null for no icon.
const char* const kCategoryIcons[] = {nullptr, "x-office-document", "image-x-generic", "video-x-generic",
                                      "audio-x-generic", "package-x-generic", nullptr};

}  // namespace

TSelectFolderForm::TSelectFolderForm(AppContext& ctx, QWidget* parent)
    : QWidget(parent),
      m_ctx(ctx),
      m_listView1(new QTreeWidget(this)),
      m_btnAdd(new QPushButton(QStringLiteral("Add Folder"), this)),
      m_btnRemove(new QPushButton(QStringLiteral("Delete"), this)),
      m_btnClear(new QPushButton(QStringLiteral("Clear"), this)),
      m_okBtn(new QPushButton(QStringLiteral("Scan"), this)),
      m_comboBox1(new QComboBox(this)),
      m_comboBox2(new QComboBox(this)),
      m_speedButton1(new QToolButton(this)),
      m_trackBar1(new QSlider(Qt::Horizontal, this)),
      m_statusBar1(new QStatusBar(this)),
      m_status(new QLabel(this)),
      m_popupMenu1(new QMenu(this)) {
  setAcceptDrops(true);
  m_listView1->setHeaderLabels({QStringLiteral("Folders")});
  m_listView1->setRootIsDecorated(false);
  m_listView1->setToolTip(QStringLiteral("Drag and drop folders here from Windows Explorer"));
  m_listView1->viewport()->installEventFilter(this);
  // The list does not take drops itself, so drops over it reach this panel's dropEvent.
  m_listView1->setAcceptDrops(false);
  for (const char* m : kModes) m_comboBox1->addItem(QString::fromLatin1(m));
  for (int i = 0; i < 7; ++i)
    m_comboBox2->addItem(kCategoryIcons[i] ? QIcon::fromTheme(QString::fromLatin1(kCategoryIcons[i])) : QIcon(),
                         QString::fromLatin1(kCategories[i]));
  m_comboBox2->setCurrentIndex(0);
  m_speedButton1->setIcon(icon(Picture::kSetting));
  m_speedButton1->setToolTip(QStringLiteral("File Type Setting"));
  m_trackBar1->setRange(0, 2);
  m_trackBar1->setTickPosition(QSlider::TicksBothSides);
  m_trackBar1->setPageStep(1);
  // The slider is set before it is connected, so this starting value does not overwrite the saved
  // speed.
  m_trackBar1->setValue(2);
  m_statusBar1->setSizeGripEnabled(false);
  m_statusBar1->addWidget(m_status, 1);
  // Remove and Clear stay off until the first folder is added.
  m_btnRemove->setEnabled(false);
  m_btnClear->setEnabled(false);
  m_popupMenu1->addAction(QStringLiteral("Delete Folder"), this, [this] { removeSelected(); });

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Compare Mode"), this), 0, 0);
  grid->addWidget(m_comboBox1, 0, 1);
  grid->addWidget(m_comboBox2, 1, 1);
  grid->addWidget(m_speedButton1, 1, 2);
  auto* speed = new QHBoxLayout;
  speed->addWidget(new QLabel(QStringLiteral("Scan Speed:"), this));
  speed->addWidget(new QLabel(QStringLiteral("Slow"), this));
  speed->addWidget(m_trackBar1, 1);
  speed->addWidget(new QLabel(QStringLiteral("Fast"), this));
  grid->addLayout(speed, 2, 0, 1, 3);
  auto* side = new QVBoxLayout;
  side->addWidget(m_btnAdd);
  side->addWidget(m_btnRemove);
  side->addWidget(m_btnClear);
  side->addStretch();
  auto* top = new QHBoxLayout;
  top->addWidget(m_listView1, 1);
  top->addLayout(side);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(grid, 1);
  bottom->addWidget(m_okBtn, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top, 1);
  layout->addLayout(bottom);
  layout->addWidget(m_statusBar1);
  m_okBtn->setMinimumHeight(40);
  m_okBtn->setIcon(icon(Picture::kFindDuplicate));

  connect(m_btnAdd, &QPushButton::clicked, this, &TSelectFolderForm::BtnAddClick);
  connect(m_btnRemove, &QPushButton::clicked, this, &TSelectFolderForm::BtnRemoveClick);
  connect(m_btnClear, &QPushButton::clicked, this, &TSelectFolderForm::BtnClearClick);
  connect(m_okBtn, &QPushButton::clicked, this, &TSelectFolderForm::scanRequested);
  connect(m_speedButton1, &QToolButton::clicked, this, &TSelectFolderForm::fileTypeSettingRequested);
  // activated fires only on a user's choice, not on the setCurrentIndex in activate(), so loading
  // the settings does not write them back. The stored mode is the index plus one; for example,
  // CRC(Same Content) at index 3 is stored as 4.
  connect(m_comboBox1, &QComboBox::activated, this, [this](int index) { m_ctx.settings.cmpMode = index + 1; });
  connect(m_trackBar1, &QSlider::valueChanged, this, [this](int value) { m_ctx.settings.speedControl = value; });
  setStatus(QStringLiteral("Please select folders to scan duplicates."));
}

int TSelectFolderForm::categoryIndex() const { return m_comboBox2->currentIndex(); }

QString TSelectFolderForm::statusText() const { return m_status->text(); }

void TSelectFolderForm::setStatus(const QString& text) { m_status->setText(text); }

// Loads the saved speed and mode into the controls. A cmpMode of 1 selects row 0.
void TSelectFolderForm::activate() {
  m_trackBar1->setValue(m_ctx.settings.speedControl);
  m_comboBox1->setCurrentIndex(m_ctx.settings.cmpMode - 1);
  setStatus(QStringLiteral("Please specify a directory."));
}

void TSelectFolderForm::refreshList() {
  m_listView1->clear();
  for (const std::string& f : m_folders)
    m_listView1->addTopLevelItem(new QTreeWidgetItem({platform::displayPath(f)}));
}

// Remove and Clear are on only when no scan is running and the list has folders.
void TSelectFolderForm::setScanning(bool scanning) {
  m_btnAdd->setEnabled(!scanning);
  m_btnRemove->setEnabled(!scanning && !m_folders.empty());
  m_btnClear->setEnabled(!scanning && !m_folders.empty());
}

// Cancelling the picker does nothing. The list is refreshed before the result is checked, so it
// matches m_folders whatever addFolder did. When the folder was not added, only a non-empty
// message from addFolder is passed on.
void TSelectFolderForm::BtnAddClick() {
  const auto chosen = m_ctx.services.prompts.pickFolder("Please select folders to scan duplicates.");
  if (!chosen) return;
  const engine::AddFolderResult r = engine::addFolder(m_folders, *chosen, m_ctx.services.prompts);
  refreshList();
  if (!r.added) {
    if (!r.mainStatus.empty()) emit mainStatus(QString::fromStdString(r.mainStatus));
    return;
  }
  setStatus(QStringLiteral("Press Scan to Start"));
  m_btnRemove->setEnabled(true);
  m_btnClear->setEnabled(true);
}

// The row of the current item is its index in m_folders. No current item gives -1, and then
// nothing is removed.
void TSelectFolderForm::removeSelected() {
  const int row = m_listView1->indexOfTopLevelItem(m_listView1->currentItem());
  if (row < 0 || row >= int(m_folders.size())) return;
  m_folders.erase(m_folders.begin() + row);
  refreshList();
}

// Once the last folder is gone, both buttons turn off and the main status asks for folders.
void TSelectFolderForm::BtnRemoveClick() {
  removeSelected();
  if (!m_folders.empty()) return;
  m_btnRemove->setEnabled(false);
  m_btnClear->setEnabled(false);
  emit mainStatus(QStringLiteral("Please select folders"));
}

void TSelectFolderForm::BtnClearClick() {
  m_folders.clear();
  refreshList();
}

// dropFolders returns how many folders it took, and the list is rebuilt only when that number is
// above zero.
void TSelectFolderForm::dropPaths(const std::vector<std::string>& paths) {
  if (engine::dropFolders(m_folders, paths, m_ctx.services.fs) > 0) refreshList();
}

// Any drag that carries URLs is accepted here. URLs that are not local files are skipped later, in
// dropEvent.
void TSelectFolderForm::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TSelectFolderForm::dropEvent(QDropEvent* event) {
  std::vector<std::string> paths;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) paths.push_back(platform::pathFromQt(url.toLocalFile()));
  dropPaths(paths);
  event->acceptProposedAction();
}

// A right press on the list is consumed and opens the Delete Folder menu, but only when there is a
// current item. Since the view never sees the press, the menu acts on the item that was already
// current, not on the one under the cursor.
bool TSelectFolderForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_listView1->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton && m_listView1->currentItem()) {
      m_popupMenu1->popup(mouse->globalPosition().toPoint());
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace tallowin::ui
