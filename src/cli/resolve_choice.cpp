/*
 * Turns the text of --select and --resolve into a strategy or action plus its argument. Plain
 * words must match exactly, and case counts, so "All" is unknown. A form that takes an argument is
 * found through its "name:" prefix by valueOf, and the rest of the text is the argument. On
 * failure each parser writes a message for the user into the caller's `error` and returns nothing;
 * on success `error` is left as it was.
 */
#include "cli/resolve_choice.h"

#include <array>
#include <utility>

namespace tallowin::cli {
namespace {

// The text after "name:" when `text` begins with it.
std::optional<std::string> valueOf(const std::string& text, const std::string& name) {
  // rfind at position 0 only tests the start, so "folder:/a" gives "/a", while "folder" with no
  // colon and "folders:x" both give nothing.
  if (text.rfind(name + ":", 0) != 0) return std::nullopt;
  return text.substr(name.size() + 1);
}

}  // namespace

std::optional<SelectChoice> parseSelectChoice(const std::string& text, std::string& error) {
  constexpr std::array<std::pair<const char*, SelectStrategy>, 4> kPlain = {{
      {"all-but-first", SelectStrategy::kAllButFirst},
      {"oldest", SelectStrategy::kOldest},
      {"newest", SelectStrategy::kNewest},
      {"all", SelectStrategy::kAll},
  }};
  for (const auto& [name, strategy] : kPlain)
    if (text == name) return SelectChoice{strategy, {}};
  // "folder:" with nothing after it gets its own message instead of "unknown selection". The path
  // is kept as typed; resolve_command makes it absolute.
  if (auto folder = valueOf(text, "folder")) {
    if (!folder->empty()) return SelectChoice{SelectStrategy::kFolder, *folder};
    error = "--select folder: needs a folder";
    return std::nullopt;
  }
  error = "unknown selection '" + text + "' (all-but-first, oldest, newest, all or folder:PATH)";
  return std::nullopt;
}

std::optional<ResolveChoice> parseResolveChoice(const std::string& text, std::string& error) {
  if (text == "delete") return ResolveChoice{ResolveAction::kDelete, {}};
  if (text == "trash") return ResolveChoice{ResolveAction::kTrash, {}};
  // The prefixes cannot clash: "move-structure:D" does not start with "move:", so at most one
  // entry of this loop matches.
  for (const auto& [name, action] : {std::pair{"move", ResolveAction::kMove},
                                     std::pair{"move-structure", ResolveAction::kMoveStructure}}) {
    if (auto dir = valueOf(text, name)) {
      if (!dir->empty()) return ResolveChoice{action, *dir};
      error = std::string("--resolve ") + name + ": needs a folder";
      return std::nullopt;
    }
  }
  if (auto prefix = valueOf(text, "rename")) {
    if (prefix->empty()) {
      error = "--resolve rename: needs a prefix";
    } else if (prefix->find('/') != std::string::npos) {
      error = "--resolve rename: a prefix may not contain '/'";
    } else {
      return ResolveChoice{ResolveAction::kRename, *prefix};
    }
    return std::nullopt;
  }
  error = "unknown action '" + text +
          "' (delete, trash, move:DIR, move-structure:DIR or rename:PREFIX)";
  return std::nullopt;
}

}  // namespace tallowin::cli
