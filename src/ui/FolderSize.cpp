/*
 * Runs the folder-size window. It lists the mounted drives, hands them to DriveLoads to be read on
 * a worker thread when the window is first shown, and shows the folder tree of one loaded drive
 * through FolderTreeModel and ShareDelegate. Worker callbacks are re-posted to this window's
 * thread, so the models change only there. m_shownDrive names the drive whose tree is shown, and
 * the tree is cleared before any reload so it never reads a drive the worker is rewriting. Zoom
 * levels of 1 and up go to the delegate, and the zoom repeats while a zoom button is held.
 */
#include "ui/FolderSize.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "platform/linux/linux_stat_lister.h"
#include "platform/linux/ntfs_volume.h"
#include "platform/qt/qt_prompts.h"
#include "tools/foldersize/drive_list.h"
#include "ui/folder_size_delegate.h"
#include "ui/folder_size_models.h"

namespace tallowin::ui {

using foldersize::TDriverRecord;

// The program's own volume reader and stat lister, held by a shared pointer so the references in
// m_services stay valid for the window's life.
struct TFolderSizeForm::OwnServices {
  platform::NtfsVolumes volumes;
  platform::LinuxStatLister lister;
};

// The reader asks from the worker thread; the box is shown on the window's thread
// and the worker goes on (the box only has an OK button).
class TFolderSizeForm::QueuedPrompts final : public platform::Prompts {
 public:
  QueuedPrompts(platform::Prompts& inner, QWidget& window) : m_inner(inner), m_window(window) {}
  // Posts the message to the window's thread and returns kOk at once without waiting, so the
  // worker never blocks; whatever the user answers is dropped.
  platform::Answer ask(const platform::MessageRequest& request) override {
    QMetaObject::invokeMethod(&m_window, [this, request] { m_inner.ask(request); }, Qt::QueuedConnection);
    return platform::Answer::kOk;
  }
  // The reader gets no text, folder or file from these: each returns an empty optional.
  std::optional<std::string> inputText(const platform::TextInputRequest&) override { return {}; }
  std::optional<std::string> pickFolder(const std::string&) override { return {}; }
  std::optional<std::string> pickFile(const std::string&, const std::string&) override { return {}; }

