// SPDX-License-Identifier: MIT
#include "temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

std::filesystem::path freshDirectory() {
  // A random name, taken only by the caller that creates the directory: one
  // that exists already, another process's, is passed over.
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  std::mt19937_64 names(std::random_device{}());
  for (int tries = 0; tries < 100; ++tries) {
    std::filesystem::path dir = temp / ("spelltest-" + std::to_string(names()));
    if (std::filesystem::create_directory(dir)) return dir;
  }
  throw std::runtime_error("no fresh directory could be made in " + temp.string());
}

void removeDirectory(const std::filesystem::path& dir) {
  std::error_code error;
  // Tests may leave read-only files or directories behind.
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(dir, error);
}

void TempDirTest::SetUp() { dir_ = freshDirectory(); }

void TempDirTest::TearDown() { removeDirectory(dir_); }

std::string TempDirTest::writeFile(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path path = dir_ / name;
  // The temporary stream closes here, flushing the bytes before the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::string TempDirTest::readFile(const std::string& name) const {
  return readWholeFile(dir_ / name);
}

std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
