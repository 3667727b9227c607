#pragma once
// The commands of a result row's context menu, acting on one record: each resolving
// command asks through the prompts, changes the file system without ever replacing a
// file, writes its log entry when logFileResolve is on and only then updates the record.
// Each returns true when the record changed (the window repaints the list). A failed
// operation changes nothing and shows nothing; a failed log write is shown and never
// undoes the operation.
//
// REQUIRES for all: the user-interface thread; `rec` is a record of the shown result.

#include "engine/records.h"
#include "platform/shell.h"
#include "results/resolve_services.h"

namespace tallowin::results {

// "Delete(Permanently Remove)": confirmation, then removal for good; state 6.
bool deleteRecord(ResolveServices& s, engine::GMyRec& rec);

// "Move to Recycle Bin": confirmation, then the Trash; state 2. A network path is left
// alone without a question (its menu item is disabled: see canMoveToRecycleBin).
bool recycleRecord(ResolveServices& s, engine::GMyRec& rec);
[[nodiscard]] bool canMoveToRecycleBin(const ResolveServices& s, const engine::GMyRec& rec);

// "Rename ": the name input, the clash prompt while the name is taken, then a rename in
// place; state 3 and the new name.
bool renameRecord(ResolveServices& s, engine::GMyRec& rec);

// "Move to Folder " (keepStructure false) and "Move to Folder(With File Directory
// Structure)" (true): sets moveWithFolderStructure, asks for the folder and for
// confirmation, prompts for a new name while the target is taken; state 4, the target
// folder as path and the final name.
bool moveRecordToFolder(ResolveServices& s, engine::GMyRec& rec, bool keepStructure);

// "Open Folder" of an unresolved row: shows the file in the file manager (nothing for
// a row in state 2 or 6).
void showRecordInFileManager(platform::Shell& shell, const engine::GMyRec& rec);
// "Open Folder" of a resolved row: opens the record's folder.
void openRecordFolder(platform::Shell& shell, const engine::GMyRec& rec);
// Double-click: opens the file with its associated program.
void openRecordFile(platform::Shell& shell, const engine::GMyRec& rec);

}  // namespace tallowin::results
