#pragma once
// The MFT entries of an image as fsntfsinfo (libfsntfs, an independent NTFS reader)
// shows them with `-E all`, reduced to what the folder-size reader reports.

#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "platform/ntfs_test_image.h"

namespace tallowin::ntfstest {

struct FsntfsEntry {
  bool allocated = false;
  bool isBase = true;
  bool hasAttributeList = false;
  bool isFolder = false;        // has the $I30 index root
  std::string name;             // the last name that is not a DOS name
  bool hasName = false;
  std::uint64_t parent = 5;
  std::int64_t dataSize = 0;    // of the first $DATA attribute
  bool hasData = false;
  std::string modified;         // standard information, as fsntfsinfo prints it
};

inline bool haveFsntfsinfo() { return haveCommand("fsntfsinfo"); }

inline std::map<std::uint64_t, FsntfsEntry> fsntfsEntries(const std::string& image) {
  std::map<std::uint64_t, FsntfsEntry> entries;
  std::istringstream lines(run("fsntfsinfo -E all " + quote(image) + " 2>/dev/null"));
  std::string line, type;
  FsntfsEntry* e = nullptr;
  bool nameIsDos = false;
  while (std::getline(lines, line)) {
    if (line.rfind("MFT entry: ", 0) == 0) {
      e = &entries[std::stoull(line.substr(11))];
      type.clear();
      continue;
    }
    const auto colon = line.find(':');
    if (!e || colon == std::string::npos) continue;
    std::string key = line.substr(0, colon), value = line.substr(colon + 1);
    key.erase(0, key.find_first_not_of(" \t"));
    key.erase(key.find_last_not_of(" \t") + 1);
    value.erase(0, value.find_first_not_of(" \t"));
    if (key == "Is allocated") e->allocated = value == "true";
    else if (key == "Base record file reference") e->isBase = value.rfind("Not set", 0) == 0;
    else if (key == "Type") {
      type = value.substr(0, value.find(' '));
      if (type == "$ATTRIBUTE_LIST") e->hasAttributeList = true;
    } else if (type == "$STANDARD_INFORMATION" && key == "Modification time") {
      e->modified = value;
    } else if (type == "$FILE_NAME" && key == "Parent file reference") {
      e->parent = std::stoull(value);
    } else if (type == "$FILE_NAME" && key == "Name space") {
      nameIsDos = value.rfind("DOS (2)", 0) == 0;
    } else if (type == "$FILE_NAME" && key == "Name" && !nameIsDos) {
      e->name = value;
      e->hasName = true;
    } else if (type == "$INDEX_ROOT" && key == "Name" && value == "$I30") {
      e->isFolder = true;
    } else if (type == "$DATA" && key == "Data size" && !e->hasData) {
      e->dataSize = std::stoll(value);
      e->hasData = true;
    }
  }
  return entries;
}

}  // namespace tallowin::ntfstest
