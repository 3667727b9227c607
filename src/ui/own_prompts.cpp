/*
 * Wraps another prompts object and counts the prompts it has open, so the owning window can tell
 * its activations apart: a deactivation while a prompt is open marks the next activation as the
 * return from that prompt, which reloadOn then declines.
 */
#include "ui/own_prompts.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace tallowin::ui {

OwnPrompts::OwnPrompts(platform::Prompts& inner, QWidget& window) : m_inner(inner) {
  // When a closed prompt hands the focus to some other window instead of ours, the
  // next activation of ours is the user coming back, and must reload.
  m_watch = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &window, [this, &window](QWindow* now) {
    if (m_open == 0 && now && now != window.windowHandle()) m_lostToPrompt = false;
  });
}

// Disconnecting here stops the lambda, which holds this object, from running after it is gone
// while the window lives on.
OwnPrompts::~OwnPrompts() { QObject::disconnect(m_watch); }

class OwnPrompts::Open final {
 public:
  explicit Open(OwnPrompts& p) : m_p(p) { ++m_p.m_open; }
  // Also runs when the inner call throws, which keeps the count balanced.
  ~Open() { --m_p.m_open; }
  Open(const Open&) = delete;
  Open& operator=(const Open&) = delete;

 private:
  OwnPrompts& m_p;
};

platform::Answer OwnPrompts::ask(const platform::MessageRequest& request) {
  Open open(*this);
  return m_inner.ask(request);
}

std::optional<std::string> OwnPrompts::inputText(const platform::TextInputRequest& request) {
  Open open(*this);
  return m_inner.inputText(request);
}

std::optional<std::string> OwnPrompts::pickFolder(const std::string& caption) {
  Open open(*this);
  return m_inner.pickFolder(caption);
}

std::optional<std::string> OwnPrompts::pickFile(const std::string& caption, const std::string& filter) {
  Open open(*this);
  return m_inner.pickFile(caption, filter);
}

bool OwnPrompts::reloadOn(QEvent::Type type) {
  if (type == QEvent::WindowDeactivate) {
    if (m_open > 0) m_lostToPrompt = true;
    return false;
  }
  if (type != QEvent::WindowActivate) return false;
  // The flag is cleared either way, so only the one activation after a prompt is declined.
  const bool reload = m_open == 0 && !m_lostToPrompt;
  m_lostToPrompt = false;
  return reload;
}

}  // namespace tallowin::ui
