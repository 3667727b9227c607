/*
 * A frameless, always-on-top, non-modal box with a status line, a resolved-files counter and a
 * Stop button. The caller updates the counter through showCurrentState and listens for
 * stopRequested.
 */
#include "ui/BatchSolve.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowin::ui {

TBatchSolveForm::TBatchSolveForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_label2(new QLabel(QStringLiteral("Resolving......"), this)),
      m_label1(new QLabel(QStringLiteral("---"), this)),
      m_button1(new QPushButton(QStringLiteral("Stop"), this)) {
  setModal(false);
  auto* frame = new QFrame(this);
  frame->setFrameShape(QFrame::Box);
  auto* inner = new QVBoxLayout(frame);
  inner->addWidget(m_label2);
  inner->addWidget(m_label1);
  inner->addWidget(m_button1, 0, Qt::AlignHCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(frame);
  setFixedSize(217, 115);
  connect(m_button1, &QPushButton::clicked, this, &TBatchSolveForm::Button1Click);
}

void TBatchSolveForm::showCurrentState(int resolvedCount) {
  // For example, 12 shows "12 Files Resolved". The label reads "---" until the first call.
  m_label1->setText(QString::number(resolvedCount) + QStringLiteral(" Files Resolved"));
}

// Stop only emits the signal: the box neither closes nor halts anything itself.
void TBatchSolveForm::Button1Click() { emit stopRequested(); }

}  // namespace tallowin::ui
