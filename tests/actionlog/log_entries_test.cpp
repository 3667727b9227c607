// Every line of the entry catalogue, to the character: the viewer and people reading
// old logs depend on the exact texts, blanks included.

#include "actionlog/log_entries.h"

#include <gtest/gtest.h>

namespace tallowin::actionlog {
namespace {

// The seconds ":22" of this time are what the prefix test below looks for at the end of a header.
const std::string kTime = "14:03:22";

// what names the case in failure output, got holds the lines the code produced, and want the exact
// texts expected.
struct LineCase {
  const char* what;
  std::vector<std::string> got;
  std::vector<std::string> want;
};

// Single-file entries give a header and one detail line; batches are checked as headers and
// numbered detail lines separately, since a batch's lines are built one by one.
std::vector<LineCase> catalogue() {
  return {
      {"delete one file",
       deleteFileEntry("/Photos/a.jpg", kTime),
       {"Vellagrim Action:Delete File :  /Photos/a.jpg(14:03:22)", "1 Delete File: /Photos/a.jpg"}},
      {"move one file to the Recycle Bin",
       recycleFileEntry("/Photos/a.jpg", kTime),
       {"Vellagrim Action: Move to Recycle Bin :  /Photos/a.jpg(14:03:22)",
        " Move to Recycle Bin: /Photos/a.jpg"}},
      {"move one file to a folder",
       moveFileEntry("/Photos/a.jpg", "/Backup/Photos/a.jpg", kTime),
       {"Vellagrim Action:Change file directory  Source Directory: /Photos/a.jpg  Object "
        "Directory: /Backup/Photos/a.jpg(14:03:22)",
        "1 Change file directory:   Source Directory:  /Photos/a.jpg Object Directory:  "
        "/Backup/Photos/a.jpg"}},
      {"rename one file",
       renameFileEntry("/Music/x.mp3", "y.mp3", "09:00:01"),
       {"Vellagrim Action:Rename File /Music/x.mp3New Name: y.mp3(09:00:01)",
        "1 Rename File: /Music/x.mp3   New Name: y.mp3"}},
      {"batch headers",
       {batchHeader(BatchKind::kDelete, kTime), batchHeader(BatchKind::kRecycle, kTime),
        batchHeader(BatchKind::kMove, kTime), batchHeader(BatchKind::kRename, kTime)},
       {"Vellagrim Action:Batch Delete (14:03:22)",
        "Vellagrim Action:Batch Move files to Recycle Bin (14:03:22)",
        "Vellagrim Action:Batch change files directory (14:03:22)",
        "Vellagrim Action:Batch Rename File (14:03:22)"}},
      {"batch delete",
       {batchDeleteLine(1, "/Photos/b.jpg"), batchDeleteLine(2, "/Photos/c.jpg")},
       {"1 Delete: /Photos/b.jpg", "2 Delete: /Photos/c.jpg"}},
      {"largest-files batch delete",
       {largestDeleteLine(4, "/big/iso"), largestDeleteLine(2, "/big/tar")},
       {"4Delete: /big/iso", "2Delete: /big/tar"}},
      {"batch recycle, both kinds on one numbering",
       {batchRecycleLine(1, "/a/x"), batchRecycleFailedLine(2, "/a/y"),
        batchRecycleLine(3, "/a/z")},
       {"1 Move to Recycle Bin: /a/x", "2 Faile to move to Recycle Bin: /a/y",
        "3 Move to Recycle Bin: /a/z"}},
      {"batch move",
       {batchMoveLine(1, "/a/x.txt", "/T/1x.txt"), batchMoveLine(7, "/a/y.txt", "/T/")},
       {"1 Source directory: /a/x.txt       Object directory:  /T/1x.txt",
        "7 Source directory: /a/y.txt       Object directory:  /T/"}},
      {"batch rename",
       {batchRenameLine(1, "/a/x.txt", "/a/Copy_x.txt")},
       {"1  Old Name: /a/x.txt  New Name: /a/Copy_x.txt"}},
  };
}

TEST(LogEntries, EveryLineOfTheCatalogue) {
  // Whole vectors are compared, so a missing or extra line fails as well as a changed character.
  for (const LineCase& c : catalogue()) EXPECT_EQ(c.got, c.want) << c.what;
}

// The viewer tells entries apart by the prefix alone: a detail line that began with it
// would start an entry of its own.
TEST(LogEntries, OnlyHeadersBeginWithThePrefixAndEndWithTheTime) {
  // Every line that begins with the header prefix must end with a bracketed time, and no other
  // line may; the rename case uses 09:00:01 and all others 14:03:22, hence the two endings.
  for (const LineCase& c : catalogue())
    for (const std::string& line : c.got)
      EXPECT_EQ(line.starts_with(kHeaderPrefix), line.ends_with(":22)") || line.ends_with(":01)"))
          << c.what << ": " << line;
}

}  // namespace
}  // namespace tallowin::actionlog
