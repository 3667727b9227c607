#pragma once
// One small source tree and its NTFS images in several formats, made once per test
// program and shared by its tests.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/ntfs_test_image.h"

namespace tallowin::ntfstest {

// 250 characters: with the name attribute near the start of a record, the name
// crosses the end of the first 512-byte stride, where the fix-up hides two bytes.
inline const std::string kLongName = std::string(246, 'n') + ".txt";

// Files: name -> size. Folders follow from the paths.
inline const std::map<std::string, std::size_t>& sampleFiles() {
  static const std::map<std::string, std::size_t> files = {
      {"top.txt", 11},
      {"docs/a.txt", 700},          // resident data
      {"docs/b.bin", 5000},
      {"docs/sub/c.bin", 100000},   // non-resident data
      {"docs/sub/deeper/d.txt", 3},
      {"docs/sub/deeper/" + kLongName, 1234},
      {"media/caf\xC3\xA9.txt", 42},            // é
      {"media/emoji_\xF0\x9F\x98\x80.bin", 77},  // a surrogate pair in UTF-16
      {"media/empty.dat", 0},
      {"empty folder/.keep", 0},
  };
  return files;
}

class SampleImages final {
 public:
  static SampleImages& instance() {
    static SampleImages images;
    return images;
  }
  [[nodiscard]] const std::string& source() const { return m_source; }

  // The image in the format of `mkntfsOptions`; GTEST_SKIP()s the caller through an
  // empty path when the tools are missing, fails when the script does.
  std::string image(const std::string& mkntfsOptions) {
    auto it = m_images.find(mkntfsOptions);
    if (it != m_images.end()) return it->second;
    const std::string path = m_dir / ("image" + std::to_string(m_images.size()) + ".ntfs");
    const std::string error = makeImage(m_source, path, mkntfsOptions, 64);
    EXPECT_EQ(error, "") << mkntfsOptions;
    return m_images[mkntfsOptions] = error.empty() ? path : std::string();
  }

  // The image with a fragmented $MFT whose data is split over an attribute list.
  std::string fragmented() {
    if (!m_fragmented.empty()) return m_fragmented;
    const std::string path = m_dir / "fragmented.ntfs";
    int status = 0;
    const std::string out =
        run(quote(toolPath("make-fragmented-ntfs-image.sh")) + " " + quote(path) + " 2>&1", &status);
    EXPECT_EQ(status, 0) << out;
    return m_fragmented = status == 0 ? path : std::string();
  }

 private:
  SampleImages() {
    m_source = m_dir / "source";
    unsigned seed = 1;
    for (const auto& [name, size] : sampleFiles()) writeFile(m_source + "/" + name, size, seed++);
  }
  TempDir m_dir;
  std::string m_source;
  std::map<std::string, std::string> m_images;
  std::string m_fragmented;
};

// The mkntfs options of every format the readers must handle: cluster sizes from 512
// bytes to 2 MiB (the largest in the negative form of the boot sector), and records
// of 1,024, 2,048 and 4,096 bytes.
inline const std::vector<std::string>& imageFormats() {
  static const std::vector<std::string> formats = {"",        "-c 512",  "-c 65536",
                                                   "-c 2097152", "-s 2048", "-s 4096"};
  return formats;
}

#define TALLOWIN_REQUIRE_NTFS_TOOLS()                                              \
  do {                                                                             \
    if (!::tallowin::ntfstest::haveImageTools()) GTEST_SKIP() << "ntfs-3g or wimtools missing"; \
  } while (0)

}  // namespace tallowin::ntfstest
