// How each batch kind handles one file, updates its row and writes its log line.

#include "actionlog/log_entries.h"
#include "results/batch_resolution.h"
#include "results/resolve_steps.h"
#include "results/resolve_texts.h"

namespace tallowin::results {

using actionlog::BatchEntry;
using engine::GMyRec;
using platform::MoveResult;

namespace {

// A target that keeps appearing after it tested free is given up after this many tries.
constexpr int kRaceTries = 100;

}  // namespace

bool BatchResolver::deleteOne(GMyRec& rec, BatchEntry& entry) {
  const std::string full = rec.fullPath();
  if (!removeWithoutTrace(m_s.fs, m_s.process, full, false)) return false;
  entry.add(actionlog::batchDeleteLine(entry.nextNumber(), full));
  rec.image = engine::kDeleted;
  return true;
}

bool BatchResolver::recycleOne(GMyRec& rec, BatchEntry& entry) {
  if (m_s.network.isNetworkPath(rec.path.str())) return false;  // no operation, no line
  const std::string full = rec.fullPath();
  const bool moved = removeWithoutTrace(m_s.fs, m_s.process, full, true);
  entry.add(moved ? actionlog::batchRecycleLine(entry.nextNumber(), full)
                  : actionlog::batchRecycleFailedLine(entry.nextNumber(), full));
  if (moved) rec.image = engine::kRecycled;
  return moved;
}

bool BatchResolver::moveOne(GMyRec& rec, const std::string& dir, BatchEntry& entry) {
  const std::string full = rec.fullPath();
  long long k = 0;  // the number put before the name: x.txt, 1x.txt, 2x.txt ...
  const auto candidate = [&] { return k == 0 ? rec.name : std::to_string(k) + rec.name; };
  for (int tries = 0; tries < kRaceTries; ++tries, ++k) {
    while (m_s.fs.exists(dir + candidate())) ++k;
    const std::string name = candidate();
    const MoveResult result = moveWithoutReplace(m_s.fs, m_s.process, full, dir + name);
    if (result == MoveResult::kFailed) return false;
    if (result == MoveResult::kTargetExists) continue;  // taken since the test: next number
    entry.add(actionlog::batchMoveLine(entry.nextNumber(), full, dir + name));
    rec.image = engine::kMovedToFolder;
    rec.path = SharedText(dir);
    rec.name = name;
    return true;
  }
  return false;
}

bool BatchResolver::renameOne(GMyRec& rec, const std::string& insertName, BatchEntry& entry) {
  const std::string full = rec.fullPath();
  const std::string& path = rec.path.str();
  std::string value = insertName + rec.name;
  if (!isPlainFileName(value)) return false;  // a prefix with '/' would move the file
  bool taken = m_s.fs.exists(path + value);
  for (;;) {
    if (taken) {
      auto typed = m_s.prompts.inputText({"", nameTakenPrompt(rec.name), value});
      if (!typed) return false;
      value = std::move(*typed);
      if (!isPlainFileName(value) || m_s.fs.exists(path + value)) continue;
    }
    const MoveResult result = renameWithoutReplace(m_s.fs, full, path + value);
    if (result == MoveResult::kMoved) break;
    if (result == MoveResult::kFailed) return false;
    taken = true;  // taken since the test: the clash prompt
  }
  m_s.process.yield();
  entry.add(actionlog::batchRenameLine(entry.nextNumber(), full, path + value));
  rec.image = engine::kRenamed;
  rec.name = value;
  return true;
}

}  // namespace tallowin::results
