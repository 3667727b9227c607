/*
 * Wraps a FakeFileSystem so that each file opened through it can report a different size, return
 * -1 for reads at or past a set offset, or run a callback before each read. Every method except
 * openRead forwards straight to the inner fake. openRead wraps the fake's file in a File that
 * keeps a reference back to this object. The File therefore looks up the maps and the callback at
 * each call, so a test may change them after opening, and a File must not outlive this object.
 */
#pragma once
// A fake file system whose opened files can lie about their size, fail part way or
// block before a read, for the fingerprint and worker tests.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/fake/fake_file_system.h"

namespace tallowin::engine::testing_support {

class HookedFileSystem final : public platform::FileSystem {
 public:
  platform::FakeFileSystem fake;
  std::map<std::string, std::int64_t> claimedSize;  // size() reports this instead
  std::map<std::string, std::int64_t> failFrom;     // reads at or past this offset fail
  // Runs before every read of an opened file, on the reading thread; may block.
  std::function<void(const std::string& path, std::int64_t offset)> beforeRead;

  std::unique_ptr<platform::ReadableFile> openRead(const std::string& path) override {
    auto inner = fake.openRead(path);
    // When the fake refuses to open the path, null is passed on and no File is made, so no hook
    // ever sees that path.
    if (!inner) return nullptr;
    return std::make_unique<File>(*this, path, std::move(inner));
  }

  std::unique_ptr<platform::DirListing> list(const std::string& f) override { return fake.list(f); }
  bool exists(const std::string& p) override { return fake.exists(p); }
  bool isFolder(const std::string& p) override { return fake.isFolder(p); }
  bool isFileInUse(const std::string& p) override { return fake.isFileInUse(p); }
  bool removeFile(const std::string& p) override { return fake.removeFile(p); }
  bool moveToTrash(const std::string& p) override { return fake.moveToTrash(p); }
  bool makeFolders(const std::string& f) override { return fake.makeFolders(f); }
  platform::MoveResult renameNoReplace(const std::string& a, const std::string& b) override {
    return fake.renameNoReplace(a, b);
  }
  platform::MoveResult moveFile(const std::string& a, const std::string& b) override { return fake.moveFile(a, b); }
  bool removeFolder(const std::string& f) override { return fake.removeFolder(f); }
  // readAll goes straight to the fake, so claimedSize, failFrom and beforeRead have no effect on
  // it.
  std::optional<std::string> readAll(const std::string& p) override { return fake.readAll(p); }
  bool writeAll(const std::string& p, const std::string& d) override { return fake.writeAll(p, d); }

 private:
  class File final : public platform::ReadableFile {
   public:
    File(HookedFileSystem& fs, std::string path, std::unique_ptr<platform::ReadableFile> inner)
        : m_fs(fs), m_path(std::move(path)), m_inner(std::move(inner)) {}
    std::int64_t readAt(std::int64_t offset, void* buffer, std::size_t n) override {
      // The hook runs before the failure check, so a read that is about to fail still waits on a
      // blocking hook.
      if (m_fs.beforeRead) m_fs.beforeRead(m_path, offset);
      const auto fail = m_fs.failFrom.find(m_path);
      // With failFrom set to 2 * 65521 = 131042, a read at offset 131042 or later returns -1,
      // while a read at 65521 reaches the inner file.
      if (fail != m_fs.failFrom.end() && offset >= fail->second) return -1;
      return m_inner->readAt(offset, buffer, n);
    }
    std::int64_t size() const override {
      const auto claimed = m_fs.claimedSize.find(m_path);
      // Only size() is changed; readAt is not limited by the claimed size.
      return claimed != m_fs.claimedSize.end() ? claimed->second : m_inner->size();
    }

   private:
    HookedFileSystem& m_fs;
    std::string m_path;
    std::unique_ptr<platform::ReadableFile> m_inner;
  };
};

}  // namespace tallowin::engine::testing_support
