// SPDX-License-Identifier: MIT
// Stream buffers whose reading fails part-way: as a file on a failing disk, or
// as a read that runs out of memory.
#ifndef TESTS_SUPPORT_FAILING_READ_H
#define TESTS_SUPPORT_FAILING_READ_H

#include <algorithm>
#include <cstddef>
#include <ios>
#include <new>
#include <streambuf>
#include <string>
#include <type_traits>
#include <utility>

// Serves the bytes it was given, blockBytes at a time (all at once by
// default), as a file's buffer holds one block after another, then throws
// Failure from the next read instead of reporting the end.
template <typename Failure>
class ThrowingRead : public std::streambuf {
 public:
  explicit ThrowingRead(std::string bytes, std::size_t blockBytes = std::string::npos)
      : bytes_(std::move(bytes)), blockBytes_(std::max<std::size_t>(blockBytes, 1)) {
    serveNextBlock();
  }

 protected:
  int_type underflow() override {
    if (egptr() == bytes_.data() + bytes_.size()) throw failure();
    serveNextBlock();
    return traits_type::to_int_type(*gptr());
  }

 private:
  // Makes the block after the one served so far the buffer's content.
  void serveNextBlock() {
    char* const from = egptr() == nullptr ? bytes_.data() : egptr();
    const auto left = static_cast<std::size_t>(bytes_.data() + bytes_.size() - from);
    setg(from, from, from + std::min(left, blockBytes_));
  }
  static Failure failure() {
    if constexpr (std::is_same_v<Failure, std::ios_base::failure>) {
      return Failure("read error");
    } else {
      return Failure();
    }
  }
  std::string bytes_;
  std::size_t blockBytes_;
};

// A read error, as a file stream's buffer reports one.
using FailingRead = ThrowingRead<std::ios_base::failure>;
// Memory running out while the buffer refills.
using OutOfMemoryRead = ThrowingRead<std::bad_alloc>;

#endif  // TESTS_SUPPORT_FAILING_READ_H
