// tallowin-cli scan end to end, on real trees made by the test: links, FIFOs and names
// that are not valid UTF-8 included.

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "cli_runner.h"
#include "engine/crc32.h"

namespace tallowin::cli::testing {
namespace {

namespace fsys = std::filesystem;
using ::testing::HasSubstr;

// Each test gets a fresh folder under the system temp folder, holding the tree to scan and a
// settings file; every test is skipped unless TALLOWIN_CLI is set in the environment.
class ScanCommandTest : public ::testing::Test {
 protected:
  fsys::path root;

  void SetUp() override {
    if (!std::getenv("TALLOWIN_CLI")) GTEST_SKIP() << "TALLOWIN_CLI not set";
    // The process ID keeps concurrent test processes apart; remove_all clears anything left by an
    // earlier run with the same ID.
    root = fsys::temp_directory_path() / ("scan-cli-" + std::to_string(::getpid()));
    fsys::remove_all(root);
    fsys::create_directories(root / "tree");
    // System files allowed so the FIFO reaches the matcher; hidden files too.
    write(root / "settings.ini", "[DoNotSearchSys]\r\nDoNotSearchSys=NO\r\n[DoNotSearchHiddenFiles]\r\nDoNotSearchHiddenFiles=NO\r\n");
  }
  void TearDown() override { fsys::remove_all(root); }

  // Creates missing parent folders first, so a test can name a file at any depth; binary mode
  // writes the content byte for byte.
  static void write(const fsys::path& p, const std::string& content) {
    fsys::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
  }
  // The command line is one string, so the settings path is quoted with shellQuote like every path
  // passed in.
  std::string settingsArg() const { return "--settings " + shellQuote((root / "settings.ini").string()); }
  std::string tree() const { return (root / "tree").string(); }
};

// Three files hold "hello", one holds "world", plus a file link, a folder link and a FIFO. Scanned
// Files: 5 counts the four regular files and the FIFO; following the folder link would have found
// a/same.txt again. Opening a FIFO that has no writer blocks, so the run returning at all is part
// of the check.
TEST_F(ScanCommandTest, PrintsGroupsSkipsLinksAndNeverReadsAFifo) {
  write(root / "tree/a/same.txt", "hello");
  write(root / "tree/b/same.txt", "hello");
  // The name holds a byte that is not valid UTF-8; the expected row below wants those same raw
  // bytes printed back.
  write(root / "tree/b" / std::string("bad\xff" "name"), "hello");
  write(root / "tree/c/other", "world");
  fsys::create_symlink(root / "tree/a/same.txt", root / "tree/c/link");
  fsys::create_directory_symlink(root / "tree/a", root / "tree/c/dirlink");
  ASSERT_EQ(mkfifo((root / "tree/c/fifo").c_str(), 0600), 0);

  // Rows are group number, size, CRC and path, separated by tabs.
  const CliRun run = runCli("scan --mode crc " + settingsArg() + " " + shellQuote(tree()));
  ASSERT_EQ(run.status, 0) << run.err;
  // The CRC is printed in decimal as an unsigned number.
  const std::string crc = std::to_string(engine::crc32("hello", 5));
  const std::string t = tree();
  // Folder listing order is the file system's, so compare as a set plus the group.
  EXPECT_THAT(run.out, HasSubstr("1\t5\t" + crc + "\t" + t + "/a/same.txt\n"));
  EXPECT_THAT(run.out, HasSubstr("1\t5\t" + crc + "\t" + t + "/b/same.txt\n"));
  EXPECT_THAT(run.out, HasSubstr("1\t5\t" + crc + "\t" + t + "/b/bad\xff" "name\n"));
  // The summary line must be the last output, with its fields padded to fixed widths as shown.
  EXPECT_THAT(run.out, ::testing::EndsWith(
                           "Compare Mode: CRC         Scanned Files: 5      Duplicate Files: 3      Groups: 1\n"));
  // No path naming either link may appear anywhere in the output.
  EXPECT_THAT(run.out, ::testing::Not(HasSubstr("link")));
}

// File i goes to folder d(i % 7) as f(i % 5) with i % 3 bytes; each name fk recurs for i = k, k+5,
// ..., k+35, whose remainders mod 7 cover all seven folders, so name mode finds five groups. Paths
// written twice (i = 35 to 39) are overwritten. Two runs over the unchanged tree must print
// identical bytes.
TEST_F(ScanCommandTest, TheSameTreePrintsTheSameBytes) {
  for (int i = 0; i < 40; ++i)
    write(root / ("tree/d" + std::to_string(i % 7)) / ("f" + std::to_string(i % 5)), std::string(std::size_t(i % 3), 'x'));
  const CliRun first = runCli("scan --mode name " + settingsArg() + " " + shellQuote(tree()));
  const CliRun second = runCli("scan --mode name " + settingsArg() + " " + shellQuote(tree()));
  ASSERT_EQ(first.status, 0);
  EXPECT_EQ(first.out, second.out);
  EXPECT_THAT(first.out, HasSubstr("Groups: 5\n"));
}

// The folder is given as ./tree relative to root, handed to runCli; the row must still carry the
// absolute path of the tree.
TEST_F(ScanCommandTest, RelativeFoldersPrintFullPaths) {
  write(root / "tree/x/a", "1");
  write(root / "tree/y/a", "2");
  const CliRun run = runCli("scan --mode name " + settingsArg() + " ./tree", root.string());
  EXPECT_THAT(run.out, HasSubstr("\t" + tree() + "/x/a\n"));
}

// An ID3v1-style 128-byte tag at the end of each file: "TAG" at 0, title from byte 3, artist from
// byte 33. The two files differ in length, so only the tag can put them in one group. Mp3 rows add
// title, artist and one more field, empty here.
TEST_F(ScanCommandTest, Mp3ModeAddsTheTagFields) {
  std::string tag(128, '\0');
  tag.replace(0, 3, "TAG");
  tag.replace(3, 4, "Song");
  tag.replace(33, 3, "Ann");
  write(root / "tree/1.mp3", "aa" + tag);
  write(root / "tree/2.mp3", "bbb" + tag);
  const CliRun run = runCli("scan --mode mp3 " + settingsArg() + " " + shellQuote(tree()));
  EXPECT_THAT(run.out, HasSubstr("/1.mp3\tSong\tAnn\t\n"));
}

// A missing folder is named on standard error and the scan goes on with the remaining folder,
// still exiting with 0.
TEST_F(ScanCommandTest, MissingFoldersAreNamedAndSkipped) {
  write(root / "tree/a", "1");
  const CliRun run = runCli("scan --mode name " + settingsArg() + " /no/such/folder " + shellQuote(tree()));
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.err, HasSubstr("/no/such/folder"));
  EXPECT_THAT(run.out, HasSubstr("Scanned Files: 1 "));
}

// Each malformed command must exit with status 2, print a message on standard error and nothing on
// standard output; --help exits with 0.
TEST_F(ScanCommandTest, BadArgumentsExitWithStatusTwo) {
  for (const char* args : {"scan", "scan --mode nope x", "scan --speed", "scan --category all x", "scan --frob x",
                           "frobnicate"}) {
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_FALSE(run.err.empty()) << args;
    EXPECT_TRUE(run.out.empty()) << args;
  }
  EXPECT_EQ(runCli("scan --help").status, 0);
}

}  // namespace
}  // namespace tallowin::cli::testing
