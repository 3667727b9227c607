#pragma once
// The folder-size window "Orrindale": the drives on the left, loaded one after another
// on a worker thread when the window is first shown, and the folder tree of the chosen
// drive on the right, with every folder's total size and its share of the drive.

#include <QWidget>

#include <memory>

#include "platform/file_system.h"
#include "platform/locale_format.h"
#include "platform/prompts.h"
#include "platform/shell.h"
#include "platform/stat_listing.h"
#include "platform/volume.h"
#include "tools/foldersize/drive_loads.h"
#include "ui/app_context.h"

class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class QTreeView;

namespace tallowin::ui {

class DriveListModel;
class FolderTreeModel;
class ShareDelegate;

struct FolderSizeServices {
  platform::Volumes& volumes;
  platform::StatLister& lister;
  platform::FileSystem& fs;
  platform::Prompts& prompts;
  platform::Shell& shell;
  const platform::LocaleFormat& locale;
};

class TFolderSizeForm final : public QWidget {
  Q_OBJECT
 public:
  // For the program: reads the devices and image files of this machine itself.
  explicit TFolderSizeForm(const AppServices& services, QWidget* parent = nullptr);
  TFolderSizeForm(FolderSizeServices services, QWidget* parent = nullptr);
  ~TFolderSizeForm() override;

  // Controls and state, for the tests.
  QToolButton* reloadButton() const { return m_toolButton1; }
  QToolButton* zoomInButton() const { return m_toolButton2; }
  QToolButton* zoomOutButton() const { return m_toolButton3; }
  QToolButton* resetButton() const { return m_toolButton9; }
  QToolButton* openImageButton() const { return m_openImageButton; }
  QPushButton* plusButton() const { return m_button3; }
  QPushButton* minusButton() const { return m_button4; }
  QTreeView* driveList() const { return m_driverListview; }
  QTreeView* folderTree() const { return m_virtualDrawTree1; }
  QMenu* driveMenu() const { return m_popupMenu3; }
  QMenu* treeMenu() const { return m_popupMenu2; }
  FolderTreeModel* treeModel() const { return m_tree; }
  [[nodiscard]] int zoomFactor() const { return m_zoom; }
  [[nodiscard]] const foldersize::DriveList& drives() const { return m_drives; }
  [[nodiscard]] int shownDrive() const { return m_shownDrive; }
  // True while a load runs or waits.
  [[nodiscard]] bool loading() const;

 public slots:
  void DriverListviewClick();
  void ToolButton1Click();  // "Reload"
  void ToolButton9Click();  // "Reset"
  void zoomIn();            // "Zoom In" and "+"
  void zoomOut();           // "Zoom Out" and "-"
  void Timer1Timer();
  void Open2Click();
  void Locate1Click();
  void OpenImageClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class QueuedPrompts;
  struct OwnServices;
  TFolderSizeForm(const AppServices& services, std::shared_ptr<OwnServices> own, QWidget* parent);
  void buildLayout();
  void FormShow();
  void buildDriveList();
  void rebuildTree();  // of the shown drive
  void driveLoaded(foldersize::TDriverRecord& drive);
  void reloaded(foldersize::TDriverRecord& drive);
  void setZoom(int zoom);
  [[nodiscard]] int selectedDrive() const;
  [[nodiscard]] int indexOf(const foldersize::TDriverRecord& drive) const;
  void enableReloadIfIdle();

  FolderSizeServices m_services;
  std::shared_ptr<OwnServices> m_own;  // the program's volumes and listings
  std::unique_ptr<QueuedPrompts> m_errorPrompts;
  foldersize::DriveList m_drives;
  std::unique_ptr<foldersize::DriveLoads> m_loads;
  int m_shownDrive = 0;
  int m_zoom = 1;
  bool m_zoomInHeld = false;
  bool m_zoomOutHeld = false;
  bool m_firstShown = false;
  bool m_windowOpen = true;

  QToolButton* m_toolButton1;
  QToolButton* m_toolButton2;
  QToolButton* m_toolButton3;
  QToolButton* m_toolButton9;
  QToolButton* m_openImageButton;
  QPushButton* m_button3;
  QPushButton* m_button4;
  QTreeView* m_driverListview;
  QTreeView* m_virtualDrawTree1;
  DriveListModel* m_driveModel;
  FolderTreeModel* m_tree;
  ShareDelegate* m_delegate;
  QMenu* m_popupMenu2;
  QMenu* m_popupMenu3;
  QTimer* m_timer1;
};

}  // namespace tallowin::ui
