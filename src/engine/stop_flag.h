#pragma once
// The process-wide stop request of the scan: set by the Stop button and at exit,
// cleared when a scan starts, polled by the walk and the direct fingerprints.

#include <atomic>

namespace tallowin::engine {

// Starts out set, as no scan is running when the program starts.
inline std::atomic<bool> stopRequested{true};

}  // namespace tallowin::engine
