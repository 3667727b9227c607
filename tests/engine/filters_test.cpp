// The walker's filters: which files are counted as considered, which are scanned.

#include <gmock/gmock.h>

#include <functional>

#include "common/dos_time.h"
#include "scan_fixture.h"

namespace tallowin::engine::testing {
namespace {

// One filter case: a single file under /d/ with the given name, attributes and size, scanned in
// name mode after configure adjusts the options; considered and scanned are the expected counts,
// each 0 or 1.
struct FilterCase {
  const char* label;
  const char* name;
  std::uint32_t attributes;
  std::size_t size;
  std::function<void(ScanOptions&)> configure;
  int considered;  // 1 or 0
  int scanned;
};

// DOS-packed dates; every file in these cases carries kJan2020.
const std::int32_t kJan2020 = packDosTime({2020, 1, 1, 0, 0, 0});
const std::int32_t kJun2020 = packDosTime({2020, 6, 1, 12, 0, 0});

// Restricts the scan to the .jpg and .png category.
void pictures(ScanOptions& o) {
  o.anyType = false;
  o.categoryExtensions = {".jpg", ".png"};
}

// Hidden files are counted as considered before being dropped, while system files are dropped
// before counting. Size bounds include both ends, so sizes 0 and 1024 pass and 1025 fails. The
// date file (Jan 2020) lies inside Jan to Jun and outside Jun to one step later. The include list
// matches by substring, so ".tx" passes inside ".txt" but ".txt2" does not; a name without a dot
// is looked up whole, so "g" falls within ".LOG", ignoring case.
const FilterCase kCases[] = {
    {"category matches without case", "photo.JPG", 0, 1, pictures, 1, 1},
    {"no extension never passes a category", "README", 0, 1, pictures, 0, 0},
    {"other extension", "a.txt", 0, 1, pictures, 0, 0},
    {"hidden still counted as considered", ".hidden", platform::kAttrHidden, 1,
     [](ScanOptions& o) { o.excludeHidden = true; }, 1, 0},
    {"system file skipped before counting", "sys", platform::kAttrSystem, 1,
     [](ScanOptions& o) { o.excludeSystemFolders = true; }, 0, 0},
    {"system file scanned when allowed", "sys", platform::kAttrSystem, 1, [](ScanOptions&) {}, 1, 1},
    {"size scope includes its lower bound", "z", 0, 0,
     [](ScanOptions& o) { o.sizeScope = true, o.minSize = 0, o.maxSize = 1024; }, 1, 1},
    {"size scope includes its upper bound", "k", 0, 1024,
     [](ScanOptions& o) { o.sizeScope = true, o.minSize = 0, o.maxSize = 1024; }, 1, 1},
    {"size scope excludes above", "k", 0, 1025,
     [](ScanOptions& o) { o.sizeScope = true, o.minSize = 0, o.maxSize = 1024; }, 1, 0},
    {"date scope inside", "d", 0, 1,
     [](ScanOptions& o) { o.dateScope = true, o.dateLow = kJan2020, o.dateHigh = kJun2020; }, 1, 1},
    {"date scope outside", "d", 0, 1,
     [](ScanOptions& o) { o.dateScope = true, o.dateLow = kJun2020, o.dateHigh = kJun2020 + 1; }, 1, 0},
    {"only-these types match a substring", "a.tx", 0, 1,
     [](ScanOptions& o) { o.includeTypes = true, o.includeTypeList = ".txt"; }, 1, 1},
    {"only-these types reject a longer extension", "a.txt2", 0, 1,
     [](ScanOptions& o) { o.includeTypes = true, o.includeTypeList = ".txt"; }, 1, 0},
    {"excluded types take the whole name without a dot", "g", 0, 1,
     [](ScanOptions& o) { o.excludeTypes = true, o.excludeTypeList = ".LOG"; }, 1, 0},
    {"excluded types without case", "x.Log", 0, 1,
     [](ScanOptions& o) { o.excludeTypes = true, o.excludeTypeList = ".tmp.log"; }, 1, 0},
    {"mp3 mode passes no other extension", "a.wav", 0, 1,
     [](ScanOptions& o) { o.compareMode = CompareMode::kMp3Tag; }, 1, 0},
};

class FilterTest : public ScanFixture, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(FilterTest, CountsAsExpected) {
  const FilterCase& c = GetParam();
  fs.addFile(std::string("/d/") + c.name, std::string(c.size, 'x'), kJan2020, c.attributes);
  ScanOptions o = options(CompareMode::kName);
  c.configure(o);
  scan(o);
  EXPECT_EQ(session.totals().filesConsidered, c.considered);
  // consideredSize adds the byte size of each considered file, so it is 0 when the file was not
  // considered.
  EXPECT_EQ(session.totals().consideredSize, c.considered ? std::int64_t(c.size) : 0);
  EXPECT_EQ(session.totals().filesScanned, c.scanned);
}

// gtest test names allow only letters, digits and underscores, so every other character of the
// label becomes '_'.
INSTANTIATE_TEST_SUITE_P(Cases, FilterTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                           std::string n = info.param.label;
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

using FolderFilterTest = ScanFixture;

// With the exclusion on, only one of the three files is considered. Matching is case-sensitive, so
// at most one spelling of the Windows folder can be excluded; the other excluded folder must be
// Temp. The second scan reports 3, not 4, so the totals start again with each scan.
TEST_F(FolderFilterTest, SystemFolderNamesAreExactAndCaseSensitive) {
  fs.addFile("/d/WINDOWS/a", "1");
  fs.addFile("/d/Windows/a", "1");
  fs.addFile("/d/Temp/a", "1");
  ScanOptions o = options(CompareMode::kName);
  o.excludeSystemFolders = true;
  scan(o);
  EXPECT_EQ(session.totals().filesConsidered, 1);
  o.excludeSystemFolders = false;
  scan(o);
  EXPECT_EQ(session.totals().filesConsidered, 3);
}

// failList makes listing /d/locked fail; its file is neither scanned nor reported, and /d/open is
// still scanned.
TEST_F(FolderFilterTest, AFolderThatCannotBeListedIsSkippedQuietly) {
  fs.addFile("/d/locked/a", "1");
  fs.addFile("/d/open/a", "1");
  fs.failList.insert("/d/locked");
  scan(options(CompareMode::kName));
  EXPECT_EQ(session.totals().filesScanned, 1);
}

}  // namespace
}  // namespace tallowin::engine::testing
