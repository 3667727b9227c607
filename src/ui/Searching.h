#pragma once
// The progress window of the scan, the single-file search and the largest-files
// finder: what is being read, the counts, and Stop.

#include <QDialog>

#include <string>

#include "platform/progress_sink.h"

class QLabel;
class QProgressBar;
class QStatusBar;
class QPushButton;
class QTimer;

namespace tallowin::engine {
struct CrcRequest;
}

namespace tallowin::ui {

class SearchAnimation;

class TSearchingForm final : public QDialog, public platform::ProgressSink {
  Q_OBJECT
 public:
  explicit TSearchingForm(engine::CrcRequest& crcRequest, QWidget* parent = nullptr);

  void setStatus(std::string_view text) override;
  void setCounts(std::string_view text) override;
  void setModeText(std::string_view text) override;
  void setPercent(int percent) override;
  // Until the labels have taken the last texts, newer ones are not needed.
  bool wantsText() const override { return !m_dirty; }

  QPushButton* stopButton() const { return m_stop; }

 signals:
  // After the scan's stop flags are raised; other jobs raise their own flag here.
  void stopped();

 public slots:
  void StopBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // A scan reports every file; the labels take the latest texts a few times a second.
  void applyTexts();

  std::string m_statusText, m_countsText;
  bool m_dirty = false;
  QTimer* m_refresh;
  engine::CrcRequest& m_crcRequest;
  SearchAnimation* m_animate1;
  QStatusBar* m_statusBar1;
  QLabel* m_status;
  QProgressBar* m_progressBar1;
  QLabel* m_label3;
  QLabel* m_label2;
  QPushButton* m_stop;
};

}  // namespace tallowin::ui
