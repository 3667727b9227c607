#pragma once
// Counts the yields, sleeps and trims of a loop; an optional hook runs at each yield
// (a test presses Stop there).

#include <functional>

#include "platform/process.h"
#include "platform/progress_sink.h"

#include <string>
#include <vector>

namespace tallowin::platform {

class FakeProcess final : public Process {
 public:
  int yields = 0;
  int sleptMs = 0;
  int trims = 0;
  std::function<void(int yieldNumber)> onYield;

  void yield() override {
    ++yields;
    if (onYield) onYield(yields);
  }
  void sleepMs(int milliseconds) override { sleptMs += milliseconds; }
  void trimWorkingSet() override { ++trims; }
};

// Keeps every text it was given.
class RecordingProgressSink final : public ProgressSink {
 public:
  std::vector<std::string> statuses, counts, modeTexts;
  std::vector<int> percents;
  void setStatus(std::string_view t) override { statuses.emplace_back(t); }
  void setCounts(std::string_view t) override { counts.emplace_back(t); }
  void setModeText(std::string_view t) override { modeTexts.emplace_back(t); }
  void setPercent(int p) override { percents.push_back(p); }
};

}  // namespace tallowin::platform
