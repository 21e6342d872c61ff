// SPDX-License-Identifier: MIT
// Files whose reading fails part-way, made with the GNU C library's
// fopencookie: the library calls the functions below for the file's reads,
// and turns a read that returns -1 into its error indicator.
#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "test_files.h"

namespace {

// The bytes still to be given, and the position of the next one.
using Served = std::pair<std::string, std::size_t>;

ssize_t readThenFail(void* cookie, char* to, std::size_t count) {
  auto& [bytes, next] = *static_cast<Served*>(cookie);
  if (next == bytes.size()) {
    errno = EIO;
    return -1;
  }
  const std::size_t served = bytes.copy(to, count, next);
  next += served;
  return static_cast<ssize_t>(served);
}

int release(void* cookie) {
  delete static_cast<Served*>(cookie);
  return 0;
}

}  // namespace

OpenFile fileFailingAfter(std::string bytes) {
  auto* const served = new Served(std::move(bytes), 0);
  cookie_io_functions_t functions{};
  functions.read = readThenFail;
  functions.close = release;
  OpenFile file(fopencookie(served, "rb", functions), closeFile);
  if (!file) {
    delete served;
    throw std::runtime_error("no failing file could be made");
  }
  return file;
}
