/*
 * Models a tree of files and folders as a map from normalised absolute path to Node, where each
 * folder keeps its children's leaf names in listing order; each change updates both the map and
 * the parent's child list. Listings and opened files copy the names or the content when they are
 * made, so later changes do not show through them, except that a listed name whose node is gone is
 * skipped. The public fault sets make chosen operations fail for chosen paths, while openCount,
 * bytesRead and trashed record what the code under test did.
 */
#include "platform/fake/fake_file_system.h"

#include <algorithm>
#include <cstring>

namespace tallowin::platform {
namespace {

// Drops trailing slashes but keeps the root: /a/b/ becomes /a/b and / stays /.
std::string normal(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string parentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  // A child of the root has its slash at position 0, so /a gives / and /a/b gives /a.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string leafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

class FakeListing final : public DirListing {
 public:
  FakeListing(FakeFileSystem& fs, std::string folder, std::vector<std::string> names)
      : m_fs(fs), m_folder(std::move(folder)), m_names(std::move(names)) {
    // Every listing starts with the two dot entries, reported as folders of size 0.
    m_names.insert(m_names.begin(), {".", ".."});
  }
  bool next(DirEntry& out) override {
    while (m_index < m_names.size()) {
      const std::string& name = m_names[m_index++];
      out.name = name;
      if (name == "." || name == "..") {
        out.attributes = kAttrDirectory;
        out.size = 0;
        return true;
      }
      const FakeFileSystem::Node* node = m_fs.find(m_folder == "/" ? "/" + name : m_folder + "/" + name);
      if (!node) continue;  // removed while listed
      out.attributes = node->attributes | (node->folder ? kAttrDirectory : 0u);
      // sizeOverride changes only the listed size; FakeFile::size still reports the content's
      // length.
      out.size = node->folder ? 0 : (node->sizeOverride >= 0 ? node->sizeOverride
                                                              : std::int64_t(node->content.size()));
      out.dosTime = node->dosTime;
      return true;
    }
    return false;
  }

 private:
  FakeFileSystem& m_fs;
  std::string m_folder;
  std::vector<std::string> m_names;
  std::size_t m_index = 0;
};

class FakeFile final : public ReadableFile {
 public:
  FakeFile(FakeFileSystem& fs, std::string content, bool failing)
      : m_fs(fs), m_content(std::move(content)), m_failing(failing) {}
  std::int64_t readAt(std::int64_t offset, void* buffer, std::size_t n) override {
    // A failing file returns -1 for every read, and an offset at or past the end gives 0; for
    // example, 10 bytes read at offset 8 with n 65521 copies 2.
    if (m_failing) return -1;
    if (offset >= std::int64_t(m_content.size())) return 0;
    const std::size_t count = std::min(n, m_content.size() - std::size_t(offset));
    std::memcpy(buffer, m_content.data() + offset, count);
    m_fs.bytesRead += std::int64_t(count);
    return std::int64_t(count);
  }
  std::int64_t size() const override { return std::int64_t(m_content.size()); }

 private:
  FakeFileSystem& m_fs;
  std::string m_content;
  bool m_failing;
};

}  // namespace

void FakeFileSystem::addFolder(const std::string& raw) {
  const std::string path = normal(raw);
  // An existing path ends the recursion, and the root starts in the map, so each missing ancestor
  // is created before its child.
  if (m_nodes.count(path)) return;
  addFolder(parentOf(path));
  m_nodes[path].folder = true;
  m_nodes[parentOf(path)].children.push_back(leafOf(path));
}

void FakeFileSystem::addFile(const std::string& raw, std::string content, std::int32_t dosTime,
                             std::uint32_t attributes) {
  const std::string path = normal(raw);
  addFolder(parentOf(path));
  // Overwriting an existing file keeps its single entry in the parent's list and its sizeOverride.
  const bool isNew = !m_nodes.count(path);
  Node& node = m_nodes[path];
  node.content = std::move(content);
  node.dosTime = dosTime;
  node.attributes = attributes;
  if (isNew) m_nodes[parentOf(path)].children.push_back(leafOf(path));
}

FakeFileSystem::Node* FakeFileSystem::find(const std::string& path) {
  auto it = m_nodes.find(normal(path));
  return it == m_nodes.end() ? nullptr : &it->second;
}

std::unique_ptr<DirListing> FakeFileSystem::list(const std::string& folder) {
  const std::string path = normal(folder);
  const Node* node = find(path);
  if (!node || !node->folder || failList.count(path)) return nullptr;
  return std::make_unique<FakeListing>(*this, path, node->children);
}

std::unique_ptr<ReadableFile> FakeFileSystem::openRead(const std::string& path) {
  const Node* node = find(path);
  // failOpen and failRead are looked up with the path as passed, not normalised, while list checks
  // failList with the normalised path.
  if (!node || node->folder || failOpen.count(path)) return nullptr;
  ++openCount;
  return std::make_unique<FakeFile>(*this, node->content, failRead.count(path) > 0);
}

bool FakeFileSystem::exists(const std::string& path) { return find(path) != nullptr; }

bool FakeFileSystem::isFolder(const std::string& path) {
  const Node* node = find(path);
  return node && node->folder;
}

bool FakeFileSystem::isFileInUse(const std::string& path) {
  // A path in failOpen also counts as in use.
  return exists(path) && (inUse.count(path) || failOpen.count(path));
}

void FakeFileSystem::detach(const std::string& path) {
  // Removes the leaf from its parent's listing; attach puts a leaf back at the end of the listing.
  auto& siblings = m_nodes[parentOf(path)].children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), leafOf(path)), siblings.end());
}

