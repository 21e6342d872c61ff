// SPDX-License-Identifier: MIT
// How a dialogue that ends otherwise than by a lack of memory reaches the
// runtime: seen by the signal that aborts it, where there are signals.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <new>
#include <stdexcept>
#include <tuple>

#include "console.h"

namespace {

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
  // The case, the dialogue, and what the abort's message must hold.
  const std::tuple<const char*, void (*)(), const char*> cases[] = {
      {"an exception in flight", throwsThroughAnOpaqueCall, "logic_error"},
      {"std::terminate called directly", terminatesWithoutAnException, ""},
      {"a throw that may become a call of std::terminate", throwsSomethingElse, ""},
  };
  for (const auto& [name, dialogue, message] : cases) {
    const auto asMain = [dialogue = dialogue]() noexcept { runDialogue(*dialogue); };
    EXPECT_EXIT(asMain(), testing::KilledBySignal(SIGABRT), message) << name;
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

}  // namespace
