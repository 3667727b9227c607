#pragma once
// The prompts a window opens over itself. A window that reloads itself whenever it is
// activated must not reload when the focus comes back from its own message or input
// box: that would wipe what the user just typed, or, when the reload shows an error,
// ask the same question again and again.

#include <QEvent>
#include <QMetaObject>

#include "platform/prompts.h"

class QWidget;

namespace tallowin::ui {

class OwnPrompts final : public platform::Prompts {
 public:
  // `window` is the window the prompts open over (the owner of this object).
  OwnPrompts(platform::Prompts& inner, QWidget& window);
  ~OwnPrompts() override;
  OwnPrompts(const OwnPrompts&) = delete;
  OwnPrompts& operator=(const OwnPrompts&) = delete;

  platform::Answer ask(const platform::MessageRequest& request) override;
  std::optional<std::string> inputText(const platform::TextInputRequest& request) override;
  std::optional<std::string> pickFolder(const std::string& caption) override;
  std::optional<std::string> pickFile(const std::string& caption, const std::string& filter) override;

  // Fed the window's activation events; true for an activation the window should
  // reload on, false for one that only ends a prompt of its own.
  [[nodiscard]] bool reloadOn(QEvent::Type type);

 private:
  class Open;
  platform::Prompts& m_inner;
  int m_open = 0;
  bool m_lostToPrompt = false;
  QMetaObject::Connection m_watch;
};

}  // namespace tallowin::ui
