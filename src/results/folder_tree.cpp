/*
 * Keeps the folder tree as a flat vector of nodes addressed by index, each holding its parent id
 * and its children's ids, plus a list of roots. Nodes come from addRoot or from a parent's first
 * expand. Paths are rebuilt by walking up the parents. setChecked pushes a state down and merges
 * it back up, and getSelectList walks the tree depth-first.
 */
#include "results/folder_tree.h"

namespace tallowin::results {
namespace {

std::string withSlash(const std::string& path) {
  return !path.empty() && path.back() == '/' ? path : path + "/";
}

}  // namespace

bool hasSubfolders(platform::FileSystem& fs, const std::string& path) {
  const auto listing = fs.list(withSlash(path));
  if (!listing) return false;
  platform::DirEntry entry;
  while (listing->next(entry))
    if (entry.isDirectory() && !entry.name.empty() && entry.name[0] != '.') return true;
  return false;
}

std::vector<std::string> listSubfolders(platform::FileSystem& fs, const std::string& path) {
  std::vector<std::string> names;
  const auto listing = fs.list(path);
  if (!listing) return names;
  platform::DirEntry entry;
  while (listing->next(entry))
    if (entry.isDirectory()) names.push_back(entry.name);
  return names;
}

void FolderTree::clearAll() {
  m_nodes.clear();
  m_roots.clear();
}

NodeId FolderTree::add(std::string text, NodeId parent, CheckState state) {
  const NodeId id = m_nodes.size();
  m_nodes.push_back(FolderNode{std::move(text), false, state, parent, {}});
  if (parent == kNoNode) m_roots.push_back(id);
  else m_nodes[parent].children.push_back(id);
  // Set last because fullPath reads the node already stored. Each added node costs one directory
  // listing here.
  m_nodes[id].hasChildren = hasSubfolders(m_fs, fullPath(id));
  return id;
}

NodeId FolderTree::addRoot(const std::string& path) { return add(path, kNoNode, kUnchecked); }

void FolderTree::selectAllInSpecifiedFolder(const std::vector<std::string>& scanFolders,
                                            std::size_t rowCount) {
  if (rowCount == 0) return;
  clearAll();
  for (std::string folder : scanFolders) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    addRoot(folder);
  }
}

std::string FolderTree::fullPath(NodeId id) const {
  std::vector<NodeId> chain;
  for (NodeId n = id; n != kNoNode; n = m_nodes[n].parent) chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const std::string& text = m_nodes[*it].text;
    path += text;
    // A root "/" already ends with the separator: root "/" with child "home" gives "/home/".
    if (text != "/") path += '/';
  }
  return path;
}

const std::vector<NodeId>& FolderTree::expand(NodeId id) {
  // An empty children list means either not yet loaded or nothing found, so a folder with no
  // subfolders is listed again on every expand.
  if (m_nodes[id].children.empty()) {
    const std::string path = fullPath(id);
    for (std::string& name : listSubfolders(m_fs, path))
      if (name != "." && name != "..") add(std::move(name), id, m_nodes[id].state);
    if (m_nodes[id].children.empty()) m_nodes[id].hasChildren = false;
  }
  return m_nodes[id].children;
}

void FolderTree::setChecked(NodeId id, bool checked) {
  const CheckState state = checked ? kChecked : kUnchecked;
  std::vector<NodeId> pending{id};
  while (!pending.empty()) {
    const NodeId n = pending.back();
    pending.pop_back();
    m_nodes[n].state = state;
    pending.insert(pending.end(), m_nodes[n].children.begin(), m_nodes[n].children.end());
  }
  // Each ancestor takes its first child's state, or kPartlyChecked when any child differs:
  // checked, checked and unchecked children make it partly checked.
  for (NodeId up = m_nodes[id].parent; up != kNoNode; up = m_nodes[up].parent) {
    const auto& children = m_nodes[up].children;
    CheckState merged = m_nodes[children.front()].state;
    for (const NodeId c : children)
      if (m_nodes[c].state != merged) merged = kPartlyChecked;
    m_nodes[up].state = merged;
  }
}

std::vector<std::string> FolderTree::getSelectList() const {
  std::vector<std::string> list;
  // Roots and children are pushed reversed so the stack pops them in tree order.
  std::vector<NodeId> pending(m_roots.rbegin(), m_roots.rend());
  while (!pending.empty()) {
    const NodeId n = pending.back();
    pending.pop_back();
    const FolderNode& node = m_nodes[n];
    // A checked node under a checked parent is covered by that parent's entry, so it is not
    // listed.
    const bool topmost = node.parent == kNoNode || m_nodes[node.parent].state == kPartlyChecked;
    if (node.state == kChecked && topmost) list.push_back(fullPath(n));
    pending.insert(pending.end(), node.children.rbegin(), node.children.rend());
  }
  return list;
}

}  // namespace tallowin::results
