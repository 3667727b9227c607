#include "actionlog/action_log.h"

#include "actionlog/log_path.h"
#include "actionlog/log_text.h"

namespace tallowin::actionlog {

ActionLog::ActionLog(platform::FileSystem& fs, const platform::LocaleFormat& locale,
                     std::string folder, LogClock clock)
    : m_fs(fs), m_locale(locale), m_folder(std::move(folder)), m_clock(std::move(clock)) {
  m_writer = std::thread([this] { writerLoop(); });
}

ActionLog::~ActionLog() { shutdown(); }

std::string ActionLog::timeText() const { return m_locale.timeOfDay(m_clock().secondsOfDay); }

std::string ActionLog::dailyPath() const { return dailyFilePath(m_folder, m_clock()); }

std::optional<std::string> ActionLog::writeEntry(const EntryLines& lines) {
  std::lock_guard lock(m_fileMutex);
  // The day is taken now, so an entry whose batch ran past midnight goes whole into
  // the file of the day it is written on.
  const std::string path = dailyPath();
  LogText text;
  if (m_fs.exists(path)) {
    // Writing the entry alone over a file we could not read would lose the day.
    const auto bytes = m_fs.readAll(path);
    if (!bytes) return "Cannot open file \"" + path + "\"";
    text = decodeLogText(*bytes);
  }
  for (const std::string& line : lines) text.lines.push_back(lineForFile(line, text.encoding));
  if (!m_fs.writeAll(path, encodeLogText(text))) return "Cannot create file \"" + path + "\"";
  return std::nullopt;
}

std::optional<std::string> ActionLog::appendActionLog(const EntryLines& lines) {
  waitForWriter();  // keeps entries in the order they were handed over
  return writeEntry(lines);
}

bool ActionLog::appendActionLog(const EntryLines& lines, platform::Prompts& prompts) {
  const auto error = appendActionLog(lines);
  if (error) prompts.message(*error, platform::Icon::kError);
  return !error;
}

void ActionLog::appendInBackground(EntryLines lines) {
  {
    std::lock_guard lock(m_queueMutex);
    if (!m_stopping) {
      m_queue.push_back(std::move(lines));
      m_queueChanged.notify_one();
      return;
    }
  }
  // After shutdown there is no writer; the entry is still written, here.
  if (auto error = writeEntry(lines)) {
    std::lock_guard lock(m_queueMutex);
    m_failures.push_back(std::move(*error));
  }
}

void ActionLog::waitForWriter() {
  std::unique_lock lock(m_queueMutex);
  m_writerIdle.wait(lock, [this] { return m_queue.empty() && !m_writing; });
}

int ActionLog::reportWriterFailures(platform::Prompts& prompts) {
  std::vector<std::string> failures;
  {
    std::lock_guard lock(m_queueMutex);
    failures.swap(m_failures);
  }
  for (const std::string& text : failures) prompts.message(text, platform::Icon::kError);
  return static_cast<int>(failures.size());
}

void ActionLog::setWriterFailureNotifier(std::function<void()> notify) {
  std::lock_guard lock(m_queueMutex);
  m_notify = std::move(notify);
}

void ActionLog::shutdown() {
  {
    std::lock_guard lock(m_queueMutex);
    m_stopping = true;
  }
  m_queueChanged.notify_all();
  if (m_writer.joinable()) m_writer.join();
}

void ActionLog::writerLoop() {
  std::unique_lock lock(m_queueMutex);
  for (;;) {
    m_queueChanged.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
    if (m_queue.empty()) return;  // stopping, and everything is written
    EntryLines lines = std::move(m_queue.front());
    m_queue.pop_front();
    m_writing = true;
    lock.unlock();
    const auto error = writeEntry(lines);
    lock.lock();
    if (error) {
      m_failures.push_back(*error);
      // Still "writing" while the notifier runs, so waitForWriter() returning means the
      // user interface has been told.
      if (std::function<void()> notify = m_notify) {
        lock.unlock();
        notify();
        lock.lock();
      }
    }
    m_writing = false;
    m_writerIdle.notify_all();
  }
}

}  // namespace tallowin::actionlog
