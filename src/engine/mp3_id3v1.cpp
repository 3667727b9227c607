// The ID3v1 tag: a fixed 128-byte record at the very end of an MP3 file.

#include "engine/mp3_id3v1.h"

#include <array>
#include <string_view>

#include "common/cp1252.h"

namespace tallowin::engine {
namespace {

constexpr std::int64_t kTagLength = 128;
constexpr std::size_t kFieldLength = 30;

// The field of 30 bytes at `offset`, up to its first zero byte.
std::string field(const std::array<char, kTagLength>& tag, std::size_t offset) {
  std::string_view bytes(tag.data() + offset, kFieldLength);
  bytes = bytes.substr(0, bytes.find('\0'));
  return cp1252ToUtf8(bytes);
}

}  // namespace

Mp3Texts readId3v1(platform::FileSystem& fs, const std::string& path) {
  const auto file = fs.openRead(path);
  if (!file || file->size() < kTagLength) return {};
  std::array<char, kTagLength> tag{};
  if (file->readAt(file->size() - kTagLength, tag.data(), tag.size()) != kTagLength) return {};
  if (std::string_view(tag.data(), 3) != "TAG") return {};
  return {field(tag, 3), field(tag, 33), field(tag, 63)};
}

}  // namespace tallowin::engine
