#pragma once
// Answers every question from a script and records what was asked.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace tallowin::platform {

class ScriptedPrompts final : public Prompts {
 public:
  struct Asked {
    enum Kind { kMessage, kInput, kFolder, kFile } kind;
    MessageRequest message;     // kMessage
    TextInputRequest input;     // kInput
    std::string caption;        // kFolder, kFile
  };

  std::deque<Answer> answers;                         // for ask(); kCancel when empty
  std::deque<std::optional<std::string>> texts;       // for inputText(), pickFolder(), pickFile()
  std::vector<Asked> asked;                           // everything, in order

  Answer ask(const MessageRequest& request) override;
  std::optional<std::string> inputText(const TextInputRequest& request) override;
  std::optional<std::string> pickFolder(const std::string& caption) override;
  std::optional<std::string> pickFile(const std::string& caption, const std::string& filter) override;

  // The texts of the message boxes shown so far.
  [[nodiscard]] std::vector<std::string> messageTexts() const;

 private:
  std::optional<std::string> nextText();
};

}  // namespace tallowin::platform
