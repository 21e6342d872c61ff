// SPDX-License-Identifier: MIT
#include "console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(ReadAnswer, EmptiesTheAnswerOnceTheInputHasEnded) {
  // The same string read again after a last line without a line feed, as the
  // answer whether to check another word is.
  std::istringstream in("y");
  std::string answer;
  EXPECT_TRUE(readAnswer(in, answer));
  EXPECT_EQ(answer, "y");
  EXPECT_FALSE(readAnswer(in, answer));
  EXPECT_EQ(answer, "");
}

}  // namespace
