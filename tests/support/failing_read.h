// SPDX-License-Identifier: MIT
// A stream buffer whose reading fails part-way, as a file on a failing disk.
#ifndef TESTS_SUPPORT_FAILING_READ_H
#define TESTS_SUPPORT_FAILING_READ_H

#include <ios>
#include <streambuf>
#include <string>
#include <utility>

// Serves the bytes it was given, then throws from the next read instead of
// reporting the end, as a file stream does on a read error.
class FailingRead : public std::streambuf {
 public:
  explicit FailingRead(std::string bytes) : bytes_(std::move(bytes)) {
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string bytes_;
};

#endif  // TESTS_SUPPORT_FAILING_READ_H
