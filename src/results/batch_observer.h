#pragma once
// What a batch tells the window that runs it. The window implements this; the batch
// calls it on the user-interface thread, from inside the batch call.

namespace tallowin::results {

class BatchObserver {
 public:
  virtual ~BatchObserver() = default;
  // Yes to All began the unasked run: disable "Batch Select" and "Batch Resolve
  // Selected" and show the progress box (its Stop button calls requestStop()).
  virtual void onRunningMode() = 0;
  // A file was resolved and its row updated; `count` is the batch's resolved count.
  // showCurrentState (resolvedCountText(count)) and repaint the list.
  virtual void onResolved(int count) = 0;
  // The batch ended, whichever way: close the progress box if it is open and enable
  // the two buttons again. The log entry has been handed to the writer.
  virtual void onEnd() = 0;
};

// For callers that show nothing (the command-line tool, tests).
class NullBatchObserver final : public BatchObserver {
 public:
  void onRunningMode() override {}
  void onResolved(int) override {}
  void onEnd() override {}
};

}  // namespace tallowin::results
