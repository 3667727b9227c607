// tallowin-cli scan --select/--resolve end to end on trees made by the test: the files
// on disk, the printed states, the day's log file, the questions on a terminal and
// the refusal without one.

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli_runner.h"
#include "pty_runner.h"

namespace tallowin::cli::testing {
namespace {

namespace fsys = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A printed row's fourth field is the path and its fifth the state number.
struct PrintedRow {
  std::string path;
  int state;
};

// Each test builds, under a folder named after the process id, a data folder, an empty settings
// file and a tree holding three equal x.txt files and one different file.
class ResolveCommandTest : public ::testing::Test {
 protected:
  fsys::path root;

  void SetUp() override {
    if (!std::getenv("TALLOWIN_CLI")) GTEST_SKIP() << "TALLOWIN_CLI not set";
    root = fsys::temp_directory_path() / ("resolve-cli-" + std::to_string(::getpid()));
    // Anything left from an earlier run with the same process id is removed first.
    fsys::remove_all(root);
    fsys::create_directories(root / "data");
    write(root / "settings.ini", "");  // logging is on unless the settings turn it off
    // The program inherits this, so its log folder and trash lie under root/data.
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
    // Three copies of one file and one unrelated file.
    for (const char* folder : {"a", "b", "c"}) write(root / "tree" / folder / "x.txt", "same");
    write(root / "tree/d/other.txt", "different");
  }
  void TearDown() override {
    unsetenv("XDG_DATA_HOME");
    fsys::remove_all(root);
  }

  static void write(const fsys::path& p, const std::string& content) {
    fsys::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  std::string tree() const { return (root / "tree").string(); }
  // The scan always runs in crc mode with the test's settings file; --resolve is added only when
  // given, and the tree comes last.
  std::vector<std::string> scanArgs(const std::string& select, const std::string& resolve) const {
    std::vector<std::string> a{"scan", "--mode", "crc", "--settings", (root / "settings.ini").string(),
                               "--select", select};
    if (!resolve.empty()) a.insert(a.end(), {"--resolve", resolve});
    a.push_back(tree());
    return a;
  }
  // --yes lets the program act without asking questions.
  CliRun runYes(const std::string& select, const std::string& resolve) const {
    std::string line;
    for (const std::string& a : scanArgs(select, resolve)) line += shellQuote(a) + " ";
    return runCli(line + "--yes", root.string());
  }
  // The rows of the printed list: the path and the state field.
  static std::vector<PrintedRow> rows(const std::string& out) {
    std::vector<PrintedRow> result;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
      std::vector<std::string> f;
      std::istringstream fields(line);
      for (std::string x; std::getline(fields, x, '\t');) f.push_back(x);
      // Only lines with exactly five tab-separated fields are rows, so summary lines such as
      // "Duplicate Files: 3" are skipped.
      if (f.size() == 5) result.push_back({f[3], std::stoi(f[4])});
    }
    return result;
  }
  // Every line of every daily file (there is one unless the test ran across midnight).
  std::vector<std::string> logLines() const {
    std::vector<std::string> lines;
    const fsys::path folder = root / "data/TallowinLog";
    if (!fsys::exists(folder)) return lines;
    for (const auto& day : fsys::directory_iterator(folder)) {
      std::ifstream in(day.path(), std::ios::binary);
      std::string text((std::istreambuf_iterator<char>(in)), {});
      // Lines are split on CR LF; text after the last CR LF is not taken as a line.
      for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    }
    return lines;
  }
};

// Expected states: 0 for the kept first file and 6 for each deleted one; the log holds a batch
// header and one numbered line per deleted file, in printed order.
TEST_F(ResolveCommandTest, DeleteWithYesRemovesAllButTheFirstOfEachGroupAndLogsThem) {
  const CliRun run = runYes("all-but-first", "delete");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto printed = rows(run.out);
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0].state, 0);
  EXPECT_TRUE(fsys::exists(printed[0].path));
  for (int i : {1, 2}) {
    EXPECT_EQ(printed[i].state, 6);
    EXPECT_FALSE(fsys::exists(printed[i].path));
  }
  // The unrelated file forms no group, is not printed and is left alone.
  EXPECT_TRUE(fsys::exists(root / "tree/d/other.txt"));
  const auto log = logLines();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_THAT(log[0], ::testing::MatchesRegex("Vellagrim Action:Batch Delete \\([0-9]+:[0-9]{2}:[0-9]{2}\\)"));
  EXPECT_EQ(log[1], "1 Delete: " + printed[1].path);
  EXPECT_EQ(log[2], "2 Delete: " + printed[2].path);
  EXPECT_THAT(run.out, HasSubstr("Duplicate Files: 3"));
}

