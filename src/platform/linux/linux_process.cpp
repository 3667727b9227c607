/*
 * Sleeps the calling thread, and hands freed heap memory back to the system through glibc's
 * malloc_trim.
 */
#include "platform/linux/linux_process.h"

#include <malloc.h>

#include <chrono>
#include <thread>

namespace tallowin::platform {

void LinuxProcess::sleepMs(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void LinuxProcess::trimWorkingSet() { malloc_trim(0); }

}  // namespace tallowin::platform
