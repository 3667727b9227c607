#pragma once
// The CRC-32 register updates behind Crc32, one per processor path. crc32.cpp picks one
// at run time; tests run each of them explicitly.

#include <cstddef>
#include <cstdint>

namespace tallowin::engine::detail {

// Each returns the register after `n` more bytes; `reg` is the running register (not
// complemented). Any thread.
[[nodiscard]] std::uint32_t crc32UpdateBytewise(std::uint32_t reg, const void* data, std::size_t n);
[[nodiscard]] std::uint32_t crc32UpdatePortable(std::uint32_t reg, const void* data, std::size_t n);
// REQUIRES: crc32ClmulSupported().
[[nodiscard]] std::uint32_t crc32UpdateClmul(std::uint32_t reg, const void* data, std::size_t n);

// True when this processor has carry-less multiply and SSE4.1.
[[nodiscard]] bool crc32ClmulSupported();

// The path Crc32 and crc32() use on this machine.
[[nodiscard]] std::uint32_t crc32Update(std::uint32_t reg, const void* data, std::size_t n);

}  // namespace tallowin::engine::detail
