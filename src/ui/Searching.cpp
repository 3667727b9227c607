/*
 * Runs the progress dialog for scans and searches. It shows an animation, a mode line, a counts
 * line, a progress bar, a status bar holding the current path, and a Stop button. setStatus and
 * setCounts only store their text and mark it dirty. A 50 ms timer, running only while the dialog
 * is shown, copies the texts into the labels. Mode text and percent go to their widgets at once.
 * Stop raises the engine's stop flag, cancels the CRC request, emits stopped and closes the
 * dialog.
 */
#include "ui/Searching.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/scan_thread.h"
#include "engine/stop_flag.h"
#include "ui/icons.h"

namespace tallowin::ui {

// A magnifier passing over pages while a job runs.
class SearchAnimation final : public QWidget {
 public:
  explicit SearchAnimation(QWidget* parent) : QWidget(parent) {
    setFixedSize(240, 48);
    m_timer.setInterval(60);
    connect(&m_timer, &QTimer::timeout, this, [this] {
      // The step runs from 0 to 99 and then wraps. At 60 ms a tick, one pass there and back takes
      // 6 seconds.
      m_step = (m_step + 1) % 100;
      update();
    });
  }
  void start() { m_timer.start(); }
  void stop() { m_timer.stop(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QIcon page = icon(Picture::kLog);
    for (int i = 0; i < 6; ++i) page.paint(&p, QRect(8 + i * 38, 10, 28, 28));
    // The step is folded into a back-and-forth: steps 0 to 50 move right and steps 50 to 99 move
    // back. For example, step 25 on the 240-pixel widget puts x at 4 + 196*0.5 = 102.
    const double x = 4 + (width() - 44) * (m_step < 50 ? m_step : 100 - m_step) / 50.0;
    icon(Picture::kFindDuplicate).paint(&p, QRect(int(x), 4, 40, 40));
  }

 private:
  QTimer m_timer;
  int m_step = 0;
};

TSearchingForm::TSearchingForm(engine::CrcRequest& crcRequest, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_crcRequest(crcRequest),
      m_animate1(new SearchAnimation(this)),
      m_statusBar1(new QStatusBar(this)),
      m_status(new QLabel(this)),
      m_progressBar1(new QProgressBar(this)),
      m_label3(new QLabel(this)),
      m_label2(new QLabel(this)),
      m_stop(new QPushButton(QStringLiteral("Stop"), this)) {
  setWindowTitle(QStringLiteral("Scanning"));
  setModal(false);
  m_progressBar1->setRange(0, 100);
  m_progressBar1->setTextVisible(false);
  m_statusBar1->setSizeGripEnabled(false);
  m_status->setMinimumWidth(100);
  m_statusBar1->addWidget(m_status, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(m_stop);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_animate1, 0, Qt::AlignHCenter);
  layout->addWidget(m_label3);
  layout->addWidget(m_label2);
  layout->addWidget(m_progressBar1);
  layout->addLayout(buttons);
  layout->addWidget(m_statusBar1);
  setFixedSize(520, 240);
  connect(m_stop, &QPushButton::clicked, this, &TSearchingForm::StopBtnClick);
  m_refresh = new QTimer(this);
  m_refresh->setInterval(50);
  connect(m_refresh, &QTimer::timeout, this, &TSearchingForm::applyTexts);
}

// Only stores the text. The label takes it on the next refresh tick.
void TSearchingForm::setStatus(std::string_view text) {
  m_statusText.assign(text);
  m_dirty = true;
}

void TSearchingForm::setCounts(std::string_view text) {
  m_countsText.assign(text);
  m_dirty = true;
}

void TSearchingForm::applyTexts() {
  // Ticks with nothing new return at once. Clearing the flag here also makes wantsText true again.
  if (!m_dirty) return;
  m_dirty = false;
  // Long paths are elided in the middle so the file name stays readable.
  const QString full = QString::fromUtf8(m_statusText.data(), qsizetype(m_statusText.size()));
  m_status->setToolTip(full);
  m_status->setText(m_status->fontMetrics().elidedText(full, Qt::ElideMiddle, m_statusBar1->width() - 16));
  m_label2->setText(QString::fromUtf8(m_countsText.data(), qsizetype(m_countsText.size())));
}

void TSearchingForm::setModeText(std::string_view text) {
  m_label3->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void TSearchingForm::setPercent(int percent) { m_progressBar1->setValue(percent); }

void TSearchingForm::StopBtnClick() {
  // The flag is raised and the request cancelled before the signal goes out, so handlers of
  // stopped() already see the scan stopping.
  engine::stopRequested.store(true);
  engine::cancelCrcRequest(m_crcRequest);
  emit stopped();
  close();
}

// The animation and the label refresh run only while the dialog is visible.
void TSearchingForm::showEvent(QShowEvent* event) {
  m_animate1->start();
  m_refresh->start();
  QDialog::showEvent(event);
}

void TSearchingForm::hideEvent(QHideEvent* event) {
  // One last apply runs before the timer stops, so the labels keep the final texts and m_dirty is
  // false for the next showing.
  applyTexts();
  m_refresh->stop();
  m_animate1->stop();
  QDialog::hideEvent(event);
}

}  // namespace tallowin::ui
