#pragma once
// Where the daily log files live and what they are called.

#include <string>

#include "actionlog/local_clock.h"

namespace tallowin::actionlog {

// The environment facts the log folder depends on, gathered once by the caller so that
// the folder itself is a pure function of them.
struct LogPathFacts {
  std::string xdgDataHome;       // $XDG_DATA_HOME, empty when unset
  std::string home;              // $HOME, empty when there is no home folder
  std::string executableFolder;  // folder of the running program
};

// Reads $XDG_DATA_HOME and $HOME; the executable's folder comes from the caller.
[[nodiscard]] LogPathFacts logPathFactsFromEnvironment(std::string executableFolder);

// The log folder, without a trailing '/': the roaming data folder ($XDG_DATA_HOME when
// it is an absolute path, else ~/.local/share; with no home, the executable's folder)
// followed by "/TallowinLog".
[[nodiscard]] std::string getLogPath(const LogPathFacts& facts);

// "yy-mm-dd.txt" of the given day, the same in every locale.
[[nodiscard]] std::string dailyFileName(const LocalMoment& day);

// Log folder + "/" + name of the day's file.
[[nodiscard]] std::string dailyFilePath(const std::string& logFolder, const LocalMoment& day);

}  // namespace tallowin::actionlog
