// SPDX-License-Identifier: MIT
#include "same_bytes.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

namespace {

// How many bytes are shown before the first difference, and from there on.
constexpr std::size_t kBytesBefore = 16;
constexpr std::size_t kBytesFrom = 32;
// How many of the last bytes are shown.
constexpr std::size_t kLastBytes = 48;

// The bytes in C's escapes, in double quotes, so that a line feed, a NUL or a
// byte of 128 or more can be told from any other.
std::string escaped(const std::string& text, std::size_t from, std::size_t count) {
  std::string result = "\"";
  for (const char c : text.substr(std::min(from, text.size()), count)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\n') {
      result += "\\n";
    } else if (c == '\r') {
      result += "\\r";
    } else if (c == '"' || c == '\\') {
      result += '\\';
      result += c;
    } else if (byte < 0x20 || byte >= 0x7f) {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", byte);
      result += code;
    } else {
      result += c;
    }
  }
  return result + "\"";
}

// The offset of the first byte in which the texts differ, or the shorter
// one's size when it is a beginning of the other.
std::size_t firstDifference(const std::string& a, const std::string& b) {
  const std::size_t common = std::min(a.size(), b.size());
  return static_cast<std::size_t>(
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(common), b.begin()).first -
      a.begin());
}

std::size_t lastBytesFrom(const std::string& text) {
  return text.size() > kLastBytes ? text.size() - kLastBytes : 0;
}

}  // namespace

::testing::AssertionResult sameBytes(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  const std::size_t at = firstDifference(actual, expected);
  const std::size_t from = at > kBytesBefore ? at - kBytesBefore : 0;
  return ::testing::AssertionFailure()
         << "the output has " << actual.size() << " bytes, " << expected.size()
         << " were expected; they first differ at byte " << at << ":\n  output   from byte " << from
         << ": " << escaped(actual, from, at - from + kBytesFrom) << "\n  expected from byte "
         << from << ": " << escaped(expected, from, at - from + kBytesFrom)
         << "\n  output ends with   " << escaped(actual, lastBytesFrom(actual), kLastBytes)
         << "\n  expected ends with " << escaped(expected, lastBytesFrom(expected), kLastBytes);
}
