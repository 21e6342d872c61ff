// SPDX-License-Identifier: MIT
#include "test_files.h"

#include <cstdio>
#include <stdexcept>
#include <string>

void closeFile(std::FILE* file) {
  if (file != nullptr) std::fclose(file);
}

OpenFile fileHolding(const std::string& bytes) {
  // A temporary file is opened in binary mode for update, so that it reads
  // back the very bytes written.
  OpenFile file(std::tmpfile(), closeFile);
  if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() ||
      std::fflush(file.get()) != 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
    throw std::runtime_error("no temporary file could be made");
  }
  return file;
}
