/*
 * A non-modal, fixed-size dialog holding one TSelectFolderForm that fills it edge to edge and is
 * built from the shared AppContext.
 */
#include "ui/AddFile.h"

#include <QVBoxLayout>

namespace tallowin::ui {

TAddFileForm::TAddFileForm(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowCloseButtonHint),
      m_panel(new TSelectFolderForm(ctx, this)) {
  setWindowTitle(QStringLiteral("Select Folders to Scan Duplicates"));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_panel);
  setFixedSize(620, 420);
}

void TAddFileForm::showEvent(QShowEvent* event) {
  // The panel is activated on every showing, not just the first, and before the dialog's own show
  // handling.
  m_panel->activate();
  QDialog::showEvent(event);
}

}  // namespace tallowin::ui
