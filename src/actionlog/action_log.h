#pragma once
// The daily action log: one file per day, each append reads the day's file, adds the
// entry and writes the whole file back. Appends run one at a time: a mutex covers the
// read-modify-write, and finished batch entries go to one background writer thread
// that owns their lines until they are written.
//
// Failures of the writer thread reach the user on the user-interface thread: the
// writer stores the error text and calls the failure notifier (from its own thread);
// the user interface then calls reportWriterFailures(), e.g. from a queued call the
// notifier posts, or after waitForWriter(). A failed append never touches anything
// but the log file, so the file operation it records always stands.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "actionlog/local_clock.h"
#include "actionlog/log_entries.h"
#include "platform/file_system.h"
#include "platform/locale_format.h"
#include "platform/prompts.h"

namespace tallowin::actionlog {

class ActionLog final {
 public:
  // `folder` is getLogPath(); `fs` and `locale` must outlive the log. Starts the writer.
  ActionLog(platform::FileSystem& fs, const platform::LocaleFormat& locale, std::string folder,
            LogClock clock = systemLocalNow);
  // Writes every entry still queued, then joins the writer thread.
  ~ActionLog();
  ActionLog(const ActionLog&) = delete;
  ActionLog& operator=(const ActionLog&) = delete;

  // The logFileResolve switch, held here for the whole program: when it is off no
  // resolution entry is composed or written. Callers test it before composing a
  // single-file entry; BatchEntry tests it itself. Any thread.
  [[nodiscard]] bool logFileResolve() const { return m_resolve.load(); }
  void setLogFileResolve(bool on) { m_resolve.store(on); }

  [[nodiscard]] const std::string& folder() const { return m_folder; }
  // The current local time in the user's long time format. User-interface thread.
  [[nodiscard]] std::string timeText() const;
  // Today's daily file.
  [[nodiscard]] std::string dailyPath() const;

  // Appends one entry (header first) to today's file on the calling thread, after the
  // entries handed to the writer before it. Returns the error text when the file could
  // not be read or written; the entry is then lost and the file left as it was.
  [[nodiscard]] std::optional<std::string> appendActionLog(const EntryLines& lines);
  // As above, showing a failure through `prompts`. True when written. UI thread.
  bool appendActionLog(const EntryLines& lines, platform::Prompts& prompts);

  // Hands a finished entry to the writer thread and returns at once. Any thread.
  void appendInBackground(EntryLines lines);
  // Blocks until every entry handed to the writer is written (or has failed).
  void waitForWriter();
  // Shows, once each, the writer's failures through `prompts`; returns their number.
  // REQUIRES: the user-interface thread.
  int reportWriterFailures(platform::Prompts& prompts);
  // Called on the writer thread after each failure it stores, before waitForWriter()
  // returns. It should only post a call to reportWriterFailures() to the user-interface
  // thread (e.g. a queued call); it must not wait for the writer.
  void setWriterFailureNotifier(std::function<void()> notify);
  // Writes what is queued and joins the writer; later background appends are written
  // on the calling thread. Called by the destructor; safe to call twice.
  void shutdown();

 private:
  std::optional<std::string> writeEntry(const EntryLines& lines);
  void writerLoop();

  platform::FileSystem& m_fs;
  const platform::LocaleFormat& m_locale;
  const std::string m_folder;
  const LogClock m_clock;
  std::atomic<bool> m_resolve{true};

  std::mutex m_fileMutex;  // one read-modify-write at a time

  std::mutex m_queueMutex;  // guards everything below
  std::condition_variable m_queueChanged;
  std::condition_variable m_writerIdle;
  std::deque<EntryLines> m_queue;
  bool m_writing = false;
  bool m_stopping = false;
  std::vector<std::string> m_failures;
  std::function<void()> m_notify;
  std::thread m_writer;
};

}  // namespace tallowin::actionlog
