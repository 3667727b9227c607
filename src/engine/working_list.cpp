/*
 * Keeps every scanned record in a deque and indexes it in an open-addressing table of slots, keyed
 * by name, name and size, size, or the chosen tag texts, as the compare mode decides. In the
 * content modes a slot names a bucket holding every record of that key with its checksum cache; in
 * the other modes a slot names one record. push appends and indexes, withKey and candidates look
 * up through findSlot, and grow keeps the table at most half full.
 */
#include "engine/working_list.h"

#include <functional>

namespace tallowin::engine {
namespace {

// Spreads every input bit over the result, so the low bits that findSlot masks with depend on the
// whole value; only the low 32 bits are kept.
std::uint32_t mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdULL;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ULL;
  h ^= h >> 33;
  return static_cast<std::uint32_t>(h);
}

std::uint64_t textHash(std::string_view s) { return std::hash<std::string_view>{}(s); }

}  // namespace

WorkingList::WorkingList(const ScanOptions& o)
    : m_title(o.sameMp3Title), m_artist(o.sameMP3Artist), m_album(o.sameMp3Album) {
  // Name-and-CRC indexes by name and size, and both CRC modes by size, so only files of equal size
  // ever reach the content tests.
  switch (o.compareMode) {
    case CompareMode::kName: m_keyMode = KeyMode::kName; break;
    case CompareMode::kNameSize:
    case CompareMode::kNameCrc: m_keyMode = KeyMode::kNameSize; break;
    case CompareMode::kCrc:
    case CompareMode::kCrcSampling:
    case CompareMode::kSize: m_keyMode = KeyMode::kSize; break;
    case CompareMode::kMp3Tag:
      m_keyMode = (m_title || m_artist || m_album) ? KeyMode::kMp3 : KeyMode::kNone;
      break;
  }
  m_chained = o.compareMode == CompareMode::kNameCrc || o.compareMode == CompareMode::kCrc ||
              o.compareMode == CompareMode::kCrcSampling;
  // The slot count must stay a power of two, because findSlot and grow wrap with size - 1 as a
  // mask.
  m_slots.assign(1024, Slot{0, kNoRecord});
}

std::uint32_t WorkingList::hashOf(std::string_view name, std::int64_t size, const Mp3Texts* mp3) const {
  switch (m_keyMode) {
    case KeyMode::kName: return mix(textHash(name));
    case KeyMode::kNameSize: return mix(textHash(name) ^ (std::uint64_t(size) * 0x9E3779B97F4A7C15ULL));
    case KeyMode::kSize: return mix(std::uint64_t(size));
    case KeyMode::kMp3: {
      // A record or file without tag texts hashes as if every text were empty; the multipliers
      // keep equal texts in two fields from cancelling in the XOR.
      static const Mp3Texts kEmpty;
      const Mp3Texts& t = mp3 ? *mp3 : kEmpty;
      std::uint64_t h = 0;
      if (m_title) h ^= textHash(t.title);
      if (m_artist) h ^= textHash(t.artist) * 31;
      if (m_album) h ^= textHash(t.album) * 131;
      return mix(h);
    }
    case KeyMode::kNone: break;
  }
  return 0;
}

bool WorkingList::sameKey(const TMyRec& r, const ScannedFile& f) const {
  switch (m_keyMode) {
    case KeyMode::kName: return r.name == f.name;
    case KeyMode::kNameSize: return r.size == f.size && r.name == f.name;
    case KeyMode::kSize: return r.size == f.size;
    case KeyMode::kMp3: {
      static const Mp3Texts kEmpty;
      const Mp3Texts& a = r.mp3 ? *r.mp3 : kEmpty;
      const Mp3Texts& b = f.mp3 ? *f.mp3 : kEmpty;
      return (!m_title || a.title == b.title) && (!m_artist || a.artist == b.artist) &&
             (!m_album || a.album == b.album);
    }
    case KeyMode::kNone: break;
  }
  return false;
}

const TMyRec& WorkingList::keyRecord(const Slot& slot) const {
  // All records in a bucket share one key, so its first record stands for the bucket.
  return m_records[m_chained ? m_buckets[slot.index].front().record : slot.index];
}

std::size_t WorkingList::findSlot(std::uint32_t hash, const ScannedFile& f) const {
  const std::size_t mask = m_slots.size() - 1;
  // Linear probing from the hash's home slot, comparing the stored hash before the keys; it
  // returns the slot holding the key, or the first empty slot, where push would place it.
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = m_slots[i];
    if (s.index == kNoRecord || (s.hash == hash && sameKey(keyRecord(s), f))) return i;
  }
}

std::uint32_t WorkingList::withKey(const ScannedFile& f) const {
  if (m_keyMode == KeyMode::kNone || m_chained) return kNoRecord;
  return m_slots[findSlot(hashOf(f.name, f.size, f.mp3), f)].index;
}

std::span<Candidate> WorkingList::candidates(const ScannedFile& f) {
  if (!m_chained) return {};
  const Slot& slot = m_slots[findSlot(hashOf(f.name, f.size, f.mp3), f)];
  if (slot.index == kNoRecord) return {};
  return m_buckets[slot.index];
}

std::uint32_t WorkingList::push(TMyRec record, const ContentCache& cache) {
  const auto index = static_cast<std::uint32_t>(m_records.size());
  m_records.push_back(std::move(record));
  if (m_keyMode == KeyMode::kNone) return index;
  // Grows before fewer than half the slots would stay empty: with 1024 slots, the 513th key
  // doubles the table to 2048.
  if ((m_used + 1) * 2 > m_slots.size()) grow();
  const TMyRec& r = m_records[index];
  const ScannedFile key{r.name, r.path, r.size, r.modified, r.mp3.get()};
  const std::uint32_t hash = hashOf(r.name, r.size, r.mp3.get());
  Slot& slot = m_slots[findSlot(hash, key)];
  // A new key takes the empty slot; for a key already present, a non-chained slot keeps its
  // earlier record, and in a chained mode the record joins that key's bucket.
  if (slot.index == kNoRecord) {
    ++m_used;
    slot = Slot{hash, m_chained ? static_cast<std::uint32_t>(m_buckets.size()) : index};
    if (m_chained) m_buckets.emplace_back();
  }
  if (m_chained) m_buckets[slot.index].push_back({index, cache});
  return index;
}

std::uint32_t WorkingList::keep(TMyRec record) {
  const auto index = static_cast<std::uint32_t>(m_records.size());
  m_records.push_back(std::move(record));
  return index;
}

void WorkingList::grow() {
  // Re-inserts by the stored hashes without comparing keys, as the keys already in the table are
  // distinct.
  std::vector<Slot> old(m_slots.size() * 2, Slot{0, kNoRecord});
  old.swap(m_slots);
  const std::size_t mask = m_slots.size() - 1;
  for (const Slot& s : old) {
    if (s.index == kNoRecord) continue;
    std::size_t i = s.hash & mask;
    while (m_slots[i].index != kNoRecord) i = (i + 1) & mask;
    m_slots[i] = s;
  }
}

void WorkingList::releaseIndex() {
  std::vector<std::vector<Candidate>>().swap(m_buckets);
  std::vector<Slot>().swap(m_slots);
  m_used = 0;
}

void WorkingList::release() {
  // Unlike releaseIndex, also frees the records, and restores 1024 empty slots so the list can be
  // filled again.
  std::deque<TMyRec>().swap(m_records);
  std::vector<std::vector<Candidate>>().swap(m_buckets);
  std::vector<Slot>(1024, Slot{0, kNoRecord}).swap(m_slots);
  m_used = 0;
}

}  // namespace tallowin::engine
