/*
 * Keeps the scan panel's folder list from holding folders that nest inside each other. addFolder
 * normalises the chosen path with folderEntry and compares it by prefix with each listed entry.
 * Through Prompts it asks before it replaces a listed folder that encloses the choice, or the
 * listed folders that lie inside it. dropFolders appends dropped paths without asking, after
 * checking each one's attributes in its parent folder's listing. Both functions edit the caller's
 * vector in place.
 */
#include "engine/folder_list.h"

#include <algorithm>

#include "engine/scan_options_from_settings.h"

namespace tallowin::engine {
namespace {

// When s is shorter than prefix the compare fails, so a shorter path never matches. Entries end
// with '/', so "/a/b/" starts with "/a/" but "/ab/" does not.
bool startsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

std::string insideText(const std::string& p, const std::string& e) {
  return "Folder \"" + p + "\" exists  in \"" + e + "\"\r\n ,Are you sure to select Folder \"" + p +
         "\" instead of the entire \"" + e + "\" ?";
}

std::string containsText(const std::string& collected, const std::string& p) {
  return "Folder \"" + collected + "\" exists  in \"" + p + "\"\r\n ,Are you sure to select Folder \"" + p +
         "\" instead of the  \"" + collected + "\" ?";
}

bool ask(platform::Prompts& prompts, const std::string& text) {
  return prompts.ask({"", text, platform::Icon::kQuestion, platform::Buttons::kYesNo}) == platform::Answer::kYes;
}

}  // namespace

AddFolderResult addFolder(std::vector<std::string>& entries, const std::string& chosen, platform::Prompts& prompts) {
  const std::string p = folderEntry(chosen);
  std::vector<std::string> collected;
  std::string collectedText;
  // The loop runs over this copy because entries is erased inside it, and the copy is also what a
  // declined second question restores.
  const std::vector<std::string> before = entries;
  for (const std::string& e : before) {
    if (e == p) return {false, "This folder is already selected!"};
    // The chosen folder lies inside the listed entry e. Only the first such entry is handled
    // because of the break. Declining returns an empty result: not added, and no status text.
    if (startsWith(p, e)) {
      if (!ask(prompts, insideText(p, e))) return {};
      entries.erase(std::find(entries.begin(), entries.end(), e));
      break;
    }
    // The listed entry e lies inside the chosen folder. All such entries are gathered so that a
    // single question covers them, for example "/a/b/, /a/c/" when "/a/" is chosen.
    if (startsWith(e, p)) {
      collected.push_back(e);
      collectedText += (collectedText.empty() ? "" : ", ") + e;
    }
  }
  if (!collected.empty()) {
    if (!ask(prompts, containsText(collectedText, p))) {
      // If an enclosing entry was already erased after earlier entries were collected, this also
      // puts it back.
      entries = before;  // nothing removed, nothing added
      return {};
    }
    for (const std::string& c : collected) entries.erase(std::find(entries.begin(), entries.end(), c));
  }
  entries.push_back(p);
  return {true, ""};
}

int dropFolders(std::vector<std::string>& entries, const std::vector<std::string>& dropped, platform::FileSystem& fs) {
  int added = 0;
  for (const std::string& path : dropped) {
    std::string folder = folderEntry(path);
    if (folder == "/") continue;  // a root has no entry in its parent to look up
    // The search starts at size-2 so it skips the trailing slash. For "/a/bc/" (size 6) it finds
    // '/' at index 2, which gives parent "/a/" and name "bc" (length 6-2-2).
    const auto slash = folder.rfind('/', folder.size() - 2);
    const std::string parent = folder.substr(0, slash + 1);
    const std::string name = folder.substr(slash + 1, folder.size() - slash - 2);
    auto listing = fs.list(parent);
    platform::DirEntry e;
    bool plainFolder = false;
    while (listing && listing->next(e))
      if (e.name == name) {
        // The attributes must equal the directory bit exactly, so a folder with any other bit set
        // is not added. A name that is not found, or a parent that cannot be listed, also leaves
        // this false.
        plainFolder = e.attributes == platform::kAttrDirectory;
        break;
      }
    // Unlike addFolder, this path does not check for nesting; only an exact duplicate is skipped.
    if (!plainFolder || std::find(entries.begin(), entries.end(), folder) != entries.end()) continue;
    entries.push_back(folder);
    ++added;
  }
  return added;
}

}  // namespace tallowin::engine
