// The context-menu commands on one record: exact questions, record updates, clash
// prompts (also for a name taken during the operation), and log entries.

#include "results/single_file_commands.h"

#include <gmock/gmock.h>

#include "resolve_fixture.h"
#include "results/resolve_texts.h"

namespace tallowin::results::testing {
namespace {

using Asked = platform::ScriptedPrompts::Asked;
using platform::Answer;
using ::testing::ElementsAre;

// Records each Shell call as a verb followed by its argument, so a test can check which actions
// ran and in what order.
class RecordingShell final : public platform::Shell {
 public:
  std::vector<std::string> calls;
  void openFile(const std::string& p) override { calls.push_back("file " + p); }
  void showInFileManager(const std::string& p) override { calls.push_back("show " + p); }
  void openFolder(const std::string& f) override { calls.push_back("folder " + f); }
  void openUrl(const std::string& u) override { calls.push_back("url " + u); }
};

class SingleFileTest : public ResolveTest {
 protected:
  // One selected record, "a.txt" in "/d/", backed by a file whose content is "A". Tests read that
  // content to tell whether the file moved, stayed or was left untouched by a clash.
  void SetUp() override {
    rec.name = "a.txt";
    rec.path = SharedText("/d/");
    rec.image = engine::kSelected;
    fs.fake.addFile("/d/a.txt", "A");
  }
  // What was asked, one line each: "message|caption|text|icon|buttons" or
  // "input|caption|prompt|value" or "folder".
  std::vector<std::string> asked() const {
    std::vector<std::string> out;
    for (const auto& a : prompts.asked) {
      if (a.kind == Asked::kMessage)
        out.push_back("message|" + a.message.caption + "|" + a.message.text + "|" +
                      std::to_string(int(a.message.icon)) + "|" + std::to_string(int(a.message.buttons)));
      else if (a.kind == Asked::kInput)
        out.push_back("input|" + a.input.caption + "|" + a.input.prompt + "|" + a.input.value);
      else
        out.push_back("folder|" + a.caption);
    }
    return out;
  }

