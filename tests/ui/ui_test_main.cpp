// The main of every window test: a QApplication on the offscreen platform unless the
// caller chose one (test discovery runs the program without the tests' environment).

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform cannot fix a window's size, raise a window or grab the
// keyboard, and says so every time.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("This plugin does not support"))) return;
  g_defaultHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  g_defaultHandler = qInstallMessageHandler(quietHandler);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::string runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    std::string pattern = "/tmp/tallowin-ui-runtime.XXXXXX";  // mkdtemp makes it mode 0700
    if (mkdtemp(pattern.data())) {
      runtime = pattern;
      qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    }
  }
  ::testing::InitGoogleTest(&argc, argv);
  int result = 0;
  {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallowin"));
    result = RUN_ALL_TESTS();
  }
  if (!runtime.empty()) rmdir(runtime.c_str());
  return result;
}