TEST_F(ResolveCommandTest, MoveWithTheStructureRebuildsTheFoldersBelowTheTarget) {
  const fsys::path target = root / "moved";
  const CliRun run = runYes("all", "move-structure:" + target.string());
  ASSERT_EQ(run.status, 0) << run.err;
  const auto printed = rows(run.out);
  ASSERT_EQ(printed.size(), 3u);
  const auto log = logLines();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_THAT(log[0], HasSubstr("Vellagrim Action:Batch change files directory ("));
  for (const char* folder : {"a", "b", "c"}) {
    const std::string old = tree() + "/" + folder + "/x.txt";
    // The whole old absolute path is appended to the target, for example target +
    // "/tmp/resolve-cli-N/tree/a/x.txt".
    const std::string now = target.string() + old;  // the old path below the target
    EXPECT_FALSE(fsys::exists(old));
    std::ifstream in(now);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "same") << now;
    EXPECT_THAT(log, ::testing::Contains(::testing::EndsWith(
                         " Source directory: " + old + "       Object directory:  " + now)));
  }
  for (const auto& r : printed) {
    EXPECT_EQ(r.state, 4);
    // rfind from position 0 checks that the printed path starts with the target followed by the
    // tree's path.
    EXPECT_EQ(r.path.rfind(target.string() + tree() + "/", 0), 0u) << r.path;
  }
}

// Trashed files get state 2 and go into the trash under the data folder, with a .trashinfo file
// for each.
TEST_F(ResolveCommandTest, TrashWithYesMovesTheFilesIntoTheTrashOfTheDataFolder) {
  const CliRun run = runYes("newest", "trash");
  ASSERT_EQ(run.status, 0) << run.err;
  int trashed = 0;
  for (const auto& r : rows(run.out)) {
    if (r.state != 2) continue;
    ++trashed;
    EXPECT_FALSE(fsys::exists(r.path));
    EXPECT_THAT(logLines(), ::testing::Contains(::testing::EndsWith(" Move to Recycle Bin: " + r.path)));
  }
  EXPECT_EQ(trashed, 1) << "one newest file per group";
  EXPECT_TRUE(fsys::exists(root / "data/Trash/files/x.txt"));
  EXPECT_TRUE(fsys::exists(root / "data/Trash/info/x.txt.trashinfo"));
}

// The file in b cannot take the name Copy_x.txt, which already exists, so it keeps its name and
// stays at state 1 while the other two are renamed (state 3); the existing file is not overwritten
// and the log holds a header and two lines.
TEST_F(ResolveCommandTest, RenameWithYesSkipsATakenNameWithoutInventingOne) {
  write(root / "tree/b/Copy_x.txt", "taken");
  const CliRun run = runYes("all", "rename:Copy_");
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<int> states;
  for (const auto& r : rows(run.out)) states.push_back(r.state);
  EXPECT_EQ(std::count(states.begin(), states.end(), 3), 2);
  EXPECT_EQ(std::count(states.begin(), states.end(), 1), 1);
  EXPECT_TRUE(fsys::exists(root / "tree/a/Copy_x.txt"));
  EXPECT_TRUE(fsys::exists(root / "tree/b/x.txt"));
  EXPECT_TRUE(fsys::exists(root / "tree/c/Copy_x.txt"));
  std::ifstream taken(root / "tree/b/Copy_x.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(taken), {}), "taken");
  EXPECT_THAT(run.err, HasSubstr("'x.txt' already exits in folder"));
  EXPECT_EQ(logLines().size(), 3u);
}

// Without --resolve the selected file gets state 1, the others 0, nothing is changed and nothing
// is logged.
TEST_F(ResolveCommandTest, SelectAloneOnlyMarksTheRows) {
  const CliRun run = runYes("folder:" + tree() + "/b", "");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const auto& r : rows(run.out)) EXPECT_EQ(r.state, r.path == tree() + "/b/x.txt" ? 1 : 0) << r.path;
  EXPECT_EQ(rows(run.out).size(), 3u);
  EXPECT_TRUE(logLines().empty());
}

