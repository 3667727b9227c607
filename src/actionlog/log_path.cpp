/*
 * Builds the log folder from environment facts gathered once. An absolute $XDG_DATA_HOME comes
 * first, then $HOME, then the executable's folder, and each day's file is named by its two-digit
 * year, month and day.
 */
#include "actionlog/log_path.h"

#include <cstdio>
#include <cstdlib>

namespace tallowin::actionlog {
namespace {

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string withoutTrailingSlashes(std::string path) {
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

LogPathFacts logPathFactsFromEnvironment(std::string executableFolder) {
  return {env("XDG_DATA_HOME"), env("HOME"), std::move(executableFolder)};
}

std::string getLogPath(const LogPathFacts& facts) {
  std::string base;
  // A relative $XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
  if (!facts.xdgDataHome.empty() && facts.xdgDataHome.front() == '/')
    base = facts.xdgDataHome;
  else if (!facts.home.empty())
    base = withoutTrailingSlashes(facts.home) + "/.local/share";
  else
    base = facts.executableFolder;
  return withoutTrailingSlashes(base) + "/TallowinLog";
}

std::string dailyFileName(const LocalMoment& day) {
  char buf[24];
  // Each field is taken modulo 100 so that it prints as at most two digits; 2024-03-07 gives
  // "24-03-07.txt".
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d.txt", day.year % 100, day.month % 100,
                day.day % 100);
  return buf;
}

std::string dailyFilePath(const std::string& logFolder, const LocalMoment& day) {
  return logFolder + "/" + dailyFileName(day);
}

}  // namespace tallowin::actionlog
