// Batches: the per-file questions and their answers, the caution box, stop, hidden
// rows, failures, numbering of taken names and the one log entry of every batch.

#include "results/batch_resolution.h"

#include <gmock/gmock.h>

#include "resolve_fixture.h"
#include "result_records.h"
#include "results/resolve_texts.h"

namespace tallowin::results::testing {
namespace {

using engine::kDeleted;
using engine::kMovedToFolder;
using engine::kNotSelected;
using engine::kRecycled;
using engine::kRenamed;
using engine::kSelected;
using platform::Answer;
using ::testing::ElementsAre;

// Runs each batch kind over three selected rows with scripted answers. It checks the rows' images,
// the fake disk, the questions asked, the observer's events and the log lines.
class BatchTest : public ResolveTest {
 protected:
  // Selected files /d/a, /d/b, /d/c in one group, each on the disk.
  void SetUp() override {
    records = makeList({{1, "a", "/d/", 0, 0, kSelected},
                        {1, "b", "/d/", 0, 0, kSelected},
                        {1, "c", "/d/", 0, 0, kSelected}});
    for (std::size_t i = 0; i < records.size(); ++i) {
      // No holds the row number. A negative No marks a row hidden by the search, which the batch
      // skips.
      records[i].No = std::int64_t(i);
      // Each file holds its own name, so later content checks can tell the files apart.
      fs.fake.addFile(records[i].fullPath(), records[i].name);
    }
  }
  // Replaces the scripted answers, which the questions take in order.
  void answer(std::initializer_list<Answer> a) { prompts.answers.assign(a); }
  // Keeps only message boxes and skips text inputs, so the sequence of button sets shows which
  // dialogs appeared.
  std::vector<platform::Buttons> buttonsAsked() const {
    std::vector<platform::Buttons> out;
    for (const auto& a : prompts.asked)
      if (a.kind == platform::ScriptedPrompts::Asked::kMessage) out.push_back(a.message.buttons);
    return out;
  }

  engine::ResultList records;
  RecordingObserver observer;
  // Declared after observer so that it is built after the observer it is given.
  BatchResolver batch{services, observer};
};

TEST_F(BatchTest, YesCancelYesResolvesTheFirstAndThirdAndLogsLinesOneAndTwo) {
  // Cancel skips only /d/b, and the batch goes on to /d/c.
  answer({Answer::kYes, Answer::kCancel, Answer::kYes});
  batch.BatchDelete(records);

  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kDeleted, kSelected, kDeleted}));
  EXPECT_FALSE(fs.exists("/d/a"));
  EXPECT_TRUE(fs.exists("/d/b"));
  EXPECT_FALSE(fs.exists("/d/c"));
  EXPECT_THAT(prompts.messageTexts(),
              ElementsAre("Are you sure to delete /d/a(Permanently Remove)?",
                          "Are you sure to delete /d/b(Permanently Remove)?",
                          "Are you sure to delete /d/c(Permanently Remove)?"));
  for (const auto& a : prompts.asked) {
    EXPECT_EQ(a.message.icon, platform::Icon::kQuestion);
    EXPECT_EQ(a.message.buttons, platform::Buttons::kYesCancelNoToAllYesToAll);
    EXPECT_EQ(a.message.caption, "");
  }
  // Without Yes to All there is no "running" event, only a count after each resolved file and then
  // "end".
  EXPECT_THAT(observer.events, ElementsAre("1", "2", "end"));
  EXPECT_EQ(batch.resolvedCount(), 2);
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Batch Delete (14:03:22)", "1 Delete: /d/a",
                                      "2 Delete: /d/c"));
}

TEST_F(BatchTest, NoToAllAtTheFirstQuestionLeavesAHeaderOnlyEntry) {
  // No to All at the first question ends the batch there, yet the header line is still logged.
  answer({Answer::kNoToAll});
  batch.BatchmoveToRecycle(records);
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kSelected, kSelected, kSelected}));
  EXPECT_EQ(prompts.asked.size(), 1u);
  EXPECT_THAT(observer.events, ElementsAre("end"));
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Batch Move files to Recycle Bin (14:03:22)"));
}

// Yes to All: the caution box for the two kinds that remove files, then no more questions.
struct YesToAllCase {
  const char* kind;
  std::function<void(BatchResolver&, engine::ResultList&)> run;
  // Whether a Yes/No caution box follows the first question. Only delete and recycle have one.
  bool caution;
  // The image every row should get.
  std::int32_t image;
  const char* header;
};

