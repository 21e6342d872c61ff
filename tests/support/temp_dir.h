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

// The whole content of a file.
std::string readWholeFile(const std::filesystem::path& path);

#endif  // TESTS_SUPPORT_TEMP_DIR_H
