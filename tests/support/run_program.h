// SPDX-License-Identifier: MIT
// Runs programs with piped standard input and captures their standard output.
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H
#define TESTS_SUPPORT_RUN_PROGRAM_H

#include <filesystem>
#include <string>

struct ProgramRun {
  std::string output;  // all of standard output and standard error, byte for byte
  int status = -1;     // the exit status, or -1 when it did not exit normally
};

// The text quoted for the shell.
std::string shellQuoted(const std::string& text);

// Runs the shell command line in the directory, with the given bytes as its
// standard input. A run that takes more than four minutes is stopped, and no
// file that it writes may grow past 2 GiB.
ProgramRun runCommand(const std::string& commandLine, const std::filesystem::path& dir,
                      const std::string& input);

// Runs the program in the directory with the given standard input. The shell
// redirections in extraRedirections (for example ">&-") apply after standard
// input and output have been set up.
ProgramRun runProgram(const std::string& program, const std::filesystem::path& dir,
                      const std::string& input, const std::string& extraRedirections = "");

// The shell command line that runs the program with its address space limited
// to so many KiB, so that it runs out of memory at a known size. Such a limit
// cannot work under AddressSanitizer, which reserves far more address space
// at start-up.
std::string withAddressSpaceLimit(const std::string& program, long kib);

#endif  // TESTS_SUPPORT_RUN_PROGRAM_H