TEST_F(BatchTest, YesToAllShowsTheCautionBoxForDeleteAndRecycleBinOnly) {
  const std::vector<YesToAllCase> cases = {
      {"delete", [](BatchResolver& b, engine::ResultList& r) { b.BatchDelete(r); }, true, kDeleted,
       "Vellagrim Action:Batch Delete (14:03:22)"},
      {"recycle", [](BatchResolver& b, engine::ResultList& r) { b.BatchmoveToRecycle(r); }, true,
       kRecycled, "Vellagrim Action:Batch Move files to Recycle Bin (14:03:22)"},
      {"move", [](BatchResolver& b, engine::ResultList& r) { b.BatchmoveToFolder(r, "/t"); }, false,
       kMovedToFolder, "Vellagrim Action:Batch change files directory (14:03:22)"},
      {"rename", [](BatchResolver& b, engine::ResultList& r) { b.BatchchangeFileName(r, "Copy_"); },
       false, kRenamed, "Vellagrim Action:Batch Rename File (14:03:22)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The fixture's setup runs once per test, so it is called again to restore the three files and
    // rows that the previous case resolved.
    SetUp();
    // Waiting for the log writer before removing the daily file keeps one case's lines out of the
    // next case's check.
    log.waitForWriter();
    (void)logFs.removeFile(log.dailyPath());
    prompts.asked.clear();
    observer.events.clear();
    // For move and rename the second Yes is never asked for.
    answer({Answer::kYesToAll, Answer::kYes});
    c.run(batch, records);

    std::vector<platform::Buttons> expected = {platform::Buttons::kYesCancelNoToAllYesToAll};
    if (c.caution) {
      expected.push_back(platform::Buttons::kYesNo);
      // The caution box is the second message, right after Yes to All.
      const auto& box = prompts.asked[1].message;
      EXPECT_EQ(box.text, cautionText());
      EXPECT_EQ(box.icon, platform::Icon::kWarning);
      EXPECT_EQ(box.caption, "");
    }
    EXPECT_EQ(buttonsAsked(), expected);
    EXPECT_EQ(images(records), (std::vector<std::int32_t>{c.image, c.image, c.image}));
    // With Yes to All, a "running" event comes before the per-file counts.
    EXPECT_THAT(observer.events, ElementsAre("running", "1", "2", "3", "end"));
    const auto lines = logLines();
    // The header plus one line per file.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], c.header);
  }
}

TEST_F(BatchTest, CautionBoxTextIsItsNineLines) {
  const std::string& t = cautionText();
  std::vector<std::string> lines;
  // Splits on CRLF. When no separator is left, substr with npos takes the rest, so "A\r\nB" gives
  // "A" and "B".
  for (std::size_t at = 0;;) {
    const auto end = t.find("\r\n", at);
    lines.push_back(t.substr(at, end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "Caution:");
  // The fifth line ends in a space that is part of the text.
  EXPECT_EQ(lines[4].back(), ' ');
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6].substr(0, 29), "Tips: To avoid deleting impor");
  EXPECT_NE(lines[6].find("you`d better"), std::string::npos);
  EXPECT_EQ(lines[7], "");
  EXPECT_EQ(lines[8], "Are you sure to delete all these selected files?");
}

TEST_F(BatchTest, NoInTheCautionBoxEndsTheBatchWithItsHeader) {
  // No in the caution box resolves nothing, but the header is still logged.
  answer({Answer::kYesToAll, Answer::kNo});
  batch.BatchDelete(records);
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kSelected, kSelected, kSelected}));
  EXPECT_THAT(observer.events, ElementsAre("end"));
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Batch Delete (14:03:22)"));
}

TEST_F(BatchTest, StopFinishesTheFileInHandAndLeavesTheRestSelected) {
  // The Stop button is pressed while the second file is being handled.
  process.onYield = [this](int n) {
    // The stop asked at the second yield does not skip /d/b. The batch ends before /d/c.
    if (n == 2) batch.requestStop();
  };
  answer({Answer::kYesToAll, Answer::kYes});
  batch.BatchDelete(records);
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kDeleted, kDeleted, kSelected}));
  EXPECT_TRUE(fs.exists("/d/c"));
  EXPECT_THAT(observer.events, ElementsAre("running", "1", "2", "end"));
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Batch Delete (14:03:22)", "1 Delete: /d/a",
                                      "2 Delete: /d/b"));
  EXPECT_FALSE(batch.running());

  // The next batch starts without the old stop request.
  answer({Answer::kYes});
  // Only /d/c is still selected, so one Yes is enough. It is deleted, which shows a new batch
  // clears the earlier stop request.
  batch.BatchDelete(records);
  EXPECT_EQ(records[2].image, kDeleted);
}

