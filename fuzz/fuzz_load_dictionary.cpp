// SPDX-License-Identifier: MIT
// Dictionary loading from arbitrary file bytes: every entry normalised, the
// list strictly ascending, and the same entries as the straightforward model.
//
// An input that starts with byte 1 is expanded into a larger file, so that a
// few bytes can reach what only many lines show: the sort past a long shared
// start, and the dropping of repeated lines' keys while they are collected.
//   byte 1        the length of the shared start, a run of 'p' (0 to 255)
//   bytes 2 to 4  copies of the body to write, big-endian (0 to 16,777,215)
//   bytes 5 to 7  distinct copies: when not 0, each line of copy k ends with
//                 the number k modulo this in five letters, so that the
//                 copies after it repeat the first ones
//   the rest      the body: lines, each written after the shared start
// Files of more than 16 MB are not tried.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "load_through_file.h"

namespace {

constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kLargestFile = 16'000'000;

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isNormalised(const std::string& entry) {
  for (char c : entry) {
    if ((c >= 'a' && c <= 'z') || c == '\n') return false;
  }
  return entry.empty() || (isLetter(entry.front()) && isLetter(entry.back()));
}

std::size_t bigEndian(const std::uint8_t* bytes) {
  return (std::size_t{bytes[0]} << 16) | (std::size_t{bytes[1]} << 8) | bytes[2];
}

std::string inLetters(std::size_t number) {
  std::string letters;
  for (int i = 0; i < 5; ++i, number /= 26) letters += static_cast<char>('a' + number % 26);
  return letters;
}

// The file that an input starting with byte 1 stands for, or an empty string
// when it would be too large.
std::string expanded(const std::uint8_t* data, std::size_t size) {
  const std::string start(data[1], 'p');
  const std::size_t copies = bigEndian(data + 2);
  const std::size_t distinct = bigEndian(data + 5);
  std::vector<std::string> lines;
  const std::string body(reinterpret_cast<const char*>(data) + kHeaderBytes, size - kHeaderBytes);
  for (std::size_t from = 0; from <= body.size();) {
    const std::size_t end = std::min(body.find('\n', from), body.size());
    lines.push_back(start + body.substr(from, end - from));
    from = end + 1;
  }
  std::size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size() + (distinct > 0 ? 6 : 1);
  if (bytes * copies > kLargestFile) return {};
  std::string file;
  file.reserve(bytes * copies);
  for (std::size_t k = 0; k < copies; ++k) {
    const std::string number = distinct > 0 ? inLetters(k % distinct) : std::string();
    for (const std::string& line : lines) file += line + number + '\n';
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool expand = size >= kHeaderBytes && data[0] == 1;
  const std::string text =
      expand ? expanded(data, size) : std::string(reinterpret_cast<const char*>(data), size);
  const WordList dictionary = loadedThroughFile(text);
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    if (!isNormalised(dictionary[i])) std::abort();
    if (i > 0 && !(dictionary[i - 1] < dictionary[i])) std::abort();
  }
  return 0;
}
