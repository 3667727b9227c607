/*
 * Builds the English questions, prompts and status texts shown while resolving duplicates, each by
 * inserting the given path or name into a fixed sentence.
 */
#include "results/resolve_texts.h"

namespace tallowin::results {

std::string deleteQuestion(const std::string& full) {
  // No blank precedes the parenthesis: "/a/b.txt" gives "Are you sure to delete
  // /a/b.txt(Permanently Remove)?".
  return "Are you sure to delete " + full + "(Permanently Remove)?";
}

std::string recycleQuestion(const std::string& full) {
  return "Are you sure to move " + full + " to Recycle Bin?";
}

std::string moveQuestion(const std::string& full, const std::string& target) {
  return "Are you sure to move " + full + " to " + target + " ?";
}

std::string renameQuestion(const std::string& full, const std::string& newName) {
  return "Are you sure to rename " + full + " to " + newName + " ?";
}

// The name follows "Rename file" directly, with no blank in between.
std::string renameCaption(const std::string& name) { return "Rename file" + name; }

std::string nameTakenPrompt(const std::string& name) {
  return " '" + name + "' already exits in folder, please input a new file name";
}

std::string moveClashPrompt(const std::string& name, const std::string& dir) {
  // The two lines are separated by "\r\n", as in the caution text.
  return "File " + name + " already exists in '" + dir + "'.\r\n" +
         " Enter a new file name to continue, Click Cancel to cancel moving";
}

const std::string& cautionText() {
  // Built once on the first call as a function-local static, whose initialisation C++ makes
  // thread-safe. The returned reference stays valid until the program ends.
  static const std::string text =
      "Caution:\r\n"
      "You are going to permanently remove duplicate files you selected. Please double check "
      "these files and make sure:\r\n"
      "* They are not critical system files; otherwise your operating system cannot function "
      "properly.\r\n"
      "* They are not critical files of some programs; otherwise those software programs cannot "
      "work.\r\n"
      "* They are not in a sync/backup folder that is connecting to a cloud service system (like "
      "Dropbox); otherwise your files in cloud storage will be also deleted due to file "
      "synchronization. \r\n"
      "\r\n"
      "Tips: To avoid deleting important files, you`d better select specific folders instead of "
      "a full drive (like an entire C: or D:) to proceed a scan, and make sure the files you will "
      "delete are not important.\r\n"
      "\r\n"
      "Are you sure to delete all these selected files?";
  return text;
}

// For 3 the text is "3 Files Resolved"; the plural is used for 1 as well.
std::string resolvedCountText(int count) { return std::to_string(count) + " Files Resolved"; }

}  // namespace tallowin::results
