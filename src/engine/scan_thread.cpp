// The checksum worker and its request protocol. One requester (the user-interface
// thread) and the worker share CrcRequest; the mutex only orders the hand-over and
// lets each side sleep on the condition variable instead of polling every millisecond.

#include "engine/scan_thread.h"

#include <chrono>
#include <vector>

#include "engine/crc32.h"
#include "engine/stop_flag.h"

namespace tallowin::engine {
namespace {

constexpr std::size_t kWorkerBlock = 65521;
constexpr auto kPollInterval = std::chrono::milliseconds(1);

}  // namespace

TScanThread::TScanThread(platform::FileSystem& fs, CrcRequest& request) : m_fs(fs), m_request(request) {}

TScanThread::~TScanThread() { terminate(); }

void TScanThread::start() {
  if (m_thread.joinable()) return;
  m_terminated.store(false);
  m_thread = std::thread([this] { Execute(); });
}

void TScanThread::terminate() {
  {
    std::lock_guard lock(m_request.mutex);
    m_terminated.store(true);
  }
  m_request.changed.notify_all();
  if (m_thread.joinable()) m_thread.join();
}

void TScanThread::Execute() {
  std::unique_lock lock(m_request.mutex);
  while (!m_terminated.load()) {
    m_request.changed.wait_for(lock, kPollInterval, [this] {
      return m_terminated.load() || m_request.requested.load(std::memory_order_acquire);
    });
    if (m_terminated.load() || !m_request.requested.load(std::memory_order_acquire)) continue;
    m_request.busy.store(true, std::memory_order_release);
    const std::string path = m_request.filePath;
    lock.unlock();
    computeFileCrc(path);
    lock.lock();
    m_request.requested.store(false, std::memory_order_release);
    m_request.busy.store(false, std::memory_order_release);
    m_request.changed.notify_all();
  }
}

void TScanThread::computeFileCrc(const std::string& path) {
  m_request.bytesDone.store(m_request.fileSize);
  Crc32 crc;
  bool interrupted = false;
  try {
    if (const auto file = m_fs.openRead(path)) {
      m_request.bytesDone.store(0);
      m_request.progressBytes.store(0);
      std::vector<unsigned char> block(kWorkerBlock);
      std::int64_t done = 0;
      for (;;) {
        if (!m_request.requested.load(std::memory_order_acquire) || m_terminated.load()) {
          interrupted = true;
          break;
        }
        const std::int64_t n = file->readAt(done, block.data(), block.size());
        if (n <= 0) break;  // end of file, or a read error: the CRC covers what was read
        crc.update(block.data(), std::size_t(n));
        done += n;
        m_request.bytesDone.store(done);
        m_request.progressBytes.store(done);
      }
    }
  } catch (...) {
    // Out of memory and the like: the request ends with what was read so far.
  }
  m_request.crc = crc.value();
  m_request.interrupted.store(interrupted, std::memory_order_release);
}

std::optional<std::uint32_t> fileCrcByWorker(CrcRequest& request, const std::string& path, std::int64_t size,
                                             platform::Process& process, platform::ProgressSink& progress) {
  std::unique_lock lock(request.mutex);
  // A cancelled request may still be running; the worker would take a new path for
  // the old request's, so wait until it is idle.
  while (request.busy.load(std::memory_order_acquire)) {
    lock.unlock();
    process.yield();
    if (stopRequested.load()) return std::nullopt;
    lock.lock();
    request.changed.wait_for(lock, kPollInterval,
                             [&] { return !request.busy.load(std::memory_order_acquire); });
  }
  request.filePath = path;
  request.fileSize = size;
  request.progressBytes.store(0);
  // Until the worker finishes this request, a cancel must not hand back an older crc.
  request.interrupted.store(true, std::memory_order_release);
  request.requested.store(true, std::memory_order_release);
  request.changed.notify_all();

  while (request.requested.load(std::memory_order_acquire)) {
    // Never hold the lock while events run: a Stop handler cancels through it.
    lock.unlock();
    process.yield();
    lock.lock();
    request.changed.wait_for(lock, kPollInterval,
                             [&] { return !request.requested.load(std::memory_order_acquire); });
    lock.unlock();
    if (size > 0) progress.setPercent(static_cast<int>(request.progressBytes.load() * 100 / size));
    lock.lock();
    if (stopRequested.load()) {
      request.requested.store(false, std::memory_order_release);
      request.changed.notify_all();
      return std::nullopt;
    }
  }
  if (request.interrupted.load(std::memory_order_acquire)) return std::nullopt;
  return request.crc;
}

void cancelCrcRequest(CrcRequest& request) {
  {
    std::lock_guard lock(request.mutex);
    request.requested.store(false, std::memory_order_release);
  }
  request.changed.notify_all();
}

}  // namespace tallowin::engine
