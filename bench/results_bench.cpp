// The result list on 1,000,000 records: the numbering pass, the column sorts, the
// strategies and the in-result search, next to std::sort of the same keys in a plain
// vector (the yardstick: each operation should stay within twice its baseline), and
// the cost of painting a screen of rows at the top and at the bottom of the list.
// Run: build/bench/results_bench --benchmark_min_time=1

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/records.h"
#include "platform/locale_format.h"
#include "results/result_model.h"
#include "results/selection_strategies.h"

namespace {

using tallowin::SharedText;
using tallowin::engine::GMyRec;
using tallowin::engine::ResultList;
using namespace tallowin::results;

// Every list and key vector has this many entries, and BM_PaintScreen's bottom argument kRecords -
// 40 makes its last screen end on the last record.
constexpr std::size_t kRecords = 1'000'000;
// Records draw their path from this many shared folder texts, so about 50 records share each
// folder.
constexpr std::size_t kFolders = 20'000;

// Groups of 2 to 4 members as a scan arranges them: the members of a group share
// size and usually name, lie in different folders and have different dates.
const ResultList& sampleList() {
  // Built once, on the first call, from seed 42, so every benchmark and every run sees the same
  // records; each Fixture then copies it.
  static const ResultList list = [] {
    std::mt19937_64 rng(42);
    std::vector<SharedText> folders;
    for (std::size_t f = 0; f < kFolders; ++f)
      folders.emplace_back("/home/user/Pictures/" + std::to_string(2000 + f % 25) + "/album " +
                           std::to_string(f) + "/");
    static const char* kExt[] = {".jpg", ".png", ".mp3", ".txt", ".pdf", ".JPG"};
    ResultList out;
    out.reserve(kRecords);
    std::int64_t group = 0;
    // The inner loop's size test can cut the last group short, to as few as one member, so that
    // the list holds exactly kRecords.
    while (out.size() < kRecords) {
      ++group;
      const std::size_t members = 2 + rng() % 3;
      // The extensions include both ".jpg" and ".JPG", so letter case matters to name sorts and to
      // the search.
      const std::string name = (rng() % 2 ? "IMG_" : "scan ") + std::to_string(rng() % 900'000) + kExt[rng() % 6];
      const std::int64_t size = std::int64_t(rng() % 50'000'000);
      for (std::size_t m = 0; m < members && out.size() < kRecords; ++m) {
        GMyRec rec;
        // About three members in four keep the group's name; the rest get the "copy of " prefix.
        rec.name = rng() % 4 ? name : "copy of " + name;
        rec.path = folders[rng() % kFolders];
        rec.size = size;
        // The value is at most 0x4FFFFFFF, inside the positive int32 range, so the int32 key in
        // the modified-date baseline loses nothing.
        rec.modified = std::int64_t(std::int32_t(0x30000000 + rng() % 0x20000000));
        // Group numbers rise from 1 in list order, so the list as built is already in group order.
        rec.groupNum = group;
        out.push_back(std::move(rec));
      }
    }
    return out;
  }();
  return list;
}

// A fresh copy shown in list order, outside the timing.
struct Fixture {
  // The list is declared before the model, so it is built first and exists by the time model{list}
  // is constructed.
  ResultList list = sampleList();
  ResultModel model{list};
  Fixture() { model.ArrangeScanResult2(); }
};

template <class Key, class Get>
std::vector<Key> keys(Get get) {
  std::vector<Key> out;
  out.reserve(kRecords);
  for (const GMyRec& rec : sampleList()) out.push_back(get(rec));
  return out;
}

template <class Key, class Get>
void baseline(benchmark::State& state, Get get) {
  // The keys are taken once. Each iteration copies them while timing is paused, so std::sort
  // always starts from list order and never from the output of an earlier pass.
  const std::vector<Key> original = keys<Key>(get);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Key> v = original;
    state.ResumeTiming();
    std::sort(v.begin(), v.end());
    benchmark::DoNotOptimize(v.data());
  }
}

void BM_Baseline_StdSortNames(benchmark::State& s) { baseline<std::string>(s, [](const GMyRec& r) { return r.name; }); }
// Sorts std::string copies of the SharedText paths.
void BM_Baseline_StdSortPaths(benchmark::State& s) { baseline<std::string>(s, [](const GMyRec& r) { return r.path.str(); }); }
void BM_Baseline_StdSortSizes(benchmark::State& s) { baseline<std::int64_t>(s, [](const GMyRec& r) { return r.size; }); }
void BM_Baseline_StdSortModified(benchmark::State& s) {
  baseline<std::int32_t>(s, [](const GMyRec& r) { return std::int32_t(r.modified); });
}

// Times `op` on a list shown in list order (or after `prepare`), with set-up untimed.
template <class Op, class Prepare>
void onModel(benchmark::State& state, Op op, Prepare prepare) {
  Fixture f;
  for (auto _ : state) {
    state.PauseTiming();
    // Rearranging before each pass makes every timed sort start from list order; prepare runs
    // after it, so it can set another starting order.
    f.model.ArrangeScanResult2();
    prepare(f);
    state.ResumeTiming();
    op(f);
    // Stops the compiler from treating op's writes to the model as unused.
    benchmark::ClobberMemory();
  }
}
template <class Op>
void onModel(benchmark::State& state, Op op) {
  onModel(state, op, [](Fixture&) {});
}

void BM_ArrangeScanResult2(benchmark::State& s) { onModel(s, [](Fixture& f) { f.model.ArrangeScanResult2(); }); }
void BM_SortByName(benchmark::State& s) { onModel(s, [](Fixture& f) { f.model.sortByName(); }); }
void BM_SortByPath(benchmark::State& s) { onModel(s, [](Fixture& f) { f.model.sortByPath(); }); }
void BM_SortBySize(benchmark::State& s) { onModel(s, [](Fixture& f) { f.model.sortBySize(); }); }
void BM_SortByModified(benchmark::State& s) { onModel(s, [](Fixture& f) { f.model.sortByModified(); }); }
void BM_SortByGroupAfterSizeSort(benchmark::State& s) {
  // sortByGroup is timed from size order, not from the list order the other sorts start from.
  onModel(s, [](Fixture& f) { f.model.sortByGroup(); }, [](Fixture& f) { f.model.sortBySize(); });
}
// The pattern is lower case while generated names start with "IMG_", and it uses both '*' and '?'.
void BM_ShowSearchFileWildcards(benchmark::State& s) { onModel(s, [](Fixture& f) { f.model.ShowSearchFile("img_*1?3*.jpg"); }); }
void BM_ShowSearchFilePlain(benchmark::State& s) { onModel(s, [](Fixture& f) { f.model.ShowSearchFile("scan 12"); }); }

// The selection strategies work on f.list itself, not through the model.
void BM_SelectAll(benchmark::State& s) { onModel(s, [](Fixture& f) { selectAll(f.list); }); }
void BM_Unselect(benchmark::State& s) { onModel(s, [](Fixture& f) { unselect(f.list); }); }
void BM_Inverse(benchmark::State& s) { onModel(s, [](Fixture& f) { inverse(f.list); }); }
void BM_SelectAllExceptFirst(benchmark::State& s) { onModel(s, [](Fixture& f) { selectAllExceptFirst(f.list); }); }
void BM_SelectOldestFolders(benchmark::State& s) { onModel(s, [](Fixture& f) { SelectOldestFolders(f.list); }); }
void BM_SelectNewestFolders(benchmark::State& s) { onModel(s, [](Fixture& f) { SelectNewestFolders(f.list); }); }
void BM_SelectAllInSpecifiedFolderSet(benchmark::State& s) {
  std::vector<std::string> folders;
  // 200 folder texts built in the same pattern as sampleList's, with album numbers 0, 7, 14 ...
  // 1393.
  for (int f = 0; f < 200; ++f) folders.push_back("/home/user/Pictures/" + std::to_string(2000 + f % 25) + "/album " + std::to_string(f * 7) + "/");
  // This is a parent folder of the sample folders whose year part is 2003; no record has it as its
  // own path.
  folders.push_back("/home/user/Pictures/2003/");
  onModel(s, [&](Fixture& f) { selectAllInSpecifiedFolderSet(f.list, folders); });
}

// The texts of one screen (40 rows, every column) starting at row range(0).
void BM_PaintScreen(benchmark::State& state) {
  // static: the fixture is built once and shared by both Arg runs. It is sorted by name before the
  // loop, so the painted rows follow name order.
  static Fixture f;
  const tallowin::platform::PlainLocaleFormat locale;
  const std::size_t first = std::size_t(state.range(0));
  f.model.sortByName();
  // Each iteration asks for 40 rows times kColumnCount cell texts.
  for (auto _ : state)
    for (std::size_t row = first; row < first + 40; ++row)
      for (int c = 0; c < kColumnCount; ++c) benchmark::DoNotOptimize(f.model.cellText(row, c, locale));
}

}  // namespace

BENCHMARK(BM_Baseline_StdSortNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_StdSortPaths)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_StdSortSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline_StdSortModified)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArrangeScanResult2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByPath)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortBySize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByModified)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByGroupAfterSizeSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowSearchFileWildcards)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowSearchFilePlain)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Unselect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inverse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllExceptFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectOldestFolders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectNewestFolders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllInSpecifiedFolderSet)->Unit(benchmark::kMillisecond);
// The arguments 0 and 999,960 time the top screen and the last 40 rows.
BENCHMARK(BM_PaintScreen)->Arg(0)->Arg(kRecords - 40)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
