#pragma once
// The about box.

#include <QDialog>

namespace tallowin::ui {

class TAboutForm final : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutForm(QWidget* parent = nullptr);

 signals:
  // The web-site link was clicked: the main window runs its "Home Page" command.
  void homePageRequested();
};

}  // namespace tallowin::ui
