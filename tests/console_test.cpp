// SPDX-License-Identifier: MIT
#include "console.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <exception>
#include <ios>
#include <istream>
#include <new>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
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

// Keeps the bytes it takes, up to its room, and counts the flushes; a flush
// can be made to fail.
class SmallDestination : public std::streambuf {
 public:
  SmallDestination(std::size_t room, bool syncFails) : room_(room), syncFails_(syncFails) {}
  std::string taken;
  int syncs = 0;

 protected:
  std::streamsize xsputn(const char* text, std::streamsize n) override {
    const auto count = std::min<std::size_t>(static_cast<std::size_t>(n), room_ - taken.size());
    taken.append(text, count);
    return static_cast<std::streamsize>(count);
  }
  int sync() override {
    ++syncs;
    return syncFails_ ? -1 : 0;
  }

 private:
  std::size_t room_;
  bool syncFails_;
};

// A stream that has failed before, even if only its failbit is set (as after
// a formatted write that could not be made), takes nothing more: what it
// would take could not be told apart from what it took before it failed.
TEST(WriteNow, WritesAndFlushesOrMarksTheStreamBad) {
  const struct {
    const char* name;
    std::string taken;
    std::size_t room;
    int syncs;
    bool syncFails;
    std::ios::iostate before;
    bool bad;
  } cases[] = {
      {"written and flushed", "line\n", 10, 1, false, std::ios::goodbit, false},
      {"part taken: no flush", "lin", 3, 0, false, std::ios::goodbit, true},
      {"nothing taken", "", 0, 0, false, std::ios::goodbit, true},
      {"flush fails", "line\n", 10, 1, true, std::ios::goodbit, true},
      {"bad before: not written again", "", 10, 0, false, std::ios::badbit, true},
      {"failed before: not written again", "", 10, 0, false, std::ios::failbit, false},
  };
  for (const auto& c : cases) {
    SmallDestination bytes(c.room, c.syncFails);
    std::ostream out(&bytes);
    out.setstate(c.before);
    writeNow(out, "line\n");
    EXPECT_EQ(bytes.taken, c.taken) << c.name;
    EXPECT_EQ(bytes.syncs, c.syncs) << c.name;
    EXPECT_EQ(out.bad(), c.bad) << c.name;
    EXPECT_EQ(out.good(), c.taken == "line\n" && !c.bad) << c.name;
  }
}

void throwsSomethingElse() { throw std::logic_error("not a lack of memory"); }

// Called through a pointer that the optimiser cannot follow, the throw stays a
// throw even under link-time optimisation: the exception leaves the dialogue
// in flight, as one from a library would.
void (*volatile opaqueThrow)() = throwsSomethingElse;
void throwsThroughAnOpaqueCall() { opaqueThrow(); }

void terminatesWithoutAnException() { std::terminate(); }

// Only running out of memory ends the dialogue with the memory line; any
// other failure that leaves it, as out of a program's main, still reaches the
// runtime, which aborts. That holds too when no exception is in flight: a
// direct call of std::terminate, or a throw towards the noexcept boundary
// that the compiler may turn into one (as link-time optimisation does).
TEST(RunDialogueDeathTest, AnyOtherTerminationGoesOnToTheRuntime) {
  const struct {
    const char* name;
    void (&dialogue)();
    const char* message;
  } cases[] = {
      {"an exception in flight", throwsThroughAnOpaqueCall, "logic_error"},
      {"std::terminate called directly", terminatesWithoutAnException, ""},
      {"a throw that may become a call of std::terminate", throwsSomethingElse, ""},
  };
  for (const auto& c : cases) {
    const auto asMain = [&c]() noexcept { runDialogue(c.dialogue); };
    EXPECT_EXIT(asMain(), testing::KilledBySignal(SIGABRT), c.message) << c.name;
  }
}

// Nothing ran out of memory before: a lack of memory that a dialogue caught
// and survived leaves no sign behind that would make a later termination read
// as one.
void survivesALackOfMemoryThenTerminates() {
  errno = ENOMEM;
  bool caught = false;
  try {
    throwIfOpenRanOutOfMemory();
  } catch (const std::bad_alloc&) {
    caught = true;
  }
  // Without the lack of memory first, there would be nothing to forget.
  if (!caught) std::_Exit(1);
  std::terminate();
}

TEST(RunDialogueDeathTest, ALackOfMemorySurvivedIsForgotten) {
  const auto asMain = []() noexcept { runDialogue(survivesALackOfMemoryThenTerminates); };
  EXPECT_EXIT(asMain(), testing::KilledBySignal(SIGABRT), "");
}

TEST(ReadAnswer, LinesWithoutTheirLineEnds) {
  const struct {
    std::string input;
    std::vector<std::string> answers;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a\nb\n", {"a", "b"}},
      {"last line alone", {"last line alone"}},
      {"a\r\n\r\nb\r\r\n", {"a", "", "b\r"}},
      {"a\r", {"a\r"}},  // no line feed, so the carriage return stays
      {"\ry \t\0x\n"s, {"\ry \t\0x"s}},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.input);
    EXPECT_EQ(answersOf(in), c.answers) << c.input;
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
