/*
 * Replays scripted answers in order and records every question asked, so a test can check both
 * what was shown and how the code went on.
 */
#include "platform/fake/fake_prompts.h"

namespace tallowin::platform {

Answer ScriptedPrompts::ask(const MessageRequest& request) {
  asked.push_back({Asked::kMessage, request, {}, {}});
  // Once the script is used up, an OK-only box is answered kOk and any other box kCancel.
  if (answers.empty()) return request.buttons == Buttons::kOk ? Answer::kOk : Answer::kCancel;
  const Answer a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::string> ScriptedPrompts::nextText() {
  // An exhausted text script gives no text, as a scripted nullopt does.
  if (texts.empty()) return std::nullopt;
  auto t = texts.front();
  texts.pop_front();
  return t;
}

std::optional<std::string> ScriptedPrompts::inputText(const TextInputRequest& request) {
  asked.push_back({Asked::kInput, {}, request, {}});
  return nextText();
}

std::optional<std::string> ScriptedPrompts::pickFolder(const std::string& caption) {
  asked.push_back({Asked::kFolder, {}, {}, caption});
  return nextText();
}

// The file filter is neither used nor recorded.
std::optional<std::string> ScriptedPrompts::pickFile(const std::string& caption, const std::string&) {
  asked.push_back({Asked::kFile, {}, {}, caption});
  return nextText();
}

std::vector<std::string> ScriptedPrompts::messageTexts() const {
  std::vector<std::string> out;
  for (const auto& a : asked)
    if (a.kind == Asked::kMessage) out.push_back(a.message.text);
  return out;
}

}  // namespace tallowin::platform
