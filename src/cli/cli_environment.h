#pragma once
// Facts of the running process the command-line tool needs: where its settings live.

#include <cstdint>
#include <string>

namespace tallowin::cli {

// The folder of the running executable, ending without '/'.
[[nodiscard]] std::string executableDir();
// The default settings file, as the desktop program finds it.
[[nodiscard]] std::string defaultSettingsPath();
// The current local time as a packed DOS date-time.
[[nodiscard]] std::int32_t nowDosTime();
// An absolute folder entry ending with '/', relative paths taken from the working folder.
[[nodiscard]] std::string absoluteFolder(const std::string& path);

}  // namespace tallowin::cli
