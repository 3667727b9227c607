/*
 * Connects the shell, process and locale interfaces to Qt, D-Bus and glibc: shell actions hand
 * file URLs to the desktop, yield pumps the Qt event queue when at least 2 ms have passed since it
 * last did, and the locale methods read the system QLocale on every call.
 */
#include "platform/qt/qt_services.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>
#include <QTime>
#include <QUrl>

#include "common/dos_time.h"

namespace tallowin::platform {
namespace {

QUrl fileUrl(const std::string& path) {
  return QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)));
}

}  // namespace

void QtShell::openFile(const std::string& path) { QDesktopServices::openUrl(fileUrl(path)); }

void QtShell::showInFileManager(const std::string& path) {
  QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                     "org.freedesktop.FileManager1", "ShowItems");
  call << QStringList{fileUrl(path).toString()} << QString();
  // Blocks up to 2000 ms for the file manager's reply.
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 2000);
  if (reply.type() != QDBusMessage::ReplyMessage) {
    const auto slash = path.rfind('/');
    // Any result other than a reply (an error, no such service, a timeout) opens the containing
    // folder with its trailing slash: /a/b.txt opens /a/.
    openFolder(slash == std::string::npos ? path : path.substr(0, slash + 1));
  }
}

void QtShell::openFolder(const std::string& folder) { QDesktopServices::openUrl(fileUrl(folder)); }

void QtShell::openUrl(const std::string& url) { QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); }

void QtProcess::yield() {
  const auto now = std::chrono::steady_clock::now();
  if (now - m_lastEvents < std::chrono::milliseconds(2)) return;
  m_lastEvents = now;
  QCoreApplication::processEvents();
}

void QtProcess::sleepMs(int milliseconds) { QThread::msleep(static_cast<unsigned long>(milliseconds)); }

// Argument 0 asks glibc to keep no extra padding at the heap top when returning free memory.
void QtProcess::trimWorkingSet() { malloc_trim(0); }

std::string QtLocaleFormat::dateTime(std::int32_t dosDateTime) const {
  const DosFields f = unpackDosTime(dosDateTime);
  const QLocale locale = QLocale::system();
  QString text = locale.toString(QDate(f.year, f.month, f.day), QLocale::ShortFormat);
  // At exactly midnight only the short date is shown.
  if (f.hour != 0 || f.minute != 0 || f.second != 0)
    text += ' ' + locale.toString(QTime(f.hour, f.minute, f.second), QLocale::LongFormat);
  return text.toStdString();
}

std::string QtLocaleFormat::timeOfDay(std::int64_t seconds) const {
  const std::int64_t s = ((seconds % 86400) + 86400) % 86400;
  const QTime t(int(s / 3600), int(s / 60 % 60), int(s % 60));
  // The long format names the time zone on many systems; a duration has none.
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  // Dropping every 't' removes the zone field; the double blank left behind collapses, and
  // trimmed() strips a blank left at either end.
  format.remove(QLatin1Char('t')).replace(QLatin1String("  "), QLatin1String(" "));
  return t.toString(format.trimmed()).toStdString();
}

char QtLocaleFormat::decimalSeparator() const {
  const QString sep = QLocale::system().decimalPoint();
  // Only the first character of the locale's decimal point is kept, as Latin-1; an empty one gives
  // '.'.
  return sep.isEmpty() ? '.' : sep.at(0).toLatin1();
}

}  // namespace tallowin::platform
