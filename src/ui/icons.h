#pragma once
// The program's pictures: freedesktop theme icons where the installed theme has a
// full-colour one, else small drawings of our own.

#include <QIcon>

namespace tallowin::ui {

enum class Picture {
  kFindDuplicate,
  kSetting,
  kLog,
  kCharts,
  kTools,
  kHelp,
  kExit,
  kBatchSelect,
  kBatchResolve,
  // Row state glyphs, indexed like GMyRec::image.
  kUnchecked,
  kChecked,
  kRecycled,
  kRenamed,
  kMoved,
  kFolderClosed,
  kDeleted,
};

[[nodiscard]] QIcon icon(Picture picture);
// The state glyph of a result row (0..6), null for unknown states.
[[nodiscard]] QIcon stateIcon(int image);
// Prefers the Adwaita theme when the platform names none.
void useIconTheme();

}  // namespace tallowin::ui
