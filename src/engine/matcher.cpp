/*
 * Compares each filtered file with the earlier unmatched records in a WorkingList and gathers
 * matches into groups. In name, size and tag modes the working list's key lookup alone decides. In
 * the CRC modes, each candidate sharing the key is compared through ContentCompare, newest first.
 * A file that matches nothing becomes a new record if the list can still take one; a match starts
 * or extends a group of record indices. ArrangeScanResult2 turns the groups into numbered rows and
 * releases the working list.
 */
#include "engine/matcher.h"

#include "engine/scan_texts.h"

namespace tallowin::engine {
namespace {

bool isContentMode(CompareMode m) {
  return m == CompareMode::kNameCrc || m == CompareMode::kCrc || m == CompareMode::kCrcSampling;
}

// The limit handed to ContentCompare when it is built: 10,000,000 for sampling and 1,000,000 for
// every other mode.
std::int64_t directLimitOf(CompareMode m) {
  return m == CompareMode::kCrcSampling ? 10'000'000 : 1'000'000;
}

}  // namespace

Matcher::Matcher(const ScanOptions& options, ScanTotals& totals, ContentServices services,
                 const std::string& elapsedText)
    : m_options(options),
      m_totals(totals),
      m_services(services),
      m_content(services, directLimitOf(options.compareMode)),
      m_elapsedText(elapsedText),
      m_working(options) {}

void Matcher::showCandidate(const ScannedFile& file) {
  m_services.process.yield();
  if (!m_services.progress.wantsText()) return;
  // A file may meet many candidates; its texts change only when the clock ticks.
  if (m_shownFile != &file || m_shownElapsed != m_elapsedText) {
    m_shownFile = &file;
    m_shownElapsed = m_elapsedText;
    scanningText(m_statusText, file.path.str(), file.name);
    countsText(m_countsText, m_totals.filesScanned, m_totals.duplicateCount, m_elapsedText, CountsStyle::kMatcher);
  }
  m_services.progress.setStatus(m_statusText);
  m_services.progress.setCounts(m_countsText);
}

bool Matcher::contentMatches(Candidate& candidate, const ScannedFile& f, ContentCache& fileCache,
                             std::int64_t& crc) {
  showCandidate(f);
  const TMyRec& r = m_working[candidate.record];  // only addresses are taken here
  const ContentSide file{&f.path, &m_fileName, fileCache};
  const ContentSide record{&r.path, &r.name, candidate.cache};
  // Sampling yields only a yes or no, so crc stays -1 and groups in sampling mode carry -1 as
  // their CRC.
  if (m_options.compareMode == CompareMode::kCrcSampling) return m_content.sameSamples(file, record, f.size);
  const auto same = m_content.sameContent(file, record, f.size);
  if (!same) return false;
  crc = *same;
  return true;
}

TMyRec Matcher::recordFor(const ScannedFile& f) {
  TMyRec r;
  r.name = f.name;
  r.path = f.path;
  r.size = f.size;
  r.modified = f.modified;
  if (f.mp3) r.mp3 = std::make_unique<Mp3Texts>(*f.mp3);
  return r;
}

void Matcher::match(const ScannedFile& f) {
  // Cleared so that the texts are rebuilt even if a new ScannedFile sits at the previous one's
  // address.
  m_shownFile = nullptr;
  // The name is kept in a member string so that the file's ContentSide can point at it.
  m_fileName.assign(f.name);
  ContentCache fileCache;
  std::int64_t crc = -1;
  if (!isContentMode(m_options.compareMode)) {
    // Names, sizes and tags are the key itself: a record with the key is the match.
    if (const std::uint32_t r = m_working.withKey(f); r != kNoRecord) return join(r, f, crc);
  } else {
    const std::span<Candidate> same = m_working.candidates(f);
    // k-- > 0 counts down from size-1 to 0, and an empty span runs no iterations.
    for (std::size_t k = same.size(); k-- > 0;)  // newest first
      if (contentMatches(same[k], f, fileCache, crc)) return join(same[k].record, f, crc);
  }
  // When the working list cannot accept more records, an unmatched file is dropped and can never
  // be matched later.
  if (!m_working.canMatch()) return;
  TMyRec r = recordFor(f);
  // & binds tighter than &&. The whole-file CRC already computed during comparisons is reused only
  // for files of up to 1,000,000 bytes, and never in sampling mode.
  if (fileCache.have & ContentCache::kWhole && f.size <= 1'000'000 &&
      m_options.compareMode != CompareMode::kCrcSampling)
    r.CRC = fileCache.value[1];
  m_working.push(std::move(r), fileCache);
}

void Matcher::join(std::uint32_t record, const ScannedFile& f, std::int64_t crc) {
  m_totals.duplicateSize += f.size;
  TMyRec& r = m_working[record];
  // -1 marks an ungrouped record. Pre-incrementing numbers groups from 1, and groupNum-1 indexes
  // m_groups. A new group adds 2 to the duplicate count (both files); each later file adds 1.
  if (r.groupNum == -1) {
    r.groupNum = ++m_totals.groupCount;
    // The new file is stored with keep() to get an index. The matched record stays in the working
    // list as the group's first member.
    m_groups.push_back(Group{record, m_working.keep(recordFor(f)), {}, crc});
    m_totals.duplicateCount += 2;
    return;
  }
  m_groups[std::size_t(r.groupNum - 1)].later.push_back(m_working.keep(recordFor(f)));
  m_totals.duplicateCount += 1;
}

void Matcher::appendRow(ResultList& rows, std::uint32_t record, const Group& group) {
  TMyRec& r = m_working[record];
  GMyRec& row = rows.emplace_back();
  // The texts are moved out of the working records, which the list releases right after arranging.
  row.name = std::move(r.name);
  row.path = std::move(r.path);
  row.size = r.size;
  row.modified = r.modified;
  row.CRC = group.crc;
  // The number is read from the first record because join sets groupNum only on that record.
  row.groupNum = m_working[group.first].groupNum;
  if (r.mp3) {
    row.Mp3Title = std::move(r.mp3->title);
    row.Mp3Artist = std::move(r.mp3->artist);
    row.Mp3Album = std::move(r.mp3->album);
  }
}

ResultList Matcher::ArrangeScanResult2() {
  // Newest group first; inside a group the second file found, then the later ones
  // newest first, then the first file.
  m_working.releaseIndex();
  ResultList rows;
  // duplicateCount equals the row count: 2 per group plus 1 per later file.
  rows.reserve(std::size_t(m_totals.duplicateCount));
  for (auto g = m_groups.rbegin(); g != m_groups.rend(); ++g) {
    appendRow(rows, g->second, *g);
    for (auto l = g->later.rbegin(); l != g->later.rend(); ++l) appendRow(rows, *l, *g);
    appendRow(rows, g->first, *g);
  }
  // Swapping with an empty vector frees the storage, not just the size.
  std::vector<Group>().swap(m_groups);
  m_working.release();
  numberRows(rows);
  return rows;
}

void numberRows(ResultList& rows) {
  std::int64_t group = 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    GMyRec& row = rows[i];
    row.No = std::int64_t(i);
    row.groupNum2 = group;
    row.listviewColor = (group % 2 == 1) ? kSkyBlue : kMoneyGreen;
    // The counter advances whenever the next row's groupNum differs. Rows with groupNum 3,3,2,2,2
    // get groupNum2 1,1,2,2,2 and are coloured sky blue, sky blue, then money green.
    if (i + 1 < rows.size() && rows[i + 1].groupNum != row.groupNum) ++group;
  }
}

}  // namespace tallowin::engine
