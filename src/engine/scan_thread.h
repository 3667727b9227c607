#pragma once
// The checksum worker: whole-file CRC-32 of large files on a thread of its own, so the
// user-interface thread keeps handling events while it waits.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/progress_sink.h"

namespace tallowin::engine {

// Shared between one requester (the user-interface thread) and the worker. The
// requester writes filePath before it sets `requested` (release); the worker writes
// crc, bytesDone and progressBytes before it clears `requested` (release).
struct CrcRequest {
  std::atomic<bool> requested{false};
  std::string filePath;
  std::uint32_t crc = 0;
  std::atomic<std::int64_t> bytesDone{0};
  std::atomic<std::int64_t> progressBytes{0};
  // True from the moment the worker takes a request until it is idle again; a
  // requester that cancelled waits for it to fall before raising a new request.
  std::atomic<bool> busy{false};
  // The size the requester gave; bytesDone holds it until the file is open.
  std::int64_t fileSize = 0;
  // Set by the requester with each request; the worker clears it when it finishes the
  // file. Still set after the request ends when it was cancelled or the worker was told
  // to end: crc is then stale or that of a prefix.
  std::atomic<bool> interrupted{false};

  // Wakes the worker and the waiting requester without polling.
  std::mutex mutex;
  std::condition_variable changed;
};

class TScanThread final {
 public:
  TScanThread(platform::FileSystem& fs, CrcRequest& request);
  ~TScanThread();  // terminates and joins
  TScanThread(const TScanThread&) = delete;
  TScanThread& operator=(const TScanThread&) = delete;

  // Starts the worker loop; nothing when it runs already. User-interface thread.
  void start();
  // Asks the loop to end and waits for it (after at most one more block); a request
  // under way then ends as cancelled. User-interface thread.
  void terminate();

 private:
  void Execute();
  void computeFileCrc(const std::string& path);

  platform::FileSystem& m_fs;
  CrcRequest& m_request;
  std::atomic<bool> m_terminated{false};
  std::thread m_thread;
};

// The request protocol, on the user-interface thread: publish the path, wait while
// yielding, show progress (progressBytes * 100 / size when size > 0); the status text
// is the caller's. Returns the worker's crc (0 for a file it could not open). Nothing
// when stopRequested is raised during the wait (the request is then cancelled) or the
// request was cancelled some other way. A new request waits for a cancelled one to end.
[[nodiscard]] std::optional<std::uint32_t> fileCrcByWorker(CrcRequest& request, const std::string& path,
                                                           std::int64_t size, platform::Process& process,
                                                           platform::ProgressSink& progress);

// Cancels the outstanding request, if any (Stop and exit); does not wait. Any thread.
void cancelCrcRequest(CrcRequest& request);

}  // namespace tallowin::engine
