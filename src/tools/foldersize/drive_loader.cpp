/*
 * Loads one drive's folder table by running either the table reader or the folder walker with
 * callbacks that fill it. load points m_loading and m_progressChanged at its arguments for the
 * length of the scan and clears them afterwards. folderFound and fileFound may therefore only run
 * during load.
 */
#include "tools/foldersize/drive_loader.h"

#include <algorithm>
#include <cmath>

namespace tallowin::foldersize {
namespace {

// Record numbers arrive as their low 32 bits.
std::int64_t number(std::int32_t n) { return std::int64_t(std::uint32_t(n)); }

}  // namespace

int loadPercent(std::int64_t count, std::int64_t f) {
  if (count <= 0) return 0;
  // For 200 records and f = 50: (200 - 50) * 100 / 200 = 75. An f beyond count gives a negative
  // percent, which the clamp turns into 0.
  const double percent = std::nearbyint(double(count - f) * 100.0 / double(count));
  return int(std::clamp(percent, 0.0, 100.0));
}

int DriveLoader::load(TDriverRecord& drive, const std::function<void()>& progressChanged) {
  drive.loadProgress = 0;
  drive.totalSize = 0;
  drive.folderArr.reset();
  m_loading = &drive;
  m_recordCount = 0;
  m_lastPercent = 0;
  m_progressChanged = &progressChanged;
  // If this callback never comes, m_recordCount stays 0 and no progress is reported.
  const TSetMaxPro count = [this](std::int32_t c) { m_recordCount = c; };
  const TFoundAFile file = [this](const std::string&, std::int32_t, std::int32_t p, std::int64_t size,
                                  FileTime) { fileFound(p, size); };
  const TFoundAFolder folder = [this](const std::string& name, std::int32_t f, std::int32_t p,
                                      FileTime time) { folderFound(name, f, p, time); };
  int error = 0;
  if (drive.kind == DriveKind::kMasterFileTable) {
    m_reader.scanDriver(drive.source, count, file, folder);
    error = m_reader.lastError();
  } else {
    m_walker.scanFolder(drive.source, count, file, folder);
    error = m_walker.lastError();
  }
  drive.folderArr.buildChildLists();
  drive.totalSize = drive.folderArr.rolledUpSize(kRootFolder);
  drive.loadProgress = kLoaded;
  m_loading = nullptr;
  m_progressChanged = nullptr;
  return error;
}

void DriveLoader::stop() {
  m_reader.runMark = false;
  m_walker.runMark = false;
}

void DriveLoader::folderFound(const std::string& name, std::int32_t f, std::int32_t p, FileTime time) {
  if (name.empty()) return;
  FolderTable& table = m_loading->folderArr;
  // The parent number is grown too, so it has an entry even before its own record arrives.
  table.grow(number(p));
  FolderInfo& entry = table.grow(number(f));
  entry.FolderName = name;
  entry.ParentNUm = number(p);
  entry.AlteredTime = time;
  if (m_recordCount <= 0) return;
  const int percent = loadPercent(m_recordCount, number(f));
  // Progress is reported only when the rounded percent changes, which keeps the callbacks few. An
  // empty std::function is not called.
  if (percent != m_lastPercent) {
    m_lastPercent = percent;
    m_loading->loadProgress = percent;
    if (*m_progressChanged) (*m_progressChanged)();
  }
}

void DriveLoader::fileFound(std::int32_t p, std::int64_t size) {
  FolderInfo& entry = m_loading->folderArr.grow(number(p));
  // Each file adds its size only to its parent folder's entry; the root total comes from
  // rolledUpSize after the scan.
  entry.FolderSize = addSizes(entry.FolderSize, size);
}

}  // namespace tallowin::foldersize
