#pragma once
// The two views of the folder-size window: the drive list, with texts made when a row
// is painted, and the folder tree, whose rows are made when their parent is expanded.

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QHash>
#include <QIcon>

#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/locale_format.h"
#include "tools/foldersize/drive_record.h"

namespace tallowin::ui {

class DriveListModel final : public QAbstractListModel {
 public:
  DriveListModel(const foldersize::DriveList& drives, const platform::LocaleFormat& locale,
                 QObject* parent);
  // The drive count changed.
  void reset();
  // Texts changed (progress, totals): repaint every row.
  void repaint();

  int rowCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const foldersize::DriveList& m_drives;
  const platform::LocaleFormat& m_locale;
  QIcon m_driveIcon;
};

class FolderTreeModel final : public QAbstractItemModel {
 public:
  enum Column { kPath, kSize, kPercentage };
  enum Role { kSizeRole = Qt::UserRole, kIsTopRole, kIsFileRole };

  FolderTreeModel(platform::FileSystem& fs, const platform::LocaleFormat& locale, QObject* parent);
  ~FolderTreeModel() override;

  // One top row for a loaded drive; `drive` must stay loaded while it is shown.
  void showDrive(const foldersize::TDriverRecord& drive);
  void clear();
  [[nodiscard]] std::int64_t total() const { return m_total; }
  // The path of a row: a folder's ends with '/', a file's is plain; empty without
  // a row, or for a drive that is not mounted.
  [[nodiscard]] std::string pathOf(const QModelIndex& index) const;
  // The share text of the "Percentage" column; empty on the top row.
  [[nodiscard]] QString shareText(const QModelIndex& index) const;

  QModelIndex index(int row, int column, const QModelIndex& parent) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent) const override;
  int columnCount(const QModelIndex& parent) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  bool hasChildren(const QModelIndex& parent) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  struct Node;
  [[nodiscard]] Node* nodeOf(const QModelIndex& index) const;
  [[nodiscard]] QIcon fileIcon(const std::string& name) const;

  platform::FileSystem& m_fs;
  const platform::LocaleFormat& m_locale;
  const foldersize::TDriverRecord* m_drive = nullptr;
  std::unique_ptr<Node> m_top;
  std::int64_t m_total = 0;
  QIcon m_folderIcon;
  mutable QHash<QString, QIcon> m_fileIcons;  // by extension
};

}  // namespace tallowin::ui
