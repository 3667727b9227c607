#pragma once
// The dialog that hosts the scan setup panel.

#include <QDialog>

#include "ui/SelectFolders.h"

namespace tallowin::ui {

class TAddFileForm final : public QDialog {
  Q_OBJECT
 public:
  explicit TAddFileForm(AppContext& ctx, QWidget* parent = nullptr);
  TSelectFolderForm* panel() const { return m_panel; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TSelectFolderForm* m_panel;
};

}  // namespace tallowin::ui
