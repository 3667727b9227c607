// CRC-32 by carry-less multiplication: four 128-bit lanes are folded forward over the
// buffer, then folded into one lane whose 16 bytes the table path finishes. Only this
// file's functions use the instructions, so the rest of the build needs no flags.

#include "engine/crc32_paths.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <cstdint>

#define TALLOWIN_CLMUL __attribute__((target("pclmul,sse4.1")))

namespace tallowin::engine::detail {
namespace {

// x^exponent mod P, bit-reflected and shifted so that a 64 x 33-bit product lands in
// lane position.
constexpr long long foldConstant(int exponent) {
  std::uint32_t v = 1;  // normal bit order: bit i is x^i
  for (int i = 0; i < exponent; ++i) v = (v << 1) ^ ((v >> 31) ? 0x04C11DB7u : 0u);
  std::uint32_t reflected = 0;
  for (int i = 0; i < 32; ++i) reflected |= ((v >> i) & 1u) << (31 - i);
  return static_cast<long long>(std::uint64_t(reflected) << 1);
}

// Moving a lane forward by D bits: its low half (the higher powers) is multiplied by
// x^(D+32), its high half by x^(D-32).
constexpr long long kFold512Low = foldConstant(512 + 32), kFold512High = foldConstant(512 - 32);
constexpr long long kFold128Low = foldConstant(128 + 32), kFold128High = foldConstant(128 - 32);

// Far enough ahead that a buffer coming from memory arrives before it is folded; a
// prefetch past the end of the buffer is harmless.
constexpr std::uintptr_t kPrefetchDistance = 4096;

TALLOWIN_CLMUL inline void prefetchAhead(const unsigned char* p) {
  _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(p) + kPrefetchDistance), _MM_HINT_T0);
}

TALLOWIN_CLMUL inline __m128i load(const unsigned char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

TALLOWIN_CLMUL inline __m128i fold(__m128i lane, __m128i k, __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(lane, k, 0x00);
  const __m128i high = _mm_clmulepi64_si128(lane, k, 0x11);
  return _mm_xor_si128(_mm_xor_si128(low, high), next);
}

}  // namespace

bool crc32ClmulSupported() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
}

TALLOWIN_CLMUL std::uint32_t crc32UpdateClmul(std::uint32_t reg, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  if (n < 64) return crc32UpdatePortable(reg, p, n);

  const __m128i k512 = _mm_set_epi64x(kFold512High, kFold512Low);
  const __m128i k128 = _mm_set_epi64x(kFold128High, kFold128Low);
  // The running register enters as the first four message bytes.
  __m128i x0 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(reg)));
  __m128i x1 = load(p + 16), x2 = load(p + 32), x3 = load(p + 48);
  p += 64;
  n -= 64;
  while (n >= 64) {
    prefetchAhead(p);
    x0 = fold(x0, k512, load(p));
    x1 = fold(x1, k512, load(p + 16));
    x2 = fold(x2, k512, load(p + 32));
    x3 = fold(x3, k512, load(p + 48));
    p += 64;
    n -= 64;
  }
  __m128i x = fold(fold(fold(x0, k128, x1), k128, x2), k128, x3);
  while (n >= 16) {
    x = fold(x, k128, load(p));
    p += 16;
    n -= 16;
  }
  // The lane is congruent to everything read so far; its CRC from a zero register is
  // the register the table path would have reached.
  alignas(16) unsigned char lane[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(lane), x);
  return crc32UpdatePortable(crc32UpdatePortable(0, lane, sizeof lane), p, n);
}

}  // namespace tallowin::engine::detail

#else  // no carry-less multiply on this processor family

namespace tallowin::engine::detail {

bool crc32ClmulSupported() { return false; }

std::uint32_t crc32UpdateClmul(std::uint32_t reg, const void* data, std::size_t n) {
  return crc32UpdatePortable(reg, data, n);
}

}  // namespace tallowin::engine::detail

#endif