TEST_F(BatchTest, HiddenAndUnselectedRowsAreNeitherAskedNorResolved) {
  records[0].No = -1;  // hidden by the in-result search
  // Row 0 is hidden and row 1 is unselected, so the only question is about /d/c.
  records[1].image = kNotSelected;
  answer({Answer::kYesToAll, Answer::kYes});
  batch.BatchDelete(records);
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kSelected, kNotSelected, kDeleted}));
  EXPECT_THAT(prompts.messageTexts()[0], ::testing::HasSubstr("/d/c"));
  EXPECT_TRUE(fs.exists("/d/a"));
  EXPECT_TRUE(fs.exists("/d/b"));
}

TEST_F(BatchTest, AFileInUseIsLeftAloneAndUnloggedByDelete) {
  fs.fake.inUse.insert("/d/b");
  answer({Answer::kYesToAll, Answer::kYes});
  batch.BatchDelete(records);
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kDeleted, kSelected, kDeleted}));
  EXPECT_TRUE(fs.exists("/d/b"));
  EXPECT_THAT(observer.events, ElementsAre("running", "1", "2", "end"));
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Batch Delete (14:03:22)", "1 Delete: /d/a",
                                      "2 Delete: /d/c"));
}

TEST_F(BatchTest, RecycleBinFailuresAreLoggedNetworkPathsAreSkippedSilently) {
  // /d/a is in use, /d/b is kept by a Trash that claims success, /d/c goes.
  fs.fake.inUse.insert("/d/a");
  fs.trashKeeps.insert("/d/b");
  // Two copies of row c are added on network paths: a "//server/share/" folder and a folder on an
  // NFS mount.
  records.push_back(records[2]);
  records.back().path = SharedText("//server/share/");
  records.back().No = 3;
  // A /proc/self/mountinfo line whose mount point is /mnt/nas and whose file system type is nfs4.
  NetworkPaths nfs("36 25 0:45 / /mnt/nas rw,relatime shared:1 - nfs4 srv:/x rw\n");
  records.push_back(records[2]);
  records.back().path = SharedText("/mnt/nas/p/");
  records.back().No = 4;
  // A second resolver built on services that include this mount table.
  ResolveServices s{fs, process, prompts, log, settings, nfs};
  BatchResolver onNas{s, observer};
  answer({Answer::kYesToAll, Answer::kYes});
  onNas.BatchmoveToRecycle(records);

  EXPECT_EQ(images(records),
            (std::vector<std::int32_t>{kSelected, kSelected, kRecycled, kSelected, kSelected}));
  EXPECT_TRUE(fs.exists("/d/b"));
  EXPECT_EQ(fs.fake.trashed, std::vector<std::string>{"/d/c"});
  // Unlike Delete, Recycle Bin failures are logged and numbered. /d/b counts as a failure because
  // it is still on the disk though the Trash reported success.
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Batch Move files to Recycle Bin (14:03:22)",
                                      "1 Faile to move to Recycle Bin: /d/a",
                                      "2 Faile to move to Recycle Bin: /d/b",
                                      "3 Move to Recycle Bin: /d/c"));
  // Only the one success produces a count event.
  EXPECT_THAT(observer.events, ElementsAre("running", "1", "end"));
}

