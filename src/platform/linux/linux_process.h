#pragma once

#include <functional>

#include "platform/process.h"

namespace tallowin::platform {

// Process services without an event loop: yield runs an optional hook (the
// command-line tool uses it to tick its clock).
class LinuxProcess final : public Process {
 public:
  explicit LinuxProcess(std::function<void()> onYield = {}) : m_onYield(std::move(onYield)) {}
  void yield() override {
    if (m_onYield) m_onYield();
  }
  void sleepMs(int milliseconds) override;
  void trimWorkingSet() override;

 private:
  std::function<void()> m_onYield;
};

}  // namespace tallowin::platform
