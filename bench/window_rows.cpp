// Times the result window with 1,000,000 rows (offscreen): showing them, each column
// sort by a header click, and painting the view at the top and at the bottom.

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <cstdio>
#include <random>

#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_process.h"
#include "platform/fake/fake_prompts.h"
#include "platform/fake/fake_shell.h"
#include "platform/locale_format.h"
#include "ui/SearchResult.h"

namespace {

// Seed 7 makes the rows the same on every run; the 1,000 folder numbers come from 0..99,999 and
// may repeat.
tallowin::engine::ResultList makeRows(std::size_t n) {
  std::mt19937_64 rng(7);
  tallowin::engine::ResultList rows(n);
  std::vector<tallowin::SharedText> folders;
  for (int i = 0; i < 1000; ++i) folders.emplace_back("/data/folder" + std::to_string(rng() % 100000) + "/");
  for (std::size_t i = 0; i < n; ++i) {
    auto& r = rows[i];
    r.name = "file" + std::to_string(rng() % 1000000) + ".dat";
    r.path = folders[rng() % folders.size()];
    r.size = std::int64_t(rng() % 100000);
    r.modified = std::int64_t(rng() % 0x7FFFFFFF);
    // i / 3 + 1 puts rows 0-2 in group 1, rows 3-5 in group 2 and so on, three to a group in row
    // order.
    r.groupNum = std::int64_t(i / 3 + 1);
  }
  return rows;
}

// Nanoseconds divided by 1e6 give milliseconds with a fraction, which the "%.2f" lines need.
double ms(QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the caller has already set QT_QPA_PLATFORM.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  using namespace tallowin;
  platform::FakeFileSystem fs;
  platform::ScriptedPrompts prompts;
  platform::RecordingShell shell;
  platform::FakeProcess process;
  platform::PlainLocaleFormat locale;
  ui::AppContext ctx({fs, prompts, shell, process, locale}, {"/cfg.ini", "/log"});
  ui::TSearchResultForm form(ctx);
  form.resize(1200, 800);
  form.show();
  auto rows = makeRows(1'000'000);
  QElapsedTimer t;
  t.start();
  // The time includes processEvents, so the first layout and paint after the rows arrive are
  // counted.
  form.showScanResult(std::move(rows), "");
  QApplication::processEvents();
  std::printf("show 1,000,000 rows: %.1f ms\n", ms(t));
  QTableView& view = *form.listView();
  for (int column = 0; column < 5; ++column) {
    t.restart();
    form.ListView1ColumnClick(column);
    // grab() makes the viewport paint now, so each time covers the sort and one paint.
    view.viewport()->grab();
    std::printf("sort by column %d and paint: %.1f ms\n", column, ms(t));
  }
  // 0 and the scroll bar's maximum are the top and the bottom of the list.
  for (int value : {0, view.verticalScrollBar()->maximum()}) {
    t.restart();
    view.verticalScrollBar()->setValue(value);
    view.viewport()->grab();
    std::printf("scroll to %d and paint: %.2f ms\n", value, ms(t));
  }
  return 0;
}
