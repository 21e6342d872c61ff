// SPDX-License-Identifier: MIT
// Which report files doccheck takes for regular files, tried with a named
// pipe and a device: POSIX only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <ios>
#include <string>

#include "document_check.h"
#include "temp_dir.h"

namespace {

// The report file is taken for a regular file only when the open stream can
// take a position and its name leads to a regular file: a pipe opened under a
// name that then leads to a regular file is none, nor is a device.
class ReportFileKind : public TempDirTest {};

TEST_F(ReportFileKind, RegularOnlyWhenTheStreamAndTheNameAgree) {
  const std::string regular = (dir_ / "report.txt").string();
  const std::string pipe = (dir_ / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A reader waiting on the pipe, so that opening it to write does not block.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const struct {
    std::string opened;
    std::string named;
    bool regular;
  } cases[] = {
      {regular, regular, true},
      {pipe, pipe, false},
      {pipe, regular, false},
      {regular, pipe, false},
      {"/dev/null", "/dev/null", false},
      {regular, "/dev/null", false},
      {regular, (dir_ / "missing.txt").string(), false},
  };
  for (const auto& c : cases) {
    std::filebuf opened;
    ASSERT_NE(opened.open(c.opened, std::ios::out), nullptr) << c.opened;
    EXPECT_EQ(isRegularFile(opened, c.named), c.regular) << c.opened << " named " << c.named;
  }
  ::close(reader);
}

}  // namespace
