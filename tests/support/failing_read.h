// SPDX-License-Identifier: MIT
// Stream buffers whose reading fails part-way: as a file on a failing disk, or
// as a read that runs out of memory.
#ifndef TESTS_SUPPORT_FAILING_READ_H
#define TESTS_SUPPORT_FAILING_READ_H

#include <ios>
#include <new>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>

// Serves the bytes it was given, then throws Failure from the next read
// instead of reporting the end.
template <typename Failure>
class ThrowingRead : public std::streambuf {
 public:
  explicit ThrowingRead(std::string bytes) : bytes_(std::move(bytes)) {
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
  }

 protected:
  int_type underflow() override { throw failure(); }

 private:
  static Failure failure() {
    if constexpr (std::is_same_v<Failure, std::ios_base::failure>) {
      return Failure("read error");
    } else {
      return Failure();
    }
  }
  std::string bytes_;
};

// A read error, as a file stream's buffer reports one.
using FailingRead = ThrowingRead<std::ios_base::failure>;
// Memory running out while the buffer refills.
using OutOfMemoryRead = ThrowingRead<std::bad_alloc>;

#endif  // TESTS_SUPPORT_FAILING_READ_H
