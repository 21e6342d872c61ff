// SPDX-License-Identifier: MIT
#include "temp_dir.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <system_error>

// Makes a uniquely named directory before each test and deletes it afterwards; the file helpers
// work in binary, so bytes pass unchanged.
void TempDirTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "spelltest-XXXXXX").string();
  // mkdtemp writes the final name over the X's in pattern, so dir_ is taken from it only
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
}

void TempDirTest::TearDown() {
  // Receives failures that would otherwise be thrown during clean-up.
  std::error_code error;
  // Tests may leave read-only files or directories behind.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(dir_, error);
}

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