// Traced for the target /t: /p goes to x.txt. For /q, x.txt is now taken and 1x.txt already
// exists, so it gets 2x.txt. For /r, 3x.txt is free when tested but appears before the move, so it
// gets 4x.txt.
TEST_F(BatchTest, TakenNamesGetANumberInFrontAndNothingIsReplaced) {
  records = makeList({{1, "x.txt", "/p/", 0, 0, kSelected},
                      {1, "x.txt", "/q/", 0, 0, kSelected},
                      {1, "x.txt", "/r/", 0, 0, kSelected}});
  for (std::size_t i = 0; i < records.size(); ++i) {
    records[i].No = std::int64_t(i);
    fs.fake.addFile(records[i].fullPath(), records[i].path.str());
  }
  fs.fake.addFile("/t/1x.txt", "was there");
  // The third target turns up between the test and the move.
  answer({Answer::kYes, Answer::kYes, Answer::kYes});
  int moves = 0;
  process.onYield = [&](int) {
    if (++moves == 3) fs.beforeMove = [this](const std::string& to) { fs.fake.addFile(to, "raced"); };
  };
  // The spaces around the target are dropped and the slash is not doubled, as the /t/x.txt result
  // shows.
  batch.BatchmoveToFolder(records, "  /t/ ");

  EXPECT_EQ(content("/t/x.txt"), "/p/");
  EXPECT_EQ(content("/t/1x.txt"), "was there");
  EXPECT_EQ(content("/t/2x.txt"), "/q/");
  EXPECT_EQ(content("/t/3x.txt"), "raced");
  EXPECT_EQ(content("/t/4x.txt"), "/r/");
  // The question names the plain target, because the numbered name is chosen only when moving.
  EXPECT_EQ(prompts.messageTexts()[1], "Are you sure to move /q/x.txt to /t/x.txt ?");
  // A moved row takes the new folder and, when numbered, the new name.
  EXPECT_EQ(records[1].path.str(), "/t/");
  EXPECT_EQ(records[1].name, "2x.txt");
  EXPECT_EQ(records[2].name, "4x.txt");
  EXPECT_THAT(logLines(),
              ElementsAre("Vellagrim Action:Batch change files directory (14:03:22)",
                          "1 Source directory: /p/x.txt       Object directory:  /t/x.txt",
                          "2 Source directory: /q/x.txt       Object directory:  /t/2x.txt",
                          "3 Source directory: /r/x.txt       Object directory:  /t/4x.txt"));
}

TEST_F(BatchTest, MovingWithTheStructureRebuildsTheFoldersBelowTheTarget) {
  // moveToPickedFolder gets the folder from the text prompt. true keeps the source's full folder
  // path below the target.
  records = makeList({{1, "x.txt", "/home/ann/A/B/", 0, 0, kSelected}});
  records[0].No = 0;
  fs.fake.addFile("/home/ann/A/B/x.txt", "x");
  prompts.texts.push_back("/t");
  answer({Answer::kYes});
  batch.moveToPickedFolder(records, true);

  // The choice is stored in the settings.
  EXPECT_TRUE(settings.moveWithFolderStructure);
  EXPECT_EQ(prompts.messageTexts()[0],
            "Are you sure to move /home/ann/A/B/x.txt to /t/home/ann/A/B/x.txt ?");
  EXPECT_EQ(content("/t/home/ann/A/B/x.txt"), "x");
  EXPECT_EQ(records[0].path.str(), "/t/home/ann/A/B/");
  EXPECT_EQ(records[0].image, kMovedToFolder);

  // Cancelling the picker runs no batch and keeps the setting.
  prompts.texts.push_back(std::nullopt);
  batch.moveToPickedFolder(records, false);
  EXPECT_TRUE(settings.moveWithFolderStructure);
}

TEST_F(BatchTest, AFailedMoveLeavesTheFileAndTheRow) {
  // With no caution box for moves, one Yes to All suffices. The failed move leaves the file, the
  // row's image and its folder as they were.
  fs.fake.failMove.insert("/d/b");
  answer({Answer::kYesToAll});
  batch.BatchmoveToFolder(records, "/t");
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kMovedToFolder, kSelected, kMovedToFolder}));
  EXPECT_EQ(content("/d/b"), "b");
  EXPECT_FALSE(fs.exists("/t/b"));
  EXPECT_EQ(records[1].path.str(), "/d/");
}

