// SPDX-License-Identifier: MIT
// Dictionary loading from arbitrary file bytes: every entry normalised, the
// list strictly ascending, and the same entries as the straightforward model.
//
// An input whose byte 0 is 1 is expanded into a larger file, so that a few
// bytes can reach what only many lines show: the sort past a long shared
// start, and the dropping of repeated lines' keys while they are collected.
//   byte 1        the length of the shared start, a run of 'p' (0 to 255)
//   bytes 2 to 4  copies of the body to write, big-endian (0 to 16,777,215)
//   bytes 5 to 7  distinct copies: when not 0, each line of copy k ends with
//                 the number k modulo this in five letters, so that the
//                 copies after it repeat the first ones
//   the rest      the body: lines, each written after the shared start
// Files of more than 5 MB are not tried, so the text is always read in one
// piece: reading and releasing it in several is left to the unit tests. The
// seeds in corpus/load_dictionary reach the sort past a long shared start, the
// seven bytes that the sort compares at once with odd bytes at each place, and
// the keys' limit; the one in corpus/load_dictionary_costly, whose mutants are
// all slow, holds two keys fewer than that limit before its repeated lines,
// where a limit that forgot the distinct entries found would sort again every
// two lines: give it as a second corpus to look for such a fault.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "load_through_file.h"

namespace {

constexpr std::size_t kHeaderBytes = 8;
constexpr std::size_t kLargestFile = 5'000'000;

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

// The file that an input starting with byte 1 stands for, with only its
// first copies when copiesWritten is less, or an empty string when the whole
// file would be too large.
std::string expanded(const std::uint8_t* data, std::size_t size, std::size_t copiesWritten) {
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
  copiesWritten = std::min(copies, copiesWritten);
  std::string file;
  file.reserve(bytes * copiesWritten);
  for (std::size_t k = 0; k < copiesWritten; ++k) {
    const std::string number = distinct > 0 ? inLetters(k % distinct) : std::string();
    for (const std::string& line : lines) file += line + number + '\n';
  }
  return file;
}

// The copies of the body whose lines are not all repeats of earlier ones.
std::size_t firstDistinctCopies(const std::uint8_t* data) {
  const std::size_t distinct = bigEndian(data + 5);
  return distinct > 0 ? distinct : 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WordList dictionary;
  if (size >= kHeaderBytes && data[0] == 1) {
    // The model, slow on many lines, is spared the copies that only repeat.
    const std::string file = expanded(data, size, bigEndian(data + 2));
    dictionary = loadedThroughFile(file, expanded(data, size, firstDistinctCopies(data)));
  } else {
    dictionary = loadedThroughFile(std::string(reinterpret_cast<const char*>(data), size));
  }
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    if (!isNormalised(dictionary[i])) std::abort();
    if (i > 0 && !(dictionary[i - 1] < dictionary[i])) std::abort();
  }
  return 0;
}
