/*
 * Walks folders depth first on the calling thread and hands each file that passes the filters to
 * the Matcher. SearchFile2 recurses into each subfolder whose name is not excluded and passes each
 * file to visitFile. visitFile tests the category, then attributes, date, size and type lists, and
 * finally the MP3 tag fields, updating ScanTotals and the progress texts along the way. Totals and
 * the elapsed text are shared by reference with the matcher and the session. Yields and short
 * sleeps keep the interface responsive, and the global stop flag ends the walk at the next entry.
 */
#include "engine/folder_walker.h"

#include <algorithm>
#include <array>

#include "engine/mp3_id3v1.h"
#include "engine/scan_texts.h"
#include "engine/stop_flag.h"

namespace tallowin::engine {
namespace {

// Each name is compared exactly and case sensitively with a folder's own name, at any depth of the
// walk.
constexpr std::array<std::string_view, 8> kSystemFolderNames = {
    "Application Data", "System Volume Information", "RECYCLER", "Temp",
    "Internet 临时文件", "Program Files", "WINDOWS", "Temporary Internet Files"};

// Only ASCII letters are lowered. Other bytes, including multibyte UTF-8, pass through unchanged.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

bool stopped() { return stopRequested.load(std::memory_order_relaxed); }

}  // namespace

FolderWalker::FolderWalker(const ScanOptions& options, ScanTotals& totals, WalkServices services,
                           Matcher& matcher, const std::string& elapsedText)
    : m_options(options),
      m_totals(totals),
      m_services(services),
      m_matcher(matcher),
      m_elapsedText(elapsedText),
      m_excludeLower(lower(options.excludeTypeList)),
      m_includeLower(lower(options.includeTypeList)) {
  for (const auto& ext : options.categoryExtensions) m_categoryLower.push_back(lower(ext));
}

// Runs once per folder, not once per file. In Middle mode it pauses when filesConsidered is a
// multiple of 5, which includes 0, so the first folders always pause.
void FolderWalker::speedPause() {
  const bool pause = m_options.speed == ScanSpeed::kSlow ||
                     (m_options.speed == ScanSpeed::kMiddle && m_totals.filesConsidered % 5 == 0);
  if (pause) m_services.process.sleepMs(1);
}

bool FolderWalker::excludedFolder(const std::string& name) const {
  // ".", ".." and empty names are skipped even when system folders are included, because entering
  // them would walk back into the same or a parent folder.
  if (name.empty() || name == "." || name == "..") return true;
  if (!m_options.excludeSystemFolders) return false;
  return std::find(kSystemFolderNames.begin(), kSystemFolderNames.end(), name) != kSystemFolderNames.end();
}

void FolderWalker::SearchFile2(std::string path) {
  m_services.process.yield();
  speedPause();
  // The trailing '/' lets path + entry.name form a child path, and it makes folderText end with
  // '/' as the records expect.
  if (path.empty() || path.back() != '/') path += '/';
  if (stopped()) return;
  auto listing = m_services.fs.list(path);
  if (!listing) return;
  // Built once per folder and passed to every file visited in it.
  const SharedText folderText(path);
  platform::DirEntry entry;
  // The stop flag is checked between entries, so a stop unwinds the recursion one level per
  // return.
  while (!stopped() && listing->next(entry)) {
    if (entry.isDirectory()) {
      if (!excludedFolder(entry.name)) SearchFile2(path + entry.name);
    } else {
      visitFile(path, folderText, entry);
    }
  }
}

bool FolderWalker::passesCategory(std::string_view ext) const {
  if (m_options.anyType) return true;
  // With a category chosen, a file without an extension never passes. ext is lowered and keeps its
  // dot, so ".MP3" is compared as ".mp3".
  if (ext.empty()) return false;
  return std::find(m_categoryLower.begin(), m_categoryLower.end(), ext) != m_categoryLower.end();
}

bool FolderWalker::passesFilters(const std::string& folder, const platform::DirEntry& e,
                                 std::string_view ext, Mp3Texts& mp3) {
  const ScanOptions& o = m_options;
  bool pass = true;
  if (o.excludeHidden && (e.attributes & platform::kAttrHidden)) pass = false;
  // Both bounds are inclusive and are compared with the packed DOS date-time values.
  if (o.dateScope && (e.dosTime < o.dateLow || e.dosTime > o.dateHigh)) pass = false;
  if (o.sizeScope && (e.size < o.minSize || e.size > o.maxSize)) pass = false;
  if (o.excludeTypes || o.includeTypes) {
    const auto dot = e.name.rfind('.');
    // tail runs from the last dot, or is the whole name when there is no dot. It is looked up with
    // find in the lowered list text, which is searched as a single string.
    const std::string tail = lower(dot == std::string::npos ? std::string_view(e.name)
                                                            : std::string_view(e.name).substr(dot));
    if (o.excludeTypes && m_excludeLower.find(tail) != std::string::npos) pass = false;
    if (o.includeTypes && m_includeLower.find(tail) == std::string::npos) pass = false;
  }
  // In MP3 tag mode, any file other than .mp3 is rejected before its tag is read.
  if (o.compareMode == CompareMode::kMp3Tag) {
    if (ext != ".mp3") return false;
    if (!pass) return false;  // the tag cannot change the outcome; spare the read
    mp3 = readId3v1(m_services.fs, folder + e.name);
    // A tag field that is required but empty rejects the file. A file without a tag returns empty
    // fields, so it fails whenever any field is required.
    if ((o.sameMp3Title && mp3.title.empty()) || (o.sameMP3Artist && mp3.artist.empty()) ||
        (o.sameMp3Album && mp3.album.empty()))
      return false;
  }
  return pass;
}

void FolderWalker::visitFile(const std::string& folder, const SharedText& folderText,
                             const platform::DirEntry& e) {
  // System files are dropped before counting, so no total includes them.
  if (m_options.excludeSystemFolders && (e.attributes & platform::kAttrSystem)) return;
  const auto dot = e.name.rfind('.');
  const std::string ext = dot == std::string::npos ? std::string() : lower(std::string_view(e.name).substr(dot));
  if (!passesCategory(ext)) return;
  // filesConsidered counts files past the category test but before the other filters;
  // filesScanned, further down, counts only files that pass every filter.
  m_totals.filesConsidered += 1;
  m_totals.consideredSize += e.size;
  Mp3Texts mp3;
  if (!passesFilters(folder, e, ext, mp3)) return;

  m_services.process.yield();
  // The texts are built only when the sink wants them, and m_text is reused as one buffer for
  // both.
  if (m_services.progress.wantsText()) {
    scanningText(m_text, folder, e.name);
    m_services.progress.setStatus(m_text);
    countsText(m_text, m_totals.filesScanned, m_totals.duplicateCount, m_elapsedText, CountsStyle::kWalker);
    m_services.progress.setCounts(m_text);
  }
  // The trim happens only when the file that reaches this line lands exactly on a multiple of
  // 100,000.
  if (m_totals.filesConsidered >= 100'000 && m_totals.filesConsidered % 100'000 == 0)
    m_services.process.trimWorkingSet();

  m_totals.filesScanned += 1;
  const bool mp3Mode = m_options.compareMode == CompareMode::kMp3Tag;
  // The mp3 pointer is valid only for the duration of this call; recordFor copies the texts when a
  // record is kept.
  m_matcher.match(ScannedFile{e.name, folderText, e.size, std::int64_t(e.dosTime), mp3Mode ? &mp3 : nullptr});
}

}  // namespace tallowin::engine
