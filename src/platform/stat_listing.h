#pragma once
// Folder listings that carry each entry's identity (device, inode, link count), for
// walks that must stay on one file system and count a hard-linked file once.

#include <cstdint>
#include <memory>
#include <string>

namespace tallowin::platform {

struct StatEntry {
  std::string name;
  bool isFolder = false;
  bool isRegular = false;
  std::int64_t size = 0;          // st_size of a regular file, 0 for anything else
  std::uint64_t fileTime = 0;     // last write as a FILETIME (100 ns since 1601, UTC)
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t links = 0;
};

class StatListing {
 public:
  virtual ~StatListing() = default;
  // Fills `out` with the next entry, "." and ".." and symbolic links left out, in
  // file-system order. False at the end or when the listing fails part way.
  virtual bool next(StatEntry& out) = 0;
};

// REQUIRES: safe to call from any thread.
class StatLister {
 public:
  virtual ~StatLister() = default;
  // nullptr when `folder` cannot be listed.
  virtual std::unique_ptr<StatListing> list(const std::string& folder) = 0;
  // The entry for `path` itself (links not followed); false when it cannot be read.
  virtual bool stat(const std::string& path, StatEntry& out) = 0;
  // How many files and folders the file system holding `folder` has in use (its used
  // inodes); 0 when it does not say. Only good for a progress estimate.
  virtual std::int64_t usedEntries(const std::string& folder) = 0;
};

}  // namespace tallowin::platform
