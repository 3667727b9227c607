/*
 * Checks how getLogPath picks the log folder from an absolute data folder, else the home folder's
 * .local/share, else the executable's folder, adding "TallowinLog" after exactly one "/", and how
 * a day's file name is built from a date.
 */
#include "actionlog/log_path.h"

#include <gtest/gtest.h>

namespace tallowin::actionlog {
namespace {

struct PathCase {
  LogPathFacts facts;
  const char* want;
};

TEST(LogPath, RoamingDataFolderThenHomeThenExecutableFolder) {
  // A relative data folder is ignored like an empty one, and the search falls through to the home
  // folder.
  const PathCase cases[] = {
      {{"/data", "/home/ann", "/opt/t"}, "/data/TallowinLog"},
      {{"/data/", "/home/ann", "/opt/t"}, "/data/TallowinLog"},  // no doubled '/'
      {{"", "/home/ann", "/opt/t"}, "/home/ann/.local/share/TallowinLog"},
      {{"", "/home/ann/", "/opt/t"}, "/home/ann/.local/share/TallowinLog"},
      {{"relative/dir", "/home/ann", "/opt/t"}, "/home/ann/.local/share/TallowinLog"},
      {{"", "", "/opt/t"}, "/opt/t/TallowinLog"},  // no home
      {{"", "", "/"}, "/TallowinLog"},
      {{"/", "", ""}, "/TallowinLog"},
  };
  for (const PathCase& c : cases)
    EXPECT_EQ(getLogPath(c.facts), c.want)
        << c.facts.xdgDataHome << " | " << c.facts.home << " | " << c.facts.executableFolder;
}

TEST(LogPath, DailyFileNameIsTwoDigitYearMonthDay) {
  // The year keeps its last two digits and month and day are zero-padded; the last field does not
  // change the name, as 0 and 86399 show.
  EXPECT_EQ(dailyFileName({2024, 5, 9, 0}), "24-05-09.txt");
  EXPECT_EQ(dailyFileName({2000, 12, 31, 86399}), "00-12-31.txt");
  EXPECT_EQ(dailyFilePath("/l/TallowinLog", {2031, 1, 2, 0}), "/l/TallowinLog/31-01-02.txt");
}

}  // namespace
}  // namespace tallowin::actionlog
