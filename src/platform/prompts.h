#pragma once
// Every question the program asks goes through here, so tests can answer from a
// script and check the exact texts.

#include <optional>
#include <string>

namespace tallowin::platform {

enum class Icon { kNone, kInformation, kWarning, kQuestion, kError };
enum class Buttons { kOk, kYesNo, kYesCancel, kYesNoCancel, kYesCancelNoToAllYesToAll };
enum class Answer { kOk, kYes, kNo, kCancel, kNoToAll, kYesToAll };

struct MessageRequest {
  std::string caption;  // window title; empty for the application's name
  std::string text;
  Icon icon = Icon::kNone;
  Buttons buttons = Buttons::kOk;
};

struct TextInputRequest {
  std::string caption;
  std::string prompt;
  std::string value;  // starting text
};

// REQUIRES: called on the user-interface thread.
class Prompts {
 public:
  virtual ~Prompts() = default;
  // Shows a message or question and returns the button pressed (kCancel when closed).
  virtual Answer ask(const MessageRequest& request) = 0;
  // OK returns the edited text; Cancel returns nothing.
  virtual std::optional<std::string> inputText(const TextInputRequest& request) = 0;
  // A folder picker; nothing when cancelled. The path has no trailing '/' unless it is "/".
  virtual std::optional<std::string> pickFolder(const std::string& caption) = 0;
  // An open-file picker; `filter` in Qt's "Text (*.txt)" form, empty for all files.
  virtual std::optional<std::string> pickFile(const std::string& caption,
                                              const std::string& filter) = 0;

  // Shorthands for the common boxes.
  void message(const std::string& text, Icon icon = Icon::kNone) {
    ask({"", text, icon, Buttons::kOk});
  }
  bool confirmYesCancel(const std::string& text) {
    return ask({"", text, Icon::kQuestion, Buttons::kYesCancel}) == Answer::kYes;
  }
  bool confirmYesNo(const std::string& text) {
    return ask({"", text, Icon::kQuestion, Buttons::kYesNo}) == Answer::kYes;
  }
};

}  // namespace tallowin::platform
