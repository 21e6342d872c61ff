// SPDX-License-Identifier: MIT
// Runs programs with piped standard input and captures their standard output.
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H
#define TESTS_SUPPORT_RUN_PROGRAM_H

#include <filesystem>
#include <string>
#include <utility>

// What a run showed, all of standard output and standard error byte for
// byte, and its exit status, or -1 when it did not exit normally.
using ProgramRun = std::pair<std::string, int>;

// What the run showed on standard output and standard error.
inline const std::string& outputOf(const ProgramRun& run) { return run.first; }

// The run's exit status, or -1 when it did not exit normally.
inline int statusOf(const ProgramRun& run) { return run.second; }

// The text quoted for the shell.
std::string shellQuoted(const std::string& text);

// Runs the shell command line in the directory, with the given bytes as its
// standard input. A run that takes more than four minutes is stopped, and no
// file that it writes may grow past 2 GiB.
ProgramRun runCommand(const std::string& commandLine, const std::filesystem::path& dir,
                      const std::string& input);

// The shell words that start the program: its quoted path, after the
// emulator's words when the tests run the programs under one (the build's
// CMAKE_CROSSCOMPILING_EMULATOR).
std::string programCommand(const std::string& program);

// Runs the program in the directory with the given standard input. The shell
// redirections in extraRedirections (for example ">&-") apply after standard
// input and output have been set up.
ProgramRun runProgram(const std::string& program, const std::filesystem::path& dir,
                      const std::string& input, const std::string& extraRedirections = "");

// Why no limit on the address space can bind the programs in this build, or
// nothing when one can. AddressSanitizer reserves far more address space at
// start-up than any useful limit, and so does an emulator such as qemu-user
// for its own translation buffer; the reason names the emulator.
std::string whyNoAddressSpaceLimit();

// The shell command line that runs the program with its address space limited
// to so many KiB, so that it runs out of memory at a known size. Only where
// whyNoAddressSpaceLimit() gives no reason.
std::string withAddressSpaceLimit(const std::string& program, long kib);

// The least limit on the address space, in KiB and to within 64 KiB, under
// which the program, run in the directory with the input, shows exactly the
// expected output and exits with status 0: what this machine and this build
// need for the run, found by halving the range from nothing to 4 GiB. Fails
// the current test and gives 0 when not even 4 GiB are enough.
long leastAddressSpaceKiB(const std::string& program, const std::filesystem::path& dir,
                          const std::string& input, const std::string& expected);

#endif  // TESTS_SUPPORT_RUN_PROGRAM_H
