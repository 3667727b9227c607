#pragma once
// The local date and time an entry is composed and appended at. Injected so that
// tests can write at a chosen time, also across midnight.

#include <functional>

namespace tallowin::actionlog {

struct LocalMoment {
  int year = 1980, month = 1, day = 1;
  int secondsOfDay = 0;  // 0..86399
};

// Must be safe to call from any thread: the background writer asks it for the day.
using LogClock = std::function<LocalMoment()>;

// The current local time of the system.
[[nodiscard]] LocalMoment systemLocalNow();

}  // namespace tallowin::actionlog
