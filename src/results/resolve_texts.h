#pragma once
// The questions and prompts of the single-file and batch resolutions, to the character.
// FULL is a record's path followed by its name.

#include <string>
#include <string_view>

namespace tallowin::results {

inline constexpr std::string_view kRenamePrompt = "Please input new name";
inline constexpr std::string_view kEnterNewName = "Enter new Name";

// "Are you sure to delete " FULL "(Permanently Remove)?"
[[nodiscard]] std::string deleteQuestion(const std::string& full);
// "Are you sure to move " FULL " to Recycle Bin?"
[[nodiscard]] std::string recycleQuestion(const std::string& full);
// "Are you sure to move " FULL " to " TARGET " ?"
[[nodiscard]] std::string moveQuestion(const std::string& full, const std::string& target);
// "Are you sure to rename " FULL " to " NEWNAME " ?"
[[nodiscard]] std::string renameQuestion(const std::string& full, const std::string& newName);

// The caption of the single-file rename input: "Rename file" followed directly by the name.
[[nodiscard]] std::string renameCaption(const std::string& name);
// The rename clash prompt (single and batch): " '" NAME "' already exits in folder, ...".
[[nodiscard]] std::string nameTakenPrompt(const std::string& name);
// The single-file move clash prompt; its second line begins with a blank.
[[nodiscard]] std::string moveClashPrompt(const std::string& name, const std::string& dir);

// The nine lines of the caution box of the delete and Recycle Bin batches, joined by CR LF.
[[nodiscard]] const std::string& cautionText();

// The progress box's count: the number followed by " Files Resolved".
[[nodiscard]] std::string resolvedCountText(int count);

}  // namespace tallowin::results
