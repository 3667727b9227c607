/*
 * Builds the prefix dialog of the rename batch, which is non-modal and stays on top, and turns its
 * OK into a renameRequested signal that carries the typed text. OK with an empty field only shows
 * a prompt and keeps the dialog open. Cancel just closes it.
 */
#include "ui/RenameFiles.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/prompts.h"

namespace tallowin::ui {

TRenameFilesForm::TRenameFilesForm(platform::Prompts& prompts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint),
      m_prompts(prompts),
      m_edit1(new QLineEdit(QStringLiteral("Copy_"), this)) {
  setModal(false);
  auto* label = new QLabel(QStringLiteral("New File Name:"), this);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(label, 0, 0);
  grid->addWidget(m_edit1, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("+ Old File Name"), this), 0, 2);
  grid->addWidget(ok, 1, 1, Qt::AlignRight);
  grid->addWidget(cancel, 1, 2);
  // The dialog is at least 294 by 80 pixels, and larger if the layout needs more, and the user
  // cannot resize it.
  setFixedSize(sizeHint().expandedTo(QSize(294, 80)));
  connect(ok, &QPushButton::clicked, this, &TRenameFilesForm::SpeedButton1Click);
  connect(cancel, &QPushButton::clicked, this, &TRenameFilesForm::SpeedButton2Click);
}

void TRenameFilesForm::SpeedButton1Click() {
  if (m_edit1->text().isEmpty()) {
    m_prompts.message("Enter new Name");
    return;
  }
  // The dialog closes before the signal goes out, so the batch runs with the dialog already
  // hidden.
  close();
  emit renameRequested(m_edit1->text());
}

void TRenameFilesForm::SpeedButton2Click() { close(); }

}  // namespace tallowin::ui
