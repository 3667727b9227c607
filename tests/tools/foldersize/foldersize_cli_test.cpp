// tallowin-cli foldersize end to end: NTFS images of a known tree in every format,
// the same tree walked as a folder, and the walk's own rules for links.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "platform/ntfs_images.h"

namespace tallowin::foldersize {
namespace {

using namespace tallowin::ntfstest;
namespace fs = std::filesystem;

struct CliRun {
  // Stays -1 when no command ran.
  int status = -1;
  std::string out, err;
};

CliRun runCli(const std::string& arguments) {
  // The command's path comes from the environment; without it nothing runs and the empty result
  // with status -1 comes back.
  const char* cli = std::getenv("TALLOWIN_CLI");
  CliRun r;
  if (!cli) return r;
  TempDir dir;
  // Standard error goes to a file in the temporary folder and is read back before that folder goes
  // away.
  r.out = run(quote(cli) + " foldersize " + arguments + " 2>" + quote(dir / "err"), &r.status);
  r.err = run("cat " + quote(dir / "err"));
  return r;
}

// What the command must print for `root`: every folder's total, larger first (then by
// path), down to `depth`. Sizes are summed from the tree on disk.
std::string expectedLines(const std::string& root, const std::string& shownRoot, int depth) {
  struct Node {
    std::int64_t size = 0;
    std::vector<std::string> children;
  };
  std::map<std::string, Node> nodes;  // by path relative to root, "" for the root
  // Sums a folder recursively, storing each total in nodes; child keys end in "/", so "a/" and
  // "a/b/" join straight onto the root path. Entries that are neither directories nor regular
  // files add nothing.
  std::function<std::int64_t(const std::string&)> sum = [&](const std::string& rel) {
    std::int64_t total = 0;
    for (const auto& e : fs::directory_iterator(root + "/" + rel)) {
      const std::string child = rel + e.path().filename().string() + "/";
      if (e.is_directory()) {
        total += sum(child);
        nodes[rel].children.push_back(child);
      } else if (e.is_regular_file()) {
        total += std::int64_t(e.file_size());
      }
    }
    return nodes[rel].size = total;
  };
  sum("");
  std::ostringstream out;
  std::function<void(const std::string&, int)> print = [&](const std::string& rel, int level) {
    out << nodes[rel].size << '\t' << shownRoot << rel << '\n';
    // Depth 0 prints only the root line, depth 1 also its children, and so on.
    if (level == depth) return;
    auto children = nodes[rel].children;
    std::sort(children.begin(), children.end(), [&](const std::string& a, const std::string& b) {
      return nodes[a].size != nodes[b].size ? nodes[a].size > nodes[b].size : a < b;
    });
    for (const auto& c : children) print(c, level + 1);
  };
  print("", 0);
  return out.str();
}

TEST(FolderSizeCli, ImagesInEveryFormatGiveTheTreeTheyWereMadeFrom) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  auto& images = SampleImages::instance();
  for (const std::string& format : imageFormats()) {
    SCOPED_TRACE("mkntfs " + format);
    const std::string image = images.image(format);
    // A format without an image is skipped.
    if (image.empty()) continue;
    const CliRun deep = runCli(quote(image) + " --depth 9");
    EXPECT_EQ(deep.status, 0) << deep.err;
    EXPECT_EQ(deep.out, expectedLines(images.source(), "/", 9));
    // Without --depth the output must match depth 1.
    EXPECT_EQ(runCli(quote(image)).out, expectedLines(images.source(), "/", 1));
  }
}

TEST(FolderSizeCli, AFolderIsWalkedToTheSameSizes) {
  auto& images = SampleImages::instance();
  const CliRun r = runCli(quote(images.source()) + " --depth 3");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, expectedLines(images.source(), images.source() + "/", 3));
  // A source given with a trailing slash still shows a single slash, and depth 0 prints only the
  // root line.
  EXPECT_EQ(runCli(quote(images.source() + "/") + " --depth 0").out,
            expectedLines(images.source(), images.source() + "/", 0));
}

