/*
 * Lists, reads and deletes the daily log files of one folder through the injected file system and
 * prompts. A date is a file name with ".txt" removed, and dayPath adds the extension back, so each
 * date from listLogDates leads back to its own file. Reading decodes the bytes with the log's text
 * rules and reports a failure as a message to show, not as an exception.
 */
#include "actionlog/log_days.h"

#include <algorithm>

#include "actionlog/log_text.h"

namespace tallowin::actionlog {
namespace {

constexpr std::string_view kExtension = ".txt";

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Ascending with letter case ignored; names equal but for case keep a fixed order.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  // Compares only up to the shorter length; "ab" and "AB" tie here, and since their sizes are
  // equal plain byte order then decides, putting "AB" before "ab".
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto x = static_cast<unsigned char>(lower(a[i]));
    const auto y = static_cast<unsigned char>(lower(b[i]));
    if (x != y) return x < y;
  }
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

std::string dayPath(const std::string& logFolder, const std::string& date) {
  return logFolder + "/" + date + std::string(kExtension);
}

}  // namespace

std::vector<std::string> listLogDates(platform::FileSystem& fs, const std::string& logFolder) {
  std::vector<std::string> dates;
  auto listing = fs.list(logFolder);
  if (!listing) return dates;
  platform::DirEntry entry;
  while (listing->next(entry)) {
    // A name that is exactly ".txt" would give an empty date, so it is skipped along with folders.
    if (entry.isDirectory() || entry.name.size() <= kExtension.size() ||
        !entry.name.ends_with(kExtension))
      continue;
    dates.push_back(entry.name.substr(0, entry.name.size() - kExtension.size()));
  }
  std::sort(dates.begin(), dates.end(), lessIgnoringCase);
  return dates;
}

LogDay readLogDay(platform::FileSystem& fs, const std::string& logFolder, const std::string& date) {
  const std::string path = dayPath(logFolder, date);
  const auto bytes = fs.readAll(path);
  if (!bytes) return {{}, "Cannot open file \"" + path + "\""};
  return {decodeLogText(*bytes).lines, {}};
}

bool deleteLogDay(platform::FileSystem& fs, platform::Prompts& prompts,
                  const std::string& logFolder, const std::string& date) {
  if (date.empty()) return false;
  if (!prompts.confirmYesCancel("Are you sure to delete " + date + " log")) return false;
  return fs.removeFile(dayPath(logFolder, date));
}

bool deleteAllLogDays(platform::FileSystem& fs, platform::Prompts& prompts,
                      const std::string& logFolder, const std::vector<std::string>& dates) {
  if (dates.empty()) return false;
  if (!prompts.confirmYesCancel("Are you sure to delete all logs?")) return false;
  // Each removal's result is ignored; the true returned afterwards reports only that the user
  // confirmed.
  for (const std::string& date : dates) (void)fs.removeFile(dayPath(logFolder, date));
  return true;
}

}  // namespace tallowin::actionlog
