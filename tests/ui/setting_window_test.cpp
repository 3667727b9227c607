/*
 * Tests the settings dialog against a ProgramSettings value and scripted prompts. The fixture
 * fills the settings, and open() shows the dialog and loads the controls from them. The tests
 * drive check boxes, date pickers, size boxes and type lists with mouse and key events, then check
 * what Save, Cancel, a unit choice or window activation writes back or reloads. A refused Save
 * must show exactly one message and leave the settings as they were. A separate test uses a prompt
 * that deactivates the dialog, to check when activation reloads the controls and when it does not.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "common/dos_time.h"
#include "platform/fake/fake_prompts.h"
#include "ui/Setting.h"

namespace tallowin::ui {
namespace {

using Rows = std::vector<std::string>;

// Packed as a DOS date and time: the year is stored as an offset from 1980 (44 gives 2024), then
// month, day, hour and minute, and the seconds are halved, so 11 stands for the 22 seconds
// expected below.
constexpr std::int32_t kMay2024 = (44 << 25) | (5 << 21) | (9 << 16) | (14 << 11) | (3 << 5) | 11;  // 14:03:22
// June 1 2024 at 08:00:00, checked after the first load.
constexpr std::int32_t kJune2024 = (44 << 25) | (6 << 21) | (1 << 16) | (8 << 11);

Rows rowsOf(const QListWidget* list) {
  Rows rows;
  for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
  return rows;
}

class SettingWindow : public ::testing::Test {
 protected:
  // Each field the dialog shows gets a value that differs from its neighbours, so a box wired to
  // the wrong field would show up; minSize and maxSize match "5" KB and "10" GB.
  // moveWithFolderStructure and checkUpgradWhenStart are not shown by the dialog and must come
  // through a Save unchanged.
  SettingWindow() {
    s.DoNotSearchSys = true;
    s.DoNotSearchHiddenFiles = false;
    s.doNotSearchZeroFile = true;
    s.Date1 = kMay2024;
    s.Date2 = kJune2024;
    s.FileDateScope = true;
    s.SizeScope = false;
    s.minEditText = "5";
    s.maxEditText = "10";
    s.minScopeType = 1;
    s.maxScopeType = 3;
    s.minSize = 5 * 1024;
    s.maxSize = 10 * 1073741824LL;
    s.excludeTypeStr = ".tmp.bak";
    s.ExcludeType = true;
    s.includeTypeStr = ".jpg";
    s.includeType = false;
    s.showChart = true;
    s.sameMp3Title = true;
    s.sameMP3Artist = false;
    s.sameMp3Album = true;
    s.moveWithFolderStructure = true;
    s.checkUpgradWhenStart = false;
  }

  // Shows the dialog and loads it, as the main window's command does.
  void open() {
    form.show();
    form.FormActivate();
  }

  // Near the left edge: a check box answers clicks on its box and caption only.
  void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

  void setSizes(const char* minText, int minUnit, const char* maxText, int maxUnit) {
    // A click toggles the box, so it is clicked only when it is off; this way the size scope
    // always ends up on.
    if (!form.checkBox(4)->isChecked()) click(form.checkBox(4));
    form.minEdit()->setText(QString::fromLatin1(minText));
    form.minUnit()->setCurrentIndex(minUnit);
    form.maxEdit()->setText(QString::fromLatin1(maxText));
    form.maxUnit()->setCurrentIndex(maxUnit);
  }

  settings::ProgramSettings s;
  platform::ScriptedPrompts prompts;
  // Declared after s and prompts because the form holds both, and members are built in declaration
  // order.
  TSettingForm form{s, prompts};
};

TEST_F(SettingWindow, FirstLoadFillsAndEnablesTheControls) {
  // Before the first load the controls are disabled.
  EXPECT_FALSE(form.checkBox(1)->isEnabled());
  EXPECT_FALSE(form.checkBox(13)->isEnabled());
  open();
  EXPECT_EQ(form.windowTitle(), "Settings");
  for (int n : {1, 2, 3, 4, 6, 7, 8, 13, 14, 15}) EXPECT_TRUE(form.checkBox(n)->isEnabled()) << n;
  EXPECT_TRUE(form.checkBox(1)->isChecked());
  EXPECT_FALSE(form.checkBox(2)->isChecked());
  EXPECT_TRUE(form.checkBox(3)->isChecked());
  EXPECT_TRUE(form.datePicker(1)->isEnabled());
  EXPECT_EQ(form.datePicker(1)->dateTime(), QDateTime(QDate(2024, 5, 9), QTime(14, 3, 22)));
  EXPECT_EQ(form.datePicker(2)->dateTime(), QDateTime(QDate(2024, 6, 1), QTime(8, 0)));
  EXPECT_FALSE(form.checkBox(4)->isChecked());
  EXPECT_FALSE(form.minEdit()->isEnabled());
  EXPECT_FALSE(form.maxUnit()->isEnabled());
  EXPECT_EQ(form.minEdit()->text(), "5");
  EXPECT_EQ(form.maxEdit()->text(), "10");
  EXPECT_EQ(form.minUnit()->currentText(), "KB");
  EXPECT_EQ(form.maxUnit()->currentText(), "GB");
  // The stored string ".tmp.bak" is split at each dot, and every type gets a "*" in front.
  EXPECT_EQ(rowsOf(form.excludeList()), (Rows{"*.tmp", "*.bak"}));
  EXPECT_EQ(rowsOf(form.includeList()), Rows{"*.jpg"});
  EXPECT_TRUE(form.checkBox(6)->isChecked());
  EXPECT_FALSE(form.checkBox(7)->isChecked());
  EXPECT_TRUE(form.checkBox(8)->isChecked());
  EXPECT_TRUE(form.checkBox(13)->isChecked());
  EXPECT_FALSE(form.checkBox(14)->isChecked());
  EXPECT_TRUE(form.checkBox(15)->isChecked());
}

TEST_F(SettingWindow, SaveWritesTheControlsBackAndCloses) {
  open();
  click(form.checkBox(1));  // off
  click(form.checkBox(2));  // on
  click(form.checkBox(3));  // date scope off
  EXPECT_FALSE(form.datePicker(2)->isEnabled());
  form.datePicker(1)->setDateTime(QDateTime(QDate(2023, 1, 2), QTime(3, 4, 7)));
  // Unit index 2 is MB for both boxes.
  setSizes("1", 2, "9999", 2);
  form.excludeList()->item(0)->setSelected(true);
  click(form.excludeDeleteButton());
  click(form.checkBox(7));  // only-these types on, with *.jpg listed
  click(form.checkBox(8));
  click(form.checkBox(14));
  click(form.saveButton());

  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_FALSE(form.isVisible());
  EXPECT_FALSE(s.DoNotSearchSys);
  EXPECT_TRUE(s.DoNotSearchHiddenFiles);
  EXPECT_FALSE(s.doNotSearchZeroFile);
  EXPECT_FALSE(s.FileDateScope);
  // The seconds 7 come back as 6 because the packed time keeps only two-second steps.
  EXPECT_EQ(s.Date1, packDosTime({2023, 1, 2, 3, 4, 6}));
  EXPECT_EQ(s.Date2, kJune2024);
  EXPECT_TRUE(s.SizeScope);
  EXPECT_EQ(s.minEditText, "1");
  EXPECT_EQ(s.maxEditText, "9999");
  EXPECT_EQ(s.minScopeType, 2);
  EXPECT_EQ(s.maxScopeType, 2);
  // 1 MB is 1 × 1048576 bytes.
  EXPECT_EQ(s.minSize, 1048576);
  // 9999 MB is 9999 × 1048576 = 10484711424 bytes.
  EXPECT_EQ(s.maxSize, 10484711424LL);
  // Row 0, "*.tmp", was deleted before saving.
  EXPECT_EQ(s.excludeTypeStr, ".bak");
  EXPECT_TRUE(s.ExcludeType);
  EXPECT_EQ(s.includeTypeStr, ".jpg");
  // The only-these box was turned on and its list still holds *.jpg, so the type filter is stored
  // as on.
  EXPECT_TRUE(s.includeType);
  EXPECT_FALSE(s.showChart);
  EXPECT_TRUE(s.sameMp3Title);
  EXPECT_TRUE(s.sameMP3Artist);
  EXPECT_TRUE(s.sameMp3Album);
  // Values the dialog does not show stay as they were.
  EXPECT_TRUE(s.moveWithFolderStructure);
  EXPECT_FALSE(s.checkUpgradWhenStart);

  // The next opening shows what was saved.
  const settings::ProgramSettings saved = s;
  open();
  click(form.saveButton());
  EXPECT_EQ(s, saved);
}

TEST_F(SettingWindow, SaveWithEmptyBoxesAndAnEmptyOnlyList) {
  s.minEditText.clear();
  s.maxEditText.clear();
  open();
  click(form.checkBox(7));
  form.includeList()->item(0)->setSelected(true);
  click(form.includeDeleteButton());
  click(form.saveButton());
  EXPECT_TRUE(prompts.asked.empty());
  EXPECT_FALSE(s.includeType);  // nothing listed: no type filter
  // The empty size boxes are saved as "0" and "1024", the boxes show those texts afterwards, and
  // the stored byte counts are 0 and 1048576.
  EXPECT_EQ(s.minSize, 0);
  EXPECT_EQ(s.maxSize, 1048576);
  EXPECT_EQ(form.minEdit()->text(), "0");
  EXPECT_EQ(form.maxEdit()->text(), "1024");
  EXPECT_EQ(s.minEditText, "0");
  EXPECT_EQ(s.maxEditText, "1024");
}

TEST_F(SettingWindow, RefusedSaveNamesTheProblemAndChangesNothing) {
  struct Case {
    const char* minText;
    int minUnit;
    const char* maxText;
    int maxUnit;
    bool reversedDates;
    const char* message;
  };
  // Each case puts one problem into the size boxes or the dates and expects the single message
  // that Save shows for it.
  const Case cases[] = {
      {"5", 2, "2", 2, false, "Minimum size can not be bigger than maximum size"},
      {"", 0, "2", 2, false, "Minimum size can not be empty"},
      {"3", 0, "", 0, false, "Maximum size can not be empty"},
      {"1.5", 2, "2", 2, false, "'1.5' is not a valid integer value"},
      {"1", 0, "2", 0, true, "Old date can not be newer than new date"},
  };
  for (const Case& c : cases) {
    const settings::ProgramSettings before = s;
    prompts.asked.clear();
    open();
    // Changing a box first means that a Save which wrote anything would make s differ from before.
    click(form.checkBox(2));
    setSizes(c.minText, c.minUnit, c.maxText, c.maxUnit);
    // June 2 is later than the new date, June 1.
    if (c.reversedDates) form.datePicker(1)->setDateTime(QDateTime(QDate(2024, 6, 2), QTime(0, 0)));
    click(form.saveButton());
    EXPECT_EQ(prompts.messageTexts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(form.isVisible()) << c.message;
    EXPECT_EQ(s, before) << c.message;
    EXPECT_EQ(form.minEdit()->text(), QString::fromLatin1(c.minText)) << "input kept";
  }
}

TEST_F(SettingWindow, SizeBoxesTakeDigitsAndDotsOnly) {
  open();
  click(form.checkBox(4));
  form.minEdit()->clear();
  QTest::keyClicks(form.minEdit(), "1a-2.x34");
  // Letters and '-' are dropped, so "1", "2", "." and "3" are kept, and the "4" would be a fifth
  // character.
  EXPECT_EQ(form.minEdit()->text(), "12.3");  // at most four characters
}

TEST_F(SettingWindow, AddTypeMessagesAndRows) {
  s.excludeTypeStr.clear();
  s.includeTypeStr = ".doc";
  open();
  struct Step {
    QPushButton* button;
    std::optional<std::string> typed;
    const char* message;  // "" for none
  };
  // "txt", ".txt" and "*.txt" all become "*.txt". The "*." form shows its duplicate message with
  // two spaces. A type already in the other list is refused, a malformed type gets one of three
  // messages, and an empty text or Cancel adds nothing without any message.
  const Step steps[] = {
      {form.excludeAddButton(), "txt", ""},
      {form.excludeAddButton(), "txt", "*.txt already exists!"},
      {form.excludeAddButton(), ".txt", "*.txt already exists!"},
      {form.excludeAddButton(), "*.txt", "*.txt  already exists!"},
      {form.excludeAddButton(), "*.doc", "*.doc already exists in \"Only Scan Types\"!"},
      {form.includeAddButton(), ".txt", "*.txt already exists in \"Do Not Scan Types\"!"},
      {form.excludeAddButton(), "a/b", "'a/b' is not the correct file type"},
      {form.excludeAddButton(), "*.", "'*.' is no a type"},
      {form.excludeAddButton(), ".", "File type must be as '*.xxx'"},
      {form.excludeAddButton(), "", ""},
      {form.excludeAddButton(), std::nullopt, ""},  // Cancel
      {form.includeAddButton(), "*.PNG", ""},
  };
  // Each step answers the input box with the typed text; nullopt answers it as Cancel.
  for (const Step& step : steps) {
    prompts.asked.clear();
    prompts.texts = {step.typed};
    click(step.button);
    ASSERT_FALSE(prompts.asked.empty());
    EXPECT_EQ(prompts.asked[0].kind, platform::ScriptedPrompts::Asked::kInput);
    EXPECT_EQ(prompts.asked[0].input.prompt, "Please input file type");
    const std::vector<std::string> expected =
        *step.message ? std::vector<std::string>{step.message} : std::vector<std::string>{};
    EXPECT_EQ(prompts.messageTexts(), expected) << (step.typed ? *step.typed : "(cancel)");
  }
  // Only the first "txt" was added to the exclude list. "*.PNG" keeps its case in the include
  // list.
  EXPECT_EQ(rowsOf(form.excludeList()), Rows{"*.txt"});
  EXPECT_EQ(rowsOf(form.includeList()), (Rows{"*.doc", "*.PNG"}));
  click(form.saveButton());
  // On Save each list is joined back into one string of dot-prefixed types.
  EXPECT_EQ(s.excludeTypeStr, ".txt");
  EXPECT_EQ(s.includeTypeStr, ".doc.PNG");
}

TEST_F(SettingWindow, LowerUnitChoiceStoresTheBoxesAtOnce) {
  open();
  click(form.checkBox(4));
  form.minEdit()->setText("7");
  form.maxEdit()->setText("8");
  form.maxUnit()->setCurrentIndex(2);
  // maxUnit was set in code, yet maxScopeType still becomes 2: a unit the user picks in minUnit
  // stores both box texts and both units at once.
  QTest::keyClick(form.minUnit(), Qt::Key_Down);  // KB -> MB, as the user chooses it
  EXPECT_EQ(s.minEditText, "7");
  EXPECT_EQ(s.maxEditText, "8");
  EXPECT_EQ(s.minScopeType, 2);
  EXPECT_EQ(s.maxScopeType, 2);
  EXPECT_EQ(s.minSize, 5 * 1024) << "bytes wait for Save";
}

TEST_F(SettingWindow, CancelKeepsTheBoxesUntilTheNextLoad) {
  // Before the first load the box has never been filled, so the call returns the stored setting.
  EXPECT_FALSE(form.excludeHiddenChecked()) << "before any load the setting answers";
  s.DoNotSearchHiddenFiles = true;
  EXPECT_TRUE(form.excludeHiddenChecked());
  open();
  click(form.checkBox(2));
  click(form.cancelButton());
  EXPECT_FALSE(form.isVisible());
  // After Cancel the call reads the box as the user left it, not the stored setting.
  EXPECT_FALSE(form.excludeHiddenChecked()) << "the next scan reads the box as left";
  EXPECT_TRUE(s.DoNotSearchHiddenFiles);
  open();
  // The next load refills the box from the unchanged setting.
  EXPECT_TRUE(form.excludeHiddenChecked());
}

// Answers the input box while telling the dialog it lost the focus to it, as a real
// box does.
class FocusTakingPrompts final : public platform::Prompts {
 public:
  // Holds a reference to the pointer because the form is built after the prompts and takes them;
  // the pointer is set once the form exists.
  explicit FocusTakingPrompts(QWidget*& window) : m_window(window) {}
  platform::Answer ask(const platform::MessageRequest&) override { return platform::Answer::kOk; }
  std::optional<std::string> inputText(const platform::TextInputRequest&) override {
    // A real input box takes the focus, so the dialog gets a deactivation while the prompt is
    // still open.
    QEvent lost(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(m_window, &lost);
    return "iso";
  }
  std::optional<std::string> pickFolder(const std::string&) override { return {}; }
  std::optional<std::string> pickFile(const std::string&, const std::string&) override { return {}; }

 private:
  QWidget*& m_window;
};

TEST(SettingWindowActivation, ReloadsOnActivationButNotAfterItsOwnPrompt) {
  settings::ProgramSettings s;
  QWidget* window = nullptr;
  FocusTakingPrompts prompts(window);
  TSettingForm form(s, prompts);
  window = &form;
  form.show();
  form.activateWindow();
  // Waits for the real activation, which is what loads the controls here, since open() is not
  // called.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  EXPECT_TRUE(form.checkBox(1)->isEnabled()) << "activation loads";
  auto send = [&](QEvent::Type type) {
    QEvent e(type);
    QCoreApplication::sendEvent(&form, &e);
  };

  QTest::mouseClick(form.excludeAddButton(), Qt::LeftButton);
  // This activation follows the dialog's own prompt, so it does not reload and the added row
  // stays.
  send(QEvent::WindowActivate);  // the input box has closed
  EXPECT_EQ(rowsOf(form.excludeList()), Rows{"*.iso"}) << "the new row survives";

  send(QEvent::WindowDeactivate);  // the user goes to another window and comes back
  send(QEvent::WindowActivate);
  // A deactivation that no prompt of its own caused is followed by a reload, which drops the row
  // that was never saved.
  EXPECT_EQ(rowsOf(form.excludeList()), Rows{}) << "unsaved rows are reloaded away";

  // The box closes and hands the focus to another window; coming back from there reloads.
  QTest::mouseClick(form.excludeAddButton(), Qt::LeftButton);
  ASSERT_EQ(rowsOf(form.excludeList()), Rows{"*.iso"});
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // Focus went to another window after the prompt closed, so this activation reloads.
  send(QEvent::WindowActivate);
  EXPECT_EQ(rowsOf(form.excludeList()), Rows{});
}

}  // namespace
}  // namespace tallowin::ui
