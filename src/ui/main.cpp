#include "ui/main.h"

namespace tallowin::ui {

TMainForm::TMainForm(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Tallowin  V") + QString::fromLatin1(kVersionText));
  resize(900, 600);
}

}  // namespace tallowin::ui
