// Table-driven CRC-32 (the reference and the portable slicing-by-16 path) and the
// choice of path for this processor. The portable path runs three independent
// registers over three neighbouring strides, so that table look-ups overlap instead of
// waiting on each other, and then shifts the first two into place.

#include "engine/crc32.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/crc32_paths.h"

namespace tallowin::engine {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320u;
constexpr std::size_t kSlices = 16;

using Tables = std::array<std::array<std::uint32_t, 256>, kSlices>;

// tables[0] is the classic byte table; tables[k] advances a byte through k more zero bytes.
constexpr Tables makeTables() {
  Tables t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i;
    for (int bit = 0; bit < 8; ++bit) r = (r >> 1) ^ ((r & 1u) ? kPolynomial : 0u);
    t[0][i] = r;
  }
  for (std::size_t k = 1; k < kSlices; ++k) {
    for (std::size_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
  }
  return t;
}

constexpr Tables kTables = makeTables();

// a * b mod P, both bit-reflected (bit 31 is x^0).
constexpr std::uint32_t multiplyModP(std::uint32_t a, std::uint32_t b) {
  std::uint32_t product = 0;
  for (int i = 0; i < 32; ++i) {
    product ^= b & (0u - ((a >> (31 - i)) & 1u));
    b = (b >> 1) ^ (kPolynomial & (0u - (b & 1u)));
  }
  return product;
}

// The longest stride, in 16-byte steps: long strides keep the shifts rare.
constexpr std::size_t kMaxStrideSteps = 256;

// shifts[k]: x^(8 * 16 * k) mod P, bit-reflected; what a register becomes after k
// steps of 16 zero bytes.
constexpr std::array<std::uint32_t, 2 * kMaxStrideSteps + 1> makeShifts() {
  std::uint32_t oneStep = 0x80000000u;  // x^0
  for (int i = 0; i < 8 * 16; ++i) oneStep = (oneStep >> 1) ^ ((oneStep & 1u) ? kPolynomial : 0u);
  std::array<std::uint32_t, 2 * kMaxStrideSteps + 1> shifts{};
  shifts[0] = 0x80000000u;
  for (std::size_t k = 1; k < shifts.size(); ++k) shifts[k] = multiplyModP(shifts[k - 1], oneStep);
  return shifts;
}

constexpr auto kShifts = makeShifts();

inline std::uint32_t loadLittle32(const unsigned char* p) {
  std::uint32_t v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}

inline std::uint32_t sliceWord(std::uint32_t w, std::size_t firstTable) {
  return kTables[firstTable][w & 0xFFu] ^ kTables[firstTable - 1][(w >> 8) & 0xFFu] ^
         kTables[firstTable - 2][(w >> 16) & 0xFFu] ^ kTables[firstTable - 3][w >> 24];
}

// One 16-byte step of slicing-by-16.
inline std::uint32_t slice16(std::uint32_t reg, const unsigned char* p) {
  return sliceWord(loadLittle32(p) ^ reg, 15) ^ sliceWord(loadLittle32(p + 4), 11) ^
         sliceWord(loadLittle32(p + 8), 7) ^ sliceWord(loadLittle32(p + 12), 3);
}

// Three registers over three neighbouring strides of equal length, the first two then
// shifted over the strides after them, until less than three steps are left. Advances
// p and n.
std::uint32_t threeStrides(std::uint32_t reg, const unsigned char*& p, std::size_t& n) {
  while (n >= 3 * kSlices) {
    const std::size_t steps = std::min(kMaxStrideSteps, n / (3 * kSlices));
    const std::size_t stride = steps * kSlices;
    std::uint32_t a = reg, b = 0, c = 0;
    for (std::size_t i = 0; i < stride; i += kSlices) {
      a = slice16(a, p + i);
      b = slice16(b, p + stride + i);
      c = slice16(c, p + 2 * stride + i);
    }
    reg = multiplyModP(a, kShifts[2 * steps]) ^ multiplyModP(b, kShifts[steps]) ^ c;
    p += 3 * stride;
    n -= 3 * stride;
  }
  return reg;
}

}  // namespace

namespace detail {

std::uint32_t crc32UpdateBytewise(std::uint32_t reg, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) reg = kTables[0][(reg ^ p[i]) & 0xFFu] ^ (reg >> 8);
  return reg;
}

std::uint32_t crc32UpdatePortable(std::uint32_t reg, const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  reg = threeStrides(reg, p, n);
  while (n >= kSlices) {
    reg = slice16(reg, p);
    p += kSlices;
    n -= kSlices;
  }
  return crc32UpdateBytewise(reg, p, n);
}

std::uint32_t crc32Update(std::uint32_t reg, const void* data, std::size_t n) {
  using Update = std::uint32_t (*)(std::uint32_t, const void*, std::size_t);
  static const Update update = crc32ClmulSupported() ? &crc32UpdateClmul : &crc32UpdatePortable;
  return update(reg, data, n);
}

}  // namespace detail

void Crc32::update(const void* data, std::size_t n) { m_register = detail::crc32Update(m_register, data, n); }

std::uint32_t crc32(const void* data, std::size_t n) { return ~detail::crc32Update(0xFFFFFFFFu, data, n); }

std::uint32_t crc32Bytewise(const void* data, std::size_t n) {
  return ~detail::crc32UpdateBytewise(0xFFFFFFFFu, data, n);
}

}  // namespace tallowin::engine
