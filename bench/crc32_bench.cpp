// CRC-32 throughput on one in-memory buffer: the chosen path, the portable path and
// zlib's crc32() side by side.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "engine/crc32.h"
#include "engine/crc32_paths.h"

namespace {

const std::vector<unsigned char>& buffer(std::size_t n) {
  static std::vector<unsigned char> bytes;
  if (bytes.size() < n) {
    std::mt19937 rng(7);
    bytes.resize(n);
    for (auto& b : bytes) b = static_cast<unsigned char>(rng());
  }
  return bytes;
}

template <typename Crc>
void run(benchmark::State& state, Crc crc) {
  const std::size_t n = std::size_t(state.range(0));
  const unsigned char* data = buffer(n).data();
  for (auto _ : state) benchmark::DoNotOptimize(crc(data, n));
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(n));
}

void BM_Crc32Ours(benchmark::State& state) {
  run(state, [](const unsigned char* p, std::size_t n) { return tallowin::engine::crc32(p, n); });
}

void BM_Crc32Portable(benchmark::State& state) {
  run(state, [](const unsigned char* p, std::size_t n) {
    return ~tallowin::engine::detail::crc32UpdatePortable(0xFFFFFFFFu, p, n);
  });
}

void BM_Crc32Zlib(benchmark::State& state) {
  run(state, [](const unsigned char* p, std::size_t n) { return ::crc32(0L, p, uInt(n)); });
}

// Wall time: the 64 MiB buffer is bound by memory, which CPU time hides.
void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(4 << 10)->Arg(65521)->Arg(1 << 20)->Arg(64 << 20)->UseRealTime();
}

BENCHMARK(BM_Crc32Ours)->Apply(sizes);
BENCHMARK(BM_Crc32Portable)->Apply(sizes);
BENCHMARK(BM_Crc32Zlib)->Apply(sizes);

}  // namespace

BENCHMARK_MAIN();
