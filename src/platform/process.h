#pragma once
// Process services the long loops call at fixed points.

namespace tallowin::platform {

// REQUIRES: called on the thread that runs the loop (the user-interface thread).
class Process {
 public:
  virtual ~Process() = default;
  // Lets the user interface handle pending events; nothing in the command-line tool.
  virtual void yield() = 0;
  virtual void sleepMs(int milliseconds) = 0;
  // Gives unused heap back to the system.
  virtual void trimWorkingSet() = 0;
};

}  // namespace tallowin::platform
