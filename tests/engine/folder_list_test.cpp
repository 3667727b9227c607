// The scan panel's folder list: nesting questions and dropped folders.

#include <gmock/gmock.h>

#include "engine/folder_list.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_prompts.h"

namespace tallowin::engine {
namespace {

using ::testing::ElementsAre;
using platform::Answer;

// Entries are stored with a trailing slash. Adding a folder inside a listed one asks once: Yes
// replaces the outer entry, No leaves the list and returns added false. The prompt text is
// compared exactly, double space and CRLF included.
TEST(AddFolder, AFolderInsideAListedOneReplacesItOnYes) {
  std::vector<std::string> entries = {"/d/"};
  platform::ScriptedPrompts prompts;
  prompts.answers = {Answer::kYes};
  EXPECT_TRUE(addFolder(entries, "/d/Photos", prompts).added);
  EXPECT_THAT(entries, ElementsAre("/d/Photos/"));
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0].message.text,
            "Folder \"/d/Photos/\" exists  in \"/d/\"\r\n ,Are you sure to select Folder \"/d/Photos/\" instead of "
            "the entire \"/d/\" ?");
  EXPECT_EQ(prompts.asked[0].message.buttons, platform::Buttons::kYesNo);

  prompts.answers = {Answer::kNo};
  EXPECT_FALSE(addFolder(entries, "/d/Photos/2019/", prompts).added);
  EXPECT_THAT(entries, ElementsAre("/d/Photos/"));
}

// Both listed folders inside /d/ are named in one prompt, joined by ", ". After No the list is
// unchanged; after Yes both are removed and /d/ is appended after /e/.
TEST(AddFolder, FoldersInsideTheNewOneAreNamedTogether) {
  std::vector<std::string> entries = {"/d/A/", "/e/", "/d/B/"};
  platform::ScriptedPrompts prompts;
  prompts.answers = {Answer::kNo, Answer::kYes};
  EXPECT_FALSE(addFolder(entries, "/d", prompts).added);
  EXPECT_THAT(entries, ElementsAre("/d/A/", "/e/", "/d/B/"));
  EXPECT_TRUE(addFolder(entries, "/d", prompts).added);
  EXPECT_THAT(entries, ElementsAre("/e/", "/d/"));
  EXPECT_EQ(prompts.asked[1].message.text,
            "Folder \"/d/A/, /d/B/\" exists  in \"/d/\"\r\n ,Are you sure to select Folder \"/d/\" instead of the  "
            "\"/d/A/, /d/B/\" ?");
}

// An exact repeat is refused with a status text and no prompt. Comparison is case-sensitive, and
// the trailing slash means /d2/ does not count as being inside /d/.
TEST(AddFolder, TheSameFolderTwiceIsRefusedWithAStatus) {
  std::vector<std::string> entries = {"/d/"};
  platform::ScriptedPrompts prompts;
  const AddFolderResult r = addFolder(entries, "/d/", prompts);
  EXPECT_FALSE(r.added);
  EXPECT_EQ(r.mainStatus, "This folder is already selected!");
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_TRUE(addFolder(entries, "/D", prompts).added);  // another folder on Linux
  EXPECT_TRUE(addFolder(entries, "/d2", prompts).added);  // a sibling, not inside
  EXPECT_THAT(entries, ElementsAre("/d/", "/D/", "/d2/"));
}

// Of the dropped paths, only /data is added: the hidden folder, the file, the read-only folder,
// the missing path, the root and the repeat of /data/ are all left out. The return value counts
// the folders added.
TEST(DropFolders, AcceptsPlainFoldersOnce) {
  platform::FakeFileSystem fs;
  fs.addFolder("/data");
  fs.addFolder("/.hidden");
  fs.find("/.hidden")->attributes = platform::kAttrHidden;
  fs.addFile("/file.txt", "x");
  fs.addFolder("/locked");
  fs.find("/locked")->attributes = platform::kAttrReadOnly;
  std::vector<std::string> entries;
  EXPECT_EQ(dropFolders(entries, {"/data", "/.hidden", "/file.txt", "/locked", "/missing", "/", "/data/"}, fs), 1);
  EXPECT_THAT(entries, ElementsAre("/data/"));
}

}  // namespace
}  // namespace tallowin::engine
