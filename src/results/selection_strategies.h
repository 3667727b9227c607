#pragma once
// The "Batch Select" strategies. Each overwrites the selection (state 0 or 1) of every
// record, shown or hidden by the search, and never touches a resolved record. Groups
// are runs of equal groupNum in list order; the display order plays no part.

#include <string>
#include <vector>

#include "engine/records.h"

namespace tallowin::results {

// REQUIRES for all: the user-interface thread. None can fail.

// Every selectable record gets 1.
void selectAll(engine::ResultList& records);
// Every selectable record gets 0.
void unselect(engine::ResultList& records);
// 0 becomes 1 and 1 becomes 0.
void inverse(engine::ResultList& records);
// Every member of a group but its first in list order gets 1, the first gets 0.
void selectAllExceptFirst(engine::ResultList& records);
// Per group the oldest record (smallest modified; the last of equal ones) gets 1 and
// the others 0. A resolved oldest record leaves the group without a selection.
void SelectOldestFolders(engine::ResultList& records);
// As SelectOldestFolders with the newest record (largest modified; the last of equals).
void SelectNewestFolders(engine::ResultList& records);
// A selectable record gets 1 when its path begins with one of `folders` (each taken as
// ending with '/', compared exactly), else 0.
void selectAllInSpecifiedFolderSet(engine::ResultList& records,
                                   const std::vector<std::string>& folders);

}  // namespace tallowin::results
