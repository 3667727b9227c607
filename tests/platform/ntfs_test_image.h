#pragma once
// Real NTFS images for tests, made at test time from small trees with the project's
// tools/make-ntfs-image.sh (ntfs-3g and wimtools), and the output of the independent
// readers ntfsinfo and fsntfsinfo to check against.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>

namespace tallowin::ntfstest {

namespace fs = std::filesystem;

inline std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs a shell command; its standard output, and its exit status in `status`.
inline std::string run(const std::string& command, int* status = nullptr) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[65536];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int raw = pclose(p);
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  } else if (status) {
    *status = -1;
  }
  return out;
}

inline bool haveCommand(const std::string& name) {
  int status = 0;
  run("command -v " + name + " >/dev/null 2>&1", &status);
  return status == 0;
}

inline bool haveImageTools() {
  for (const char* t : {"mkntfs", "wimcapture", "wimapply", "ntfsls", "ntfsinfo"})
    if (!haveCommand(t)) return false;
  return true;
}

// A tool script of the project: $TALLOWIN_TOOLS, else tools/ beside this file's tree.
inline std::string toolPath(const std::string& name) {
  if (const char* dir = std::getenv("TALLOWIN_TOOLS")) return std::string(dir) + "/" + name;
  return (fs::path(__FILE__).parent_path().parent_path().parent_path() / "tools" / name).string();
}

// A fresh folder, removed with its content at the end.
class TempDir final {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "tallowin-ntfs.XXXXXX").string();
    if (mkdtemp(pattern.data())) m_path = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!m_path.empty()) fs::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  [[nodiscard]] const std::string& path() const { return m_path; }
  [[nodiscard]] std::string operator/(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// Writes `size` pseudo-random bytes (from `seed`) to `path`, making its folders.
inline void writeFile(const std::string& path, std::size_t size, unsigned seed = 1) {
  fs::create_directories(fs::path(path).parent_path());
  std::string data(size, '\0');
  std::mt19937 rng(seed);
  for (char& c : data) c = char(rng());
  std::ofstream(path, std::ios::binary) << data;
}

// Makes an NTFS image of `source` at `image`; returns the script's error text, empty
// on success. `mkntfsOptions` as MKNTFS_OPTS ("-c 512", "-s 4096").
inline std::string makeImage(const std::string& source, const std::string& image,
                             const std::string& mkntfsOptions = "", int sizeMb = 0) {
  int status = 0;
  const std::string command = "MKNTFS_OPTS=" + quote(mkntfsOptions) + " " +
                              quote(toolPath("make-ntfs-image.sh")) + " " + quote(source) + " " +
                              quote(image) + (sizeMb ? " " + std::to_string(sizeMb) : "") + " 2>&1";
  const std::string out = run(command, &status);
  return status == 0 ? std::string() : out.empty() ? "make-ntfs-image.sh failed" : out;
}

// The "Key: value" lines of `ntfsinfo -m`, keys trimmed.
inline std::map<std::string, std::string> ntfsinfoFields(const std::string& image) {
  std::map<std::string, std::string> fields;
  std::istringstream lines(run("ntfsinfo -m " + quote(image) + " 2>/dev/null"));
  std::string line;
  while (std::getline(lines, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(" \t"));
      s.erase(s.find_last_not_of(" \t") + 1);
      return s;
    };
    fields.emplace(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
  }
  return fields;
}

}  // namespace tallowin::ntfstest
