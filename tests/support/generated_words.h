// SPDX-License-Identifier: MIT
// Large inputs made on the spot: dictionaries of many distinct words, and
// runs of one byte.
#ifndef TESTS_SUPPORT_GENERATED_WORDS_H
#define TESTS_SUPPORT_GENERATED_WORDS_H

#include <cstddef>
#include <string>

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

// A run of count bytes c, such as a huge word or token.
inline std::string runOf(std::size_t count, char c) {
  std::string run;
  run.append(count, c);
  return run;
}

#endif  // TESTS_SUPPORT_GENERATED_WORDS_H