void FakeFileSystem::attach(const std::string& path) {
  m_nodes[parentOf(path)].children.push_back(leafOf(path));
}

bool FakeFileSystem::removeFile(const std::string& path) {
  const Node* node = find(path);
  if (!node || node->folder || failRemove.count(path)) return false;
  detach(normal(path));
  m_nodes.erase(normal(path));
  return true;
}

bool FakeFileSystem::moveToTrash(const std::string& path) {
  const Node* node = find(path);
  if (!node || node->folder || failTrash.count(path)) return false;
  trashed.push_back(path);
  detach(normal(path));
  m_nodes.erase(normal(path));
  return true;
}

bool FakeFileSystem::makeFolders(const std::string& folder) {
  const std::string path = normal(folder);
  // Fails when the folder itself or any ancestor is a file, for example /a/b/c while /a is a file;
  // otherwise addFolder makes whatever is missing.
  for (std::string p = path; p != "/"; p = parentOf(p)) {
    const Node* node = find(p);
    if (node && !node->folder) return false;
  }
  addFolder(path);
  return true;
}

MoveResult FakeFileSystem::renameNoReplace(const std::string& from, const std::string& to) {
  const std::string src = normal(from), dst = normal(to);
  if (!find(src) || failMove.count(src)) return MoveResult::kFailed;
  // Unlike moveFile, renaming requires the destination's parent to exist already as a folder.
  if (find(dst)) return MoveResult::kTargetExists;
  const Node* parent = find(parentOf(dst));
  if (!parent || !parent->folder) return MoveResult::kFailed;
  // The node is copied before its source entry is erased, and the moved leaf lands at the end of
  // its new parent's listing.
  Node node = m_nodes[src];
  detach(src);
  m_nodes.erase(src);
  m_nodes[dst] = std::move(node);
  attach(dst);
  return MoveResult::kMoved;
}

MoveResult FakeFileSystem::moveFile(const std::string& from, const std::string& to) {
  if (!find(from) || failMove.count(normal(from))) return MoveResult::kFailed;
  if (find(to)) return MoveResult::kTargetExists;
  // Missing destination folders are created before the rename.
  if (!makeFolders(parentOf(normal(to)))) return MoveResult::kFailed;
  return renameNoReplace(from, to);
}

bool FakeFileSystem::removeFolder(const std::string& folder) {
  const Node* node = find(folder);
  // Only an empty folder can be removed.
  if (!node || !node->folder || !node->children.empty()) return false;
  detach(normal(folder));
  m_nodes.erase(normal(folder));
  return true;
}

}  // namespace tallowin::platform

namespace tallowin::platform {

std::optional<std::string> FakeFileSystem::readAll(const std::string& path) {
  const Node* node = find(path);
  if (!node || node->folder || failOpen.count(path) || failRead.count(path)) return std::nullopt;
  return node->content;
}

bool FakeFileSystem::writeAll(const std::string& path, const std::string& data) {
  if (failWrite.count(path)) return false;
  const Node* node = find(path);
  if (node && node->folder) return false;
  // A new file gets the default time of a new Node and no extra attributes; a replaced file keeps
  // its own.
  addFile(path, data, node ? node->dosTime : 0x00210000, node ? node->attributes : 0);
  return true;
}

}  // namespace tallowin::platform
