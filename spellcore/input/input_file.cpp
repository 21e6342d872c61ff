// SPDX-License-Identifier: MIT
#include "input_file.h"

#include <cstddef>
#include <cstdio>
#include <string>

std::FILE* openInputFile(const std::string& name) { return std::fopen(name.c_str(), "rb"); }

std::size_t InputFile::read(char* to, std::size_t count) {
  if (file_ == nullptr || ended_ || count == 0) return 0;
  // The C library's read tells an error from the end by the stream's error
  // indicator, on every platform; a folder opened as a file fails here too.
  const std::size_t got = std::fread(to, 1, count, file_);
  if (got < count) {
    ended_ = true;
    failed_ = std::ferror(file_) != 0;
  }
  return got;
}

void InputFile::close() {
  if (file_ == nullptr) return;
  // Nothing was written, so nothing can be lost in the closing.
  std::fclose(file_);
  file_ = nullptr;
}
