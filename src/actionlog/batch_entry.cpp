#include "actionlog/batch_entry.h"

namespace tallowin::actionlog {

BatchEntry::BatchEntry(ActionLog& log, BatchKind kind)
    : m_log(log), m_active(log.logFileResolve()) {
  if (m_active) m_lines.push_back(batchHeader(kind, log.timeText()));
}

BatchEntry::~BatchEntry() { finish(); }

void BatchEntry::add(std::string line) {
  if (m_finished) return;
  ++m_added;
  if (m_active) m_lines.push_back(std::move(line));
}

void BatchEntry::finish() {
  if (m_finished) return;
  m_finished = true;
  // The writer gets its own copy: nothing the batch does later can change it.
  if (m_active) m_log.appendInBackground(m_lines);
}

}  // namespace tallowin::actionlog
