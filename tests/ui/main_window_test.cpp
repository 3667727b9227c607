// The whole way a user goes through the windows: folders, a scan, the result list,
// a selection strategy, a batch, the log, and the exit.

#include <gmock/gmock.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include "engine/stop_flag.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_process.h"
#include "platform/fake/fake_prompts.h"
#include "platform/fake/fake_shell.h"
#include "platform/locale_format.h"
#include "ui/AddFile.h"
#include "ui/Log.h"
#include "ui/SearchResult.h"
#include "ui/Solve.h"
#include "ui/main.h"

namespace tallowin::ui {
namespace {

using ::testing::ElementsAre;
using platform::Answer;

// Fixture with fake platform services and six files in four folders: "hello" is in /data/a/x.txt,
// /data/b/x.txt and /data/c/z.txt, "world" is in /data/c/w.txt and /data/d/w.txt, and
// /data/b/y.txt is unique.
class MainWindowTest : public ::testing::Test {
 protected:
  platform::FakeFileSystem fs;
  platform::ScriptedPrompts prompts;
  platform::RecordingShell shell;
  platform::FakeProcess process;
  platform::PlainLocaleFormat locale;
  // The context gets the fake services plus two paths: the settings file, which the exit test
  // checks for, and the log folder.
  AppContext ctx{{fs, prompts, shell, process, locale}, {"/cfg/programSet.ini", "/home/u/.local/share/TallowinLog"}};
  std::unique_ptr<TMainForm> main;

  void SetUp() override {
    fs.addFile("/data/a/x.txt", "hello");
    fs.addFile("/data/b/x.txt", "hello");
    fs.addFile("/data/b/y.txt", "other");
    fs.addFile("/data/c/z.txt", "hello");
    fs.addFile("/data/c/w.txt", "world");
    fs.addFile("/data/d/w.txt", "world");
    ctx.readSettings(0x58210000);
    ctx.loadCategories();  // as a second after start: resolution logging on
    // Set after readSettings so that the value read cannot change which files the scan sees.
    ctx.settings.DoNotSearchHiddenFiles = false;
    main = std::make_unique<TMainForm>(ctx);
  }

