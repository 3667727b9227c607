#pragma once
// The lines of every action-log entry. A header line starts with "Vellagrim Action"
// and ends with "(" + the time + ")"; the detail lines follow it. `time` is the long
// time text of the moment the entry was composed (ActionLog::timeText()); paths are
// full paths, folders with their trailing '/'.

#include <string>
#include <string_view>
#include <vector>

namespace tallowin::actionlog {

inline constexpr std::string_view kHeaderPrefix = "Vellagrim Action";

using EntryLines = std::vector<std::string>;

// Single files: a header and one detail line, composed after the operation succeeded.
[[nodiscard]] EntryLines deleteFileEntry(const std::string& path, const std::string& time);
[[nodiscard]] EntryLines recycleFileEntry(const std::string& path, const std::string& time);
// `target`: the file's new full path (result list) or the chosen folder (largest files).
[[nodiscard]] EntryLines moveFileEntry(const std::string& path, const std::string& target,
                                       const std::string& time);
// `newName`: the new file name alone.
[[nodiscard]] EntryLines renameFileEntry(const std::string& path, const std::string& newName,
                                         const std::string& time);

// Batches: the header, composed when the batch starts.
enum class BatchKind { kDelete, kRecycle, kMove, kRename };
[[nodiscard]] std::string batchHeader(BatchKind kind, const std::string& time);

// Batch detail lines. `n` is the running number of the line (result list) or the
// row's zero-based position (largest files), as the caller's batch counts it.
[[nodiscard]] std::string batchDeleteLine(long long n, const std::string& path);
// Largest-files list: no blank between the row number and "Delete: ".
[[nodiscard]] std::string largestDeleteLine(long long row, const std::string& path);
[[nodiscard]] std::string batchRecycleLine(long long n, const std::string& path);
[[nodiscard]] std::string batchRecycleFailedLine(long long n, const std::string& path);
[[nodiscard]] std::string batchMoveLine(long long n, const std::string& path,
                                        const std::string& target);
// `newPath`: the file's full path after the rename.
[[nodiscard]] std::string batchRenameLine(long long n, const std::string& path,
                                          const std::string& newPath);

}  // namespace tallowin::actionlog
