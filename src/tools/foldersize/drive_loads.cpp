/*
 * Runs queued load jobs on one worker thread: loadAll and reload append a job under the mutex and
 * wake the worker, which pops jobs in order and drives DriveLoader with the lock released. The
 * window-open flag is checked around each load, so clearing it cuts a round short and silences its
 * events.
 */
#include "tools/foldersize/drive_loads.h"

namespace tallowin::foldersize {

DriveLoads::DriveLoads(platform::Volumes& volumes, platform::StatLister& lister,
                       platform::Prompts* errorPrompts, Events events)
    : m_reader(volumes, errorPrompts),
      m_walker(lister),
      m_loader(m_reader, m_walker),
      m_events(std::move(events)),
      m_thread([this] { run(); }) {}

DriveLoads::~DriveLoads() {
  {
    std::lock_guard lock(m_mutex);
    m_quit = true;
    m_jobs.clear();
  }
  // Cleared before the stop so that runJob, back from the cut load, fires no event for it.
  m_open = false;
  m_loader.stop();
  m_wake.notify_all();
  m_thread.join();
}

void DriveLoads::loadAll(std::vector<TDriverRecord*> drives) {
  std::lock_guard lock(m_mutex);
  m_jobs.push_back({std::move(drives), true});
  m_wake.notify_all();
}

void DriveLoads::reload(TDriverRecord& drive) {
  drive.loadProgress = 0;
  std::lock_guard lock(m_mutex);
  m_jobs.push_back({{&drive}, false});
  m_wake.notify_all();
}

void DriveLoads::setWindowOpen(bool open) {
  m_open = open;
  if (open) return;
  m_loader.stop();
  std::lock_guard lock(m_mutex);
  m_jobs.clear();
}

bool DriveLoads::busy() const {
  std::lock_guard lock(m_mutex);
  return m_running || !m_jobs.empty();
}

void DriveLoads::run() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    m_wake.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
    if (m_quit) return;
    const Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    // Set before unlocking, so busy() never sees an empty queue while no load is marked running.
    m_running = true;
    lock.unlock();
    runJob(job);
    lock.lock();
    m_running = false;
  }
}

void DriveLoads::runJob(const Job& job) {
  const std::function<void()> progress = [this] {
    if (m_events.progressChanged) m_events.progressChanged();
  };
  for (TDriverRecord* drive : job.drives) {
    if (job.initial && !m_open) return;
    m_loader.load(*drive, progress);
    if (!m_open) return;
    const auto& done = job.initial ? m_events.driveLoaded : m_events.reloaded;
    if (done) done(*drive);
  }
  // The round counts as finished only if the window stayed open throughout.
  if (job.initial && m_open && m_events.allLoaded) m_events.allLoaded();
}

}  // namespace tallowin::foldersize
