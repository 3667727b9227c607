#pragma once
// The log viewer: the days of the action log, the entries of the chosen day and the
// lines of the chosen entry; deletes days and holds the resolution-logging switch.
// It rebuilds itself every time it is activated, so it opens on the latest action.

#include <QDialog>

#include <string>
#include <vector>

#include "actionlog/action_log.h"
#include "platform/file_system.h"
#include "platform/prompts.h"
#include "settings/program_settings.h"
#include "ui/own_prompts.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QTreeView;
class QTreeWidget;

namespace tallowin::ui {

class LogDetailModel;

class TlogForm final : public QDialog {
  Q_OBJECT
 public:
  TlogForm(actionlog::ActionLog& log, platform::FileSystem& fs, platform::Prompts& prompts,
           settings::ProgramSettings& settings, std::string logFolder, QWidget* parent = nullptr);

  // Controls, for the tests.
  QListWidget* dateList() const { return m_listBox1; }
  QTreeWidget* actionsList() const { return m_listView1; }
  QTreeView* detailsList() const { return m_listView2; }
  QPushButton* deleteAllButton() const { return m_cxButton2; }
  QCheckBox* resolutionBox() const { return m_checkBox11; }
  QPushButton* closeButton() const { return m_lbSpeedButton1; }
  QMenu* dateMenu() const { return m_popupMenu1; }
  // True between an activation and the rebuild it starts.
  [[nodiscard]] bool reloadPending() const;

 public slots:
  // Shows the switch and starts the one-shot timer that rebuilds the view.
  void FormActivate();
  // Rebuilds the whole view: every day, the newest day chosen, its last entry shown.
  void Timer1Timer();
  void ListBox1Click();
  void Delete1Click();
  void cxButton2Click();
  void CheckBox11MouseUp(bool checked);
  void LbSpeedButton1Click();

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildLayout();
  void loadDay();
  void fillActions();
  void showDetails(int row);
  void clearDay();
  [[nodiscard]] std::vector<std::string> listedDates() const;
  void chooseDateQuietly(int row);

  actionlog::ActionLog& m_log;
  platform::FileSystem& m_fs;
  OwnPrompts m_prompts;
  settings::ProgramSettings& m_settings;
  const std::string m_folder;

  std::vector<std::string> m_dayLines;  // all lines of the day shown
  std::string m_shownDay;               // the day m_dayLines come from
  std::string m_loadedDate;             // the day last loaded, or tried
  bool m_quiet = false;                 // the date list changes without loading a day

  QLabel* m_label1;
  QListWidget* m_listBox1;
  QLabel* m_label3;
  QTreeWidget* m_listView1;
  QTreeView* m_listView2;
  LogDetailModel* m_details;
  QPushButton* m_cxButton2;
  QCheckBox* m_checkBox11;
  QPushButton* m_lbSpeedButton1;
  QMenu* m_popupMenu1;
  QTimer* m_timer1;
};

}  // namespace tallowin::ui
