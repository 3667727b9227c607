/*
 * Builds engine::ResultList values for tests from short Row literals, one record per Row in the
 * order given. It also reads back every record's image state, so selection tests can compare whole
 * lists at once. Unset Row fields default to folder "/d/", size and modified 0, and not selected.
 */
#pragma once
// Building result lists for tests: one record per file, groups in list order.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/records.h"

namespace tallowin::results::testing {

struct Row {
  std::int64_t group;
  std::string name;
  std::string path = "/d/";
  std::int64_t size = 0;
  std::int64_t modified = 0;
  std::int32_t image = engine::kNotSelected;
};

inline engine::ResultList makeList(const std::vector<Row>& rows) {
  engine::ResultList list;
  for (const Row& r : rows) {
    engine::GMyRec rec;
    rec.groupNum = r.group;
    rec.name = r.name;
    rec.path = SharedText(r.path);
    rec.size = r.size;
    rec.modified = r.modified;
    rec.image = r.image;
    list.push_back(std::move(rec));
  }
  return list;
}

inline std::vector<std::int32_t> images(const engine::ResultList& list) {
  std::vector<std::int32_t> out;
  for (const auto& r : list) out.push_back(r.image);
  return out;
}

}  // namespace tallowin::results::testing
