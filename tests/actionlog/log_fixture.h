#pragma once
// A log in an in-memory file system with a clock the test sets.

#include <mutex>

#include "actionlog/action_log.h"
#include "actionlog/local_clock.h"
#include "platform/fake/fake_file_system.h"
#include "platform/fake/fake_prompts.h"
#include "platform/locale_format.h"

namespace tallowin::actionlog {

// The writer thread reads the clock, so setting it is guarded.
class TestClock {
 public:
  void set(LocalMoment m) {
    std::lock_guard lock(m_mutex);
    m_now = m;
  }
  LocalMoment now() {
    std::lock_guard lock(m_mutex);
    return m_now;
  }
  LogClock clock() {
    return [this] { return now(); };
  }

 private:
  std::mutex m_mutex;
  LocalMoment m_now{2024, 5, 9, 14 * 3600 + 3 * 60 + 22};
};

inline constexpr const char* kFolder = "/home/ann/.local/share/TallowinLog";
inline constexpr const char* kToday = "/home/ann/.local/share/TallowinLog/24-05-09.txt";

}  // namespace tallowin::actionlog
