/*
 * Provides the two Qt models of the folder-size window. DriveListModel keeps a reference to a
 * drive list owned elsewhere and formats each row only when asked, showing a loading percentage
 * until the drive reaches kLoaded. FolderTreeModel holds a tree of Node objects with a single top
 * row for the shown drive. Child rows are built lazily in fetchMore from the drive's folder array.
 * Every QModelIndex carries a raw Node pointer, which stays usable until showDrive or clear resets
 * the model. File icons are cached by extension.
 */
#include "ui/folder_size_models.h"

#include <QApplication>
#include <QFileIconProvider>
#include <QMimeDatabase>
#include <QStyle>

#include "platform/qt/qt_prompts.h"
#include "results/bytes_to_str.h"
#include "tools/foldersize/folder_rows.h"
#include "tools/foldersize/share_bar.h"

namespace tallowin::ui {

using foldersize::TMyRec;

// ---- drive list ----

DriveListModel::DriveListModel(const foldersize::DriveList& drives, const platform::LocaleFormat& locale,
                               QObject* parent)
    : QAbstractListModel(parent), m_drives(drives), m_locale(locale) {
  // Uses the theme's hard-disk icon if there is one, else the style's standard drive icon.
  m_driveIcon = QIcon::fromTheme(QStringLiteral("drive-harddisk"),
                                 QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon));
}

void DriveListModel::reset() {
  // Nothing changes between the two calls, because the list lives elsewhere; the reset only makes
  // views query the row count again.
  beginResetModel();
  endResetModel();
}

void DriveListModel::repaint() {
  // An empty list is skipped because index(size - 1) would be index(-1). Otherwise one signal
  // covers row 0 through the last row.
  if (!m_drives.empty()) emit dataChanged(index(0), index(int(m_drives.size()) - 1));
}

int DriveListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(m_drives.size());
}

QVariant DriveListModel::data(const QModelIndex& index, int role) const {
  // Rows past the current end return nothing, which covers a list that shrank before reset() was
  // called.
  if (!index.isValid() || index.row() >= int(m_drives.size())) return {};
  const foldersize::TDriverRecord& d = *m_drives[std::size_t(index.row())];
  if (role == Qt::DecorationRole) return m_driveIcon;
  if (role != Qt::DisplayRole) return {};
  const QString name = platform::displayPath(d.driverName);
  const std::int32_t progress = d.loadProgress;
  // A loaded drive shows its name and total size. Otherwise, for example, progress 40 gives the
  // name followed by "  Loading..40 %".
  if (progress == foldersize::kLoaded)
    return name + QStringLiteral("    ") + QString::fromStdString(results::BytesToStr(d.totalSize, m_locale));
  return name + QStringLiteral("  Loading..") + QString::number(progress) + QStringLiteral(" %");
}

QVariant DriveListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return QStringLiteral("Drive");
  return {};
}

// ---- folder tree ----

struct FolderTreeModel::Node {
  // row is the node's position in its parent's children. expandable is computed when the node is
  // made. built marks a node whose children have already been fetched.
  TMyRec rec;
  std::string path;
  Node* parent = nullptr;
  int row = 0;
  bool expandable = false;
  bool built = false;
  std::vector<std::unique_ptr<Node>> children;
};

FolderTreeModel::FolderTreeModel(platform::FileSystem& fs, const platform::LocaleFormat& locale, QObject* parent)
    : QAbstractItemModel(parent), m_fs(fs), m_locale(locale) {
  m_folderIcon = QFileIconProvider().icon(QFileIconProvider::Folder);
}

FolderTreeModel::~FolderTreeModel() = default;

void FolderTreeModel::showDrive(const foldersize::TDriverRecord& drive) {
  beginResetModel();
  m_drive = &drive;
  // m_total is the denominator for every share text and bar length.
  m_total = drive.totalSize;
  m_top = std::make_unique<Node>();
  m_top->rec = foldersize::topRow(drive);
  m_top->path = foldersize::topRowPath(drive);
  // The top row is expandable only when the root folder has child folders in the drive's folder
  // array.
  m_top->expandable = foldersize::hasChildFolders(drive.folderArr, foldersize::kRootFolder);
  endResetModel();
}

void FolderTreeModel::clear() {
  beginResetModel();
  m_top.reset();
  // With m_drive null, fetchMore returns at once.
  m_drive = nullptr;
  m_total = 0;
  endResetModel();
}

FolderTreeModel::Node* FolderTreeModel::nodeOf(const QModelIndex& index) const {
  // Each index made by this model stores its Node pointer, so an invalid index maps to no node.
  return index.isValid() ? static_cast<Node*>(index.internalPointer()) : nullptr;
}

std::string FolderTreeModel::pathOf(const QModelIndex& index) const {
  const Node* node = nodeOf(index);
  return node ? node->path : std::string();
}

