// SPDX-License-Identifier: MIT
// What writeNow makes of standard output, with standard output turned to a
// pipe of the test's own for a moment: POSIX only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

#include "console.h"

namespace {

// Everything that can be read from the descriptor now, which must not
// block.
std::string readable(int descriptor) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = ::read(descriptor, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  return bytes;
}

// Each text reaches standard output as soon as writeNow returns, nothing
// held back in a buffer. Once a write has failed (standard output turned to
// a file that cannot be written), nothing more is written, even when
// standard output could take it again: what it shows ends where it failed.
// The results are checked only once standard output is the test's own again.
TEST(WriteNow, WritesAtOnceUntilAWriteFails) {
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  ASSERT_EQ(::fcntl(pipe[0], F_SETFL, O_NONBLOCK), 0);
  const int readOnly = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(readOnly, 0);
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  ASSERT_GE(saved, 0);

  ::dup2(pipe[1], STDOUT_FILENO);
  writeNow("one\n");
  const std::string afterOne = readable(pipe[0]);
  writeNow(std::string(100'000, 'x').append("\n").substr(0, 60'000));
  const std::string afterLong = readable(pipe[0]);
  const bool goodBefore = std::cout.good();
  ::dup2(readOnly, STDOUT_FILENO);
  writeNow("lost\n");
  ::dup2(pipe[1], STDOUT_FILENO);
  writeNow("after\n");
  const std::string afterFailure = readable(pipe[0]);
  const bool goodAfter = std::cout.good();

  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  std::cout.clear();
  EXPECT_EQ(afterOne, "one\n");
  EXPECT_EQ(afterLong, std::string(60'000, 'x'));
  EXPECT_TRUE(goodBefore);
  EXPECT_EQ(afterFailure, "");
  EXPECT_FALSE(goodAfter);
  for (const int descriptor : {pipe[0], pipe[1], readOnly}) ::close(descriptor);
}

}  // namespace
