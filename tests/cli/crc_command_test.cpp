// Runs the built tallowin-cli on files made in a temporary folder.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "engine/crc32.h"

namespace {

using tallowin::cli::testing::CliRun;
using tallowin::cli::testing::runCli;
using tallowin::cli::testing::shellQuote;

// Tests are skipped unless TALLOWIN_CLI names the built program; each one gets a fresh folder,
// removed afterwards.
class CrcCommand : public testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("TALLOWIN_CLI")) GTEST_SKIP() << "TALLOWIN_CLI is not set (run through ctest)";
    std::string pattern = (std::filesystem::temp_directory_path() / "tallowin-crc-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, which is why it gets the string's own buffer.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override {
    // dir is empty when SetUp skipped or failed before making the folder.
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  std::string makeFile(const std::string& name, const std::string& content) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // Runs `tallowin-cli crc ARGS...` in the temporary folder.
  CliRun runCrc(const std::vector<std::string>& args) {
    std::string quoted = "crc";
    for (const std::string& arg : args) quoted += " " + shellQuote(arg);
    return runCli(quoted, dir);
  }

  std::string dir;
};

// The expected output line: the CRC in decimal, a tab, and the path exactly as it was given.
std::string line(std::uint32_t crc, const std::string& path) { return std::to_string(crc) + "\t" + path + "\n"; }

// Expected values come from the engine's byte-by-byte CRC-32, not from the program under test.
std::uint32_t crcOf(const std::string& s) { return tallowin::engine::crc32Bytewise(s.data(), s.size()); }

TEST_F(CrcCommand, PrintsEachFileInDecimalInTheGivenOrder) {
  // A fixed seed makes the large file the same on every run; its length is not a round number of
  // blocks, so the last read is a partial one.
  std::mt19937 rng(1);
  std::string big(3'000'017, '\0');  // several read blocks
  for (auto& c : big) c = static_cast<char>(rng());
  // 3421780262 is the standard CRC-32 check value of "123456789".
  const std::string digits = makeFile("digits.txt", "123456789");
  const std::string empty = makeFile("empty", "");
  const std::string large = makeFile("large.bin", big);
  const std::string oddName = makeFile("not-utf8-\xff\xfe.bin", "abc");  // a name is bytes

  // The last argument is relative and is found from the working folder; it is printed as given,
  // not as an absolute path.
  const CliRun run = runCrc({digits, empty, large, oddName, "digits.txt"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "3421780262\t" + digits + "\n" + line(0, empty) + line(crcOf(big), large) +
                         line(crcOf("abc"), oddName) + "3421780262\tdigits.txt\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(CrcCommand, UnreadableFilesAreNamedAndTheRestStillPrinted) {
  const std::string first = makeFile("first", "one");
  const std::string last = makeFile("last", "two");
  const std::string missing = dir + "/missing";
  // Opening a FIFO for reading with no writer would block, so the program must refuse it rather
  // than wait.
  const std::string fifo = dir + "/pipe";  // must not hang waiting for a writer
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  // The missing file, the folder and the FIFO are each named in single quotes on stderr, the
  // readable files before and after them are still printed, and the exit code is 1.
  const CliRun run = runCrc({first, missing, dir, fifo, last});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, line(crcOf("one"), first) + line(crcOf("two"), last));
  for (const std::string& bad : {missing, dir, fifo}) {
    EXPECT_NE(run.err.find("'" + bad + "'"), std::string::npos) << bad;
  }
}

TEST_F(CrcCommand, UsageAndBadArguments) {
  // A file whose name starts with "-" can only be reached after "--".
  makeFile("-dash", "123456789");
  struct Case {
    std::vector<std::string> args;
    int status;
    bool usageOnStdout, usageOnStderr;
    std::string out;
  } cases[] = {
      {{"--help"}, 0, true, false, ""},
      {{"-h"}, 0, true, false, ""},
      {{}, 2, false, true, ""},
      {{"--bogus", "x"}, 2, false, true, ""},
      {{"--", "-dash"}, 0, false, false, "3421780262\t-dash\n"},
  };
  for (const Case& c : cases) {
    const CliRun run = runCrc(c.args);
    const std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(run.status, c.status) << what;
    EXPECT_EQ(run.out.find("Usage: tallowin-cli crc") != std::string::npos, c.usageOnStdout) << what;
    EXPECT_EQ(run.err.find("Usage: tallowin-cli crc") != std::string::npos, c.usageOnStderr) << what;
    // Help output is only checked for the usage text, not compared whole.
    if (!c.usageOnStdout) {
      EXPECT_EQ(run.out, c.out) << what;
    }
  }
}

}  // namespace