// With no terminal and no --yes the program exits 1 before printing any row, and no file or log is
// touched.
TEST_F(ResolveCommandTest, WithoutATerminalNothingIsResolved) {
  const SessionRun run = runInSession(scanArgs("all", "delete"), root.string(), nullptr);
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.terminal, HasSubstr("no terminal"));
  EXPECT_EQ(run.out, "");
  for (const char* folder : {"a", "b", "c"}) EXPECT_TRUE(fsys::exists(root / "tree" / folder / "x.txt"));
  EXPECT_TRUE(logLines().empty());
}

// Each typed answer answers one question in row order: y deletes row 0, c leaves row 1 selected
// (state 1), and yes deletes row 2.
TEST_F(ResolveCommandTest, QuestionsAreAskedOnTheTerminal) {
  // Yes, Cancel, Yes: the first and third files of the list go.
  const std::string typed = "y\nc\nyes\n";
  const SessionRun run = runInSession(scanArgs("all", "delete"), root.string(), &typed);
  ASSERT_EQ(run.status, 0) << run.terminal;
  const auto printed = rows(run.out);
  ASSERT_EQ(printed.size(), 3u);
  EXPECT_EQ(printed[0].state, 6);
  EXPECT_EQ(printed[1].state, 1);
  EXPECT_EQ(printed[2].state, 6);
  EXPECT_TRUE(fsys::exists(printed[1].path));
  EXPECT_FALSE(fsys::exists(printed[2].path));
  EXPECT_THAT(run.terminal, HasSubstr("Are you sure to delete " + printed[1].path + "(Permanently Remove)?"));
  EXPECT_THAT(run.terminal, HasSubstr("(y=yes, c=cancel, n=no to all, a=yes to all) ? "));
  const auto log = logLines();
  ASSERT_EQ(log.size(), 3u);
  // Deleted files are numbered in the order they were deleted, so row 2 is logged as the second
  // deletion.
  EXPECT_EQ(log[2], "2 Delete: " + printed[2].path);
}

// Yes to All is followed by a caution question; answering No there leaves every row selected,
// while the batch header has already been written.
TEST_F(ResolveCommandTest, YesToAllOnTheTerminalShowsTheCautionBox) {
  const std::string typed = "a\nn\n";  // Yes to All, then No in the caution box
  const SessionRun run = runInSession(scanArgs("all", "trash"), root.string(), &typed);
  ASSERT_EQ(run.status, 0) << run.terminal;
  EXPECT_THAT(run.terminal, HasSubstr("Are you sure to delete all these selected files?"));
  for (const auto& r : rows(run.out)) EXPECT_EQ(r.state, 1);
  const auto log = logLines();
  ASSERT_EQ(log.size(), 1u) << "the header alone";
  EXPECT_THAT(log[0], HasSubstr("Vellagrim Action:Batch Move files to Recycle Bin ("));
}

// Each bad option ends the run with exit code 2 and its message, before any scanning, so nothing
// is printed and no file is moved.
TEST_F(ResolveCommandTest, BadValuesAreRefusedBeforeTheScan) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--select bogus", "unknown selection 'bogus'"},
      {"--select folder:", "needs a folder"},
      {"--select all --resolve burn", "unknown action 'burn'"},
      {"--select all --resolve move:", "needs a folder"},
      {"--select all --resolve rename:", "needs a prefix"},
      {"--select all --resolve rename:a/b", "may not contain '/'"},
      {"--resolve delete --yes", "--resolve needs --select"},
  };
  for (const auto& [options, message] : cases) {
    // The options are written into the command as they stand, unquoted; only the tree path is
    // quoted.
    const CliRun run = runCli("scan " + options + " " + shellQuote(tree()), root.string());
    EXPECT_EQ(run.status, 2) << options;
    EXPECT_THAT(run.err, HasSubstr(message)) << options;
    EXPECT_EQ(run.out, "") << options;
  }
  for (const char* folder : {"a", "b", "c"}) EXPECT_TRUE(fsys::exists(root / "tree" / folder / "x.txt"));
}

}  // namespace
}  // namespace tallowin::cli::testing