QString FolderTreeModel::shareText(const QModelIndex& index) const {
  const Node* node = nodeOf(index);
  if (!node || node == m_top.get()) return {};
  return QString::fromStdString(foldersize::shareText(node->rec.FolderSize, m_total, m_locale.decimalSeparator()));
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (row < 0 || column < 0 || column > kPercentage) return {};
  // The top level has exactly one row, and only while a drive is shown.
  if (!parent.isValid()) return row == 0 && m_top ? createIndex(0, column, m_top.get()) : QModelIndex();
  const Node* p = nodeOf(parent);
  // Only column 0 has children, matching Qt's tree convention.
  if (parent.column() != 0 || row >= int(p->children.size())) return {};
  return createIndex(row, column, p->children[std::size_t(row)].get());
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
  const Node* node = nodeOf(child);
  if (!node || !node->parent) return {};
  // The parent index is rebuilt from the row number stored when the parent node was created.
  return createIndex(node->parent->row, 0, node->parent);
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return m_top ? 1 : 0;
  if (parent.column() != 0) return 0;
  return int(nodeOf(parent)->children.size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 3; }

bool FolderTreeModel::hasChildren(const QModelIndex& parent) const {
  if (!parent.isValid()) return bool(m_top);
  // This answers from expandable before any children exist, so the view draws an expander and
  // later calls fetchMore.
  return parent.column() == 0 && nodeOf(parent)->expandable;
}

bool FolderTreeModel::canFetchMore(const QModelIndex& parent) const {
  const Node* node = nodeOf(parent);
  // Returns true at most once per node, because fetchMore sets built.
  return node && parent.column() == 0 && node->expandable && !node->built;
}

void FolderTreeModel::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent) || !m_drive) return;
  Node* node = nodeOf(parent);
  // built is set before fetching, so a node whose fetch yields no rows is not asked again.
  node->built = true;
  std::vector<TMyRec> rows = foldersize::childRows(m_drive->folderArr, node->rec.FolderNum, node->path, m_fs);
  if (rows.empty()) return;
  beginInsertRows(parent, 0, int(rows.size()) - 1);
  for (TMyRec& rec : rows) {
    auto child = std::make_unique<Node>();
    child->path = foldersize::childRowPath(node->path, rec);
    // Files are never expandable; a folder is expandable only when the array lists child folders
    // for it.
    child->expandable = !rec.isFile && foldersize::hasChildFolders(m_drive->folderArr, rec.FolderNum);
    child->rec = std::move(rec);
    child->parent = node;
    // row equals the count before the push, so it matches the child's position in the vector.
    child->row = int(node->children.size());
    node->children.push_back(std::move(child));
  }
  endInsertRows();
}

QIcon FolderTreeModel::fileIcon(const std::string& name) const {
  const QString display = platform::displayPath(name);
  // The key is the text after the last dot. A name without a dot uses the whole name as its key.
  const QString extension = display.section(QLatin1Char('.'), -1);
  auto it = m_fileIcons.find(extension);
  if (it != m_fileIcons.end()) return *it;
  // A single MIME database is shared by all calls, and the type is matched by extension only.
  static const QMimeDatabase mimes;
  const QMimeType type = mimes.mimeTypeForFile(display, QMimeDatabase::MatchExtension);
  // Tries the type's specific theme icon, then its generic one, then the provider's plain file
  // icon.
  QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
  if (icon.isNull()) icon = QFileIconProvider().icon(QFileIconProvider::File);
  return *m_fileIcons.insert(extension, icon);
}

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
  const Node* node = nodeOf(index);
  if (!node) return {};
  const TMyRec& r = node->rec;
  switch (role) {
    case Qt::DisplayRole:
      if (index.column() == kPath) return platform::displayPath(r.FolderName);
      if (index.column() == kSize) return QString::fromStdString(results::BytesToStr(r.FolderSize, m_locale));
      return shareText(index);
    case Qt::DecorationRole:
      if (index.column() != kPath) return {};
      return r.isFile ? fileIcon(r.FolderName) : m_folderIcon;
    case Qt::ToolTipRole:
      return index.column() == kPath ? platform::displayPath(node->path) : QVariant();
    // The raw byte count is passed to the delegate so it can compute the bar length.
    case kSizeRole: return QVariant::fromValue<qint64>(r.FolderSize);
    case kIsTopRole: return node == m_top.get();
    case kIsFileRole: return r.isFile;
    default: return {};
  }
}

QVariant FolderTreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char* const kTitles[] = {"Path", "Size", "Percentage"};
  // Sections outside 0..2 get no title.
  return section >= 0 && section < 3 ? QString::fromLatin1(kTitles[section]) : QVariant();
}

}  // namespace tallowin::ui
