/*
 * Tests settingsFilePath's choice of settings file. A non-empty override wins first, then the
 * program's folder when it is writable. After that comes an absolute XDG config folder, then
 * HOME's .config folder, then the program's folder even when it is not writable, and finally the
 * bare file name. A second test writes through the real Linux file system to show that the first
 * write creates the per-user folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/linux/linux_file_system.h"
#include "settings/program_settings.h"

namespace tallowin::settings {
namespace {

TEST(SettingsFilePath, Cases) {
  struct Case {
    const char* exeDir;
    bool writable;
    const char* env;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // An empty override counts as none, and a relative XDG value is skipped. Trailing slashes are
  // not doubled. An empty program folder is passed over even when it is marked writable.
  const Case cases[] = {
      {"/opt/t", true, "/tmp/x.ini", "/cfg", "/home/ann", "/tmp/x.ini"},
      {"/opt/t", false, "/tmp/x.ini", nullptr, nullptr, "/tmp/x.ini"},
      {"/opt/t", true, "", "/cfg", "/home/ann", "/opt/t/programSet.ini"},
      {"/opt/t/", true, nullptr, nullptr, nullptr, "/opt/t/programSet.ini"},
      {"/", true, nullptr, nullptr, nullptr, "/programSet.ini"},
      {"/usr/bin", false, nullptr, "/cfg", "/home/ann", "/cfg/Tallowin/programSet.ini"},
      {"/usr/bin", false, nullptr, "/cfg/", "/home/ann", "/cfg/Tallowin/programSet.ini"},
      {"/usr/bin", false, nullptr, "", "/home/ann", "/home/ann/.config/Tallowin/programSet.ini"},
      {"/usr/bin", false, nullptr, "rel", "/home/ann/", "/home/ann/.config/Tallowin/programSet.ini"},
      {"/usr/bin", false, nullptr, nullptr, nullptr, "/usr/bin/programSet.ini"},
      {"", true, nullptr, nullptr, "/home/ann", "/home/ann/.config/Tallowin/programSet.ini"},
      {"", false, nullptr, nullptr, nullptr, "programSet.ini"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settingsFilePath(c.exeDir, c.writable, c.env, c.xdg, c.home), c.expected)
        << c.exeDir << " " << c.writable;
  }
}

// The per-user folder does not exist before the first exit.
TEST(SettingsOnDisk, FirstWriteCreatesTheConfigFolder) {
  // Removing the folder first guarantees the write below has to create it.
  const auto root = std::filesystem::path(::testing::TempDir()) / "tallowin_settings_disk";
  std::filesystem::remove_all(root);
  // root is passed as the XDG folder, so the path ends in root/Tallowin/programSet.ini, whose
  // folders do not exist yet.
  const std::string path = settingsFilePath("/usr/bin", false, nullptr, root.c_str(), nullptr);
  platform::LinuxFileSystem fs;
  // The file is missing, so this read yields first-start settings.
  ProgramSettings s = readIni(fs, path, 0x5A8F6B2C);
  s.cmpMode = 6;
  ASSERT_TRUE(writeIni(fs, path, s));
  // Reading back 6 shows the file really landed at the chosen path.
  EXPECT_EQ(readIni(fs, path, 0).cmpMode, 6);
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tallowin::settings
