// SPDX-License-Identifier: MIT
#include "input_file.h"

#include <cstdio>
#include <string>

// Gives each C stdio handle an owner that closes it.
void closeInputFile(std::FILE* file) {
  if (file != nullptr) std::fclose(file);
}

InputFile openInputFile(const std::string& name) {
  // A function-pointer deleter has no default, so it is passed explicitly.
  return InputFile(std::fopen(name.c_str(), "rb"), closeInputFile);
}
