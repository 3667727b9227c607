#pragma once
// The questions of a resolution on the command line: asked on the terminal, or all
// answered Yes (--yes). Neither picks folders or files; that never happens here.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prompts.h"

namespace tallowin::cli {

// Writes each question to `out` and reads the answer, one line, from `in`:
// y(es), c(ancel), n(o), n(o to all) or a (yes to all) as the buttons allow; a name
// typed for a text input (Enter alone keeps the shown value). End of input or an
// interrupted read is Cancel (No where there is no Cancel).
class TerminalPrompts final : public platform::Prompts {
 public:
  // The file descriptors are closed by the destructor when `own` is set.
  TerminalPrompts(int in, int out, bool own);
  ~TerminalPrompts() override;
  TerminalPrompts(const TerminalPrompts&) = delete;
  TerminalPrompts& operator=(const TerminalPrompts&) = delete;

  // Standard input with standard error when standard input is a terminal, else the
  // controlling terminal (/dev/tty); nullptr when there is none.
  [[nodiscard]] static std::unique_ptr<TerminalPrompts> open();

  platform::Answer ask(const platform::MessageRequest& request) override;
  std::optional<std::string> inputText(const platform::TextInputRequest& request) override;
  std::optional<std::string> pickFolder(const std::string&) override { return std::nullopt; }
  std::optional<std::string> pickFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }

 private:
  void write(std::string_view text);
  std::optional<std::string> readLine();

  int m_in, m_out;
  bool m_own;
};

// --yes: every question is answered Yes to All where it is offered and Yes otherwise;
// text inputs are cancelled (no name is made up); messages go to standard error.
class YesPrompts final : public platform::Prompts {
 public:
  platform::Answer ask(const platform::MessageRequest& request) override;
  std::optional<std::string> inputText(const platform::TextInputRequest& request) override;
  std::optional<std::string> pickFolder(const std::string&) override { return std::nullopt; }
  std::optional<std::string> pickFile(const std::string&, const std::string&) override {
    return std::nullopt;
  }
};

}  // namespace tallowin::cli
