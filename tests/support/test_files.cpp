// SPDX-License-Identifier: MIT
#include "test_files.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "temp_dir.h"

namespace {

// The directory of each file that fileHolding made and has not closed. The C
// library's own temporary files are not used: on some platforms two
// processes that ask for one at the same moment may be given the same file.
std::mutex madeFilesMutex;
std::map<std::FILE*, std::filesystem::path> madeFiles;

std::filesystem::path takeDirectoryOf(std::FILE* file) {
  const std::lock_guard<std::mutex> lock(madeFilesMutex);
  const auto made = madeFiles.find(file);
  if (made == madeFiles.end()) return {};
  std::filesystem::path dir = std::move(made->second);
  madeFiles.erase(made);
  return dir;
}

}  // namespace

void closeFile(std::FILE* file) {
  if (file == nullptr) return;
  // Taken before the file closes, when no other file can have its address,
  // and removed after: an open file cannot be removed everywhere.
  const std::filesystem::path dir = takeDirectoryOf(file);
  std::fclose(file);
  if (!dir.empty()) removeDirectory(dir);
}

OpenFile fileHolding(const std::string& bytes) {
  // Opened in binary mode for update, so that it reads back the very bytes
  // written.
  const std::filesystem::path dir = freshDirectory();
  OpenFile file(std::fopen((dir / "bytes").string().c_str(), "w+b"), closeFile);
  if (!file) {
    removeDirectory(dir);
    throw std::runtime_error("no temporary file could be made in " + dir.string());
  }
  {
    const std::lock_guard<std::mutex> lock(madeFilesMutex);
    madeFiles.emplace(file.get(), dir);
  }
  if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
    throw std::runtime_error("no temporary file could be made in " + dir.string());
  }
  return file;
}
