/*
 * Tests the helpers behind the category lists. splitCategoryList turns a stored list into
 * extensions, and categoryListText picks a list by the category box's index. loadCategories reads
 * the [LargestFileType] and [Log100Resolution] sections of the settings file. saveCategories
 * writes the lists back and leaves the rest of the file as it was. All file access goes through a
 * FakeFileSystem at a fixed path.
 */
#include <gtest/gtest.h>

#include "platform/fake/fake_file_system.h"
#include "settings/program_settings.h"

namespace tallowin::settings {
namespace {

using Items = std::vector<std::string>;
constexpr const char* kPath = "/opt/tallowin/programSet.ini";

TEST(SplitCategoryList, Cases) {
  struct Case {
    const char* text;
    Items items;
  };
  // Both '|' and blanks separate entries, and empty pieces are dropped. Letter case and inner dots
  // stay as typed, so ".tar.gz" is one entry.
  const Case cases[] = {
      {".doc|.txt|", {".doc", ".txt"}},
      {".doc|.txt", {".doc", ".txt"}},
      {"", {}},
      {"|||", {}},
      {"  .a   .b|| .c |", {".a", ".b", ".c"}},
      {".tar.gz|.MP3|", {".tar.gz", ".MP3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitCategoryList(c.text), c.items) << c.text;
}

TEST(CategoryListText, FollowsTheScanPanelsCategoryBox) {
  ProgramSettings s;
  s.UserDefinedStr = ".iso|";
  // Index 1 to 5 maps to a built-in list and 6 maps to the user's own list; any other index, such
  // as 0 or 7, gives an empty text.
  EXPECT_EQ(categoryListText(s, 1), kBuiltInDocumentFileStr);
  EXPECT_EQ(categoryListText(s, 2), kBuiltInPictureFileStr);
  EXPECT_EQ(categoryListText(s, 3), kBuiltInVideoFileStr);
  EXPECT_EQ(categoryListText(s, 4), kBuiltInMusicFileStr);
  EXPECT_EQ(categoryListText(s, 5), kBuiltInCompressedFileStr);
  EXPECT_EQ(categoryListText(s, 6), ".iso|");
  EXPECT_EQ(categoryListText(s, 0), "");
  EXPECT_EQ(categoryListText(s, 7), "");
}

TEST(LoadCategories, StoredListsCountOnlyAfterTheEditorSavedThem) {
  struct Case {
    const char* defaultLine;
    bool stored;
  };
  // Only a Default value of exactly NO, after blanks are trimmed, makes the stored lists count.
  // The key name's case does not matter, but "no" in lower case leaves the built-in lists in
  // place.
  const Case cases[] = {{"", false}, {"Default=YES\n", false}, {"Default=no\n", false},
                        {"Default=NO\n", true}, {"default = NO \n", true}};
  for (const Case& c : cases) {
    platform::FakeFileSystem fs;
    fs.addFile(kPath, std::string("[LargestFileType]\n") + c.defaultLine +
                          "DocumentFileStr=.odt|\nPictureFileStr=\n");
    ProgramSettings s;
    loadCategories(fs, kPath, s);
    EXPECT_EQ(s.DocumentFileStr, c.stored ? ".odt|" : kBuiltInDocumentFileStr) << c.defaultLine;
    // An empty or absent stored list is an empty list.
    EXPECT_EQ(s.PictureFileStr, c.stored ? "" : kBuiltInPictureFileStr) << c.defaultLine;
    // MusicFileStr is not in the file at all, yet once stored lists count it still reads as empty
    // rather than falling back to the built-in list.
    EXPECT_EQ(s.MusicFileStr, c.stored ? "" : kBuiltInMusicFileStr) << c.defaultLine;
  }
}

TEST(LoadCategories, Log100ResolutionDecidesResolutionLogging) {
  struct Case {
    const char* file;
    bool before, after;
  };
  // Without a [Log100Resolution] section, including when there is no file or only a logFileResolve
  // key, logging is turned on. A readable boolean sets logging from the value: "0" and "False"
  // turn it off, while "-1" turns it on. An unreadable value such as "maybe" keeps whatever the
  // settings held before.
  const Case cases[] = {
      {"", false, true},  // no file
      {"[logFileResolve]\nlogFileResolve=NO\n", false, true},
      {"[Log100Resolution]\nLog100Resolution=0\n", true, false},
      {"[Log100Resolution]\nLog100Resolution=False\n", true, false},
      {"[Log100Resolution]\nLog100Resolution=-1\n", false, true},
      {"[Log100Resolution]\nLog100Resolution=maybe\n", false, false},
      {"[Log100Resolution]\nLog100Resolution=maybe\n", true, true},
  };
  for (const Case& c : cases) {
    platform::FakeFileSystem fs;
    // An empty text stands for "no file", so nothing is added to the fake file system.
    if (*c.file) fs.addFile(kPath, c.file);
    ProgramSettings s;
    s.logFileResolve = c.before;
    loadCategories(fs, kPath, s);
    EXPECT_EQ(s.logFileResolve, c.after) << c.file << " before " << c.before;
  }
}

TEST(SaveCategories, SavedListsLoadBackAndTheRestOfTheFileStays) {
  platform::FakeFileSystem fs;
  // The file uses CRLF line ends and says Default=YES. Saving must flip Default to NO so the saved
  // lists are used on the next load.
  fs.addFile(kPath, "[cmpMode]\r\ncmpMode=4\r\n[LargestFileType]\r\nDefault=YES\r\n");
  ProgramSettings s;
  s.DocumentFileStr = ".odt|.doc|";
  s.PictureFileStr = "";
  s.UserDefinedStr = ".iso|";
  ASSERT_TRUE(saveCategories(fs, kPath, s));
  // The Compressed, Video and Music lists were never set on s, so they are written with their
  // built-in text. The lists follow Default in a fixed order, and the [cmpMode] section stays
  // untouched.
  EXPECT_EQ(fs.readAll(kPath).value(),
            "[cmpMode]\r\ncmpMode=4\r\n[LargestFileType]\r\nDefault=NO\r\n"
            "DocumentFileStr=.odt|.doc|\r\nPictureFileStr=\r\n"
            "CompressedFileStr=.zip|.rar|.cab|.ace|.z|.arj|.lzh|.tar|.uue|\r\n"
            "VideoFileStr=.mpg|.mpeg|.avi|.rm|.rmvb|.mov|.wmv|.asf|.3gp|.mkv|.mp4|\r\n"
            "MusicFileStr=.mp3|.wma|.ram|.wav|.mid|.midi|.rmi|.m3u|.wpl|.cda|\r\n"
            "UserDefinedStr=.iso|\r\n");
  ProgramSettings loaded;
  loadCategories(fs, kPath, loaded);
  EXPECT_EQ(loaded.DocumentFileStr, s.DocumentFileStr);
  EXPECT_EQ(loaded.PictureFileStr, "");
  EXPECT_EQ(loaded.UserDefinedStr, ".iso|");
  // The exit-time write leaves the lists alone.
  ASSERT_TRUE(writeIni(fs, kPath, loaded));
  ProgramSettings again;
  loadCategories(fs, kPath, again);
  // Loading a third time after writeIni shows the saved list survived both writes.
  EXPECT_EQ(again.DocumentFileStr, s.DocumentFileStr);
}

}  // namespace
}  // namespace tallowin::settings
