// SPDX-License-Identifier: MIT
// The part of the platform unit that ISO C++ does alike everywhere, built
// for every platform beside the file of the platform itself.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform.h"

void closeFileUnchecked(std::FILE* file) {
  if (file != nullptr) std::fclose(file);
}

InputFile openInputFile(const std::string& name) {
  return InputFile(std::fopen(name.c_str(), "rb"), closeFileUnchecked);
}

bool closeOutputFile(OutputFile& file) { return std::fclose(file.release()) == 0; }

// A name that leads to nothing, or that cannot be looked at, is an error of
// equivalent's: the names are then not known to lead to one file.
bool namesLeadToOneFile(const std::string& first, const std::string& second) {
  std::error_code error;
  return std::filesystem::equivalent(first, second, error);
}
