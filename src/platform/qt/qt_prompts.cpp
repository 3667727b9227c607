/*
 * Puts the prompt interface on Qt's modal standard dialogs: ask maps the request's icon and
 * buttons to QMessageBox flags, runs the box and maps the pressed button back to an Answer, while
 * the text and picker methods return nothing when cancelled. Every dialog is parented to the given
 * widget, or to the active window when none was given or it is gone. Paths cross between QString
 * and file-system bytes through QFile's name encoding.
 */
#include "platform/qt/qt_prompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tallowin::platform {
namespace {

QMessageBox::Icon qtIcon(Icon icon) {
  switch (icon) {
    case Icon::kInformation: return QMessageBox::Information;
    case Icon::kWarning: return QMessageBox::Warning;
    case Icon::kQuestion: return QMessageBox::Question;
    case Icon::kError: return QMessageBox::Critical;
    case Icon::kNone: break;
  }
  // kNone, and any value outside the enum, gives no icon.
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons qtButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk: return QMessageBox::Ok;
    case Buttons::kYesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::kYesCancel: return QMessageBox::Yes | QMessageBox::Cancel;
    case Buttons::kYesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::kYesCancelNoToAllYesToAll:
      return QMessageBox::Yes | QMessageBox::Cancel | QMessageBox::NoToAll | QMessageBox::YesToAll;
  }
  return QMessageBox::Ok;
}

// Any other result, Cancel included, maps to kCancel, which is also what callers get for a closed
// box.
Answer answerOf(int button) {
  switch (button) {
    case QMessageBox::Ok: return Answer::kOk;
    case QMessageBox::Yes: return Answer::kYes;
    case QMessageBox::No: return Answer::kNo;
    case QMessageBox::NoToAll: return Answer::kNoToAll;
    case QMessageBox::YesToAll: return Answer::kYesToAll;
    default: return Answer::kCancel;
  }
}

}  // namespace

QString displayPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

std::string pathFromQt(const QString& path) { return QFile::encodeName(path).toStdString(); }

// QPointer turns null when the widget is destroyed, so a deleted parent falls back to the active
// window, which may itself be null.
QWidget* QtPrompts::parent() const { return m_parent ? m_parent.data() : QApplication::activeWindow(); }

Answer QtPrompts::ask(const MessageRequest& r) {
  const QString caption = r.caption.empty() ? QApplication::applicationName() : QString::fromStdString(r.caption);
  QMessageBox box(qtIcon(r.icon), caption, QString::fromStdString(r.text), qtButtons(r.buttons), parent());
  return answerOf(box.exec());
}

std::optional<std::string> QtPrompts::inputText(const TextInputRequest& r) {
  bool ok = false;
  const QString text = QInputDialog::getText(parent(), QString::fromStdString(r.caption), QString::fromStdString(r.prompt),
                                             QLineEdit::Normal, QString::fromStdString(r.value), &ok);
  // ok is false only on Cancel; an accepted empty text still returns an empty string.
  if (!ok) return std::nullopt;
  return text.toStdString();
}

std::optional<std::string> QtPrompts::pickFolder(const std::string& caption) {
  const QString dir = QFileDialog::getExistingDirectory(parent(), QString::fromStdString(caption));
  // An empty result is how the dialog reports Cancel.
  if (dir.isEmpty()) return std::nullopt;
  return pathFromQt(dir);
}

std::optional<std::string> QtPrompts::pickFile(const std::string& caption, const std::string& filter) {
  const QString file = QFileDialog::getOpenFileName(parent(), QString::fromStdString(caption), QString(),
                                                    QString::fromStdString(filter));
  if (file.isEmpty()) return std::nullopt;
  return pathFromQt(file);
}

}  // namespace tallowin::platform
