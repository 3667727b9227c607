#pragma once
// The working list: every scanned file that has not matched an earlier one, newest
// last in storage, and an index on the compare mode's key so that a file meets only
// the records that could match it, newest first, as a linear search would.

#include <cstdint>
#include <deque>
#include <memory>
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

// What a candidate test reads of every record, kept apart from the names and paths so
// that walking a long chain of same-size records touches one small block per record.
struct CandidateData {
  std::uint32_t olderSameKey = kNoRecord;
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

  // The newest record whose key equals the file's, or kNoRecord. Older records with
  // the same key follow through olderSameKey().
  [[nodiscard]] std::uint32_t newestWithKey(const ScannedFile& file) const;
  // Only content modes keep more than one record per key.
  [[nodiscard]] std::uint32_t olderSameKey(std::uint32_t index) const {
    return m_chained ? m_candidates[index].olderSameKey : kNoRecord;
  }
  [[nodiscard]] ContentCache& cache(std::uint32_t index) { return m_candidates[index].cache; }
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
    std::uint32_t index;  // kNoRecord when empty
  };
  [[nodiscard]] std::uint32_t hashOf(std::string_view name, std::int64_t size, const Mp3Texts* mp3) const;
  [[nodiscard]] bool sameKey(const TMyRec& r, const ScannedFile& f) const;
  [[nodiscard]] std::size_t findSlot(std::uint32_t hash, const ScannedFile& f) const;
  void grow();

  KeyMode m_keyMode;
  bool m_chained;  // several records per key, candidate data kept
  bool m_title, m_artist, m_album;
  std::deque<TMyRec> m_records;  // no reallocation peak on a million files
  std::deque<CandidateData> m_candidates;  // parallel to m_records
  std::vector<Slot> m_slots;
  std::size_t m_used = 0;
};

}  // namespace tallowin::engine