TEST(FolderSizeCli, AFragmentedImageAddsUpLikeNtfsls) {
  TALLOWIN_REQUIRE_NTFS_TOOLS();
  const std::string image = SampleImages::instance().fragmented();
  ASSERT_FALSE(image.empty());
  // ntfsls -R -l: a "/folder:" line, then "size date name" lines.
  std::istringstream listing(run("ntfsls -R -l " + quote(image)));
  std::map<std::string, std::int64_t> totals;  // by top folder, "" for the root
  std::string line, top;
  while (std::getline(listing, line)) {
    // A header line such as "/a/b:" sets top to its first component plus "/", here "a/" (second is
    // 2, so substr(1, 1)); "/a:" gives "a/" too, and "/:" gives "" for the root.
    if (!line.empty() && line[0] == '/' && line.back() == ':') {
      const auto second = line.find('/', 1);
      top = line.size() > 2 ? line.substr(1, std::min(second, line.size() - 1) - 1) + "/" : "";
      continue;
    }
    std::istringstream fields(line);
    std::int64_t size = 0;
    std::string month, day, time, year, name;
    // Lines that do not hold a size, four date and time fields and a name, such as blank lines,
    // add nothing; "." and ".." are skipped.
    if (fields >> size >> month >> day >> time >> year >> name && name != "." && name != "..") {
      totals[top] += size;
      if (top.empty()) totals.emplace(name + "/", 0);  // a folder shows up as a name first
    }
  }
  const CliRun r = runCli(quote(image));
  ASSERT_EQ(r.status, 0) << r.err;
  std::int64_t all = 0;
  // The sum over all top folders is what the root line must show.
  for (const auto& [t, size] : totals) all += size;
  std::istringstream lines(r.out);
  std::int64_t size = 0;
  std::string path;
  ASSERT_TRUE(lines >> size >> path);
  EXPECT_EQ(path, "/");
  EXPECT_EQ(size, all);
  while (lines >> size >> path) EXPECT_EQ(size, totals[path.substr(1)]) << path;
}

TEST(FolderSizeCli, TheWalkCountsAHardLinkedFileOnceAndSkipsLinks) {
  TempDir dir;
  const std::string root = dir / "tree";
  writeFile(root + "/a/data.bin", 1000);
  fs::create_directories(root + "/b");
  // The hard link gives the same 1000 bytes a second name, which the walk must count once; the
  // symlinks, the folder symlink and the pipe add nothing.
  fs::create_hard_link(root + "/a/data.bin", root + "/b/same.bin");
  fs::create_symlink(root + "/a/data.bin", root + "/b/link.bin");
  fs::create_directory_symlink(root + "/a", root + "/b/linked folder");
  ASSERT_EQ(mkfifo((root + "/b/pipe").c_str(), 0600), 0);
  const CliRun r = runCli(quote(root) + " --depth 1");
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::int64_t total = 0, first = 0, second = 0;
  std::string p0, p1, p2;
  lines >> total >> p0 >> first >> p1 >> second >> p2;
  EXPECT_EQ(total, 1000);
  // The two child folders come out in size order, so whichever of them is credited with the file,
  // they share 1000 between them.
  EXPECT_EQ(first + second, 1000);
  EXPECT_EQ(p0, root + "/");
}

TEST(FolderSizeCli, BadSourcesAndArgumentsAreReported) {
  TempDir dir;
  writeFile(dir / "random.img", 1 << 16);
  const CliRun notNtfs = runCli(quote(dir / "random.img"));
  // A source that exists but holds no NTFS volume exits with 1, as does a missing path; usage
  // errors exit with 2 and --help with 0.
  EXPECT_EQ(notNtfs.status, 1);
  EXPECT_NE(notNtfs.err.find("not an NTFS volume"), std::string::npos) << notNtfs.err;
  const CliRun missing = runCli(quote(dir / "missing"));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("No such file"), std::string::npos) << missing.err;
  EXPECT_EQ(runCli("").status, 2);
  EXPECT_EQ(runCli(quote(dir.path()) + " --depth -1").status, 2);
  EXPECT_EQ(runCli(quote(dir.path()) + " --depth").status, 2);
  EXPECT_EQ(runCli("--help").status, 0);
}

}  // namespace
}  // namespace tallowin::foldersize
