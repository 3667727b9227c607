#pragma once
// The main window: the tool bar, the two menus, the result panel in its client area,
// the batch buttons, and the program's start and exit.

#include <QMainWindow>

#include <functional>

#include <memory>

#include "ui/app_context.h"
#include "update/web_site.h"

class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

namespace tallowin::ui {

inline constexpr const char* kVersionText = "1.7.4";

class TAboutForm;
class TAddFileForm;
class TSearchingForm;
class TSearchResultForm;
class TSettingForm;
class TlogForm;
class TSolveForm;
class TBatchSolveForm;
class TRenameFilesForm;
class TSelectSpecifiedFolderForm;
class ScanRun;

class TMainForm final : public QMainWindow {
  Q_OBJECT
 public:
  // Creates every window once, in the start order, and starts the checksum worker.
  explicit TMainForm(AppContext& ctx, QWidget* parent = nullptr);
  ~TMainForm() override;

  void setStatusText(const QString& text);
  [[nodiscard]] QString statusText() const;
  // The update download sets it so the program ends without asking or saving.
  void setSkipExitConfirmation(bool skip) { m_skipExitConfirmation = skip; }

  TSearchResultForm* resultForm() const { return m_searchResult; }
  TAddFileForm* addFileForm() const { return m_addFile; }
  TSettingForm* settingForm() const { return m_setting; }
  TSearchingForm* searchingForm() const { return m_searching; }
  TSolveForm* solveForm() const { return m_solve; }
  TlogForm* logForm() const { return m_log; }
  TAboutForm* aboutForm() const { return m_about; }
  QPushButton* selectButton() const { return m_selectBtn; }
  QPushButton* solveButton() const { return m_solveBtn; }
  QMenu* toolsMenu() const { return m_popupMenu2; }
  QMenu* helpMenu() const { return m_popupMenu1; }

  // Windows that arrive with later work register here; a command whose window is
  // missing does nothing.
  void setChartWindow(QWidget* window, std::function<bool()> holdsData);
  void setToolWindow(int toolIndex, QWidget* window);

 public slots:
  void ToolButton3Click();  // Find Duplicate
  void ToolButton5Click();  // Setting
  void ToolButton4Click();  // Application Log
  void ToolButton1Click();  // Charts
  void SelectBtnClick();
  void SolveBtnClick();
  void About2Click();
  void openWebPage(const QString& address);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void createToolBar();
  void createBottomPanel();
  void createMenus();
  void createWindows();
  static void showWindow(QWidget* window);

  AppContext& m_ctx;
  bool m_skipExitConfirmation = false;
  QMenu* m_popupMenu1 = nullptr;  // Help
  QMenu* m_popupMenu2 = nullptr;  // Tools
  QPushButton* m_selectBtn = nullptr;
  QPushButton* m_solveBtn = nullptr;
  QLabel* m_status = nullptr;
  QWidget* m_panel1 = nullptr;

  TSearchResultForm* m_searchResult = nullptr;
  TSettingForm* m_setting = nullptr;
  TAddFileForm* m_addFile = nullptr;
  TSolveForm* m_solve = nullptr;
  TSearchingForm* m_searching = nullptr;
  TAboutForm* m_about = nullptr;
  TBatchSolveForm* m_batchSolve = nullptr;
  TRenameFilesForm* m_renameFiles = nullptr;
  TSelectSpecifiedFolderForm* m_selectSpecifiedFolder = nullptr;
  TlogForm* m_log = nullptr;
  QWidget* m_chart = nullptr;
  std::function<bool()> m_chartHoldsData;
  QWidget* m_tools[4] = {};
  std::unique_ptr<ScanRun> m_scanRun;
};

}  // namespace tallowin::ui
