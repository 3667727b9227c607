#pragma once
// CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320, preset and final complement
// 0xFFFFFFFF). A carry-less-multiply folding path is chosen at run time where the
// processor has one; every path gives the byte-by-byte table result.

#include <cstddef>
#include <cstdint>

namespace tallowin::engine {

// A running checksum over data fed in any split of blocks.
class Crc32 final {
 public:
  void update(const void* data, std::size_t n);
  [[nodiscard]] std::uint32_t value() const { return ~m_register; }

 private:
  std::uint32_t m_register = 0xFFFFFFFFu;
};

// The CRC-32 of one buffer; 0 for an empty one.
[[nodiscard]] std::uint32_t crc32(const void* data, std::size_t n);

// The reference: the 256-entry table, one byte at a time.
[[nodiscard]] std::uint32_t crc32Bytewise(const void* data, std::size_t n);

}  // namespace tallowin::engine
