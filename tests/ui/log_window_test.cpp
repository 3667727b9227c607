/*
 * Drives the log viewer against a fake file system holding three day files, and checks its day
 * list, entry list and detail list. `BoxPrompts` answers from a script but first sends the viewer
 * a deactivation, as a real message box taking the focus would. The fixture's `open()` shows and
 * activates the form, calls `FormActivate`, then waits until `reloadPending()` clears. The lists
 * are read only after that wait. Tests cover choosing days and entries, detail colours, deleting
 * one day or all, the resolution switch, and unreadable day files.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

#include "actionlog/action_log.h"
#include "actionlog/log_entries.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_prompts.h"
#include "platform/locale_format.h"
#include "ui/Log.h"

namespace tallowin::ui {
namespace {

using Texts = std::vector<std::string>;
using platform::Answer;

// Folder both the log and the viewer use; each day is one file in it, named `day(date)`.
constexpr const char* kFolder = "/home/ann/.local/share/TallowinLog";

// Every line, the last one too, ends with CRLF.
std::string crlf(const Texts& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// One entry with one numbered detail line.
const Texts kOlderDay = {
    "Vellagrim Action:Delete File :  /srv/a.jpg(09:00:01)",
    "1 Delete File: /srv/a.jpg",
};
// Two entries share a time text; the last one is a batch with numbered lines and a
// single move whose detail line carries no number.
const Texts kNewestDay = {
    "Vellagrim Action:Batch Delete (14:05:10)",
    "1 Delete: /srv/b.jpg",
    "2 Delete: /srv/c.jpg",
    "Vellagrim Action: Move to Recycle Bin :  /srv/d.jpg(14:05:10)",
    " Move to Recycle Bin: /srv/d.jpg",
    "vellagrim action:Batch Rename File (14:07:00)",
    "1  Old Name: /srv/e.txt  New Name: /srv/x_e.txt",
    "2  Old Name: /srv/f.txt  New Name: /srv/x_f.txt",
    "3  Old Name: /srv/g.txt  New Name: /srv/x_g.txt",
};

// Scripted answers; like a real box, every question takes the focus from the viewer.
class BoxPrompts final : public platform::Prompts {
 public:
  explicit BoxPrompts(platform::ScriptedPrompts& script) : m_script(script) {}
  // The form to deactivate; while null, questions send nothing.
  QWidget* window = nullptr;
  Answer ask(const platform::MessageRequest& r) override {
    takeFocus();
    return m_script.ask(r);
  }
  std::optional<std::string> inputText(const platform::TextInputRequest& r) override {
    takeFocus();
    return m_script.inputText(r);
  }
  // Folder and file pickers pass through without taking the focus.
  std::optional<std::string> pickFolder(const std::string& c) override { return m_script.pickFolder(c); }
  std::optional<std::string> pickFile(const std::string& c, const std::string& f) override {
    return m_script.pickFile(c, f);
  }

 private:
  void takeFocus() {
    // Sent synchronously, so the viewer has handled the loss before the scripted answer returns.
    QEvent lost(QEvent::WindowDeactivate);
    if (window) QCoreApplication::sendEvent(window, &lost);
  }
  platform::ScriptedPrompts& m_script;
};

class LogWindow : public ::testing::Test {
 protected:
  // `form` already exists here, so its address can be given to `boxes`. The 23-12-31 day holds a
  // single header with no detail lines.
  LogWindow() {
    boxes.window = &form;
    fs.addFile(day("24-05-08"), crlf(kOlderDay));
    fs.addFile(day("24-05-09"), crlf(kNewestDay));
    fs.addFile(day("23-12-31"), crlf({"Vellagrim Action:Batch Delete (23:59:59)"}));
  }

  static std::string day(const std::string& date) { return std::string(kFolder) + "/" + date + ".txt"; }

  Texts dates() const {
    Texts out;
    for (int i = 0; i < form.dateList()->count(); ++i) out.push_back(form.dateList()->item(i)->text().toStdString());
    return out;
  }
  Texts actions(int column) const {
    Texts out;
    for (int i = 0; i < form.actionsList()->topLevelItemCount(); ++i)
      out.push_back(form.actionsList()->topLevelItem(i)->text(column).toStdString());
    return out;
  }
  Texts details() const {
    const QAbstractItemModel* model = form.detailsList()->model();
    Texts out;
    for (int i = 0; i < model->rowCount(); ++i) out.push_back(model->index(i, 0).data().toString().toStdString());
    return out;
  }
  QColor detailBackground(int row) const {
    return form.detailsList()->model()->index(row, 0).data(Qt::BackgroundRole).value<QColor>();
  }
  // -1 when no entry is current.
  int chosenAction() const {
    return form.actionsList()->indexOfTopLevelItem(form.actionsList()->currentItem());
  }
  void chooseAction(int row) {
    QTreeWidget* list = form.actionsList();
    const QRect rect = list->visualItemRect(list->topLevelItem(row));
    // Clicks 10 pixels in, inside the first column, on the row's middle height.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, rect.center().y()));
  }
  void clickDate(int row, Qt::MouseButton button = Qt::LeftButton) {
    QListWidget* list = form.dateList();
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), button, {}, rect.center());
  }

  // Shows the viewer as the main window's command does and waits for its one-shot rebuild.
  void open() {
    form.show();
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
    form.FormActivate();
    waitForReload();
  }
  // Gives up after about five seconds, 500 waits of 10 ms.
  void waitForReload() {
    for (int i = 0; i < 500 && form.reloadPending(); ++i) QTest::qWait(10);
  }

  // Declaration order matters: the file system, locale, log, prompts and settings are built before
  // `form`, which uses them all and is destroyed first.
  platform::FakeFileSystem fs;
  platform::PlainLocaleFormat locale;
  actionlog::ActionLog log{fs, locale, kFolder};
  platform::ScriptedPrompts prompts;
  BoxPrompts boxes{prompts};
  settings::ProgramSettings settings;
  TlogForm form{log, fs, boxes, settings, kFolder};
};

TEST_F(LogWindow, OpensOnTheNewestDayAndItsLastEntry) {
  open();
  EXPECT_EQ(form.windowTitle(), "Application Log");
  // Days sort oldest first, and the newest, at row 2, is chosen.
  EXPECT_EQ(dates(), (Texts{"23-12-31", "24-05-08", "24-05-09"}));
  EXPECT_EQ(form.dateList()->currentRow(), 2);
  // The time column shows the text inside the header's parentheses. The text column shows what
  // follows `Action:`, with spaces kept. Two entries share 14:05:10.
  EXPECT_EQ(actions(0), (Texts{"14:05:10", "14:05:10", "14:07:00"}));
  EXPECT_EQ(actions(1), (Texts{"Batch Delete ", " Move to Recycle Bin :  /srv/d.jpg", "Batch Rename File "}));
  EXPECT_EQ(chosenAction(), 2);
  // The last entry's details, the three rename lines from index 6 of `kNewestDay`.
  EXPECT_EQ(details(), (Texts{kNewestDay.begin() + 6, kNewestDay.end()}));
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(LogWindow, ChoosingDaysAndEntries) {
  open();
  clickDate(1);
  EXPECT_EQ(actions(1), Texts{"Delete File :  /srv/a.jpg"});
  // Clicking a day loads its entries but chooses none, so no details show.
  EXPECT_EQ(details(), Texts{}) << "another day's details are not left standing";
  chooseAction(0);
  EXPECT_EQ(details(), Texts{"1 Delete File: /srv/a.jpg"});

  clickDate(0);
  chooseAction(0);
  EXPECT_EQ(details(), Texts{}) << "an entry with no detail lines";

  clickDate(2);
  chooseAction(1);  // same time text as the first entry: its own line all the same
  EXPECT_EQ(details(), Texts{" Move to Recycle Bin: /srv/d.jpg"});
  chooseAction(0);
  EXPECT_EQ(details(), (Texts{"1 Delete: /srv/b.jpg", "2 Delete: /srv/c.jpg"}));

  // Activating again jumps back to the newest day and its last entry.
  clickDate(0);
  open();
  // The earlier `clickDate(0)` is undone by activation.
  EXPECT_EQ(form.dateList()->currentRow(), 2);
  EXPECT_EQ(chosenAction(), 2);
}

TEST_F(LogWindow, DetailRowColours) {
  open();
  const QColor skyBlue(166, 202, 240), moneyGreen(192, 220, 192);
  // The three rename lines: numbers 1 and 3 are expected sky blue and 2 money green.
  EXPECT_EQ(detailBackground(0), skyBlue);
  EXPECT_EQ(detailBackground(1), moneyGreen);
  EXPECT_EQ(detailBackground(2), skyBlue);
  chooseAction(1);
  EXPECT_FALSE(form.detailsList()->model()->index(0, 0).data(Qt::BackgroundRole).isValid())
      << "an unnumbered line keeps the list's white";
  EXPECT_EQ(form.detailsList()->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(LogWindow, DeleteOneDayFromTheMenu) {
  open();
  clickDate(0, Qt::RightButton);
  // A right click moves the current day but leaves the newest day's three entries loaded.
  EXPECT_EQ(form.dateList()->currentRow(), 0) << "a right click chooses the day";
  EXPECT_EQ(form.actionsList()->topLevelItemCount(), 3) << "but does not load it";
  // Hidden so the popup from the right click does not stay open over the next steps.
  form.dateMenu()->hide();

  prompts.answers = {Answer::kCancel};
  form.dateMenu()->actions().at(0)->trigger();
  EXPECT_EQ(prompts.messageTexts(), Texts{"Are you sure to delete 23-12-31 log"});
  EXPECT_EQ(prompts.asked[0].message.buttons, platform::Buttons::kYesCancel);
  EXPECT_TRUE(fs.exists(day("23-12-31")));
  EXPECT_EQ(dates().size(), 3u);

  prompts.answers = {Answer::kYes};
  // The same deletion through the method the menu action calls, now answered Yes.
  form.Delete1Click();
  EXPECT_FALSE(fs.exists(day("23-12-31")));
  EXPECT_EQ(dates(), (Texts{"24-05-08", "24-05-09"}));

  // A file that cannot be deleted stays listed.
  fs.failRemove.insert(day("24-05-08"));
  clickDate(0, Qt::RightButton);
  form.dateMenu()->hide();
  prompts.answers = {Answer::kYes};
  form.Delete1Click();
  // The failed removal leaves both days listed.
  EXPECT_EQ(dates(), (Texts{"24-05-08", "24-05-09"}));

  // The day shown goes with its entries.
  clickDate(1, Qt::RightButton);
  form.dateMenu()->hide();
  prompts.answers = {Answer::kYes};
  form.Delete1Click();
  EXPECT_EQ(dates(), Texts{"24-05-08"});
  // Deleting the day whose entries are shown clears both other lists.
  EXPECT_EQ(form.actionsList()->topLevelItemCount(), 0);
  EXPECT_EQ(details(), Texts{});

  // A right click beside the items chooses nothing, and Delete then asks nothing.
  prompts.asked.clear();
  // Clicks 5 pixels above the bottom of the viewport, below the only item.
  QTest::mouseClick(form.dateList()->viewport(), Qt::RightButton, {},
                    QPoint(10, form.dateList()->viewport()->height() - 5));
  form.dateMenu()->hide();
  form.Delete1Click();
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_EQ(dates(), Texts{"24-05-08"});
}

TEST_F(LogWindow, DeleteAllDays) {
  open();
  prompts.answers = {Answer::kCancel};
  QTest::mouseClick(form.deleteAllButton(), Qt::LeftButton);
  EXPECT_EQ(prompts.messageTexts(), Texts{"Are you sure to delete all logs?"});
  EXPECT_EQ(dates().size(), 3u);

  fs.failRemove.insert(day("24-05-08"));
  prompts.answers = {Answer::kYes};
  QTest::mouseClick(form.deleteAllButton(), Qt::LeftButton);
  // All days leave the list even though one file stays, and the one after the failing file is
  // still deleted.
  EXPECT_EQ(dates(), Texts{});
  EXPECT_EQ(form.actionsList()->topLevelItemCount(), 0);
  EXPECT_EQ(details(), Texts{});
  EXPECT_FALSE(fs.exists(day("24-05-09")));
  EXPECT_TRUE(fs.exists(day("24-05-08"))) << "skipped, and the next one deleted";
  EXPECT_FALSE(fs.exists(day("23-12-31")));

  prompts.asked.clear();
  QTest::mouseClick(form.deleteAllButton(), Qt::LeftButton);
  // With nothing listed, no question is asked.
  EXPECT_TRUE(prompts.asked.empty()) << "an empty list asks nothing";
}

TEST_F(LogWindow, CheckBoxSetsTheResolutionSwitch) {
  log.setLogFileResolve(false);
  open();
  QCheckBox* box = form.resolutionBox();
  EXPECT_EQ(box->text(), "Log Resolutions(Delete,Rename,Move)");
  EXPECT_FALSE(box->isChecked());
  // Clicks 6 pixels in, at the box's middle height, to land on the indicator. Each click writes
  // the switch to both the log and the program settings.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  EXPECT_TRUE(log.logFileResolve());
  EXPECT_TRUE(settings.logFileResolve);
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
  EXPECT_FALSE(log.logFileResolve());
  EXPECT_FALSE(settings.logFileResolve);

  log.setLogFileResolve(true);
  // Activation reads the log's switch again, so a change made elsewhere shows.
  form.FormActivate();
  EXPECT_TRUE(box->isChecked()) << "each activation shows the switch";
}

TEST_F(LogWindow, ShowsWhatTheLogWrites) {
  fs.failRemove.clear();
  // Starts from an empty folder.
  for (const char* d : {"23-12-31", "24-05-08", "24-05-09"}) ASSERT_TRUE(fs.removeFile(day(d)));
  open();
  EXPECT_EQ(dates(), Texts{});
  // `appendActionLog` is expected to return false for this entry. The second `open()` then finds
  // the new day.
  ASSERT_FALSE(log.appendActionLog(actionlog::renameFileEntry("/srv/x.mp3", "y.mp3", "9:00:01")));
  open();
  EXPECT_EQ(dates().size(), 1u);
  EXPECT_EQ(actions(0), Texts{"9:00:01"});
  EXPECT_EQ(actions(1), Texts{"Rename File /srv/x.mp3New Name: y.mp3"});
  EXPECT_EQ(details(), Texts{"1 Rename File: /srv/x.mp3   New Name: y.mp3"});
}

// No fixture: an empty fake folder and plain scripted prompts. `Timer1Timer` is called directly to
// run the rebuild, which must ask nothing.
TEST(LogWindowEmpty, MissingFolderShowsEmptyLists) {
  platform::FakeFileSystem fs;
  platform::PlainLocaleFormat locale;
  actionlog::ActionLog log{fs, locale, kFolder};
  platform::ScriptedPrompts prompts;
  settings::ProgramSettings settings;
  TlogForm form{log, fs, prompts, settings, kFolder};
  form.show();
  form.Timer1Timer();
  EXPECT_EQ(form.dateList()->count(), 0);
  EXPECT_EQ(form.actionsList()->topLevelItemCount(), 0);
  EXPECT_EQ(form.detailsList()->model()->rowCount(), 0);
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(LogWindow, UnreadableDayIsReportedOnceAndTheListsStay) {
  open();
  // Only the older day fails. Clicking it gives one error box naming its file.
  fs.failRead.insert(day("24-05-08"));
  clickDate(1);
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_EQ(prompts.asked[0].message.icon, platform::Icon::kError);
  EXPECT_NE(prompts.asked[0].message.text.find("24-05-08.txt"), std::string::npos);
  EXPECT_EQ(form.actionsList()->topLevelItemCount(), 3) << "the newest day's entries stay";
  EXPECT_EQ(details().size(), 3u);

  // The newest day unreadable: the rebuild reports it, and the viewer getting the
  // focus back from that box does not start another rebuild.
  prompts.asked.clear();
  // Now the newest day fails too, so the rebuild that `open()` starts reports it.
  fs.failRead.insert(day("24-05-09"));
  open();
  ASSERT_EQ(prompts.asked.size(), 1u);
  // Activation right after the box's own deactivation, with no other window between, must not
  // schedule a rebuild.
  QEvent back(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&form, &back);
  EXPECT_FALSE(form.reloadPending());
  QTest::qWait(50);
  EXPECT_EQ(prompts.asked.size(), 1u);

  // Coming back from another window does rebuild.
  QEvent away(QEvent::WindowDeactivate);
  QCoreApplication::sendEvent(&form, &away);
  QCoreApplication::sendEvent(&form, &back);
  EXPECT_TRUE(form.reloadPending());
  waitForReload();
  EXPECT_EQ(prompts.asked.size(), 2u);
}

}  // namespace
}  // namespace tallowin::ui
