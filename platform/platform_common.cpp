// SPDX-License-Identifier: MIT
// The part of the platform unit that ISO C++ does alike everywhere, built
// for every platform beside the file of the platform itself.
#include <cstdio>
#include <string>

#include "platform.h"

void closeFileUnchecked(std::FILE* file) {
  if (file != nullptr) std::fclose(file);
}

InputFile openInputFile(const std::string& name) {
  return InputFile(std::fopen(name.c_str(), "rb"), closeFileUnchecked);
}

bool closeOutputFile(OutputFile& file) { return std::fclose(file.release()) == 0; }
