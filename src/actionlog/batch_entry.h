#pragma once
// One batch's log entry, gathered while the batch runs: the header carries the time the
// batch started, each handled file adds its line, and the end of the batch hands the
// whole entry to the log's writer thread, header alone when no file was handled.

#include <string>

#include "actionlog/action_log.h"
#include "actionlog/log_entries.h"

namespace tallowin::actionlog {

class BatchEntry final {
 public:
  // Composes the header now when the log's switch is on; otherwise the entry gathers
  // and writes nothing. User-interface thread. `log` must outlive the entry.
  BatchEntry(ActionLog& log, BatchKind kind);
  // Finishes the entry if the batch has not: every way out of a batch writes it.
  ~BatchEntry();
  BatchEntry(const BatchEntry&) = delete;
  BatchEntry& operator=(const BatchEntry&) = delete;

  [[nodiscard]] bool active() const { return m_active; }
  // The running number of the next result-list line: 1, 2, 3 ... per line added.
  [[nodiscard]] long long nextNumber() const { return m_added + 1; }
  // Adds a detail line (see log_entries.h); ignored after finish().
  void add(std::string line);
  // Hands the entry to the writer thread; later calls do nothing.
  void finish();
  [[nodiscard]] const EntryLines& lines() const { return m_lines; }

 private:
  ActionLog& m_log;
  bool m_active;
  bool m_finished = false;
  long long m_added = 0;
  EntryLines m_lines;
};

}  // namespace tallowin::actionlog
