#pragma once
// The result panel: the search box, the scan's summary and the result list with its
// two context menus. Commands go to the results logic; this class only wires.

#include <QWidget>

#include <functional>
#include <memory>

#include "engine/records.h"
#include "results/batch_observer.h"
#include "results/batch_resolution.h"
#include "results/folder_tree.h"
#include "results/resolve_services.h"
#include "results/result_model.h"
#include "ui/app_context.h"

class QLabel;
class QLineEdit;
class QMenu;
class QTableView;

namespace tallowin::ui {

class ResultTableModel;
class TSolveForm;
class TBatchSolveForm;
class TRenameFilesForm;
class TSelectSpecifiedFolderForm;
class TMainForm;

struct ResultWindows {
  TSolveForm* solve;
  TBatchSolveForm* batchSolve;
  TRenameFilesForm* renameFiles;
  TSelectSpecifiedFolderForm* selectSpecifiedFolder;
  TMainForm* main;
};

class TSearchResultForm final : public QWidget, private results::BatchObserver {
  Q_OBJECT
 public:
  explicit TSearchResultForm(AppContext& ctx, QWidget* parent = nullptr);
  ~TSearchResultForm() override;
  void attach(ResultWindows windows) { m_windows = windows; }

  // The scan's steps that touch this panel.
  void showSearchHint();
  void clearForScan();
  void showScanResult(engine::ResultList records, const std::string& summary);
  void selectAllInSpecifiedFolder(const std::vector<std::string>& scanFolders);

  [[nodiscard]] engine::ResultList& records() { return m_records; }
  [[nodiscard]] results::ResultModel& model() { return m_model; }
  [[nodiscard]] results::FolderTree& folderTree() { return m_folderTree; }
  [[nodiscard]] bool anyRowSelected() const;
  // A batch or the exit asks the running batch to stop after the file in hand.
  void requestBatchStop();
  [[nodiscard]] bool batchRunning() const { return m_batch.running(); }

  // Applies a selection strategy to every record and repaints.
  void applyStrategy(const std::function<void(engine::ResultList&)>& strategy);
  // After any change of rows, states, names or paths.
  void repaintList();
  void reloadList();

  QTableView* listView() const { return m_listView1; }
  QLineEdit* searchBox() const { return m_edit2; }
  QLabel* topLabel() const { return m_label1; }
  QLabel* summaryLabel() const { return m_label5; }
  QMenu* rowMenu() const { return m_popupMenu1; }
  QMenu* resolvedRowMenu() const { return m_popupMenu2; }
  [[nodiscard]] int selectedRow() const;
  void selectRow(int row);

 signals:
  void objectsChanged(const QString& text);
  // A scan with a result gave the folder tree new roots.
  void folderTreeRebuilt();
  // A row was clicked outside its glyph: the picture preview may show its group.
  void rowClicked(int row);

 public slots:
  // The single-file commands of the row menus.
  void Delete1Click();
  void MovetoRecycleBin1Click();
  void Rename1Click();
  void MovetoFolder1Click();
  void Moveto1Click();
  // The batch menu.
  void BatchDelete();
  void BatchmoveToRecycle();
  void BatchmoveToFolder(bool withStructure);
  void BatchchangeFileName(const QString& insertName);

  void Edit2Change(const QString& text);
  void Edit2Click();
  void ListView1ColumnClick(int column);
  void ListView1Click(const QPoint& pos);
  void ListView1DblClick(const QPoint& pos);
  void ListView1MouseDown(const QPoint& pos);
  void ListView1Resize();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onRunningMode() override;
  void onResolved(int count) override;
  void onEnd() override;
  void createMenus();
  [[nodiscard]] bool busy() const;
  [[nodiscard]] engine::GMyRec* selectedRecord();
  void runOnSelected(const std::function<void(engine::GMyRec&)>& command);
  void setHintFont(bool grey);

  AppContext& m_ctx;
  ResultWindows m_windows{};
  engine::ResultList m_records;
  results::ResultModel m_model{m_records};
  results::FolderTree m_folderTree;
  results::ResolveServices m_resolve;
  results::BatchResolver m_batch{m_resolve, *this};
  ResultTableModel* m_table;
  QLineEdit* m_edit2;
  QLabel* m_label1;
  QLabel* m_label5;
  QTableView* m_listView1;
  QMenu* m_popupMenu1;
  QMenu* m_popupMenu2;
  QAction* m_recycleAction = nullptr;
};

inline constexpr const char* kSearchHint = "Enter a full name or part of the file name to search specific duplicate files";

}  // namespace tallowin::ui
