// The on-disk structures one by one: boot sector geometry in both size forms, data
// runs with negative and sparse offsets, update-sequence fix-ups, attribute bounds.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "platform/linux/ntfs_volume_format.h"

namespace tallowin::platform::ntfs {
namespace {

template <class T>
void put(std::vector<std::uint8_t>& b, std::size_t at, T v) {
  std::memcpy(b.data() + at, &v, sizeof v);
}

std::vector<std::uint8_t> bootSector(std::uint16_t bytesPerSector, std::uint8_t sectorsPerCluster,
                                     std::int8_t clustersPerRecord, std::int64_t sectors = 1 << 20) {
  std::vector<std::uint8_t> s(512, 0);
  std::memcpy(&s[3], "NTFS    ", 8);
  put(s, 0x0B, bytesPerSector);
  s[0x0D] = sectorsPerCluster;
  put(s, 0x28, sectors);
  put<std::int64_t>(s, 0x30, 4);
  put<std::int64_t>(s, 0x38, 8);
  s[0x40] = std::uint8_t(clustersPerRecord);
  put<std::uint64_t>(s, 0x48, 0x1122334455667788ull);
  return s;
}

TEST(NtfsBootSector, ReadsBothSizeForms) {
  struct Case {
    std::uint16_t bps;
    std::uint8_t spc;
    std::int8_t cpr;
    std::uint32_t cluster, record;
  };
  const Case cases[] = {
      {512, 8, -10, 4096, 1024},         // the usual format
      {512, 1, 2, 512, 1024},            // record of two clusters
      {512, 0x80, -10, 65536, 1024},     // 128 is still the plain form
      {512, 0xF8, -10, 131072, 1024},    // 2^(256-248) sectors
      {512, 0xF4, -10, 2u << 20, 1024},  // the largest cluster, 2 MiB
      {2048, 2, -11, 4096, 2048},
      {4096, 1, 1, 4096, 4096},
      {4096, 1, -12, 4096, 4096},
  };
  for (const Case& c : cases) {
    const auto boot = parseBootSector(bootSector(c.bps, c.spc, c.cpr));
    ASSERT_TRUE(boot) << int(c.spc) << " " << int(c.cpr);
    EXPECT_EQ(boot->bytesPerCluster, c.cluster);
    EXPECT_EQ(boot->recordSize, c.record);
    EXPECT_EQ(boot->totalClusters, (1 << 20) / (c.cluster / c.bps));
    EXPECT_EQ(boot->serial, 0x1122334455667788ull);
  }
}

TEST(NtfsBootSector, RefusesWhatIsNotAUsableNtfsGeometry) {
  auto wrongName = bootSector(512, 8, -10);
  wrongName[3] = 'X';
  auto mftOutside = bootSector(512, 8, -10, 64);  // 8 clusters, $MFT at 4 is fine...
  put<std::int64_t>(mftOutside, 0x30, 8);         // ...but not at 8
  const std::vector<std::vector<std::uint8_t>> bad = {
      wrongName,
      mftOutside,
      bootSector(100, 8, -10),                 // sector size not a power of two
      bootSector(512, 0, -10),                 // no sectors per cluster
      bootSector(512, 3, -10),                 // not a power of two
      bootSector(512, 0xE0, -10),              // 2^32 sectors per cluster
      bootSector(512, 8, 0),                   // records of no size
      bootSector(512, 8, -32),                 // records of 4 GiB
      bootSector(512, 8, -8),                  // records smaller than a fix-up stride
      bootSector(512, 8, -10, 0),              // no sectors
      bootSector(512, 8, -10, INT64_MAX / 2),  // byte offsets would overflow
      std::vector<std::uint8_t>(100, 0),       // too short
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(parseBootSector(bad[i])) << i;
}

// A non-resident attribute holding `pairs` as its data runs.
std::vector<std::uint8_t> nonResident(std::vector<std::uint8_t> pairs, std::int64_t highestVcn) {
  std::vector<std::uint8_t> a(0x40 + ((pairs.size() + 8) & ~std::size_t(7)), 0);
  std::copy(pairs.begin(), pairs.end(), a.begin() + 0x40);
  put<std::uint32_t>(a, 0, 0x80);
  a[8] = 1;
  put<std::int64_t>(a, 0x18, highestVcn);
  put<std::uint16_t>(a, 0x20, 0x40);
  put<std::int64_t>(a, 0x30, (highestVcn + 1) * 4096);
  put<std::uint32_t>(a, 4, std::uint32_t(a.size()));
  return a;
}

std::optional<NonResident> decode(const std::vector<std::uint8_t>& bytes, std::int64_t clusters = 100000) {
  Attribute a{0x80, bytes, true, true};
  return decodeNonResident(a, clusters);
}

TEST(NtfsDataRuns, FollowsNegativeOffsetsAndSparseRuns) {
  // 16 clusters at 0x1000, 8 at 0x1000-0x0800, 4 sparse, 2 at 0x800+0x10.
  const auto runs = decode(nonResident({0x21, 0x10, 0x00, 0x10,  //
                                        0x21, 0x08, 0x00, 0xF8,  // -0x0800
                                        0x01, 0x04,              // sparse
                                        0x11, 0x02, 0x10, 0x00},
                                       29));
  ASSERT_TRUE(runs);
  ASSERT_EQ(runs->runs.size(), 4u);
  EXPECT_EQ(runs->runs[0].lcn, 0x1000);
  EXPECT_EQ(runs->runs[1].lcn, 0x0800);
  EXPECT_EQ(runs->runs[1].vcn, 16);
  EXPECT_EQ(runs->runs[2].lcn, -1);
  EXPECT_EQ(runs->runs[3].lcn, 0x0810);
  EXPECT_EQ(runs->runs[3].vcn, 28);
}

TEST(NtfsDataRuns, RefusesRunsThatLeaveTheVolumeOrDisagreeWithTheHeader) {
  const std::vector<std::vector<std::uint8_t>> bad = {
      nonResident({0x21, 0x10, 0x00, 0x10, 0x21, 0x08, 0x00, 0xE0}, 23),  // lcn below 0
      nonResident({0x31, 0x10, 0xFF, 0xFF, 0x7F}, 15),                    // beyond the volume
      nonResident({0x11, 0x00, 0x10}, -1),                                // run of no clusters
      nonResident({0x11, 0x10, 0x10}, 20),                                // runs end before highest VCN
      nonResident({0x19, 0x10}, 15),                                      // 9-byte length field
      nonResident({0x88, 0x01}, 0),                                       // pairs cut off by the end
  };
  for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_FALSE(decode(bad[i], 0x10000)) << i;
}

TEST(NtfsFixups, RestoresSectorEndsAndRefusesMismatches) {
  std::vector<std::uint8_t> record(1024, 0);
  std::memcpy(record.data(), "FILE", 4);
  put<std::uint16_t>(record, 4, 0x30);
  put<std::uint16_t>(record, 6, 3);
  put<std::uint16_t>(record, 0x30, 0xABCD);  // the sequence number
  put<std::uint16_t>(record, 0x32, 0x1111);  // what belongs at 510
  put<std::uint16_t>(record, 0x34, 0x2222);  // and at 1022
  put<std::uint16_t>(record, 510, 0xABCD);
  put<std::uint16_t>(record, 1022, 0xABCD);

  auto good = record;
  ASSERT_TRUE(applyFixups(good));
  EXPECT_EQ(good[510], 0x11);
  EXPECT_EQ(good[1023], 0x22);

  auto torn = record;  // a sector written without the others
  put<std::uint16_t>(torn, 1022, 0x0001);
  EXPECT_FALSE(applyFixups(torn));
  auto wrongCount = record;
  put<std::uint16_t>(wrongCount, 6, 9);
  EXPECT_FALSE(applyFixups(wrongCount));
  auto arrayOutside = record;
  put<std::uint16_t>(arrayOutside, 4, 1020);
  EXPECT_FALSE(applyFixups(arrayOutside));
}

TEST(NtfsAttributes, StopAtTheFirstAttributeThatDoesNotFit) {
  std::vector<std::uint8_t> record(1024, 0);
  std::memcpy(record.data(), "FILE", 4);
  put<std::uint16_t>(record, 0x14, 0x38);
  put<std::uint32_t>(record, 0x38, 0x10);
  put<std::uint32_t>(record, 0x3C, 0x60);
  put<std::uint32_t>(record, 0x98, 0x30);
  put<std::uint32_t>(record, 0x9C, 0x1000);  // runs past the record
  const auto attributes = attributesOf(record);
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_EQ(attributes[0].type, 0x10u);
  // A resident value whose length points past its attribute is not handed out.
  put<std::uint32_t>(record, 0x38 + 0x10, 0x100);
  put<std::uint16_t>(record, 0x38 + 0x14, 0x18);
  EXPECT_FALSE(residentValue(attributesOf(record)[0]));
}

}  // namespace
}  // namespace tallowin::platform::ntfs
