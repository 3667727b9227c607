/*
 * Implements the progress display the scan command uses. The scan reaches onYield through the
 * process's yield hook. onYield advances the attached session's clock by one tickSecond for each
 * second that has passed, and redraws at most every 100 ms. draw rewrites a single line on
 * standard error. m_drawDue works with wantsText: it is set after a draw and cleared when
 * setStatus takes a text, so the session is asked for a status text only once between draws.
 */
#include "cli/terminal_progress.h"

#include <unistd.h>

#include <cstdio>

namespace tallowin::cli {

using Clock = std::chrono::steady_clock;

TerminalProgress::TerminalProgress()
    : m_enabled(isatty(STDERR_FILENO) != 0),
      m_start(Clock::now()),
      m_lastDraw(m_start),
      m_nextTick(m_start + std::chrono::seconds(1)) {}

void TerminalProgress::setStatus(std::string_view text) {
  if (!m_enabled) return;
  m_status.assign(text);
  m_drawDue = false;
}

void TerminalProgress::onYield() {
  const auto now = Clock::now();
  // The loop catches up after a slow step: if 3.2 s have passed since m_nextTick was last moved,
  // one call ticks three times. Ticks happen even when drawing is off, as long as a session is
  // attached.
  while (m_session && now >= m_nextTick) {
    m_session->tickSecond();
    m_nextTick += std::chrono::seconds(1);
  }
  if (m_enabled && now - m_lastDraw >= std::chrono::milliseconds(100)) {
    m_lastDraw = now;
    draw();
    m_drawDue = true;
  }
}

void TerminalProgress::draw() {
  if (!m_session) return;
  const auto& t = m_session->totals();
  std::string where = m_status;
  // Keeps the tail of a long status: a 63-character text becomes "..." plus its last 57
  // characters, 60 in all.
  if (where.size() > 60) where = "..." + where.substr(where.size() - 57);
  // "\r" returns to column 0 and ESC[K erases the rest of the line, so each draw replaces the last
  // one.
  std::fprintf(stderr, "\r\033[K%lld scanned, %lld duplicate, %s %s", static_cast<long long>(t.filesScanned),
               static_cast<long long>(t.duplicateCount), m_session->elapsedText().c_str(), where.c_str());
  std::fflush(stderr);
}

void TerminalProgress::finish() {
  // Leaves the cursor at the start of an empty line, so later output on standard error starts
  // clean.
  if (m_enabled) std::fputs("\r\033[K", stderr);
}

}  // namespace tallowin::cli
