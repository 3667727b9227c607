#pragma once
// The loads of the folder-size window, on a worker thread of their own: every drive
// once, one after another, and single drives again on request. Only one load runs at
// a time; a reload asked for meanwhile waits for its turn.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/prompts.h"
#include "platform/stat_listing.h"
#include "platform/volume.h"
#include "tools/foldersize/drive_loader.h"

namespace tallowin::foldersize {

class DriveLoads final {
 public:
  // Called on the worker thread; each must hand its work to the window's own thread.
  struct Events {
    std::function<void()> progressChanged;                  // a drive's percent changed
    std::function<void(TDriverRecord& drive)> driveLoaded;  // a load of the initial round ended
    std::function<void()> allLoaded;                        // the initial round ended
    std::function<void(TDriverRecord& drive)> reloaded;     // a single load ended
  };

  // `errorPrompts` shows the reader's error box; it is called on the worker thread.
  DriveLoads(platform::Volumes& volumes, platform::StatLister& lister,
             platform::Prompts* errorPrompts, Events events);
  // Stops the running load and waits for the worker.
  ~DriveLoads();
  DriveLoads(const DriveLoads&) = delete;
  DriveLoads& operator=(const DriveLoads&) = delete;

  // Loads `drives` one after another, in order, while the window is open.
  void loadAll(std::vector<TDriverRecord*> drives);
  // Loads `drive` again once the running load, if any, has ended. Its progress drops
  // to 0 at once, so that no tree is built from it meanwhile.
  // REQUIRES: the drive is not loading now.
  void reload(TDriverRecord& drive);
  // The window-open flag. Clearing it ends the running load after its current record,
  // ends the initial round and drops the reloads still waiting.
  void setWindowOpen(bool open);
  // True while a load runs or waits.
  [[nodiscard]] bool busy() const;

 private:
  struct Job {
    std::vector<TDriverRecord*> drives;
    bool initial = false;
  };
  void run();
  void runJob(const Job& job);

  TUSNReader m_reader;
  FolderWalkReader m_walker;
  DriveLoader m_loader;
  Events m_events;
  std::atomic<bool> m_open{true};
  mutable std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<Job> m_jobs;
  bool m_running = false;
  bool m_quit = false;
  std::thread m_thread;  // last: starts once everything above exists
};

}  // namespace tallowin::foldersize
