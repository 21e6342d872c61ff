// SPDX-License-Identifier: MIT
// A fresh directory for one test, removed with everything in it afterwards.
#ifndef TESTS_SUPPORT_TEMP_DIR_H
#define TESTS_SUPPORT_TEMP_DIR_H

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes the bytes to a file of that name inside the directory and returns
  // its full path.
  std::string writeFile(const std::string& name, const std::string& bytes) const;
  // The whole content of a file inside the directory.
  std::string readFile(const std::string& name) const;

  std::filesystem::path dir_;
};

// A directory of its own, new in the system's temporary directory: no other
// process or test has the same. Throws std::runtime_error when none can be
// made.
std::filesystem::path freshDirectory();

// Removes the directory with everything in it, read-only or not; a directory
// that cannot be removed is left.
void removeDirectory(const std::filesystem::path& dir);

// The whole content of a file.
std::string readWholeFile(const std::filesystem::path& path);

#endif  // TESTS_SUPPORT_TEMP_DIR_H
