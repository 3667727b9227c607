#pragma once
// The --select and --resolve values of `tallowin-cli scan`.

#include <optional>
#include <string>

namespace tallowin::cli {

enum class SelectStrategy { kAllButFirst, kOldest, kNewest, kAll, kFolder };
struct SelectChoice {
  SelectStrategy strategy = SelectStrategy::kAllButFirst;
  std::string folder;  // kFolder: the folder as given
};

enum class ResolveAction { kDelete, kTrash, kMove, kMoveStructure, kRename };
struct ResolveChoice {
  ResolveAction action = ResolveAction::kDelete;
  std::string argument;  // the folder of a move, the prefix of a rename
};

// all-but-first | oldest | newest | all | folder:PATH. Nothing, with `error` set, for
// anything else.
[[nodiscard]] std::optional<SelectChoice> parseSelectChoice(const std::string& text, std::string& error);
// delete | trash | move:DIR | move-structure:DIR | rename:PREFIX. A prefix must not be
// empty nor hold '/'. Nothing, with `error` set, for anything else.
[[nodiscard]] std::optional<ResolveChoice> parseResolveChoice(const std::string& text, std::string& error);

}  // namespace tallowin::cli
