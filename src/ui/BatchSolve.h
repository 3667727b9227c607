#pragma once
// The small progress box of a batch that runs without questions.

#include <QDialog>

class QLabel;
class QPushButton;

namespace tallowin::ui {

class TBatchSolveForm final : public QDialog {
  Q_OBJECT
 public:
  explicit TBatchSolveForm(QWidget* parent = nullptr);
  // "N Files Resolved".
  void showCurrentState(int resolvedCount);
  QLabel* stateLabel() const { return m_label1; }
  QPushButton* stopButton() const { return m_button1; }

 signals:
  void stopRequested();

 public slots:
  void Button1Click();

 private:
  QLabel* m_label2;
  QLabel* m_label1;
  QPushButton* m_button1;
};

}  // namespace tallowin::ui
