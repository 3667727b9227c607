// The frame every batch kind shares: reset, walk the files in list order, ask until
// Yes to All, handle, count, and at every way out hand the log entry to the writer.

#include "results/batch_resolution.h"

#include "results/resolve_steps.h"
#include "results/resolve_texts.h"

namespace tallowin::results {

using actionlog::BatchKind;
using engine::GMyRec;
using platform::Answer;

void BatchResolver::run(engine::ResultList& records, BatchKind kind, const Question& question,
                        const Handle& handle) {
  if (m_running) return;  // the window lets one batch run at a time; so do we
  m_running = true;
  m_count = 0;
  m_stop.store(false);
  m_asking = true;
  // Declared first so that it runs last: the entry is handed over before the window
  // hears of the end, also when something throws.
  struct End {
    BatchResolver& r;
    ~End() {
      r.m_running = false;
      r.m_observer.onEnd();
    }
  } end{*this};
  actionlog::BatchEntry entry(m_s.log, kind);
  const bool caution = kind == BatchKind::kDelete || kind == BatchKind::kRecycle;
  // By index: the records stay put while the batch runs, but the list is re-read.
  for (std::size_t i = 0; i < records.size() && !m_stop.load(); ++i) {
    GMyRec& rec = records[i];
    if (rec.image != engine::kSelected || rec.No == -1) continue;
    bool go = true;
    if (m_asking && !ask(question(rec), caution, go)) break;
    if (!go || !handle(rec, entry)) continue;
    m_observer.onResolved(++m_count);
  }
  entry.finish();
}

bool BatchResolver::ask(const std::string& question, bool caution, bool& handle) {
  handle = false;
  const Answer answer = m_s.prompts.ask(
      {"", question, platform::Icon::kQuestion, platform::Buttons::kYesCancelNoToAllYesToAll});
  switch (answer) {
    case Answer::kYes: handle = true; return true;
    case Answer::kNoToAll: return false;
    case Answer::kYesToAll:
      if (caution && m_s.prompts.ask({"", cautionText(), platform::Icon::kWarning,
                                      platform::Buttons::kYesNo}) != Answer::kYes)
        return false;
      m_observer.onRunningMode();
      m_asking = false;
      handle = true;
      return true;
    default: return true;  // Cancel or a closed box skips this file
  }
}

void BatchResolver::BatchDelete(engine::ResultList& records) {
  run(records, BatchKind::kDelete, [](const GMyRec& rec) { return deleteQuestion(rec.fullPath()); },
      [this](GMyRec& rec, actionlog::BatchEntry& entry) { return deleteOne(rec, entry); });
}

void BatchResolver::BatchmoveToRecycle(engine::ResultList& records) {
  run(records, BatchKind::kRecycle, [](const GMyRec& rec) { return recycleQuestion(rec.fullPath()); },
      [this](GMyRec& rec, actionlog::BatchEntry& entry) { return recycleOne(rec, entry); });
}

void BatchResolver::BatchmoveToFolder(engine::ResultList& records, const std::string& newFolder) {
  const std::string folder = trimBlanks(newFolder);
  if (folder.empty()) return;  // no folder: the picker never gives one, "/" is the root
  const bool keepStructure = m_s.settings.moveWithFolderStructure;
  const auto dirOf = [folder, keepStructure](const GMyRec& rec) {
    return targetFolder(folder, rec.path.str(), keepStructure);
  };
  run(records, BatchKind::kMove,
      [&](const GMyRec& rec) { return moveQuestion(rec.fullPath(), dirOf(rec) + rec.name); },
      [&](GMyRec& rec, actionlog::BatchEntry& entry) { return moveOne(rec, dirOf(rec), entry); });
}

void BatchResolver::BatchchangeFileName(engine::ResultList& records, const std::string& insertName) {
  run(records, BatchKind::kRename,
      [&](const GMyRec& rec) { return renameQuestion(rec.fullPath(), insertName + rec.name); },
      [&](GMyRec& rec, actionlog::BatchEntry& entry) { return renameOne(rec, insertName, entry); });
}

void BatchResolver::moveToPickedFolder(engine::ResultList& records, bool keepStructure) {
  if (m_running) return;
  const auto chosen = m_s.prompts.pickFolder("");
  if (!chosen) return;
  m_s.settings.moveWithFolderStructure = keepStructure;
  BatchmoveToFolder(records, *chosen);
}

bool acceptNewNamePrefix(const std::string& text, platform::Prompts& prompts) {
  if (!text.empty()) return true;
  prompts.message(std::string(kEnterNewName));
  return false;
}

}  // namespace tallowin::results
