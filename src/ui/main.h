#pragma once
// The main window: tool bar, menus and the embedded result panel.

#include <QMainWindow>

namespace tallowin::ui {

inline constexpr const char* kVersionText = "1.7.4";

class TMainForm final : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMainForm(QWidget* parent = nullptr);
};

}  // namespace tallowin::ui
