// Makes the benchmark trees.
//   make_tree names DIR [FILES]   small files in folders of 100, names repeating
//   make_tree mixed DIR           20,000 files of 0 to 50 MB with copies and same-size
//                                 near twins, beside 300,000 mostly small files
// Content is pseudo-random from a fixed seed, so every run makes the same tree.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Spec {
  std::uint64_t seed;
  std::size_t size;
};

void writeFile(const fs::path& p, const Spec& s, long flipAt = -1) {
  std::vector<char> data(s.size);
  std::mt19937_64 rng(s.seed);
  for (std::size_t i = 0; i + 8 <= data.size(); i += 8) {
    const std::uint64_t v = rng();
    std::memcpy(data.data() + i, &v, 8);
  }
  if (flipAt >= 0 && std::size_t(flipAt) < data.size()) data[std::size_t(flipAt)] ^= 0x5A;
  std::ofstream(p, std::ios::binary).write(data.data(), std::streamsize(data.size()));
}

void makeNames(const fs::path& root, std::size_t files) {
  std::mt19937_64 rng(1);
  for (std::size_t i = 0; i < files; ++i) {
    const fs::path dir = root / ("d" + std::to_string(i / 1000)) / ("s" + std::to_string(i / 100 % 10));
    if (i % 100 == 0) fs::create_directories(dir);
    // One name in ten repeats an earlier one; sizes spread over 0..4 KiB.
    const std::size_t nameId = (rng() % 10 == 0) ? rng() % (i + 1) : i;
    writeFile(dir / ("file" + std::to_string(nameId) + ".dat"), {rng(), std::size_t(rng() % 4096)});
  }
}

std::size_t mixedSize(std::mt19937_64& rng) {
  const unsigned r = rng() % 1000;
  if (r < 950) return rng() % (64 << 10);                      // small
  if (r < 995) return (256 << 10) + rng() % (5 << 20);         // medium
  return (5 << 20) + rng() % (45 << 20);                        // large, up to 50 MB
}

void makeMixed(const fs::path& root) {
  std::mt19937_64 rng(2);
  std::vector<Spec> made;
  for (std::size_t i = 0; i < 20000; ++i) {
    const fs::path dir = root / "media" / ("m" + std::to_string(i / 200));
    if (i % 200 == 0) fs::create_directories(dir);
    const fs::path p = dir / ("f" + std::to_string(i));
    const unsigned kind = rng() % 10;
    if (kind < 3 && !made.empty()) {
      writeFile(p, made[rng() % made.size()]);  // a copy
    } else if (kind < 4 && !made.empty()) {
      const Spec twin = made[rng() % made.size()];  // same size, one byte differs
      const long at = (rng() % 2) ? long(rng() % 4096) : long(twin.size) - 1 - long(rng() % 4096);
      writeFile(p, twin, at);
    } else {
      made.push_back({rng(), mixedSize(rng)});
      writeFile(p, made.back());
    }
  }
  std::vector<Spec> small;
  for (std::size_t i = 0; i < 300000; ++i) {
    const fs::path dir = root / "docs" / ("d" + std::to_string(i / 100));
    if (i % 100 == 0) fs::create_directories(dir);
    if (rng() % 5 == 0 && !small.empty()) {
      writeFile(dir / ("c" + std::to_string(i)), small[rng() % small.size()]);
    } else {
      small.push_back({rng(), std::size_t(rng() % 8192)});
      writeFile(dir / ("c" + std::to_string(i)), small.back());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: make_tree names|mixed DIR [FILES]\n", stderr);
    return 2;
  }
  const std::string kind = argv[1];
  const fs::path root = argv[2];
  fs::create_directories(root);
  if (kind == "names") makeNames(root, argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 300000);
  else if (kind == "mixed") makeMixed(root);
  else return 2;
  return 0;
}