  engine::GMyRec rec;
};

// The "|icon|buttons" end of a yes/cancel question line as asked() formats it, with both enums
// written as integers.
const std::string kYesCancelQuestion = "|" + std::to_string(int(platform::Icon::kQuestion)) + "|" +
                                       std::to_string(int(platform::Buttons::kYesCancel));

// One command under test: its run function, the button answers and typed texts fed to the scripted
// prompts in order, and the exact prompt lines it should produce. In the cases here, a nullopt
// text ends the dialog and the command returns false.
struct TextCase {
  const char* command;
  std::function<bool(ResolveServices&, engine::GMyRec&)> run;
  std::vector<Answer> answers;
  std::vector<std::optional<std::string>> texts;
  std::vector<std::string> asked;
};

// "/t/a.txt" and "/d/b.txt" already exist, so the rename to b.txt and the move to /t both reach
// their clash prompt. The rename clash prompt holds the typed name as its value, while the move
// clash prompt offers the original name. Every case is declined at its last step.
TEST_F(SingleFileTest, EachCommandAsksItsExactTexts) {
  fs.fake.addFile("/t/a.txt", "taken");
  fs.fake.addFile("/d/b.txt", "taken");
  const std::vector<TextCase> cases = {
      {"delete", deleteRecord, {Answer::kCancel}, {},
       {"message||Are you sure to delete /d/a.txt(Permanently Remove)?" + kYesCancelQuestion}},
      {"recycle", recycleRecord, {Answer::kCancel}, {},
       {"message||Are you sure to move /d/a.txt to Recycle Bin?" + kYesCancelQuestion}},
      {"rename", renameRecord, {}, {std::string("b.txt"), std::nullopt},
       {"input|Rename filea.txt|Please input new name|a.txt",
        "input|| 'a.txt' already exits in folder, please input a new file name|b.txt"}},
      {"move", [](ResolveServices& s, engine::GMyRec& r) { return moveRecordToFolder(s, r, false); },
       {Answer::kYes}, {std::string("/t"), std::nullopt},
       {"folder|", "message||Are you sure to move /d/a.txt to /t/a.txt ?" + kYesCancelQuestion,
        "input||File a.txt already exists in '/t/'.\r\n Enter a new file name to continue, Click "
        "Cancel to cancel moving|a.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Prompt state is reset for each case, because answers and texts are used up in order and the
    // asked list keeps growing.
    prompts.asked.clear();
    prompts.answers.assign(c.answers.begin(), c.answers.end());
    prompts.texts.assign(c.texts.begin(), c.texts.end());
    EXPECT_FALSE(c.run(services, rec));
    EXPECT_EQ(asked(), c.asked);
    EXPECT_EQ(rec.image, engine::kSelected);
    EXPECT_EQ(content("/d/a.txt"), "A");
  }
  EXPECT_TRUE(logLines().empty()) << "nothing was resolved";
}

// Delete removes the file outright and leaves the trash empty, while recycle hands the file to the
// trash. Each success writes two log lines: a header with the path and the time fixed by the
// fixture, then a detail line.
TEST_F(SingleFileTest, DeleteAndRecycleUpdateTheRowAndLogAfterSuccess) {
  prompts.answers = {Answer::kYes};
  EXPECT_TRUE(deleteRecord(services, rec));
  EXPECT_EQ(rec.image, engine::kDeleted);
  EXPECT_FALSE(fs.exists("/d/a.txt"));
  EXPECT_TRUE(fs.fake.trashed.empty());

  engine::GMyRec other = rec;
  other.name = "b.txt";
  other.image = engine::kSelected;
  fs.fake.addFile("/d/b.txt", "B");
  prompts.answers = {Answer::kYes};
  EXPECT_TRUE(recycleRecord(services, other));
  EXPECT_EQ(other.image, engine::kRecycled);
  EXPECT_EQ(fs.fake.trashed, std::vector<std::string>{"/d/b.txt"});
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Delete File :  /d/a.txt(14:03:22)",
                                      "1 Delete File: /d/a.txt",
                                      "Vellagrim Action: Move to Recycle Bin :  /d/b.txt(14:03:22)",
                                      " Move to Recycle Bin: /d/b.txt"));
}

// Two failures follow one another: the file is in use for delete, then the trash reports success
// but keeps the file. Recycle returns false there, so it does not rely on the trash's reply alone.
// After both, the record is still selected, the content is still "A" and the log is empty.
TEST_F(SingleFileTest, FailuresChangeNothingAndWriteNothing) {
  fs.fake.inUse.insert("/d/a.txt");
  prompts.answers = {Answer::kYes, Answer::kYes};
  EXPECT_FALSE(deleteRecord(services, rec));
  fs.fake.inUse.clear();
  fs.trashKeeps.insert("/d/a.txt");  // the Trash says yes but the file stays
  EXPECT_FALSE(recycleRecord(services, rec));
  EXPECT_EQ(rec.image, engine::kSelected);
  EXPECT_EQ(content("/d/a.txt"), "A");
  EXPECT_TRUE(logLines().empty());
}

// On a "//" path the recycle command is neither offered nor run, and it returns before asking
// anything.
TEST_F(SingleFileTest, RecycleBinIsNotOfferedOnANetworkPath) {
  rec.path = SharedText("//server/share/");
  EXPECT_FALSE(canMoveToRecycleBin(services, rec));
  EXPECT_FALSE(recycleRecord(services, rec));
  EXPECT_TRUE(prompts.asked.empty());
}

// Typing the unchanged name counts as a clash with the file itself; the nullopt that follows ends
// the rename.
TEST_F(SingleFileTest, RenameToTheCurrentNameMeetsTheClashPromptNamingItself) {
  prompts.texts = {std::string("a.txt"), std::nullopt};
  EXPECT_FALSE(renameRecord(services, rec));
  EXPECT_EQ(prompts.asked.back().input.prompt,
            " 'a.txt' already exits in folder, please input a new file name");
  EXPECT_EQ(rec.name, "a.txt");
}

// The four typed names are used in order. "b.txt" clashes, and "sub/c.txt" is refused as not a
// plain name. "c.txt" is created by the hook just before the rename, so the clash prompt comes
// back with "c.txt" as its value. The hook runs only once, so "d.txt" goes through. No existing
// file is overwritten: "b.txt" keeps "B" and "c.txt" keeps "raced".
TEST_F(SingleFileTest, RenameAsksAgainForTakenFolderLeavingAndRacingNames) {
  fs.fake.addFile("/d/b.txt", "B");
  fs.fake.addFolder("/d/sub");
  // b.txt is taken, "sub/c.txt" would leave the folder, c.txt is taken during the
  // rename, d.txt goes through.
  fs.beforeMove = [this](const std::string& to) { fs.fake.addFile(to, "raced"); };
  prompts.texts = {std::string("b.txt"), std::string("sub/c.txt"), std::string("c.txt"),
                   std::string("d.txt")};
  EXPECT_TRUE(renameRecord(services, rec));
  EXPECT_EQ(prompts.asked.size(), 4u);
  EXPECT_EQ(prompts.asked[3].input.value, "c.txt");
  EXPECT_EQ(content("/d/b.txt"), "B");
  EXPECT_EQ(content("/d/c.txt"), "raced");
  EXPECT_EQ(content("/d/d.txt"), "A");
  EXPECT_FALSE(fs.exists("/d/sub/c.txt"));
  EXPECT_EQ(rec.image, engine::kRenamed);
  EXPECT_EQ(rec.name, "d.txt");
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Rename File /d/a.txtNew Name: d.txt(14:03:22)",
                                      "1 Rename File: /d/a.txt   New Name: d.txt"));
}

