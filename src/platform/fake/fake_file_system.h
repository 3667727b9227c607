#pragma once
// An in-memory file system for tests, with faults that can be switched on per path:
// a file whose reads fail, a file that vanishes between listing and opening, a move
// that fails half way.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tallowin::platform {

class FakeFileSystem final : public FileSystem {
 public:
  struct Node {
    bool folder = false;
    std::string content;                // files only
    std::int64_t sizeOverride = -1;     // report this size instead of content's
    std::uint32_t attributes = 0;       // extra attributes (hidden, system, read-only)
    std::int32_t dosTime = 0x00210000;  // 1980-01-01
    std::vector<std::string> children;  // folders only, in listing order
  };

  // Paths are absolute with '/' separators; folders may be given with a trailing '/'.
  void addFolder(const std::string& path);
  // Adds a file and every missing parent folder.
  void addFile(const std::string& path, std::string content, std::int32_t dosTime = 0x00210000,
               std::uint32_t attributes = 0);
  Node* find(const std::string& path);

  // Faults.
  std::set<std::string> failOpen;     // listed, but opening fails (vanished or no access)
  std::set<std::string> failRead;     // opens, but every read fails
  std::set<std::string> failList;     // folder cannot be listed
  std::set<std::string> inUse;        // held by another process
  std::set<std::string> failMove;     // moves and renames of this source fail
  std::set<std::string> failTrash;    // trash moves of this file fail
  std::set<std::string> failRemove;   // deletions fail
  std::set<std::string> failWrite;    // writeAll of this path fails
  int openCount = 0;                  // every successful openRead
  std::int64_t bytesRead = 0;         // every byte handed out by readAt
  std::vector<std::string> trashed;   // files moved to the Trash, in order

  std::unique_ptr<DirListing> list(const std::string& folder) override;
  std::unique_ptr<ReadableFile> openRead(const std::string& path) override;
  bool exists(const std::string& path) override;
  bool isFolder(const std::string& path) override;
  bool isFileInUse(const std::string& path) override;
  bool removeFile(const std::string& path) override;
  bool moveToTrash(const std::string& path) override;
  bool makeFolders(const std::string& folder) override;
  MoveResult renameNoReplace(const std::string& from, const std::string& to) override;
  MoveResult moveFile(const std::string& from, const std::string& to) override;
  bool removeFolder(const std::string& folder) override;
  std::optional<std::string> readAll(const std::string& path) override;
  bool writeAll(const std::string& path, const std::string& data) override;

 private:
  void detach(const std::string& path);
  void attach(const std::string& path);
  std::map<std::string, Node> m_nodes{{"/", Node{true, {}, -1, 0, 0x00210000, {}}}};
};

}  // namespace tallowin::platform
