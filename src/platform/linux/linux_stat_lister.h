#pragma once
// Folder listings with inode identities, through opendir and fstatat.

#include "platform/stat_listing.h"

namespace tallowin::platform {

class LinuxStatLister final : public StatLister {
 public:
  std::unique_ptr<StatListing> list(const std::string& folder) override;
  bool stat(const std::string& path, StatEntry& out) override;
  std::int64_t usedEntries(const std::string& folder) override;
};

}  // namespace tallowin::platform
