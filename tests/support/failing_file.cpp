// SPDX-License-Identifier: MIT
// Files whose reading fails part-way, made with the GNU C library's
// fopencookie: the library calls the functions below for the file's reads,
// and turns a read that returns -1 into its error indicator.
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "test_files.h"

namespace {

// The bytes, the position of the next one, and the position at which a read
// fails: the end of the bytes, where every read fails, or an earlier one,
// where one read fails and those after it go on; npos once it has failed.
using Served = std::tuple<std::string, std::size_t, std::size_t>;

ssize_t readThenFail(void* cookie, char* to, std::size_t count) {
  auto& [bytes, next, failAt] = *static_cast<Served*>(cookie);
  if (next == failAt) {
    if (failAt != bytes.size()) failAt = std::string::npos;
    errno = EIO;
    return -1;
  }
  const std::size_t served =
      bytes.copy(to, std::min(count, std::min(failAt, bytes.size()) - next), next);
  next += served;
  return static_cast<ssize_t>(served);
}

int release(void* cookie) {
  delete static_cast<Served*>(cookie);
  return 0;
}

OpenFile fileServing(std::string bytes, std::size_t failAt) {
  auto* const served = new Served(std::move(bytes), 0, failAt);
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

}  // namespace

OpenFile fileFailingAfter(std::string bytes) {
  const std::size_t end = bytes.size();
  return fileServing(std::move(bytes), end);
}

OpenFile fileFailingOnceAt(std::string bytes, std::size_t at) {
  return fileServing(std::move(bytes), at);
}
