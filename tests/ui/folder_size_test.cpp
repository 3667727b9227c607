// The folder-size window offscreen: a walked folder tree on disk and an NTFS drive held
// in memory, loaded on the window's worker; rows, shares, zoom, Reload, Reset, closing
// during a load, and the shell commands of the rows.

#include <gtest/gtest.h>

#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/fake/fake_prompts.h"
#include "platform/fake/fake_shell.h"
#include "platform/linux/linux_file_system.h"
#include "platform/linux/linux_stat_lister.h"
#include "platform/locale_format.h"
#include "tools/foldersize/fake_volume.h"
#include "ui/FolderSize.h"
#include "ui/folder_size_models.h"

namespace tallowin::ui {
namespace {

namespace fs = std::filesystem;
using foldersize::testing::FakeVolumes;
using foldersize::testing::RecordBuilder;

// One mebibyte, 1048576 bytes.
constexpr std::int64_t kMiB = 1 << 20;
// Mount point given to the NTFS line of the fixture's mount table; it becomes the second drive's
// name.
constexpr const char* kNtfsMount = "/mnt/fake-ntfs";

// Polls up to 2000 times with 5 ms event-processing waits, about ten seconds. The condition is
// checked once more at the end, so one that turns true on the last wait still passes.
bool waitFor(const std::function<bool()>& condition) {
  for (int i = 0; i < 2000 && !condition(); ++i) QTest::qWait(5);
  return condition();
}

// Creates the parents, an empty file, then sets its length with `resize_file`, so sizes come
// without writing content.
void sizedFile(const std::string& path, std::int64_t size) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream(path).close();
  fs::resize_file(path, std::uintmax_t(size));
}

// Volumes whose opening on the worker waits while held, so a test can act in mid-load.
class GatedVolumes final : public platform::Volumes {
 public:
  // Wraps the fake volumes by reference; the fake must outlive this wrapper.
  explicit GatedVolumes(FakeVolumes& inner) : m_inner(inner) {}
  std::unique_ptr<platform::Volume> open(const std::string& path, int& error) override {
    // Opens from the thread that built the wrapper pass straight through. Only the worker's opens
    // are gated.
    if (std::this_thread::get_id() == m_windowThread) return m_inner.open(path, error);
    std::unique_lock lock(m_mutex);
    // `waiting` is set and announced before blocking, so `waiting()` turns true while the worker
    // sits held.
    m_waiting = true;
    m_changed.notify_all();
    m_changed.wait(lock, [this] { return !m_held; });
    m_waiting = false;
    return m_inner.open(path, error);
  }
  // The mount table is read without the gate, so the drive list appears while the open waits.
  std::string mountTable() override { return m_inner.mountTable(); }
  // Must be called before the form starts loading, or the first open passes unheld.
  void hold() {
    std::lock_guard lock(m_mutex);
    m_held = true;
  }
  void release() {
    std::lock_guard lock(m_mutex);
    m_held = false;
    m_changed.notify_all();
  }
  bool waiting() {
    std::lock_guard lock(m_mutex);
    return m_waiting;
  }

