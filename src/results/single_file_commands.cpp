/*
 * Carries out the row context-menu commands on one record. Each resolving command first confirms
 * or asks, then acts on the file system through the no-replace primitives. Only after success does
 * it update the record's image and fields and then log. A name clash is handled twice: taken
 * checks before the operation, and a kTargetExists result from the primitive loops back to ask
 * again. The open commands skip records whose file was recycled or deleted.
 */
#include "results/single_file_commands.h"

#include <optional>

#include "actionlog/log_entries.h"
#include "results/file_primitives.h"
#include "results/resolve_steps.h"
#include "results/resolve_texts.h"

namespace tallowin::results {
namespace {

using platform::MoveResult;

bool gone(const engine::GMyRec& rec) {
  // States for a recycled or deleted file; there is nothing left to show or open.
  return rec.image == engine::kRecycled || rec.image == engine::kDeleted;
}

// Composes the entry now (its time is the time of composition) and appends it at once.
template <class Compose>
void logResolution(ResolveServices& s, Compose compose) {
  // The entry, and so its time, is composed only when logging is on; the prompts are passed so
  // that a failed append can be shown.
  if (s.log.logFileResolve()) s.log.appendActionLog(compose(s.log.timeText()), s.prompts);
}

// Asks with `prompt` until the name is free in `folder` and names a file there; the
// first question shows `value`. Nothing when the user cancels.
std::optional<std::string> askFreeName(ResolveServices& s, const std::string& folder,
                                       const std::string& prompt, std::string value) {
  do {
    // The caption is empty; a cancel ends the loop with nothing.
    auto typed = s.prompts.inputText({"", prompt, value});
    if (!typed) return std::nullopt;
    value = std::move(*typed);
  } while (!isPlainFileName(value) || fileExistsIn(s.fs, folder, value));
  return value;
}

bool taken(ResolveServices& s, const std::string& folder, const std::string& name) {
  // An invalid name is treated like an existing one, so both lead to the clash prompt.
  return !isPlainFileName(name) || fileExistsIn(s.fs, folder, name);
}

}  // namespace

bool deleteRecord(ResolveServices& s, engine::GMyRec& rec) {
  const std::string full = rec.fullPath();
  if (!s.prompts.confirmYesCancel(deleteQuestion(full))) return false;
  // `false` asks for removal for good; recycleRecord passes `true` for the Recycle Bin.
  if (!removeWithoutTrace(s.fs, s.process, full, false)) return false;
  // The state is set only after a successful removal, so a failure leaves the record as it was.
  rec.image = engine::kDeleted;
  logResolution(s, [&](const std::string& time) { return actionlog::deleteFileEntry(full, time); });
  return true;
}

bool canMoveToRecycleBin(const ResolveServices& s, const engine::GMyRec& rec) {
  // Only the record's folder text is tested, not the full path.
  return !s.network.isNetworkPath(rec.path.str());
}

bool recycleRecord(ResolveServices& s, engine::GMyRec& rec) {
  if (!canMoveToRecycleBin(s, rec)) return false;
  const std::string full = rec.fullPath();
  if (!s.prompts.confirmYesCancel(recycleQuestion(full))) return false;
  if (!removeWithoutTrace(s.fs, s.process, full, true)) return false;
  rec.image = engine::kRecycled;
  logResolution(s, [&](const std::string& time) { return actionlog::recycleFileEntry(full, time); });
  return true;
}

bool renameRecord(ResolveServices& s, engine::GMyRec& rec) {
  const std::string full = rec.fullPath();
  const std::string& path = rec.path.str();
  // The first input is filled with the current name.
  auto value = s.prompts.inputText({renameCaption(rec.name), std::string(kRenamePrompt), rec.name});
  if (!value) return false;
  for (;;) {
    if (taken(s, path, *value)) {
      value = askFreeName(s, path, nameTakenPrompt(rec.name), *value);
      if (!value) return false;
    }
    // An unchanged name renames nothing, returns false and writes no entry.
    if (*value == rec.name) return false;
    const MoveResult result = renameWithoutReplace(s.fs, full, path + *value);
    if (result == MoveResult::kMoved) break;
    // A name taken since the test is asked for again; anything else changes nothing.
    if (result != MoveResult::kTargetExists) return false;
  }
  rec.image = engine::kRenamed;
  // `full` still holds the old path, which the log entry needs.
  rec.name = *value;
  logResolution(s, [&](const std::string& time) {
    return actionlog::renameFileEntry(full, *value, time);
  });
  return true;
}

bool moveRecordToFolder(ResolveServices& s, engine::GMyRec& rec, bool keepStructure) {
  // The setting is stored even if the folder choice below is cancelled.
  s.settings.moveWithFolderStructure = keepStructure;
  const auto chosen = s.prompts.pickFolder("");
  if (!chosen) return false;
  const std::string dir = targetFolder(*chosen, rec.path.str(), keepStructure);
  const std::string full = rec.fullPath();
  std::string name = rec.name;
  // The confirmation shows the original name; a later clash prompt can change the name without a
  // second confirmation.
  if (!s.prompts.confirmYesCancel(moveQuestion(full, dir + name))) return false;
  for (;;) {
    if (taken(s, dir, name)) {
      auto free = askFreeName(s, dir, moveClashPrompt(rec.name, dir), name);
      if (!free) return false;
      name = std::move(*free);
    }
    const MoveResult result = moveWithoutReplace(s.fs, s.process, full, dir + name);
    if (result == MoveResult::kMoved) break;
    if (result != MoveResult::kTargetExists) return false;
  }
  rec.image = engine::kMovedToFolder;
  // The path becomes the target folder so the row shows the new place; `full` keeps the old one
  // for the log.
  rec.path = SharedText(dir);
  rec.name = name;
  logResolution(s, [&](const std::string& time) {
    return actionlog::moveFileEntry(full, dir + name, time);
  });
  return true;
}

void showRecordInFileManager(platform::Shell& shell, const engine::GMyRec& rec) {
  if (!gone(rec)) shell.showInFileManager(rec.fullPath());
}

void openRecordFolder(platform::Shell& shell, const engine::GMyRec& rec) {
  // No state check here, because the folder can still exist after its file was deleted or
  // recycled.
  shell.openFolder(rec.path.str());
}

void openRecordFile(platform::Shell& shell, const engine::GMyRec& rec) {
  if (!gone(rec)) shell.openFile(rec.fullPath());
}

}  // namespace tallowin::results
