// SPDX-License-Identifier: MIT
// The word forms: a word upper-cased, and a word trimmed to its letters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "spellcore/dictionary.h"

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The part of text from its first letter to its last; empty when text has no
// letter.
std::string_view lettersOf(std::string_view text) {
  const auto first = std::find_if(text.begin(), text.end(), isLetter);
  if (first == text.end()) return {};
  const auto last = std::find_if(text.rbegin(), text.rend(), isLetter).base();
  return text.substr(static_cast<std::size_t>(first - text.begin()),
                     static_cast<std::size_t>(last - first));
}

// Eight bytes at once, each 'a' to 'z' among them mapped to 'A' to 'Z'.
//
// Each byte's low seven bits are offset so that bit 7 says whether they are at
// least 'a', or more than 'z'; no sum reaches the next byte. Bytes of 128 or
// more are left alone.
std::uint64_t upperCased(std::uint64_t bytes) {
  constexpr std::uint64_t kEach = 0x0101010101010101U;
  const std::uint64_t low = bytes & (0x7F * kEach);
  const std::uint64_t atLeastA = low + (0x80 - 'a') * kEach;
  const std::uint64_t beyondZ = low + (0x7F - 'z') * kEach;
  const std::uint64_t lower = atLeastA & ~beyondZ & ~bytes & (0x80 * kEach);
  return bytes ^ (lower >> 2);  // bit 5 of each lower-case letter
}

}  // namespace

void toUpperWord(std::string& word) {
  char* const bytes = word.data();
  const std::size_t size = word.size();
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
    std::uint64_t block = 0;
    std::memcpy(&block, bytes + i, sizeof block);
    block = upperCased(block);
    std::memcpy(bytes + i, &block, sizeof block);
  }
  for (; i < size; ++i) {
    if (bytes[i] >= 'a' && bytes[i] <= 'z') bytes[i] = static_cast<char>(bytes[i] - ('a' - 'A'));
  }
}

void trimToLetters(std::string& word) {
  const std::string_view kept = lettersOf(word);
  if (kept.empty()) {
    word.clear();
    return;
  }
  const auto first = static_cast<std::size_t>(kept.data() - word.data());
  word.erase(first + kept.size());
  word.erase(0, first);
}
