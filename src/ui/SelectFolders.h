#pragma once
// The scan setup panel: the folders to scan, the compare mode, the category, the
// speed, and the Scan command.

#include <QWidget>

#include <string>
#include <vector>

#include "ui/app_context.h"

class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QStatusBar;
class QToolButton;
class QTreeWidget;

namespace tallowin::ui {

class TSelectFolderForm final : public QWidget {
  Q_OBJECT
 public:
  explicit TSelectFolderForm(AppContext& ctx, QWidget* parent = nullptr);

  [[nodiscard]] const std::vector<std::string>& folders() const { return m_folders; }
  [[nodiscard]] int categoryIndex() const;
  // Add Folder, Delete and Clear while a scan runs; `listNotEmpty` decides the last two.
  void setScanning(bool scanning);
  // Reloads mode and speed from the settings (each time the host dialog is shown).
  void activate();
  // Folders dropped from a file manager (also used by tests).
  void dropPaths(const std::vector<std::string>& paths);

  QPushButton* addButton() const { return m_btnAdd; }
  QPushButton* removeButton() const { return m_btnRemove; }
  QPushButton* clearButton() const { return m_btnClear; }
  QPushButton* scanButton() const { return m_okBtn; }
  QComboBox* modeBox() const { return m_comboBox1; }
  QComboBox* categoryBox() const { return m_comboBox2; }
  QSlider* speedBar() const { return m_trackBar1; }
  QTreeWidget* folderList() const { return m_listView1; }
  [[nodiscard]] QString statusText() const;

 signals:
  void scanRequested();
  void mainStatus(const QString& text);
  void fileTypeSettingRequested();

 public slots:
  void BtnAddClick();
  void BtnRemoveClick();
  void BtnClearClick();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refreshList();
  void setStatus(const QString& text);
  void removeSelected();

  AppContext& m_ctx;
  std::vector<std::string> m_folders;
  QTreeWidget* m_listView1;
  QPushButton* m_btnAdd;
  QPushButton* m_btnRemove;
  QPushButton* m_btnClear;
  QPushButton* m_okBtn;
  QComboBox* m_comboBox1;
  QComboBox* m_comboBox2;
  QToolButton* m_speedButton1;
  QSlider* m_trackBar1;
  QStatusBar* m_statusBar1;
  QLabel* m_status;
  QMenu* m_popupMenu1;
};

}  // namespace tallowin::ui
