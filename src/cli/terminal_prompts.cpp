/*
 * Two ways of answering the questions of a resolution batch from the command line. TerminalPrompts
 * writes each question to an output descriptor and reads a one-line answer byte by byte from an
 * input descriptor. It matches the typed key or word against a table for the offered buttons, and
 * turns end of input or a failed read into the answer of a closed box. YesPrompts asks nothing: it
 * answers Yes to All where offered and Yes otherwise, shows plain messages on standard error and
 * cancels text inputs. Both return nothing for folder and file picks.
 */
#include "cli/terminal_prompts.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <vector>

namespace tallowin::cli {
namespace {

using platform::Answer;
using platform::Buttons;

// Message texts use CR LF between lines; a terminal wants LF.
std::string forTerminal(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

std::string lowered(std::string s) {
  // Lowercases, then trims spaces on both ends and a trailing CR, so "  Yes\r" matches "yes".
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

struct Choice {
  const char* shortKey;
  const char* word;
  Answer answer;
};

std::vector<Choice> choicesOf(Buttons buttons) {
  switch (buttons) {
    // "n" means No in these sets, but No to All in the four-button set.
    case Buttons::kYesNo: return {{"y", "yes", Answer::kYes}, {"n", "no", Answer::kNo}};
    case Buttons::kYesCancel: return {{"y", "yes", Answer::kYes}, {"c", "cancel", Answer::kCancel}};
    case Buttons::kYesNoCancel:
      return {{"y", "yes", Answer::kYes}, {"n", "no", Answer::kNo}, {"c", "cancel", Answer::kCancel}};
    case Buttons::kYesCancelNoToAllYesToAll:
      return {{"y", "yes", Answer::kYes},
              {"c", "cancel", Answer::kCancel},
              {"n", "no to all", Answer::kNoToAll},
              {"a", "yes to all", Answer::kYesToAll}};
    // kOk offers no choices. The empty list makes ask print the text and return OK without
    // reading.
    case Buttons::kOk: break;
  }
  return {};
}

// The answer of a closed box: Cancel where it is offered, else No.
Answer closedAnswer(Buttons buttons) {
  // kYesNo is the only button set in choicesOf without Cancel. kOk never gets here, because ask
  // returns before reading.
  return buttons == Buttons::kYesNo ? Answer::kNo : Answer::kCancel;
}

}  // namespace

TerminalPrompts::TerminalPrompts(int in, int out, bool own) : m_in(in), m_out(out), m_own(own) {}

TerminalPrompts::~TerminalPrompts() {
  // Descriptors that are not owned, such as standard input and standard error, are never closed.
  if (!m_own) return;
  ::close(m_in);
  // /dev/tty is opened once for both directions, so it is closed once.
  if (m_out != m_in) ::close(m_out);
}

std::unique_ptr<TerminalPrompts> TerminalPrompts::open() {
  // Questions go to standard error, which keeps standard output for the rows.
  if (::isatty(STDIN_FILENO)) return std::make_unique<TerminalPrompts>(STDIN_FILENO, STDERR_FILENO, false);
  // Reaches the controlling terminal even when standard input is redirected; it fails when the
  // process has none. O_CLOEXEC keeps the descriptor out of child processes.
  const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC | O_NOCTTY);
  if (tty < 0) return nullptr;
  return std::make_unique<TerminalPrompts>(tty, tty, true);
}

void TerminalPrompts::write(std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(m_out, text.data(), text.size());
    // On an error or a zero-byte write, the rest of the text is dropped.
    if (n <= 0) return;
    text.remove_prefix(std::size_t(n));
  }
}

std::optional<std::string> TerminalPrompts::readLine() {
  std::string line;
  for (char c;;) {
    // Reads one byte at a time, so nothing after the newline is taken from the descriptor before
    // the next question.
    const ssize_t n = ::read(m_in, &c, 1);
    if (n < 0) return std::nullopt;  // interrupted (Ctrl-C asks the batch to stop)
    // At end of input a partial line still counts: "y" followed by Ctrl-D answers Yes, while
    // Ctrl-D on an empty line closes the box.
    if (n == 0) return line.empty() ? std::nullopt : std::optional(line);
    if (c == '\n') return line;
    line += c;
  }
}

Answer TerminalPrompts::ask(const platform::MessageRequest& request) {
  std::string text = forTerminal(request.text) + "\n";
  if (!request.caption.empty()) text = "[" + request.caption + "] " + text;
  const auto choices = choicesOf(request.buttons);
  if (choices.empty()) {
    write(text);
    return Answer::kOk;
  }
  std::string menu;
  for (const Choice& c : choices) menu += std::string(menu.empty() ? "" : ", ") + c.shortKey + "=" + c.word;
  write("\n" + text);
  // An unrecognised answer shows the menu again and waits for another line.
  for (;;) {
    write("(" + menu + ") ? ");
    const auto line = readLine();
    if (!line) {
      write("\n");
      return closedAnswer(request.buttons);
    }
    const std::string typed = lowered(*line);
    for (const Choice& c : choices)
      if (typed == c.shortKey || typed == c.word) return c.answer;
  }
}

std::optional<std::string> TerminalPrompts::inputText(const platform::TextInputRequest& request) {
  std::string text = forTerminal(request.prompt) + "\n";
  if (!request.caption.empty()) text = "[" + request.caption + "] " + text;
  write("\n" + text + "New name [" + request.value + "] (Enter keeps it, Ctrl-D cancels): ");
  const auto line = readLine();
  if (!line) {
    write("\n");
    return std::nullopt;
  }
  // Enter alone returns the shown value unchanged; any other text, as typed, is the new name.
  return line->empty() ? request.value : *line;
}

Answer YesPrompts::ask(const platform::MessageRequest& request) {
  switch (request.buttons) {
    case Buttons::kOk:
      std::fprintf(stderr, "tallowin-cli: %s\n", forTerminal(request.text).c_str());
      return Answer::kOk;
    // The four-button question is the only one that offers Yes to All, so it gets that; every
    // other question with buttons gets Yes.
    case Buttons::kYesCancelNoToAllYesToAll: return Answer::kYesToAll;
    default: return Answer::kYes;
  }
}

std::optional<std::string> YesPrompts::inputText(const platform::TextInputRequest& request) {
  std::string prompt = forTerminal(request.prompt);
  // Leading spaces are trimmed; a prompt of only spaces becomes empty, because npos erases
  // everything.
  prompt.erase(0, prompt.find_first_not_of(' '));
  std::fprintf(stderr, "tallowin-cli: skipped (--yes gives no new names): %s\n", prompt.c_str());
  return std::nullopt;
}

}  // namespace tallowin::cli
