#pragma once
// The file system as the program sees it: listings in the style of the Windows find
// functions, reading, and the operations that resolve duplicates. Paths are byte
// strings (usually UTF-8) and are never re-encoded.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tallowin::platform {

enum Attribute : std::uint32_t {
  kAttrReadOnly = 0x01,
  kAttrHidden = 0x02,
  kAttrSystem = 0x04,
  kAttrDirectory = 0x10,
};

struct DirEntry {
  std::string name;
  std::uint32_t attributes = 0;
  std::int64_t size = 0;     // st_size of a regular file, 0 for anything else
  std::int32_t dosTime = 0;  // last write, local time, packed DOS date-time
  [[nodiscard]] bool isDirectory() const { return (attributes & kAttrDirectory) != 0; }
};

// One open folder listing. Symbolic links never appear in it.
class DirListing {
 public:
  virtual ~DirListing() = default;
  // Fills `out` with the next entry ("." and ".." included) in file-system order.
  // Returns false at the end or when the listing fails part way.
  virtual bool next(DirEntry& out) = 0;
};

class ReadableFile {
 public:
  virtual ~ReadableFile() = default;
  // Reads up to `n` bytes at `offset`. Returns the count read (0 at the end), -1 on error.
  virtual std::int64_t readAt(std::int64_t offset, void* buffer, std::size_t n) = 0;
  [[nodiscard]] virtual std::int64_t size() const = 0;
};

// Outcome of a move; anything but kMoved leaves the source where it was.
enum class MoveResult { kMoved, kTargetExists, kFailed };

// REQUIRES: implementations are safe to call from any thread.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Lists `folder` (with or without a trailing '/'). nullptr when it cannot be listed,
  // including pseudo file systems such as /proc.
  virtual std::unique_ptr<DirListing> list(const std::string& folder) = 0;
  // Opens a regular file for reading; nullptr for anything else or on failure.
  virtual std::unique_ptr<ReadableFile> openRead(const std::string& path) = 0;
  // True when something (file, folder, link) exists at `path`.
  virtual bool exists(const std::string& path) = 0;
  // True when `path` is a folder (links not followed).
  virtual bool isFolder(const std::string& path) = 0;

  // True when the file exists and cannot be opened for reading or another process
  // holds a lock on it. A missing file is not in use.
  virtual bool isFileInUse(const std::string& path) = 0;
  // Deletes for good. True on success.
  virtual bool removeFile(const std::string& path) = 0;
  // Moves to the freedesktop Trash. True only when the file has left `path`.
  virtual bool moveToTrash(const std::string& path) = 0;
  // Creates `folder` and every missing parent. True when it exists afterwards.
  virtual bool makeFolders(const std::string& folder) = 0;
  // Renames without ever replacing an existing target.
  virtual MoveResult renameNoReplace(const std::string& from, const std::string& to) = 0;
  // Moves a file to `to` (parents created), across file systems by copy, flush and
  // remove. Never replaces an existing target; on failure the source is intact and no
  // partial target is left.
  virtual MoveResult moveFile(const std::string& from, const std::string& to) = 0;
  // Deletes an empty folder. True on success.
  virtual bool removeFolder(const std::string& folder) = 0;

  // The whole content of a small file (settings, logs); nothing when it cannot be read.
  virtual std::optional<std::string> readAll(const std::string& path) = 0;
  // Replaces the file's content as a whole: a crash leaves either the old or the new
  // content, never a mix. Missing parent folders are created. True on success.
  virtual bool writeAll(const std::string& path, const std::string& data) = 0;
};

}  // namespace tallowin::platform