 private:
  FakeVolumes& m_inner;
  // Taken when the wrapper is built, so it must be built on the window's thread.
  const std::thread::id m_windowThread = std::this_thread::get_id();
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_held = false, m_waiting = false;
};

// The disk tree holds 3 + 2 MiB in `Photos` and 100 bytes in the root, 5242980 bytes in all.
class FolderSizeWindow : public ::testing::Test {
 protected:
  FolderSizeWindow() {
    // `mkdtemp` replaces the trailing `XXXXXX` in place, which is why the string's own writable
    // buffer is passed.
    std::string pattern = (fs::temp_directory_path() / "tallowin-foldersize.XXXXXX").string();
    root = mkdtemp(pattern.data());
    // Photos: 3 files of 1 MiB and 2023/ with one of 2 MiB; 100 bytes in the root.
    for (int i = 1; i <= 3; ++i) sizedFile(root + "/Photos/p" + std::to_string(i) + ".jpg", kMiB);
    sizedFile(root + "/Photos/2023/big.raw", 2 * kMiB);
    sizedFile(root + "/notes.txt", 100);
    // The NTFS drive: one folder of 3 KiB below its root.
    ntfs.paths = {"/dev/fake-ntfs"};
    ntfs.addSystemRecords();
    // Folder record 40 under root record 5 holds `a.dll` of 3072 bytes, shown as 3.00 KB.
    ntfs.records[40] = RecordBuilder(true).fileName(5, u"Windows").bytes();
    ntfs.records[41] = RecordBuilder().fileName(40, u"a.dll").nonResidentData(3072).bytes();
    ntfs.coverUpTo(41);
    // Two lines in the mount-info layout. The disk root comes first as ext4 and the NTFS mount
    // second on the fake device, giving drive rows 0 and 1.
    ntfs.table = "50 1 8:99 / " + root + " rw,relatime - ext4 /dev/fake-disk rw\n" +
                 "51 1 8:98 / " + kNtfsMount + " rw,relatime - ntfs3 /dev/fake-ntfs rw\n";
  }
  // The window is dropped before the temporary tree it reads is removed.
  ~FolderSizeWindow() override {
    form.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  TFolderSizeForm& open(platform::Volumes& volumes) {
    form = std::make_unique<TFolderSizeForm>(
        FolderSizeServices{volumes, lister, files, prompts, shell, locale});
    form->show();
    return *form;
  }
  // True only when the form reports no load and every drive's progress is `kLoaded`.
  bool allLoaded() {
    return !form->loading() && std::all_of(form->drives().begin(), form->drives().end(), [](const auto& d) {
             return d->loadProgress == foldersize::kLoaded;
           });
  }
  QString driveText(int row) {
    return form->driveList()->model()->index(row, 0).data().toString();
  }
  QModelIndex top() { return form->treeModel()->index(0, 0, {}); }
  // The row of `parent` whose name is `name`, in column `column`.
  QModelIndex row(const QModelIndex& parent, const QString& name, int column = 0) {
    FolderTreeModel* m = form->treeModel();
    for (int r = 0; r < m->rowCount(parent); ++r)
      if (m->index(r, 0, parent).data().toString() == name) return m->index(r, column, parent);
    return {};
  }
  // Clicks the middle of the drive's row, as a user would, so the form's own click handling runs.
  void selectDrive(int row) {
    QTreeView* list = form->driveList();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  std::string root;
  FakeVolumes ntfs;
  platform::LinuxStatLister lister;
  platform::LinuxFileSystem files;
  platform::ScriptedPrompts prompts;
  platform::RecordingShell shell;
  platform::PlainLocaleFormat locale;
  std::unique_ptr<TFolderSizeForm> form;
};

TEST_F(FolderSizeWindow, LoadsEveryDriveAndShowsTheFirstTree) {
  TFolderSizeForm& w = open(ntfs);
  EXPECT_EQ(w.windowTitle(), "Orrindale");
  EXPECT_FALSE(w.reloadButton()->isEnabled());
  EXPECT_EQ(w.minimumSize(), QSize(800, 500));
  ASSERT_TRUE(waitFor([&] { return allLoaded() && w.treeModel()->rowCount({}) == 1; }));
  ASSERT_EQ(w.drives().size(), 2u);
  // 5242980 bytes shown as 5.00 MB with the trailing space, after four spaces of padding.
  EXPECT_EQ(driveText(0), QString::fromStdString(root) + "    5.00 MB ");
  EXPECT_EQ(driveText(1), QString(kNtfsMount) + "    3.00 KB ");

  EXPECT_EQ(top().data().toString(), QString::fromStdString(root));
  EXPECT_EQ(w.treeModel()->index(0, 1, {}).data().toString(), "5.00 MB ");
  EXPECT_EQ(w.treeModel()->shareText(top()), "") << "the top row has no share";
  EXPECT_TRUE(w.folderTree()->isExpanded(top()));
  const QModelIndex photos = row(top(), "Photos");
  ASSERT_TRUE(photos.isValid());
  EXPECT_EQ(photos.siblingAtColumn(1).data().toString(), "5.00 MB ");
  // `Photos` holds all but the 100 root bytes, which rounds to 100.00%.
  EXPECT_EQ(photos.siblingAtColumn(2).data().toString(), "100.00%");
  const QModelIndex notes = row(top(), "notes.txt");
  ASSERT_TRUE(notes.isValid()) << "files of the folder are listed from the disk";
  EXPECT_EQ(notes.siblingAtColumn(1).data().toString(), "100 Byte ");
  // 100 / 5242980 is about 0.0019%, which would round to 0.00; the expected 0.01 shows the floor.
  EXPECT_EQ(notes.siblingAtColumn(2).data().toString(), "0.01%") << "above 0 never reads 0.00";
  EXPECT_LT(photos.row(), notes.row()) << "largest first";
}

TEST_F(FolderSizeWindow, ExpandingAFolderMakesItsRows) {
  TFolderSizeForm& w = open(ntfs);
  ASSERT_TRUE(waitFor([&] { return allLoaded() && w.treeModel()->rowCount({}) == 1; }));
  const QModelIndex photos = row(top(), "Photos");
  EXPECT_TRUE(w.treeModel()->hasChildren(photos));
  w.folderTree()->expand(photos);
  // Four rows: `2023` and the three 1 MiB files. `2023` comes first as the largest, at 2 MiB.
  ASSERT_EQ(w.treeModel()->rowCount(photos), 4);
  const QModelIndex year = w.treeModel()->index(0, 0, photos);
  EXPECT_EQ(year.data().toString(), "2023");
  EXPECT_EQ(year.siblingAtColumn(1).data().toString(), "2.00 MB ");
  EXPECT_FALSE(w.treeModel()->hasChildren(year)) << "a folder with files only cannot be expanded";
  EXPECT_EQ(w.treeModel()->index(1, 1, photos).data().toString(), "1.00 MB ");
  // Folder paths end with a slash.
  EXPECT_EQ(w.treeModel()->pathOf(year), root + "/Photos/2023/");
  // `rfind(..., 0) == 0` is a prefix test. The three equal files have no fixed order, so only the
  // stem is checked.
  EXPECT_EQ(w.treeModel()->pathOf(w.treeModel()->index(1, 0, photos)).rfind(root + "/Photos/p", 0), 0u);
}

TEST_F(FolderSizeWindow, ZoomStretchesTheBarsUntilReset) {
  TFolderSizeForm& w = open(ntfs);
  ASSERT_TRUE(waitFor([&] { return allLoaded() && w.treeModel()->rowCount({}) == 1; }));
  QTest::mouseClick(w.zoomInButton(), Qt::LeftButton);
  // Zoom-in and plus each add one to the starting 1.
  QTest::mouseClick(w.plusButton(), Qt::LeftButton);
  EXPECT_EQ(w.zoomFactor(), 3);
  QTest::mouseClick(w.minusButton(), Qt::LeftButton);
  EXPECT_EQ(w.zoomFactor(), 2);
  for (int i = 0; i < 3; ++i) QTest::mouseClick(w.zoomOutButton(), Qt::LeftButton);
  EXPECT_EQ(w.zoomFactor(), 1) << "never below 1";
  // Held: every timer tick adds one, as ten ticks do in a second.
  QTest::mousePress(w.zoomInButton(), Qt::LeftButton);
  for (int tick = 0; tick < 10; ++tick) w.Timer1Timer();
  QTest::mouseRelease(w.zoomInButton(), Qt::LeftButton);
  EXPECT_EQ(w.zoomFactor(), 12);  // ten ticks and the click
  w.Timer1Timer();
  EXPECT_EQ(w.zoomFactor(), 12) << "released: the timer leaves it";
  QTest::mouseClick(w.resetButton(), Qt::LeftButton);
  EXPECT_EQ(w.zoomFactor(), 1);
  // Reset puts the zoom back to 1 and keeps the top row expanded.
  EXPECT_TRUE(w.folderTree()->isExpanded(top()));
}

TEST_F(FolderSizeWindow, OpenAndLocateTheFocusedRow) {
  TFolderSizeForm& w = open(ntfs);
  ASSERT_TRUE(waitFor([&] { return allLoaded() && w.treeModel()->rowCount({}) == 1; }));
  // With no current row, Open does nothing.
  w.Open2Click();
  EXPECT_TRUE(shell.opened.empty()) << "no focused row, nothing to open";
  w.folderTree()->setCurrentIndex(row(top(), "notes.txt"));
  w.treeMenu()->actions().at(0)->trigger();
  w.treeMenu()->actions().at(1)->trigger();
  w.folderTree()->setCurrentIndex(row(top(), "Photos"));
  w.Locate1Click();
  // The recording shell marks opens with `file:` and locates with `show:`. A folder is shown with
  // its trailing slash.
  EXPECT_EQ(shell.opened, (std::vector<std::string>{"file:" + root + "/notes.txt", "show:" + root + "/notes.txt",
                                                    "show:" + root + "/Photos/"}));
  EXPECT_EQ(w.treeMenu()->actions().at(0)->text(), "Open");
  EXPECT_EQ(w.treeMenu()->actions().at(1)->text(), "Locate");
}

TEST_F(FolderSizeWindow, ChoosingADriveShowsItsTreeAndReloadReadsItAgain) {
  TFolderSizeForm& w = open(ntfs);
  ASSERT_TRUE(waitFor([&] { return allLoaded() && w.treeModel()->rowCount({}) == 1; }));
  // Choosing the NTFS drive swaps the tree to it. Reload becomes enabled once loading is done.
  selectDrive(1);
  EXPECT_EQ(w.shownDrive(), 1);
  EXPECT_EQ(top().data().toString(), kNtfsMount);
  EXPECT_EQ(row(top(), "Windows", 1).data().toString(), "3.00 KB ");
  EXPECT_TRUE(w.reloadButton()->isEnabled());

  selectDrive(0);
  // A new 1 MiB file makes the reloaded total 6.00 MB. The still-enabled Reload before this click
  // shows the old figure was not refreshed by itself.
  sizedFile(root + "/more.bin", kMiB);
  QTest::mouseClick(w.reloadButton(), Qt::LeftButton);
  // Reload stays disabled while its load runs.
  EXPECT_FALSE(w.reloadButton()->isEnabled());
  ASSERT_TRUE(waitFor([&] { return w.reloadButton()->isEnabled(); }));
  EXPECT_EQ(w.shownDrive(), 0);
  EXPECT_EQ(driveText(0), QString::fromStdString(root) + "    6.00 MB ");
  EXPECT_EQ(w.treeModel()->index(0, 1, {}).data().toString(), "6.00 MB ");
  EXPECT_EQ(w.driveMenu()->actions().at(0)->text(), "Reset");
}

// Here drive 0 is the NTFS one, and its worker blocks in `open` until released.
TEST_F(FolderSizeWindow, ClosingDuringTheLoadLeavesTheRestForReload) {
  // The NTFS drive first, and its load held in the middle.
  ntfs.table = "51 1 8:98 / " + std::string(kNtfsMount) + " rw - ntfs3 /dev/fake-ntfs rw\n" +
               "50 1 8:99 / " + root + " rw - ext4 /dev/fake-disk rw\n";
  GatedVolumes gated(ntfs);
  gated.hold();
  TFolderSizeForm& w = open(gated);
  ASSERT_TRUE(waitFor([&] { return gated.waiting(); }));
  // Closing happens while the worker is held, then the worker is freed.
  w.close();
  gated.release();
  ASSERT_TRUE(waitFor([&] { return !w.loading(); }));
  // Lets events queued by the ending load run before the checks.
  QTest::qWait(20);
  // Drive 1, the disk, was never started and keeps progress 0.
  EXPECT_EQ(w.drives()[0]->loadProgress, foldersize::kLoaded) << "cut short, it counts as loaded";
  EXPECT_EQ(w.drives()[1]->loadProgress, 0);
  w.show();
  QTest::qWait(50);
  // Showing the window again does not start the first load a second time; the rest waits for
  // Reload.
  EXPECT_FALSE(w.loading()) << "no second initial load";
  EXPECT_EQ(driveText(1), QString::fromStdString(root) + "  Loading..0 %");
  selectDrive(1);
  QTest::mouseClick(w.reloadButton(), Qt::LeftButton);
  ASSERT_TRUE(waitFor([&] { return w.reloadButton()->isEnabled() && w.treeModel()->rowCount({}) == 1; }));
  EXPECT_EQ(w.treeModel()->index(0, 1, {}).data().toString(), "5.00 MB ");
}

// Record 41 is the highest, so the failing request is the first one. The NTFS drive ends with 0
// bytes.
TEST_F(FolderSizeWindow, AFailedFirstRequestShowsTheErrorBox) {
  ntfs.failing = {41};
  open(ntfs);
  ASSERT_TRUE(waitFor([&] { return allLoaded() && !prompts.asked.empty(); }));
  EXPECT_EQ(prompts.asked[0].message.caption, "error");
  EXPECT_EQ(prompts.asked[0].message.text, std::to_string(EIO));
  EXPECT_EQ(driveText(1), QString(kNtfsMount) + "    0 Byte ");
}

TEST_F(FolderSizeWindow, AnImageThatIsNoNtfsIsRefused) {
  TFolderSizeForm& w = open(ntfs);
  ASSERT_TRUE(waitFor([&] { return allLoaded(); }));
  ntfs.paths.insert({"/tmp/not-ntfs.img", "vol"});
  ntfs.notNtfs.insert("/tmp/not-ntfs.img");
  // Two scripted path answers, one for each `OpenImageClick`.
  prompts.texts = {std::string("/tmp/not-ntfs.img"), std::string("vol")};
  w.OpenImageClick();
  // The refused image gets one message and adds no drive.
  EXPECT_EQ(prompts.messageTexts(), std::vector<std::string>{"/tmp/not-ntfs.img is not an NTFS volume."});
  EXPECT_EQ(w.drives().size(), 2u);
  w.OpenImageClick();  // "vol": the fake's NTFS volume
  ASSERT_EQ(w.drives().size(), 3u);
  ASSERT_TRUE(waitFor([&] { return allLoaded() && w.treeModel()->rowCount({}) == 1; }));
  // The added image becomes drive 2 and is shown once loaded.
  EXPECT_EQ(w.shownDrive(), 2);
  EXPECT_EQ(top().data().toString(), "vol");
}

// Not a check: saves the window for a look when TALLOWIN_SCREENSHOT names a file.
TEST_F(FolderSizeWindow, Screenshot) {
  const char* file = std::getenv("TALLOWIN_SCREENSHOT");
  if (!file) GTEST_SKIP() << "set TALLOWIN_SCREENSHOT=shot.png to save one";
  TFolderSizeForm& w = open(ntfs);
  ASSERT_TRUE(waitFor([&] { return allLoaded() && w.treeModel()->rowCount({}) == 1; }));
  w.resize(1000, 560);
  selectDrive(0);
  w.folderTree()->expand(row(top(), "Photos"));
  w.folderTree()->setCurrentIndex(row(top(), "notes.txt"));
  QTest::qWait(50);
  EXPECT_TRUE(w.grab().save(QString::fromLocal8Bit(file)));
}

}  // namespace
}  // namespace tallowin::ui
