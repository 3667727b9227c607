#pragma once
// The one rule that numbers and colours groups wherever rows are shown in list order:
// after a scan (all records), in a search (the matching records) and in the group sort
// (the records shown at the time).

#include <cstdint>
#include <vector>

#include "engine/records.h"

namespace tallowin::results {

// Row -> index of the record shown there.
using RowIndex = std::vector<std::uint32_t>;

[[nodiscard]] inline std::int32_t groupColour(std::int64_t groupNumber) {
  return groupNumber % 2 != 0 ? engine::kSkyBlue : engine::kMoneyGreen;
}

// Walks `records` in list order; each record for which `takesPart` holds gets the next
// row number in `No`, a group number in `groupNum2` (the previous shown record's when
// their groupNum is equal, else the next one, from 1) and its colour. Records that do
// not take part are left as they are. `rows` becomes the row -> record index.
template <class TakesPart>
void numberGroups(engine::ResultList& records, RowIndex& rows, TakesPart takesPart) {
  rows.clear();
  std::int64_t group = 0;
  const engine::GMyRec* previous = nullptr;
  for (std::size_t k = 0; k < records.size(); ++k) {
    engine::GMyRec& rec = records[k];
    if (!takesPart(rec)) continue;
    if (!previous || previous->groupNum != rec.groupNum) ++group;
    rec.No = std::int64_t(rows.size());
    rec.groupNum2 = group;
    rec.listviewColor = groupColour(group);
    rows.push_back(std::uint32_t(k));
    previous = &rec;
  }
}

}  // namespace tallowin::results
