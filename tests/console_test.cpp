// SPDX-License-Identifier: MIT
#include "console.h"

#include <gtest/gtest.h>

#include <ios>
#include <istream>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "failing_read.h"
#include "same_bytes.h"

namespace {

using namespace std::string_literals;

// The answers read one after another until readAnswer says the input has
// ended, and the answer left at that point.
std::vector<std::string> answersOf(std::istream& in) {
  std::vector<std::string> answers;
  std::string answer = "old";
  while (readAnswer(in, answer)) answers.push_back(answer);
  EXPECT_EQ(answer, "");
  return answers;
}

TEST(ReadAnswer, LinesWithoutTheirLineEnds) {
  // The input, and the answers read from it.
  const std::pair<std::string, std::vector<std::string> > cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\nb\n", {"a", "b"}},
      {"last line alone", {"last line alone"}},
      {"a\r\n\r\nb\r\r\n", {"a", "", "b\r"}},
      {"a\r", {"a\r"}},  // no line feed, so the carriage return stays
      {"\ry \t\0x\n"s, {"\ry \t\0x"s}},
  };
  for (const auto& [input, answers] : cases) {
    std::istringstream in(input);
    EXPECT_EQ(answersOf(in), answers) << input;
  }
}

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

TEST(ReadAnswer, LongLineIsReadWhole) {
  const std::string line(5'000'000, 'w');
  std::istringstream in(line + "\n" + line);
  const std::vector<std::string> answers = answersOf(in);
  ASSERT_EQ(answers.size(), 2U);
  for (const std::string& answer : answers) EXPECT_TRUE(sameBytes(answer, line));
}

TEST(ReadAnswer, ReadErrorEndsTheInputWithoutTheInterruptedLine) {
  FailingRead bytes("one\ntw");
  std::istream in(&bytes);
  EXPECT_EQ(answersOf(in), std::vector<std::string>{"one"});
  EXPECT_TRUE(in.bad());
}

TEST(ReadAnswer, RunningOutOfMemoryIsNoEndOfInput) {
  OutOfMemoryRead bytes("one\ntw");
  std::istream in(&bytes);
  std::string answer;
  EXPECT_TRUE(readAnswer(in, answer));
  EXPECT_THROW(readAnswer(in, answer), std::bad_alloc);
}

}  // namespace
