// SPDX-License-Identifier: MIT
// Which report files doccheck takes for regular files, tried with a named
// pipe and devices: POSIX only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <utility>

#include "platform.h"
#include "report_file.h"
#include "temp_dir.h"

namespace {

// The report file is taken for a regular file, written record by record,
// only when the file that was opened is one: the open file is asked, not
// its name, so a pipe or a device is none, whatever name it was opened by.
using ReportFileKind = TempDirTest;

TEST_F(ReportFileKind, RecordByRecordOnlyForARegularFile) {
  const std::string pipe = (dir_ / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A reader waiting on the pipe, so that opening it to write does not block.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(::symlink(pipe.c_str(), (dir_ / "link-to-pipe.txt").c_str()), 0);
  const std::pair<std::string, Turns> cases[] = {
      {(dir_ / "report.txt").string(), Turns::byRecord},
      {pipe, Turns::byLine},
      {(dir_ / "link-to-pipe.txt").string(), Turns::byLine},
      {"/dev/null", Turns::byLine},
      {"/dev/full", Turns::byLine},
  };
  for (const auto& [name, turns] : cases) {
    const OutputFile opened = openOutputFile(name);
    ASSERT_TRUE(opened) << name;
    EXPECT_EQ(isRegularFile(*opened), turns == Turns::byRecord) << name;
    EXPECT_EQ(turnsWith(opened), turns) << name;
  }
  EXPECT_EQ(turnsWith(OutputFile(nullptr, closeFileUnchecked)), Turns::byLine);
  ::close(reader);
}

}  // namespace
