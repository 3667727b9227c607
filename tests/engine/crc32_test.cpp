/*
 * Checks the CRC-32 code against crc32Bytewise as the reference: known check values first, then
 * each update path (portable, carry-less multiply when the processor has it, and the one
 * crc32Update uses) over every short length and start offset, large lengths, arbitrary splits into
 * pieces and uniform buffers. The paths take and return the raw register, so the fixture starts at
 * 0xFFFFFFFF and inverts the result itself. A path whose available() is false is skipped in SetUp
 * rather than failed.
 */
#include "engine/crc32.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/crc32_paths.h"

namespace tallowin::engine {
namespace {

using Update = std::uint32_t (*)(std::uint32_t, const void*, std::size_t);

// One update path under test: name becomes the test name, available says whether this processor
// can run it.
struct Path {
  const char* name;
  Update update;
  bool (*available)();
};

const Path kPaths[] = {
    {"portable", &detail::crc32UpdatePortable, [] { return true; }},
    {"clmul", &detail::crc32UpdateClmul, &detail::crc32ClmulSupported},
    {"chosen", &detail::crc32Update, [] { return true; }},
};

// Seeded generator, so a failing case gives the same bytes on every run.
std::vector<unsigned char> randomBytes(std::size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<unsigned char> bytes(n);
  for (auto& b : bytes) b = static_cast<unsigned char>(rng());
  return bytes;
}

TEST(Crc32, KnownVectors) {
  // 0xCBF43926 is the standard CRC-32 check value for "123456789"; the empty input must give 0,
  // both from the functions and from an untouched Crc32.
  EXPECT_EQ(crc32("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(crc32Bytewise("123456789", 9), 0xCBF43926u);
  EXPECT_EQ(crc32("", 0), 0u);
  EXPECT_EQ(crc32Bytewise("", 0), 0u);
  EXPECT_EQ(crc32("a", 1), 0xE8B7BE43u);
  const std::string fox = "The quick brown fox jumps over the lazy dog";
  EXPECT_EQ(crc32(fox.data(), fox.size()), 0x414FA339u);
  Crc32 empty;
  EXPECT_EQ(empty.value(), 0u);
}

class Crc32Path : public testing::TestWithParam<Path> {
 protected:
  void SetUp() override {
    if (!GetParam().available()) GTEST_SKIP() << GetParam().name << " path not available on this processor";
  }
  // Starting at all ones and inverting at the end gives the usual CRC-32 value, comparable with
  // crc32Bytewise.
  std::uint32_t run(const unsigned char* p, std::size_t n) const { return ~GetParam().update(0xFFFFFFFFu, p, n); }
};

// Every length around the block sizes of each path, from unaligned starts.
TEST_P(Crc32Path, MatchesBytewiseForEveryShortLengthAndStart) {
  // 316 bytes so that each of the 16 start offsets can take every length from 0 to 300.
  const auto bytes = randomBytes(300 + 16, 1);
  for (std::size_t start = 0; start < 16; ++start) {
    for (std::size_t n = 0; n <= 300; ++n) {
      ASSERT_EQ(run(bytes.data() + start, n), crc32Bytewise(bytes.data() + start, n))
          << "start " << start << " length " << n;
    }
  }
}

TEST_P(Crc32Path, MatchesBytewiseForLargeLengths) {
  const auto bytes = randomBytes((3 << 20) + 64, 2);
  // Lengths sit on either side of 12288 bytes, include odd lengths such as 65521 and 100003, and
  // reach 1 MiB and 3 MiB; odd starts keep the data unaligned.
  for (std::size_t n : {4095u, 12287u, 12288u, 12289u, 24593u, 65521u, 100003u, 1u << 20, 3u << 20}) {
    for (std::size_t start : {0u, 1u, 7u, 13u}) {
      ASSERT_EQ(run(bytes.data() + start, n), crc32Bytewise(bytes.data() + start, n))
          << "start " << start << " length " << n;
    }
  }
}

// The register is carried from piece to piece; the final value must equal the CRC of the whole
// prefix, whatever the cut points.
TEST_P(Crc32Path, BlocksInAnySplitGiveTheWholeResult) {
  const auto bytes = randomBytes(200000, 3);
  std::mt19937 rng(4);
  for (int round = 0; round < 200; ++round) {
    // total may be 0, in which case no update runs and ~0xFFFFFFFF must equal the CRC of nothing,
    // 0.
    const std::size_t total = rng() % bytes.size();
    std::uint32_t reg = 0xFFFFFFFFu;
    for (std::size_t done = 0; done < total;) {
      // Mostly short pieces so that every path's small-input handling is crossed.
      const std::size_t piece = std::min<std::size_t>(total - done, rng() % 4 == 0 ? rng() % 70000 : rng() % 200);
      reg = GetParam().update(reg, bytes.data() + done, piece);
      done += piece;
    }
    ASSERT_EQ(~reg, crc32Bytewise(bytes.data(), total)) << "length " << total;
  }
}

// Long runs of one value are where a wrong fold constant cancels least.
TEST_P(Crc32Path, MatchesBytewiseOnUniformBuffers) {
  for (unsigned char value : {0x00, 0xFF, 0x80}) {
    const std::vector<unsigned char> bytes(50000, value);
    EXPECT_EQ(run(bytes.data(), bytes.size()), crc32Bytewise(bytes.data(), bytes.size())) << int(value);
  }
}

INSTANTIATE_TEST_SUITE_P(AllPaths, Crc32Path, testing::ValuesIn(kPaths),
                         [](const testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

// The same split check through the Crc32 object, with pieces under 20000 bytes, plus the one-call
// crc32 on the whole buffer.
TEST(Crc32, RunningChecksumOverRandomSplits) {
  const auto bytes = randomBytes(300000, 5);
  std::mt19937 rng(6);
  for (int round = 0; round < 50; ++round) {
    Crc32 crc;
    for (std::size_t done = 0; done < bytes.size();) {
      const std::size_t piece = std::min<std::size_t>(bytes.size() - done, rng() % 20000);
      crc.update(bytes.data() + done, piece);
      done += piece;
    }
    ASSERT_EQ(crc.value(), crc32Bytewise(bytes.data(), bytes.size()));
  }
  EXPECT_EQ(crc32(bytes.data(), bytes.size()), crc32Bytewise(bytes.data(), bytes.size()));
}

}  // namespace
}  // namespace tallowin::engine
