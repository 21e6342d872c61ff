// SPDX-License-Identifier: MIT
#include "run_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "temp_dir.h"

namespace {

// 2 GiB, in the shell's blocks of 512 bytes.
constexpr long kOutputLimitBlocks = 4L << 20;
// Less than the time-out that ctest gives each end-to-end test.
constexpr int kTimeLimitSeconds = 240;
// The range and precision in which the least address space of a run is
// looked for.
constexpr long kMostAddressSpaceKiB = 4L << 20;
constexpr long kAddressSpacePrecisionKiB = 64;

bool showsExactly(const ProgramRun& run, const std::string& expected) {
  const auto& [output, status] = run;
  return status == 0 && output == expected;
}

}  // namespace

std::string shellQuoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) result += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return result + "'";
}

ProgramRun runCommand(const std::string& commandLine, const std::filesystem::path& dir,
                      const std::string& input) {
  // The input and output files live beside the directory, so that the
  // directory holds only what the program itself writes.
  const std::string base = dir.string() + ".run-" + std::to_string(::getpid());
  const std::string inPath = base + ".in";
  const std::string outPath = base + ".out";
  std::ofstream(inPath, std::ios::binary) << input;
  // A program that a fault sends into an endless loop is stopped before the
  // test's own time-out, and may not fill the disk on its way: ctest would
  // give up on the test but leave the program running.
  const std::string command =
      "cd " + shellQuoted(dir.string()) + " && ulimit -f " + std::to_string(kOutputLimitBlocks) +
      " && timeout -k 10 " + std::to_string(kTimeLimitSeconds) + " sh -c " +
      shellQuoted(commandLine) + " <" + shellQuoted(inPath) + " >" + shellQuoted(outPath) + " 2>&1";
  const int raw = std::system(command.c_str());
  const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::string output = readWholeFile(outPath);
  std::filesystem::remove(inPath);
  std::filesystem::remove(outPath);
  return {std::move(output), status};
}

ProgramRun runProgram(const std::string& program, const std::filesystem::path& dir,
                      const std::string& input, const std::string& extraRedirections) {
  return runCommand("exec " + programCommand(program) + " " + extraRedirections, dir, input);
}

std::string programCommand(const std::string& program) {
#ifdef SPELL_EMULATOR
  return SPELL_EMULATOR " " + shellQuoted(program);
#else
  return shellQuoted(program);
#endif
}

std::string whyNoAddressSpaceLimit() {
#if defined(SPELL_EMULATOR_NAME)
  return "an address-space limit cannot work under the emulator " SPELL_EMULATOR_NAME
         ", whose own translation buffer takes more";
#elif defined(SPELL_SANITIZED)
  return "an address-space limit cannot work under the sanitizers";
#else
  return "";
#endif
}

std::string withAddressSpaceLimit(const std::string& program, long kib) {
  return "ulimit -v " + std::to_string(kib) + " && exec " + programCommand(program);
}

long leastAddressSpaceKiB(const std::string& program, const std::filesystem::path& dir,
                          const std::string& input, const std::string& expected) {
  const auto fits = [&](long kib) {
    return showsExactly(runCommand(withAddressSpaceLimit(program, kib), dir, input), expected);
  };
  if (!fits(kMostAddressSpaceKiB)) {
    ADD_FAILURE() << "the run does not show what it should, even in " << kMostAddressSpaceKiB
                  << " KiB of address space";
    return 0;
  }
  // Too little for any run, and enough for this one.
  long low = 0;
  long high = kMostAddressSpaceKiB;
  while (high - low > kAddressSpacePrecisionKiB) {
    const long middle = low + (high - low) / 2;
    (fits(middle) ? high : low) = middle;
  }
  return high;
}
