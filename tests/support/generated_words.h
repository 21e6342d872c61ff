// SPDX-License-Identifier: MIT
// Large inputs made on the spot: dictionaries of many distinct words, and
// runs of one byte.
#ifndef TESTS_SUPPORT_GENERATED_WORDS_H
#define TESTS_SUPPORT_GENERATED_WORDS_H

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

// count distinct lower-case words of length letters (at least 5), one a line:
// the first five letters spell the word's number, the rest are 'q'. Word 0 is
// "aaaaa" followed by the q's.
inline std::string distinctWords(std::size_t count, std::size_t length) {
  std::string lines;
  lines.reserve(count * (length + 1));
  for (std::size_t n = 0; n < count; ++n) {
    std::size_t rest = n;
    for (int k = 0; k < 5; ++k, rest /= 26) lines += static_cast<char>('a' + rest % 26);
    lines.append(length - 5, 'q');
    lines += '\n';
  }
  return lines;
}

// The lines of distinctWords(count, length) in byte order and upper-cased, as
// a listing of every entry of that dictionary shows them.
inline std::string sortedUpperCasedWords(std::size_t count, std::size_t length) {
  const std::string lines = distinctWords(count, length);
  std::vector<std::string> words;
  words.reserve(count);
  for (std::size_t at = 0; at < lines.size(); at += length + 1) {
    words.push_back(lines.substr(at, length + 1));
  }
  std::sort(words.begin(), words.end());
  std::string sorted;
  sorted.reserve(lines.size());
  for (const std::string& word : words) sorted += word;
  for (char& c : sorted) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return sorted;
}

// A run of count bytes c, such as a huge word or token.
inline std::string runOf(std::size_t count, char c) {
  std::string run;
  run.append(count, c);
  return run;
}

#endif  // TESTS_SUPPORT_GENERATED_WORDS_H
