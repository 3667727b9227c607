#pragma once
// The folder tree of "All in Specified Folders" as plain data the window mirrors: one
// root per scanned folder, children listed when a node is first expanded, a
// three-state check on every node, and the list of topmost fully checked folders.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace tallowin::results {

enum CheckState : std::int32_t { kUnchecked = 1, kChecked = 2, kPartlyChecked = 3 };

using NodeId = std::size_t;
inline constexpr NodeId kNoNode = static_cast<NodeId>(-1);

struct FolderNode {
  std::string text;  // a root's whole folder path, a child's folder name
  bool hasChildren = false;  // whether an expand button is shown
  CheckState state = kUnchecked;
  NodeId parent = kNoNode;
  std::vector<NodeId> children;  // in listing order
};

// True when `path` (with or without a trailing '/') holds a folder whose name does not
// begin with a dot. False when it cannot be listed. Any thread.
[[nodiscard]] bool hasSubfolders(platform::FileSystem& fs, const std::string& path);
// The names of every folder in `path`, "." and ".." included, in file-system order.
// Empty when it cannot be listed. Any thread.
[[nodiscard]] std::vector<std::string> listSubfolders(platform::FileSystem& fs, const std::string& path);

// REQUIRES: the user-interface thread.
class FolderTree final {
 public:
  explicit FolderTree(platform::FileSystem& fs) : m_fs(fs) {}

  // Removes all nodes.
  void clearAll();
  // Adds a root with text `path` (a folder without its trailing '/', or "/").
  NodeId addRoot(const std::string& path);
  // After a scan with at least one row: the roots become the scan's folders, in order.
  // After an empty result the tree stays as it was.
  void selectAllInSpecifiedFolder(const std::vector<std::string>& scanFolders, std::size_t rowCount);

  [[nodiscard]] const std::vector<NodeId>& roots() const { return m_roots; }
  [[nodiscard]] const FolderNode& node(NodeId id) const { return m_nodes[id]; }
  [[nodiscard]] std::size_t nodeCount() const { return m_nodes.size(); }
  // The texts from the root down to `id`, each followed by '/' ("/" alone for the root /).
  [[nodiscard]] std::string fullPath(NodeId id) const;

  // The first expansion lists the node's subfolders as children with the node's check
  // state; a folder with none (or that cannot be listed) loses its expand button.
  // Later expansions load nothing. Returns the node's children.
  const std::vector<NodeId>& expand(NodeId id);
  // Checks or unchecks `id` with all its loaded descendants, then brings every
  // ancestor to checked, unchecked or partly checked after its children.
  void setChecked(NodeId id, bool checked);
  // The topmost fully checked folders in tree order, each ending with '/': checked
  // roots and checked nodes whose parent is partly checked.
  [[nodiscard]] std::vector<std::string> getSelectList() const;

 private:
  NodeId add(std::string text, NodeId parent, CheckState state);

  platform::FileSystem& m_fs;
  std::vector<FolderNode> m_nodes;
  std::vector<NodeId> m_roots;
};

}  // namespace tallowin::results