 private:
  platform::Prompts& m_inner;
  QWidget& m_window;
};

TFolderSizeForm::TFolderSizeForm(const AppServices& services, QWidget* parent)
    : TFolderSizeForm(services, std::make_shared<OwnServices>(), parent) {}

// The references in FolderSizeServices point into *own, which exists before this delegation.
// Moving the shared pointer into m_own afterwards keeps the same object alive, so those references
// stay valid.
TFolderSizeForm::TFolderSizeForm(const AppServices& s, std::shared_ptr<OwnServices> own, QWidget* parent)
    : TFolderSizeForm(FolderSizeServices{own->volumes, own->lister, s.fs, s.prompts, s.shell, s.locale}, parent) {
  m_own = std::move(own);
}

// Members initialise in declaration order, so m_drives exists before DriveListModel keeps a
// reference to it.
TFolderSizeForm::TFolderSizeForm(FolderSizeServices services, QWidget* parent)
    : QWidget(parent, Qt::Window),
      m_services(services),
      m_errorPrompts(std::make_unique<QueuedPrompts>(services.prompts, *this)),
      m_toolButton1(new QToolButton(this)),
      m_toolButton2(new QToolButton(this)),
      m_toolButton3(new QToolButton(this)),
      m_toolButton9(new QToolButton(this)),
      m_openImageButton(new QToolButton(this)),
      m_button3(new QPushButton(QStringLiteral("+"), this)),
      m_button4(new QPushButton(QStringLiteral("-"), this)),
      m_driverListview(new QTreeView(this)),
      m_virtualDrawTree1(new QTreeView(this)),
      m_driveModel(new DriveListModel(m_drives, services.locale, this)),
      m_tree(new FolderTreeModel(services.fs, services.locale, this)),
      m_delegate(new ShareDelegate(this)),
      m_popupMenu2(new QMenu(this)),
      m_popupMenu3(new QMenu(this)),
      m_timer1(new QTimer(this)) {
  setWindowTitle(QStringLiteral("Orrindale"));
  setMinimumSize(800, 500);
  resize(920, 600);
  buildLayout();
  // Reload stays disabled until a drive is selected while no load runs; see enableReloadIfIdle.
  m_toolButton1->setEnabled(false);
  foldersize::DriveLoads::Events events;
  // These run on the loading thread, and each one re-posts its work to this window with a queued
  // call.
  events.progressChanged = [this] {
    QMetaObject::invokeMethod(this, [this] { m_driveModel->repaint(); }, Qt::QueuedConnection);
  };
  events.driveLoaded = [this](TDriverRecord& d) {
    // The record is captured by reference, so it must still be owned by m_drives when the queued
    // call runs; indexOf then maps it back to its row.
    QMetaObject::invokeMethod(this, [this, &d] { driveLoaded(d); }, Qt::QueuedConnection);
  };
  events.allLoaded = [this] {
    QMetaObject::invokeMethod(this, [this] { enableReloadIfIdle(); }, Qt::QueuedConnection);
  };
  events.reloaded = [this](TDriverRecord& d) {
    QMetaObject::invokeMethod(this, [this, &d] { reloaded(d); }, Qt::QueuedConnection);
  };
  m_loads = std::make_unique<foldersize::DriveLoads>(services.volumes, services.lister, m_errorPrompts.get(),
                                                     std::move(events));
  connect(m_timer1, &QTimer::timeout, this, &TFolderSizeForm::Timer1Timer);
  // A 100 ms tick repeats the zoom while a zoom button is held down.
  m_timer1->start(100);
}

// The worker goes first: it may still be reporting on the drives.
TFolderSizeForm::~TFolderSizeForm() { m_loads.reset(); }

void TFolderSizeForm::buildLayout() {
  auto* toolBar1 = new QToolBar(this);
  toolBar1->setIconSize(QSize(36, 36));
  // Uses the desktop theme's icon when there is one, otherwise the style's standard pixmap.
  const auto tool = [&](QToolButton* b, const char* caption, const char* theme, QStyle::StandardPixmap fallback) {
    b->setText(QString::fromLatin1(caption));
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(theme), style()->standardIcon(fallback)));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setIconSize(QSize(36, 36));
    toolBar1->addWidget(b);
  };
  tool(m_toolButton1, "Reload", "view-refresh", QStyle::SP_BrowserReload);
  tool(m_toolButton2, "Zoom In", "zoom-in", QStyle::SP_ArrowUp);
  tool(m_toolButton3, "Zoom Out", "zoom-out", QStyle::SP_ArrowDown);
  tool(m_toolButton9, "Reset", "view-restore", QStyle::SP_DialogResetButton);
  toolBar1->addSeparator();
  tool(m_openImageButton, "Open Image...", "document-open", QStyle::SP_DialogOpenButton);

  QFont listFont(QStringLiteral("Tahoma"));
  listFont.setPixelSize(15);
  m_driverListview->setFont(listFont);
  m_driverListview->setModel(m_driveModel);
  m_driverListview->setRootIsDecorated(false);
  m_driverListview->setUniformRowHeights(true);
  m_driverListview->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_driverListview->setContextMenuPolicy(Qt::CustomContextMenu);
  m_driverListview->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  QFont treeFont(QStringLiteral("Tahoma"));
  treeFont.setBold(true);
  m_virtualDrawTree1->setFont(treeFont);
  m_virtualDrawTree1->setModel(m_tree);
  m_virtualDrawTree1->setItemDelegate(m_delegate);
  m_virtualDrawTree1->setUniformRowHeights(true);
  m_virtualDrawTree1->setSelectionBehavior(QAbstractItemView::SelectRows);
  QPalette white = m_virtualDrawTree1->palette();  // selected rows are not highlighted
  white.setColor(QPalette::Highlight, Qt::white);
  white.setColor(QPalette::HighlightedText, white.color(QPalette::WindowText));
  m_virtualDrawTree1->setPalette(white);
  m_virtualDrawTree1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_virtualDrawTree1->setContextMenuPolicy(Qt::CustomContextMenu);
  QHeaderView* header = m_virtualDrawTree1->header();
  QFont headerFont(QStringLiteral("Tahoma"));
  headerFont.setPixelSize(16);
  header->setFont(headerFont);
  header->setFixedHeight(25);
  header->setStretchLastSection(true);
  header->resizeSection(FolderTreeModel::kPath, 300);
  header->resizeSection(FolderTreeModel::kSize, 100);

  auto* splitter = new QSplitter(this);
  splitter->addWidget(m_driverListview);
  splitter->addWidget(m_virtualDrawTree1);
  splitter->setStretchFactor(1, 1);
  // The starting widths of 230 and 690 add up to the initial window width of 920; only the tree
  // grows with the window.
  splitter->setSizes({230, 690});
  auto* bottom = new QHBoxLayout;
  bottom->addStretch(1);
  for (QPushButton* b : {m_button3, m_button4}) {
    b->setFixedWidth(40);
    bottom->addWidget(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(toolBar1);
  layout->addWidget(splitter, 1);
  layout->addLayout(bottom);

  m_popupMenu3->addAction(QStringLiteral("Reset"), this, &TFolderSizeForm::ToolButton9Click);
  m_popupMenu2->addAction(QStringLiteral("Open"), this, &TFolderSizeForm::Open2Click);
  m_popupMenu2->addAction(QStringLiteral("Locate"), this, &TFolderSizeForm::Locate1Click);

  connect(m_toolButton1, &QToolButton::clicked, this, &TFolderSizeForm::ToolButton1Click);
  connect(m_toolButton9, &QToolButton::clicked, this, &TFolderSizeForm::ToolButton9Click);
  connect(m_openImageButton, &QToolButton::clicked, this, &TFolderSizeForm::OpenImageClick);
  // The toolbar button and the bottom button share the slot: the click zooms once, and the held
  // flags let Timer1Timer repeat the zoom.
  for (QAbstractButton* in : {static_cast<QAbstractButton*>(m_toolButton2), static_cast<QAbstractButton*>(m_button3)}) {
    connect(in, &QAbstractButton::clicked, this, &TFolderSizeForm::zoomIn);
    connect(in, &QAbstractButton::pressed, this, [this] { m_zoomInHeld = true; });
    connect(in, &QAbstractButton::released, this, [this] { m_zoomInHeld = false; });
  }
  for (QAbstractButton* out : {static_cast<QAbstractButton*>(m_toolButton3), static_cast<QAbstractButton*>(m_button4)}) {
    connect(out, &QAbstractButton::clicked, this, &TFolderSizeForm::zoomOut);
    connect(out, &QAbstractButton::pressed, this, [this] { m_zoomOutHeld = true; });
    connect(out, &QAbstractButton::released, this, [this] { m_zoomOutHeld = false; });
  }
  connect(m_driverListview, &QTreeView::clicked, this, &TFolderSizeForm::DriverListviewClick);
  // A press on a drive row may enable Reload, since a row is now selected.
  connect(m_driverListview, &QTreeView::pressed, this, [this] { enableReloadIfIdle(); });
  connect(m_driverListview, &QWidget::customContextMenuRequested, this, [this] {
    // The drive menu opens only when a drive is selected.
    if (selectedDrive() >= 0) m_popupMenu3->popup(QCursor::pos());
  });
  connect(m_virtualDrawTree1, &QWidget::customContextMenuRequested, this,
          [this] { m_popupMenu2->popup(QCursor::pos()); });
}

bool TFolderSizeForm::loading() const { return m_loads->busy(); }

void TFolderSizeForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

// Tells the loader the window is closed and accepts the close; FormShow sets both flags back when
// the window is shown again.
void TFolderSizeForm::closeEvent(QCloseEvent* event) {
  m_loads->setWindowOpen(false);
  m_windowOpen = false;
  event->accept();
}

// Each showing marks the window open. The first showing also centres the window on the primary
// screen, builds the drive list and starts loading every drive.
void TFolderSizeForm::FormShow() {
  m_windowOpen = true;
  m_loads->setWindowOpen(true);
  if (m_firstShown) return;
  m_firstShown = true;
  if (const QScreen* screen = QApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
  buildDriveList();
  // DriveLoads gets plain pointers, while m_drives keeps owning the records.
  std::vector<TDriverRecord*> all;
  for (const auto& d : m_drives) all.push_back(d.get());
  m_loads->loadAll(std::move(all));
}

// Replaces every record and resets the list model, so it runs only on the first showing, before
// any load starts.
void TFolderSizeForm::buildDriveList() {
  m_drives = foldersize::listDrives(foldersize::parseMountTable(m_services.volumes.mountTable()),
                                    m_services.volumes);
  m_driveModel->reset();
}

int TFolderSizeForm::selectedDrive() const {
  const QModelIndexList rows = m_driverListview->selectionModel()->selectedRows();
  // Gives -1 when no row is selected, otherwise the first selected row.
  return rows.isEmpty() ? -1 : rows.first().row();
}

// Finds the row by comparing addresses, and gives -1 if the record is no longer listed.
int TFolderSizeForm::indexOf(const TDriverRecord& drive) const {
  for (std::size_t i = 0; i < m_drives.size(); ++i)
    if (m_drives[i].get() == &drive) return int(i);
  return -1;
}

void TFolderSizeForm::enableReloadIfIdle() {
  // A drive is loaded again only when no other load runs: the tree of a loaded drive
  // is read here while the worker would rewrite it.
  if (selectedDrive() >= 0 && !m_loads->busy()) m_toolButton1->setEnabled(true);
}

// Always clears the tree and resets the zoom to 1. The tree is refilled only when m_shownDrive is
// in range and that drive has finished loading, so an unloaded drive shows an empty tree.
void TFolderSizeForm::rebuildTree() {
  m_tree->clear();
  setZoom(1);
  if (m_shownDrive >= 0 && m_shownDrive < int(m_drives.size()) &&
      m_drives[std::size_t(m_shownDrive)]->loadProgress == foldersize::kLoaded) {
    m_tree->showDrive(*m_drives[std::size_t(m_shownDrive)]);
    const QModelIndex top = m_tree->index(0, 0, {});
    m_tree->fetchMore(top);  // now, not at the view's next layout
    m_virtualDrawTree1->expand(top);
  }
  m_driveModel->repaint();
}

// m_shownDrive starts at 0, so when the first drive finishes loading, its tree appears without any
// click.
void TFolderSizeForm::driveLoaded(TDriverRecord& drive) {
  if (indexOf(drive) == m_shownDrive) rebuildTree();
  m_driveModel->repaint();
}

void TFolderSizeForm::reloaded(TDriverRecord& drive) {
  if (indexOf(drive) == m_shownDrive) rebuildTree();
  m_driveModel->repaint();
  // A reload has finished, so Reload is usable again.
  m_toolButton1->setEnabled(true);
}

void TFolderSizeForm::DriverListviewClick() {
  const int drive = selectedDrive();
  // Clicking the drive already shown keeps its tree, its expansion and its zoom.
  if (drive < 0 || drive == m_shownDrive) return;
  m_shownDrive = drive;
  rebuildTree();
}

// Clears the tree before the worker rewrites the drive, and sets m_shownDrive so that reloaded()
// rebuilds it. The button stays disabled until then.
void TFolderSizeForm::ToolButton1Click() {
  const int drive = selectedDrive();
  if (drive < 0 || m_loads->busy()) return;
  m_toolButton1->setEnabled(false);
  m_tree->clear();
  m_shownDrive = drive;
  m_loads->reload(*m_drives[std::size_t(drive)]);
  m_driveModel->repaint();
}

void TFolderSizeForm::ToolButton9Click() { rebuildTree(); }

void TFolderSizeForm::setZoom(int zoom) {
  m_zoom = zoom;
  m_delegate->setZoom(zoom);
  m_virtualDrawTree1->viewport()->update();
}

void TFolderSizeForm::zoomIn() { setZoom(m_zoom + 1); }

void TFolderSizeForm::zoomOut() {
  // The zoom never goes below 1.
  if (m_zoom > 1) setZoom(m_zoom - 1);
}

// Zoom In wins if both are held. Holding one for about a second adds around ten steps, plus one
// more from the click on release.
void TFolderSizeForm::Timer1Timer() {
  if (m_zoomInHeld) zoomIn();
  else if (m_zoomOutHeld) zoomOut();
}

void TFolderSizeForm::Open2Click() {
  // Nothing happens when pathOf gives an empty path.
  const std::string path = m_tree->pathOf(m_virtualDrawTree1->currentIndex());
  if (!path.empty()) m_services.shell.openFile(path);
}

void TFolderSizeForm::Locate1Click() {
  const std::string path = m_tree->pathOf(m_virtualDrawTree1->currentIndex());
  if (!path.empty()) m_services.shell.showInFileManager(path);
}

void TFolderSizeForm::OpenImageClick() {
  const auto path = m_services.prompts.pickFile("Open Image", "NTFS images (*.img *.ntfs *.raw *.bin);;All files (*)");
  if (!path) return;
  int error = 0;
  const auto volume = m_services.volumes.open(*path, error);
  // A file that cannot be opened or lacks an NTFS boot sector is reported and not added.
  if (!volume || !volume->hasNtfsBootSector()) {
    m_services.prompts.message(*path + " is not an NTFS volume.", platform::Icon::kError);
    return;
  }
  // The image is appended as a new drive, made the shown and current row, and loaded at once.
  m_drives.push_back(foldersize::imageDrive(*path));
  m_driveModel->reset();
  m_shownDrive = int(m_drives.size()) - 1;
  m_driverListview->setCurrentIndex(m_driveModel->index(m_shownDrive));
  m_tree->clear();
  m_loads->reload(*m_drives.back());
}

}  // namespace tallowin::ui
