#pragma once
// The prompt interface on Qt's standard dialogs.

#include <QPointer>
#include <QWidget>

#include "platform/prompts.h"

namespace tallowin::platform {

class QtPrompts final : public Prompts {
 public:
  // `parent` owns the dialogs (null: the active window).
  explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}

  Answer ask(const MessageRequest& request) override;
  std::optional<std::string> inputText(const TextInputRequest& request) override;
  std::optional<std::string> pickFolder(const std::string& caption) override;
  std::optional<std::string> pickFile(const std::string& caption, const std::string& filter) override;

 private:
  QWidget* parent() const;
  QPointer<QWidget> m_parent;
};

// A path as Qt shows it, and back to the bytes the file system knows.
QString displayPath(const std::string& path);
std::string pathFromQt(const QString& path);

}  // namespace tallowin::platform
