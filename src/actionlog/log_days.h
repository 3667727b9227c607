#pragma once
// The days of the log as the viewer lists, reads and deletes them. Plain data; the
// viewer window shows it.

#include <optional>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/prompts.h"

namespace tallowin::actionlog {

// The names of the daily files in `logFolder` without ".txt", ascending with letter
// case ignored, so the newest day comes last. Folders and files not ending in ".txt"
// (such as a write's leftover temporary file) are left out. Empty when the folder is
// missing.
[[nodiscard]] std::vector<std::string> listLogDates(platform::FileSystem& fs,
                                                    const std::string& logFolder);

struct LogDay {
  std::vector<std::string> lines;  // UTF-8, file order
  std::string error;               // set when the file could not be read
  [[nodiscard]] bool ok() const { return error.empty(); }
};

// Reads the day's file (any encoding the log writes). On failure `error` holds the text
// to show and `lines` is empty; the viewer then keeps what it showed before.
[[nodiscard]] LogDay readLogDay(platform::FileSystem& fs, const std::string& logFolder,
                                const std::string& date);

// Asks "Are you sure to delete <date> log" (Yes, Cancel) and on Yes deletes the day's
// file. True only when the file was deleted, so the caller drops the date from its list.
// An empty `date` (nothing chosen) does nothing. UI thread.
bool deleteLogDay(platform::FileSystem& fs, platform::Prompts& prompts,
                  const std::string& logFolder, const std::string& date);

// Asks "Are you sure to delete all logs?" and on Yes deletes the file of every date,
// going on past failures. True when confirmed: the caller then clears its lists. An
// empty list asks nothing. UI thread.
bool deleteAllLogDays(platform::FileSystem& fs, platform::Prompts& prompts,
                      const std::string& logFolder, const std::vector<std::string>& dates);

}  // namespace tallowin::actionlog
