// SPDX-License-Identifier: MIT
// The platform unit of the platform being built for, against what the
// platform's own files and streams do.
#include "platform.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>

#include <io.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

using PlatformTest = TempDirTest;

// The count is what a file holds once writeWhole has written the text, with
// or without line feeds, carriage returns already there, and many lines.
TEST_F(PlatformTest, BytesInTextFileAreWhatWriteWholeWrites) {
  std::string manyLines;
  for (int i = 0; i < 100'000; ++i) manyLines += "CART is in the dictionary.\n\n";
  const std::tuple<const char*, std::string> cases[] = {
      {"nothing", ""},
      {"no line end", "word"},
      {"one line", "word\n"},
      {"empty lines", "\n\n\n"},
      {"a carriage return already there", "word\r\n\r"},
      {"many lines", manyLines},
  };
  for (const auto& [name, text] : cases) {
    const fs::path path = dir_ / "text.txt";
    fs::remove(path);
    {
      OutputFile file = openOutputFile(path.string());
      ASSERT_TRUE(file) << name;
      EXPECT_TRUE(writeWhole(*file, text)) << name;
      EXPECT_TRUE(closeOutputFile(file)) << name;
    }
    EXPECT_EQ(bytesInTextFile(text), fs::file_size(path)) << name;
  }
}

// A file is opened for writing without losing a byte; emptied only then,
// written at its start, and cut back to a given size.
TEST_F(PlatformTest, OutputFileIsEmptiedOnlyWhenAskedAndCutBack) {
  const std::string path = writeFile("report.txt", "kept before\n");
  OutputFile file = openOutputFile(path);
  ASSERT_TRUE(file);
  EXPECT_EQ(readFile("report.txt"), "kept before\n");
  EXPECT_TRUE(isRegularFile(*file));
  EXPECT_TRUE(emptyFile(*file));
  EXPECT_EQ(readFile("report.txt"), "");
  EXPECT_TRUE(writeWhole(*file, "one\ntwo\n"));
  EXPECT_TRUE(cutBack(*file, bytesInTextFile("one\n")));
  EXPECT_TRUE(closeOutputFile(file));
  EXPECT_FALSE(file);
  EXPECT_EQ(fs::file_size(path), bytesInTextFile("one\n"));
}

// The size is that of the open regular file, whatever its name leads to by
// then; a folder, which has no bytes to read, has none.
TEST_F(PlatformTest, SizeOfOpenFileIsTheOpenRegularFiles) {
  const std::string file = writeFile("one.txt", "one\ntwo\n");
  const InputFile open = openInputFile(file);
  ASSERT_TRUE(open);
  EXPECT_EQ(sizeOfOpenFile(*open), std::optional<std::uintmax_t>(8));
#ifndef _WIN32
  // Windows does not rename an open file.
  fs::rename(file, dir_ / "moved.txt");
  writeFile("one.txt", "a longer text\n");
  EXPECT_EQ(sizeOfOpenFile(*open), std::optional<std::uintmax_t>(8));
  const InputFile folder = openInputFile(dir_.string());
  ASSERT_TRUE(folder);
  EXPECT_FALSE(sizeOfOpenFile(*folder));
#endif
}

// One file has one identity by each of its names, by a hard link and open;
// another file, a folder, or a name that leads to nothing has another, or
// none.
TEST_F(PlatformTest, IdentityIsThatOfTheFile) {
  const std::string file = writeFile("one.txt", "one\n");
  const std::string other = writeFile("other.txt", "one\n");
  fs::create_hard_link(file, dir_ / "hard.txt");
  const FileIdentity identity = identityOfNamedFile(file);
  ASSERT_TRUE(identity);
  EXPECT_TRUE(isSameFile(identity, identityOfNamedFile(file)));
  EXPECT_TRUE(isSameFile(identity, identityOfNamedFile((dir_ / "hard.txt").string())));
  EXPECT_TRUE(isSameFile(identity, identityOfNamedFile((dir_ / "." / "one.txt").string())));
  const InputFile open = openInputFile(file);
  ASSERT_TRUE(open);
  EXPECT_TRUE(isSameFile(identity, identityOfOpenFile(*open)));
  EXPECT_FALSE(isSameFile(identity, identityOfNamedFile(other)));
  EXPECT_FALSE(isSameFile(identity, identityOfNamedFile(dir_.string())));
  EXPECT_FALSE(identityOfNamedFile((dir_ / "missing.txt").string()));
  EXPECT_FALSE(isSameFile(std::nullopt, std::nullopt));
}

#ifndef _WIN32
// Files on different file systems may share their number: the first folder
// of each often has the same one. They are different files all the same.
TEST(PlatformIdentity, SameNumberOnAnotherDeviceIsAnotherFile) {
  const char* const names[] = {"/",        "/proc", "/sys", "/dev",
                               "/dev/shm", "/run",  "/tmp", "/dev/pts"};
  int sharedNumbers = 0;
  for (const char* first : names) {
    for (const char* second : names) {
      struct stat firstStatus {};
      struct stat secondStatus {};
      if (::stat(first, &firstStatus) != 0 || ::stat(second, &secondStatus) != 0 ||
          firstStatus.st_dev == secondStatus.st_dev || firstStatus.st_ino != secondStatus.st_ino) {
        continue;
      }
      ++sharedNumbers;
      EXPECT_FALSE(isSameFile(identityOfNamedFile(first), identityOfNamedFile(second)))
          << first << " and " << second;
    }
  }
  if (sharedNumbers == 0) GTEST_SKIP() << "no two file systems here share a number";
}
#endif

// Standard output made a file of the test's own, then given back: only
// while it is that regular file is it standard output's file.
std::tuple<FileIdentity, FileIdentity> identitiesWithStandardOutputOn(const std::string& path) {
  std::fflush(stdout);
#ifdef _WIN32
  const HANDLE saved = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, 0, nullptr);
  SetStdHandle(STD_OUTPUT_HANDLE, file);
  const FileIdentity during = identityOfStandardOutputFile();
  SetStdHandle(STD_OUTPUT_HANDLE, saved);
  CloseHandle(file);
#else
  const int saved = ::dup(STDOUT_FILENO);
  std::FILE* const file = std::fopen(path.c_str(), "ab");
  if (saved < 0 || file == nullptr) {
    if (saved >= 0) ::close(saved);
    if (file != nullptr) std::fclose(file);
    return {};
  }
  ::dup2(fileno(file), STDOUT_FILENO);
  const FileIdentity during = identityOfStandardOutputFile();
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  std::fclose(file);
#endif
  return {during, identityOfStandardOutputFile()};
}

// Standard output is the test runner's pipe or terminal, never a regular
// file of the test's own, until it is turned to one.
TEST_F(PlatformTest, OnlyStandardOutputsOwnFileIsStandardOutputFile) {
  const std::string file = writeFile("report.txt", "kept\n");
  const std::string other = writeFile("other.txt", "kept\n");
  const auto [during, after] = identitiesWithStandardOutputOn(file);
  EXPECT_TRUE(isSameFile(during, identityOfNamedFile(file)));
  EXPECT_FALSE(isSameFile(during, identityOfNamedFile(other)));
  EXPECT_FALSE(isSameFile(after, identityOfNamedFile(file)));
  for (const std::string& name : {file, other, dir_.string(), (dir_ / "missing.txt").string()}) {
    EXPECT_FALSE(isSameFile(identityOfStandardOutputFile(), identityOfNamedFile(name))) << name;
  }
}

}  // namespace
