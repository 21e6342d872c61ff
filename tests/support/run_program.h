// Runs a program with piped standard input and captures its standard output.
#ifndef TESTS_SUPPORT_RUN_PROGRAM_H
#define TESTS_SUPPORT_RUN_PROGRAM_H

#include <filesystem>
#include <string>

struct ProgramRun {
  std::string output;  // all of standard output, byte for byte
  int status = -1;     // the exit status, or -1 when it did not exit normally
};

// Runs the program in the directory with the given standard input. The shell
// redirections in extraRedirections (for example ">&-") are added to the
// command line, after standard input and output have been set up.
ProgramRun runProgram(const std::string& program, const std::filesystem::path& dir,
                      const std::string& input, const std::string& extraRedirections = "");

#endif  // TESTS_SUPPORT_RUN_PROGRAM_H
