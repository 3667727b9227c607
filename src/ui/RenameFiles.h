#pragma once
// The prefix dialog of the rename batch.

#include <QDialog>

class QLineEdit;

namespace tallowin::platform {
class Prompts;
}

namespace tallowin::ui {

class TRenameFilesForm final : public QDialog {
  Q_OBJECT
 public:
  explicit TRenameFilesForm(platform::Prompts& prompts, QWidget* parent = nullptr);
  QLineEdit* nameEdit() const { return m_edit1; }

 signals:
  // OK with a prefix: the batch renames with it, exactly as typed.
  void renameRequested(const QString& insertName);

 public slots:
  void SpeedButton1Click();
  void SpeedButton2Click();

 private:
  platform::Prompts& m_prompts;
  QLineEdit* m_edit1;
};

}  // namespace tallowin::ui
