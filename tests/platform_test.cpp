// SPDX-License-Identifier: MIT
// The platform unit of the platform being built for, against what the
// platform's own files and streams do.
#include "platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace {

class PlatformTest : public TempDirTest {};

// The count is what a file written through a text-mode stream holds, with or
// without line feeds, carriage returns already there, and many lines.
TEST_F(PlatformTest, BytesInTextFileAreWhatATextModeFileHolds) {
  std::string manyLines;
  for (int i = 0; i < 100'000; ++i) manyLines += "CART is in the dictionary.\n\n";
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"nothing", ""},
      {"no line end", "word"},
      {"one line", "word\n"},
      {"empty lines", "\n\n\n"},
      {"a carriage return already there", "word\r\n\r"},
      {"many lines", manyLines},
  };
  for (const auto& c : cases) {
    const std::filesystem::path path = dir_ / "text.txt";
    {
      std::ofstream file(path);
      file << c.text;
    }
    EXPECT_EQ(bytesInTextFile(c.text), std::filesystem::file_size(path)) << c.name;
  }
}

// Standard output is the test runner's pipe or terminal, never a file of the
// test's own: no name is standard output's file, an existing file's, a
// folder's or a missing one's.
TEST_F(PlatformTest, OnlyStandardOutputsOwnFileIsStandardOutputFile) {
  const std::string file = writeFile("report.txt", "kept\n");
  for (const std::string& name : {file, dir_.string(), (dir_ / "missing.txt").string()}) {
    EXPECT_FALSE(isStandardOutputFile(name)) << name;
  }
}

}  // namespace
