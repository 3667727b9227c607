// The desktop program's entry point.

#include <QApplication>

#include "ui/main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tallowin"));
  tallowin::ui::TMainForm mainForm;
  mainForm.show();
  return QApplication::exec();
}
