// SPDX-License-Identifier: MIT
// Runs of the real programs in which one allocation, or one opening of a
// file, fails as when memory has run out, or the closing of a file fails (see
// failing_allocation.cpp), and what such a run may show.
#ifndef TESTS_SUPPORT_FAILING_ALLOCATION_H
#define TESTS_SUPPORT_FAILING_ALLOCATION_H

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "run_program.h"

// True when part is the whole text, or a beginning of it that ends where one
// of its lines or prompts ends (at a line feed, or at the space after a
// prompt's colon), or nothing.
inline bool isWholeOrCutAtAnEnd(const std::string& part, const std::string& whole) {
  if (whole.compare(0, part.size(), part) != 0) return false;
  return part.size() == whole.size() || part.empty() || part.back() == '\n' ||
         (part.size() >= 2 && part.compare(part.size() - 2, 2, ": ") == 0);
}

// True when output is what a run may show when memory runs out part-way, given
// what the whole run shows: all of that, or a beginning of it cut at an end
// and followed by the memory line.
inline bool isWholeOrCutForMemory(const std::string& output, const std::string& whole) {
  const std::string outOfMemory = "Error: Not enough memory.\n";
  if (output == whole) return true;
  if (output.size() < outOfMemory.size()) return false;
  const std::size_t cut = output.size() - outOfMemory.size();
  return output.compare(cut, outOfMemory.size(), outOfMemory) == 0 &&
         isWholeOrCutAtAnEnd(output.substr(0, cut), whole);
}

#ifdef FAILING_ALLOCATION

// The shell command line that runs the program with the failing allocator
// preloaded and its setting (such as SPELL_FAIL_OPEN=2) in its environment.
inline std::string withPreloadedFailure(const std::string& program, const std::string& setting) {
  return "LD_PRELOAD=" + shellQuoted(FAILING_ALLOCATION) + " " + setting + " exec " +
         programCommand(program);
}

// Runs the program once with the input to count its allocations, then three
// times more for each of them: once with that one failing, once with it and
// every later one failing (memory gone for good), and once more so with the
// first allocation failing too, which leaves the C++ runtime without its
// reserve for exceptions, so that not even the one reporting the lack of
// memory can be made. Hands each of those runs to check with the number of
// the allocation that failed. The count is kept beside the
// directory, which holds only what the program writes.
inline void runWithEachAllocationFailing(
    const std::string& program, const std::filesystem::path& dir, const std::string& input,
    const std::function<void(const ProgramRun& run, long failing)>& check) {
  const std::string countFile = dir.string() + ".allocations";
  runCommand(withPreloadedFailure(program, "SPELL_COUNT_ALLOCATIONS=" + shellQuoted(countFile)),
             dir, input);
  long allocations = 0;
  std::ifstream(countFile) >> allocations;
  std::filesystem::remove(countFile);
  ASSERT_GT(allocations, 0) << "the failing allocator was not loaded";
  for (long n = 1; n <= allocations; ++n) {
    for (const char* setting : {"SPELL_FAIL_ALLOCATION=", "SPELL_FAIL_ALLOCATIONS_FROM=",
                                "SPELL_FAIL_ALLOCATION=1 SPELL_FAIL_ALLOCATIONS_FROM="}) {
      check(runCommand(withPreloadedFailure(program, setting + std::to_string(n)), dir, input), n);
    }
  }
}

#endif  // FAILING_ALLOCATION

#endif  // TESTS_SUPPORT_FAILING_ALLOCATION_H
