// SPDX-License-Identifier: MIT
#include "temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

void TempDirTest::SetUp() {
  // A random name, taken only by the test that creates the directory: one
  // that exists already, another run's, is passed over.
  const std::filesystem::path temp = std::filesystem::temp_directory_path();
  std::mt19937_64 names(std::random_device{}());
  for (int tries = 0; tries < 100; ++tries) {
    const std::filesystem::path dir = temp / ("spelltest-" + std::to_string(names()));
    if (std::filesystem::create_directory(dir)) {
      dir_ = dir;
      return;
    }
  }
  FAIL() << "no fresh directory could be made in " << temp;
}

void TempDirTest::TearDown() {
  std::error_code error;
  // Tests may leave read-only files or directories behind.
  std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(dir_, error);
}

std::string TempDirTest::writeFile(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path path = dir_ / name;
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

std::string TempDirTest::readFile(const std::string& name) const {
  return readWholeFile(dir_ / name);
}

std::string readWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