// With the structure kept, the chosen "/t" plus the record's folder gives "/t/home/ann/A/B/". The
// choice is stored in the settings, and the record's path and image follow the file.
TEST_F(SingleFileTest, MoveWithTheStructureRebuildsTheFolders) {
  rec.path = SharedText("/home/ann/A/B/");
  fs.fake.addFile("/home/ann/A/B/a.txt", "A");
  prompts.texts = {std::string("/t")};
  prompts.answers = {Answer::kYes};
  EXPECT_TRUE(moveRecordToFolder(services, rec, true));
  EXPECT_TRUE(settings.moveWithFolderStructure);
  EXPECT_EQ(content("/t/home/ann/A/B/a.txt"), "A");
  EXPECT_FALSE(fs.exists("/home/ann/A/B/a.txt"));
  EXPECT_EQ(rec.path.str(), "/t/home/ann/A/B/");
  EXPECT_EQ(rec.image, engine::kMovedToFolder);
  EXPECT_THAT(logLines(),
              ElementsAre("Vellagrim Action:Change file directory  Source Directory: "
                          "/home/ann/A/B/a.txt  Object Directory: /t/home/ann/A/B/a.txt(14:03:22)",
                          "1 Change file directory:   Source Directory:  /home/ann/A/B/a.txt "
                          "Object Directory:  /t/home/ann/A/B/a.txt"));
}

// The typed "/t/" already ends in a separator. The hook creates "b.txt" right before the move,
// which then fails rather than replace it. This gives four prompts: folder, confirmation, and the
// clash prompt twice.
TEST_F(SingleFileTest, MoveOnAClashTakesTheTypedNameAndNeverReplaces) {
  fs.fake.addFile("/t/a.txt", "taken");
  // a.txt is taken; b.txt appears just before the move; c.txt goes through.
  fs.beforeMove = [this](const std::string& to) { fs.fake.addFile(to, "raced"); };
  prompts.texts = {std::string("/t/"), std::string("b.txt"), std::string("c.txt")};
  prompts.answers = {Answer::kYes};
  EXPECT_TRUE(moveRecordToFolder(services, rec, false));
  EXPECT_FALSE(settings.moveWithFolderStructure);
  EXPECT_EQ(content("/t/a.txt"), "taken");
  EXPECT_EQ(content("/t/b.txt"), "raced");
  EXPECT_EQ(content("/t/c.txt"), "A");
  EXPECT_EQ(prompts.asked.size(), 4u) << "the clash prompt came back after the race";
  EXPECT_EQ(rec.path.str(), "/t/");
  EXPECT_EQ(rec.name, "c.txt");
}

// Choosing the record's own folder makes "a.txt" clash with itself. The typed "z.txt" then renames
// the file in place, yet the record is marked as moved, not renamed.
TEST_F(SingleFileTest, MoveIntoItsOwnFolderUnderANewNameRenamesInPlace) {
  prompts.texts = {std::string("/d"), std::string("z.txt")};
  prompts.answers = {Answer::kYes};
  EXPECT_TRUE(moveRecordToFolder(services, rec, false));
  EXPECT_EQ(content("/d/z.txt"), "A");
  EXPECT_EQ(rec.image, engine::kMovedToFolder);
  EXPECT_EQ(rec.name, "z.txt");
}

// With logging off, the failed move leaves the record selected, and the later successful move
// never even creates the log folder.
TEST_F(SingleFileTest, AFailedMoveAndLoggingOffWriteNothing) {
  log.setLogFileResolve(false);
  prompts.texts = {std::string("/t"), std::string("/t")};
  prompts.answers = {Answer::kYes, Answer::kYes};
  fs.fake.failMove.insert("/d/a.txt");
  EXPECT_FALSE(moveRecordToFolder(services, rec, false));
  EXPECT_EQ(rec.image, engine::kSelected);
  fs.fake.failMove.clear();
  EXPECT_TRUE(moveRecordToFolder(services, rec, false));
  EXPECT_EQ(content("/t/a.txt"), "A");
  EXPECT_FALSE(logFs.exists(kLogFolder));
}

// The daily log file cannot be written, yet delete still succeeds and marks the record. The second
// prompt, after the confirmation, is an error message.
TEST_F(SingleFileTest, AFailedLogWriteIsShownAndKeepsTheResult) {
  logFs.failWrite.insert(log.dailyPath());
  prompts.answers = {Answer::kYes};
  EXPECT_TRUE(deleteRecord(services, rec));
  EXPECT_EQ(rec.image, engine::kDeleted);
  ASSERT_EQ(prompts.asked.size(), 2u);
  EXPECT_EQ(prompts.asked[1].message.icon, platform::Icon::kError);
}

// Show and open file receive the full path, and the folder command receives the folder with its
// trailing separator.
TEST_F(SingleFileTest, OpenCommands) {
  RecordingShell shell;
  showRecordInFileManager(shell, rec);
  openRecordFile(shell, rec);
  openRecordFolder(shell, rec);
  rec.image = engine::kDeleted;  // gone: nothing to show or open, its folder still opens
  showRecordInFileManager(shell, rec);
  openRecordFile(shell, rec);
  openRecordFolder(shell, rec);
  EXPECT_THAT(shell.calls,
              ElementsAre("show /d/a.txt", "file /d/a.txt", "folder /d/", "folder /d/"));
}

}  // namespace
}  // namespace tallowin::results::testing
