#pragma once
// Batch resolution: every selected and shown record of the result list (image 1, No
// not -1), in list order, deleted, moved to the Trash, moved to a folder or renamed
// with a prefix. The batch asks file by file (Yes, Cancel, No to All, Yes to All)
// until Yes to All, then runs unasked until the end or a stop request, which is read
// between files. It gathers one log entry, handed to the log's writer at every way out.
//
// How a window drives one: keep one BatchResolver next to the result list; the batch
// menu items call BatchDelete / BatchmoveToRecycle / moveToPickedFolder /
// BatchchangeFileName with the model's records; the progress box's Stop button and
// the program's exit call requestStop(). The observer shows the progress box, the
// count and repaints. Rows are never removed or regrouped.
//
// REQUIRES: the user-interface thread, except requestStop() (any thread).

#include <atomic>
#include <functional>
#include <string>

#include "actionlog/batch_entry.h"
#include "engine/records.h"
#include "results/batch_observer.h"
#include "results/resolve_services.h"

namespace tallowin::results {

class BatchResolver final {
 public:
  // `services` and `observer` must outlive the resolver.
  BatchResolver(ResolveServices services, BatchObserver& observer)
      : m_s(services), m_observer(observer) {}

  // Removes each file for good (state 6). Yes to All first shows the caution box.
  void BatchDelete(engine::ResultList& records);
  // Moves each file to the Trash (state 2); a failure gets its own log line, a network
  // path is left selected and unlogged. Yes to All first shows the caution box.
  void BatchmoveToRecycle(engine::ResultList& records);
  // Moves each file into `newFolder` (blanks trimmed), below it its own folders when
  // moveWithFolderStructure is set; a taken name gets a number in front (x.txt, 1x.txt,
  // 2x.txt). State 4, path and name of the target.
  void BatchmoveToFolder(engine::ResultList& records, const std::string& newFolder);
  // Renames each file to `insertName` + its name in its folder (state 3); a taken name
  // shows the clash prompt for that file.
  void BatchchangeFileName(engine::ResultList& records, const std::string& insertName);

  // The two folder items of the batch menu: the folder picker (Cancel ends), the
  // setting moveWithFolderStructure := keepStructure, then BatchmoveToFolder.
  void moveToPickedFolder(engine::ResultList& records, bool keepStructure);

  // The stop request: the batch ends after the file in hand.
  void requestStop() { m_stop.store(true); }
  [[nodiscard]] bool running() const { return m_running; }
  // Files resolved by the running or the last batch.
  [[nodiscard]] int resolvedCount() const { return m_count; }

 private:
  // Handles one file: true when it was resolved (row updated, log line added).
  using Handle = std::function<bool(engine::GMyRec&, actionlog::BatchEntry&)>;
  using Question = std::function<std::string(const engine::GMyRec&)>;
  void run(engine::ResultList& records, actionlog::BatchKind kind, const Question& question,
           const Handle& handle);
  // The per-file question; false when the batch ends here. Leaves asking mode on Yes
  // to All (after the caution box when `caution`); `handle` says whether to handle it.
  bool ask(const std::string& question, bool caution, bool& handle);

  bool deleteOne(engine::GMyRec& rec, actionlog::BatchEntry& entry);
  bool recycleOne(engine::GMyRec& rec, actionlog::BatchEntry& entry);
  bool moveOne(engine::GMyRec& rec, const std::string& dir, actionlog::BatchEntry& entry);
  bool renameOne(engine::GMyRec& rec, const std::string& insertName, actionlog::BatchEntry& entry);

  ResolveServices m_s;
  BatchObserver& m_observer;
  std::atomic<bool> m_stop{false};
  bool m_running = false;
  bool m_asking = true;
  int m_count = 0;
};

// "OK" of the rename dialog: false, after the message "Enter new Name", when the text
// is empty (the dialog stays open); true when BatchchangeFileName may run with it as
// typed.
bool acceptNewNamePrefix(const std::string& text, platform::Prompts& prompts);

}  // namespace tallowin::results
