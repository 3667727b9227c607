#pragma once
// The result list as text: one row a line, fields separated by one tab.

#include <cstdio>

#include "engine/records.h"
#include "engine/scan_options.h"

namespace tallowin::cli {

// groupNum2, size, CRC (or "-"), full path; in Mp3 Tag mode also title, artist and
// album; with `withState` the row state last. Rows in list order.
void printRows(std::FILE* out, const engine::ResultList& rows, engine::CompareMode mode, bool withState);

}  // namespace tallowin::cli