  TSelectFolderForm& panel() { return *main->addFileForm()->panel(); }
  QTableView& list() { return *main->resultForm()->listView(); }
  // One selection image per result record, in list order, so whole selection states can be
  // compared with ElementsAre.
  std::vector<int> images() {
    std::vector<int> out;
    for (const auto& r : main->resultForm()->records()) out.push_back(r.image);
    return out;
  }
  QString cell(int row, int column) {
    return list().model()->index(row, column).data().toString();
  }
  // Clicks 6 px in from the left edge of the first cell, at half its height; the test below shows
  // that each click toggles the row between selected and not selected.
  void clickGlyph(int row) {
    const QRect rect = list().visualRect(list().model()->index(row, 0));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, rect.topLeft() + QPoint(6, rect.height() / 2));
  }
};

TEST_F(MainWindowTest, FromFoldersToScanToSelection) {
  // Two folders, the second containing the first: one question, Yes keeps the outer one.
  prompts.texts = {std::string("/data/a"), std::string("/data")};
  prompts.answers = {Answer::kYes};
  // The second add puts "/data" over "/data/a", which raises one question; the scripted Yes keeps
  // the outer folder, so only "/data/" is left.
  panel().BtnAddClick();
  panel().BtnAddClick();
  EXPECT_THAT(panel().folders(), ElementsAre("/data/"));
  ASSERT_EQ(prompts.messageTexts().size(), 1u);
  EXPECT_THAT(prompts.messageTexts()[0], ::testing::StartsWith("Folder \"/data/a/\" exists  in \"/data/\""));

  panel().modeBox()->setCurrentIndex(3);  // CRC(Same Content)
  QTest::mouseClick(panel().scanButton(), Qt::LeftButton);

  // Five duplicates in two groups: the two "world" files come first as group 1 (rows 0 and 1), and
  // the three "hello" files follow as group 2, starting at /data/b/ in row 2; y.txt has no match,
  // so it is scanned but not listed.
  ASSERT_EQ(list().model()->rowCount(), 5);
  EXPECT_EQ(cell(0, 0), "1");
  EXPECT_EQ(cell(0, 1), "w.txt");
  EXPECT_EQ(cell(2, 0), "2");
  EXPECT_EQ(cell(2, 2), "/data/b/");
  // Rows of group 2 carry this background colour.
  EXPECT_EQ(list().model()->index(2, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
  EXPECT_EQ(main->resultForm()->summaryLabel()->text(),
            "Compare Mode: CRC         Scanned Files: 6      Duplicate Files: 5      Groups: 2");
  EXPECT_EQ(main->resultForm()->topLabel()->text(), "Scan Finished");
  EXPECT_EQ(main->statusText(), "5 Objects");
  EXPECT_TRUE(main->solveButton()->isEnabled());

  clickGlyph(1);
  EXPECT_EQ(main->resultForm()->model().recordAt(1).image, engine::kSelected);
  clickGlyph(1);
  EXPECT_EQ(main->resultForm()->model().recordAt(1).image, engine::kNotSelected);

  main->solveForm()->selectMenu()->actions().at(0)->trigger();  // All,Except First One of Each Group
  // The first row of each group (rows 0 and 2) stays unselected and every other row is selected.
  EXPECT_THAT(images(), ElementsAre(0, 1, 0, 1, 1));

  // Batch delete: Yes for the first, Cancel for the second, Yes to All and the caution
  // box's Yes for the rest.
  prompts.asked.clear();
  // The answers are used in order: Yes for row 1, Cancel for row 3, Yes to All for row 4, then Yes
  // for the caution box that Yes to All brings up.
  prompts.answers = {Answer::kYes, Answer::kCancel, Answer::kYesToAll, Answer::kYes};
  main->solveForm()->resolveMenu()->actions().at(1)->trigger();  // Delete(Permanently Remove)
  // Image 6 marks the deleted rows 1 and 4, which are /data/c/w.txt and /data/a/x.txt; row 3 was
  // answered Cancel and keeps 1.
  EXPECT_THAT(images(), ElementsAre(0, 6, 0, 1, 6));
  EXPECT_FALSE(fs.exists("/data/c/w.txt"));
  EXPECT_FALSE(fs.exists("/data/a/x.txt"));
  EXPECT_TRUE(fs.exists("/data/c/z.txt"));  // the cancelled one
  // Three per-file questions plus the caution box make four.
  ASSERT_EQ(prompts.asked.size(), 4u);
  EXPECT_THAT(prompts.asked[3].message.text, ::testing::StartsWith("Caution:\r\n"));
  EXPECT_TRUE(main->selectButton()->isEnabled());

  // The batch's entry is in today's log, and the log viewer lists it.
  ctx.actionLog.waitForWriter();
  main->ToolButton4Click();
  main->logForm()->Timer1Timer();  // the rebuild an activation starts
  // Every entry was made today, so there is exactly one date.
  ASSERT_EQ(main->logForm()->dateList()->count(), 1);
  ASSERT_GE(main->logForm()->actionsList()->topLevelItemCount(), 1);
  EXPECT_THAT(main->logForm()->actionsList()->topLevelItem(0)->text(1).toStdString(), ::testing::HasSubstr("Delete"));
}

TEST_F(MainWindowTest, CommandsThatNeedAResultSaySo) {
  // With no scan result, the chart command and Solve each report a message, in that order.
  main->ToolButton1Click();
  main->SolveBtnClick();
  EXPECT_THAT(prompts.messageTexts(), ElementsAre("No chart data", "Please select files."));
  // With no folders added, the scan refuses to start.
  panel().scanButton()->click();
  EXPECT_EQ(prompts.messageTexts().back(), "Please select folders to scan.");
}

TEST_F(MainWindowTest, ExitAsksAndSavesOnYes) {
  main->show();
  // The first close gets No, so the window stays open and no settings file is written; the second
  // gets Yes, which saves the settings and raises the engine's stop flag.
  prompts.answers = {Answer::kNo, Answer::kYes};
  EXPECT_FALSE(main->close());
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(fs.exists("/cfg/programSet.ini"));
  EXPECT_TRUE(main->close());
  EXPECT_EQ(prompts.asked.back().message.text, "Are you sure to exit? ");
  EXPECT_EQ(prompts.asked.back().message.buttons, platform::Buttons::kYesNo);
  EXPECT_TRUE(fs.exists("/cfg/programSet.ini"));
  EXPECT_TRUE(engine::stopRequested.load());
}

}  // namespace
}  // namespace tallowin::ui
