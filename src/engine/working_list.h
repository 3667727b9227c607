#pragma once
// The working list: every scanned file that has not matched an earlier one, newest
// last in storage, and an index on the compare mode's key so that a file meets only
// the records that could match it, newest first, as a linear search would.

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/shared_text.h"
#include "engine/records.h"
#include "engine/scan_options.h"

namespace tallowin::engine {

inline constexpr std::uint32_t kNoRecord = 0xFFFFFFFFu;

// Checksums of one file, each computed at most once per scan.
struct ContentCache {
  enum Piece : std::uint8_t { kQuick = 1, kWhole = 2, kHead = 4, kMiddle = 8, kTail = 16 };
  std::uint32_t value[5] = {};
  std::uint8_t have = 0;    // pieces computed
  std::uint8_t failed = 0;  // pieces that cannot be computed (unreadable file)
};

struct TMyRec {
  std::string name;
  SharedText path;
  std::int64_t size = 0;
  std::int64_t CRC = -1;
  std::int64_t modified = 0;
  std::int32_t nameLength = 0;
  std::int64_t groupNum = -1;
  std::unique_ptr<Mp3Texts> mp3;  // Mp3 Tag mode only
};

// A record as the content modes meet it: its checksums, kept apart from the names and
// paths, next to the other records of the same key, so that a long run of same-size
// candidates is read as one block.
struct Candidate {
  std::uint32_t record;
  ContentCache cache;
};

// A file the walker hands to the matcher.
struct ScannedFile {
  std::string_view name;
  const SharedText& path;
  std::int64_t size;
  std::int64_t modified;
  const Mp3Texts* mp3;  // Mp3 Tag mode only
};

class WorkingList final {
 public:
  explicit WorkingList(const ScanOptions& options);

  // Modes without a content test: the record whose key equals the file's (there is at
  // most one), or kNoRecord.
  [[nodiscard]] std::uint32_t withKey(const ScannedFile& file) const;
  // Content modes: every record whose key equals the file's, oldest first. Valid until
  // the next push.
  [[nodiscard]] std::span<Candidate> candidates(const ScannedFile& file);
  // Adds a record for a file that matched nothing; returns its index.
  std::uint32_t push(TMyRec record, const ContentCache& cache);
  // Keeps a record of a file that joined a group, outside the index (its row is made
  // when the result is arranged); returns its index.
  std::uint32_t keep(TMyRec record);
  TMyRec& operator[](std::uint32_t index) { return m_records[index]; }
  // Whether any record can ever match (Mp3 Tag mode with no field chosen cannot).
  [[nodiscard]] bool canMatch() const { return m_keyMode != KeyMode::kNone; }
  // Drops the index and the candidate data; the records stay for the result rows.
  void releaseIndex();
  void release();

 private:
  enum class KeyMode { kName, kNameSize, kSize, kMp3, kNone };
  struct Slot {
    std::uint32_t hash;
    std::uint32_t index;  // a record, or in content modes a bucket; kNoRecord when empty
  };
  [[nodiscard]] const TMyRec& keyRecord(const Slot& slot) const;
  [[nodiscard]] std::uint32_t hashOf(std::string_view name, std::int64_t size, const Mp3Texts* mp3) const;
  [[nodiscard]] bool sameKey(const TMyRec& r, const ScannedFile& f) const;
  [[nodiscard]] std::size_t findSlot(std::uint32_t hash, const ScannedFile& f) const;
  void grow();

  KeyMode m_keyMode;
  bool m_chained;  // content modes: several records per key, in buckets
  bool m_title, m_artist, m_album;
  std::deque<TMyRec> m_records;  // no reallocation peak on a million files
  std::vector<std::vector<Candidate>> m_buckets;  // content modes; slots hold bucket numbers
  std::vector<Slot> m_slots;
  std::size_t m_used = 0;
};

}  // namespace tallowin::engine
