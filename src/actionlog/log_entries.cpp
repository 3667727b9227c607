/*
 * Composes the text of every action-log entry: a header built from kHeaderPrefix, the action text
 * and the time in parentheses, then either one detail line for a single file or separate per-file
 * lines for a batch. Each action text begins with ':', so the viewer's split at the first ':' and
 * last '(' recovers the action and the time. The exact spacing and wording of each line is what
 * ends up in the files and what the viewer reads back, so changing a string changes how entries
 * are shown.
 */
#include "actionlog/log_entries.h"

namespace tallowin::actionlog {
namespace {

std::string header(const std::string& action, const std::string& time) {
  // E.g. action ":Delete File :  /a" with time "10:00:00" gives "Vellagrim Action:Delete File :
  // /a(10:00:00)".
  return std::string(kHeaderPrefix) + action + "(" + time + ")";
}

}  // namespace

EntryLines deleteFileEntry(const std::string& path, const std::string& time) {
  // The detail line starts with "1", which makes it a numbered row for the viewer's colouring.
  return {header(":Delete File :  " + path, time), "1 Delete File: " + path};
}

EntryLines recycleFileEntry(const std::string& path, const std::string& time) {
  return {header(": Move to Recycle Bin :  " + path, time), " Move to Recycle Bin: " + path};
}

EntryLines moveFileEntry(const std::string& path, const std::string& target,
                         const std::string& time) {
  return {
      header(":Change file directory  Source Directory: " + path + "  Object Directory: " + target,
             time),
      "1 Change file directory:   Source Directory:  " + path + " Object Directory:  " + target};
}

EntryLines renameFileEntry(const std::string& path, const std::string& newName,
                           const std::string& time) {
  return {header(":Rename File " + path + "New Name: " + newName, time),
          "1 Rename File: " + path + "   New Name: " + newName};
}

std::string batchHeader(BatchKind kind, const std::string& time) {
  switch (kind) {
    case BatchKind::kDelete: return header(":Batch Delete ", time);
    case BatchKind::kRecycle: return header(":Batch Move files to Recycle Bin ", time);
    case BatchKind::kMove: return header(":Batch change files directory ", time);
    case BatchKind::kRename: break;
  }
  // kRename, and any value outside the listed kinds, falls through to the rename header.
  return header(":Batch Rename File ", time);
}

std::string batchDeleteLine(long long n, const std::string& path) {
  return std::to_string(n) + " Delete: " + path;
}

std::string largestDeleteLine(long long row, const std::string& path) {
  return std::to_string(row) + "Delete: " + path;
}

std::string batchRecycleLine(long long n, const std::string& path) {
  return std::to_string(n) + " Move to Recycle Bin: " + path;
}

std::string batchRecycleFailedLine(long long n, const std::string& path) {
  return std::to_string(n) + " Faile to move to Recycle Bin: " + path;
}

std::string batchMoveLine(long long n, const std::string& path, const std::string& target) {
  return std::to_string(n) + " Source directory: " + path + "       Object directory:  " + target;
}

std::string batchRenameLine(long long n, const std::string& path, const std::string& newPath) {
  return std::to_string(n) + "  Old Name: " + path + "  New Name: " + newPath;
}

}  // namespace tallowin::actionlog
