// SPDX-License-Identifier: MIT
// The platform unit on POSIX systems: Linux, macOS, the BSDs.
#include <sys/stat.h>
#include <unistd.h>

#include "platform.h"

bool isStandardOutputFile(const std::string& filename) {
  struct stat standardOutput {};
  struct stat named {};
  return ::fstat(STDOUT_FILENO, &standardOutput) == 0 && S_ISREG(standardOutput.st_mode) &&
         ::stat(filename.c_str(), &named) == 0 && named.st_dev == standardOutput.st_dev &&
         named.st_ino == standardOutput.st_ino;
}

// A text file's line ends are line feeds.
std::uintmax_t bytesInTextFile(std::string_view text) { return text.size(); }

// Standard input is read as its bytes already.
void readStandardInputAsBytes() {}