TEST_F(BatchTest, RenameAsksForANewNameOnlyWhereTheNameIsTaken) {
  // The prefix goes in front of each name, so a becomes Copy_a, while Copy_b is already taken.
  fs.fake.addFile("/d/Copy_b", "taken");
  // The input box offers the clashing name. Entering a taken name again brings the box back, and
  // "b2" is free.
  prompts.texts = {std::string("Copy_b"), std::string("b2")};  // taken again, then free
  answer({Answer::kYesToAll});
  batch.BatchchangeFileName(records, "Copy_");

  EXPECT_EQ(prompts.messageTexts()[0], "Are you sure to rename /d/a to Copy_a ?");
  std::vector<platform::TextInputRequest> inputs;
  for (const auto& a : prompts.asked)
    if (a.kind == platform::ScriptedPrompts::Asked::kInput) inputs.push_back(a.input);
  ASSERT_EQ(inputs.size(), 2u);
  EXPECT_EQ(inputs[0].caption, "");
  EXPECT_EQ(inputs[0].prompt, " 'b' already exits in folder, please input a new file name");
  EXPECT_EQ(inputs[0].value, "Copy_b");
  EXPECT_EQ(content("/d/Copy_b"), "taken");
  EXPECT_EQ(content("/d/b2"), "b");
  EXPECT_EQ(content("/d/Copy_a"), "a");
  // The row keeps the name typed in, not the prefixed one.
  EXPECT_EQ(records[1].name, "b2");
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kRenamed, kRenamed, kRenamed}));
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Batch Rename File (14:03:22)",
                                      "1  Old Name: /d/a  New Name: /d/Copy_a",
                                      "2  Old Name: /d/b  New Name: /d/b2",
                                      "3  Old Name: /d/c  New Name: /d/Copy_c"));
}

TEST_F(BatchTest, RenameCancelSkipsTheFileAndARacingNameIsAskedFor) {
  fs.fake.addFile("/d/Copy_a", "taken");
  // Every rename target gets a file just before the rename, so a name that was free when tested is
  // taken when the rename runs.
  fs.beforeMove = [this](const std::string& to) { fs.fake.addFile(to, "raced"); };
  // a: clash prompt cancelled. b: its name is taken during the rename, then "b2".
  prompts.texts = {std::nullopt, std::string("b2")};
  // The answers go in order: Yes for a, whose clash prompt is then cancelled; Yes for b; and No to
  // All at c.
  answer({Answer::kYes, Answer::kYes, Answer::kNoToAll});
  batch.BatchchangeFileName(records, "Copy_");
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kSelected, kRenamed, kSelected}));
  EXPECT_EQ(content("/d/Copy_a"), "taken");
  EXPECT_EQ(content("/d/a"), "a");
  EXPECT_EQ(content("/d/b2"), "b");
  EXPECT_THAT(logLines(), ElementsAre("Vellagrim Action:Batch Rename File (14:03:22)",
                                      "1  Old Name: /d/b  New Name: /d/b2"));
}

TEST_F(BatchTest, APrefixThatLeavesTheFolderRenamesNothing) {
  fs.fake.addFolder("/d/sub");
  answer({Answer::kYesToAll});
  // A prefix containing a slash would move files into /d/sub, so no file is renamed and every row
  // stays selected.
  batch.BatchchangeFileName(records, "sub/");
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kSelected, kSelected, kSelected}));
  EXPECT_FALSE(fs.exists("/d/sub/a"));
}

TEST_F(BatchTest, AFailedLogWriteNeverUndoesTheFiles) {
  // Writing the daily log fails, which must not roll back the deletions. The failure is counted
  // once the writer has finished.
  logFs.failWrite.insert(log.dailyPath());
  answer({Answer::kYesToAll, Answer::kYes});
  batch.BatchDelete(records);
  log.waitForWriter();
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kDeleted, kDeleted, kDeleted}));
  EXPECT_FALSE(fs.exists("/d/a"));
  EXPECT_EQ(log.reportWriterFailures(prompts), 1);
}

TEST_F(BatchTest, WithLoggingOffNothingIsWritten) {
  log.setLogFileResolve(false);
  answer({Answer::kYesToAll, Answer::kYes});
  batch.BatchDelete(records);
  EXPECT_EQ(images(records), (std::vector<std::int32_t>{kDeleted, kDeleted, kDeleted}));
  EXPECT_TRUE(logLines().empty());
  // Not even the log folder is created.
  EXPECT_FALSE(logFs.exists(kLogFolder));
}

TEST(RenameDialogTest, AnEmptyPrefixIsRefusedWithAMessage) {
  platform::ScriptedPrompts prompts;
  // An empty prefix is refused with the message "Enter new Name".
  EXPECT_FALSE(acceptNewNamePrefix("", prompts));
  EXPECT_THAT(prompts.messageTexts(), ElementsAre("Enter new Name"));
  // A single space is accepted as typed, without trimming and without a second message.
  EXPECT_TRUE(acceptNewNamePrefix(" ", prompts)) << "the text is taken as typed";
  EXPECT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(resolvedCountText(12), "12 Files Resolved");
}

}  // namespace
}  // namespace tallowin::results::testing
