/*
 * TempFolder owns one folder from its constructor to its destructor, and tests build paths inside
 * it with operator/ and use the free helpers to write, read and inspect files there. Check ok()
 * first. When mkdtemp fails the path stays empty, operator/ then yields paths directly under "/",
 * and the destructor removes nothing.
 */
#pragma once
// A fresh folder under a chosen base, removed with everything in it at the end, and
// small file helpers for tests on the real file system.

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace tallowin::testing {

class TempFolder final {
 public:
  explicit TempFolder(const std::string& base = "/tmp") {
    // mkdtemp replaces the trailing XXXXXX in place, which needs the writable buffer that
    // std::string::data() gives since C++17.
    std::string pattern = base + "/tallowin-test.XXXXXX";
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~TempFolder() {
    // FTW_DEPTH visits a folder's contents before the folder itself, so remove() only meets
    // emptied folders. FTW_PHYS removes symlinks as links instead of following them out of the
    // tree.
    if (!m_path.empty())
      nftw(m_path.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); }, 16,
           FTW_DEPTH | FTW_PHYS);
  }
  // Copying is deleted so that only one object removes the tree.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] bool ok() const { return !m_path.empty(); }
  [[nodiscard]] const std::string& path() const { return m_path; }
  [[nodiscard]] std::string operator/(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

inline void writeFile(const std::string& path, const std::string& content) {
  // The temporary stream closes at the end of the statement, so the file is complete on return. A
  // path that cannot be opened fails silently.
  std::ofstream(path, std::ios::binary) << content;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool present(const std::string& path) {
  struct stat st;
  // Uses lstat, so a dangling symlink still counts as present.
  return lstat(path.c_str(), &st) == 0;
}

inline dev_t deviceOf(const std::string& path) {
  struct stat st{};
  stat(path.c_str(), &st);
  return st.st_dev;
}

// Names in a folder other than "." and "..", sorted.
inline std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* d = readdir(dir))
      if (std::string(d->d_name) != "." && std::string(d->d_name) != "..") names.push_back(d->d_name);
    closedir(dir);
  }
  // readdir gives no fixed order, so the names are sorted to keep comparisons stable. A missing or
  // unreadable folder gives an empty list.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace tallowin::testing
