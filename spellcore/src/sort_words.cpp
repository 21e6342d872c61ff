// SPDX-License-Identifier: MIT
#include "sort_words.h"

#include <algorithm>
#include <array>
#include <cstddef>

// A most-significant-byte-first radix sort: the words are distributed into
// 256 buckets by their byte at one depth, and each bucket is sorted by the
// next byte. Words that end at that depth go first, as a prefix orders before
// the longer word. A dictionary has many short words with shared prefixes,
// for which this is several times faster than a comparison sort, whose every
// comparison starts again at the first byte.

namespace {

using Word = std::string_view;

// Small buckets, and words that share a long prefix (a pathological file),
// go to a comparison sort, which also keeps the recursion shallow.
constexpr std::size_t kSmallBucket = 48;
constexpr std::size_t kMaxDepth = 64;

// The bucket of a word at depth: 0 when the word ends there, else 1 + byte.
std::size_t bucketOf(Word word, std::size_t depth) {
  return depth < word.size() ? 1 + static_cast<unsigned char>(word[depth]) : 0;
}

// Sorts words [0, n) that all share their first depth bytes.
void radixSort(Word* words, std::size_t n, std::size_t depth, Word* scratch) {
  if (n < kSmallBucket || depth > kMaxDepth) {
    std::sort(words, words + n,
              [depth](Word a, Word b) { return a.substr(depth) < b.substr(depth); });
    return;
  }
  // start[b] is where bucket b begins; start[b + 1] where it ends.
  std::array<std::size_t, 258> start{};
  for (std::size_t i = 0; i < n; ++i) ++start[bucketOf(words[i], depth) + 1];
  for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  std::array<std::size_t, 258> next = start;
  for (std::size_t i = 0; i < n; ++i) scratch[next[bucketOf(words[i], depth)]++] = words[i];
  std::copy(scratch, scratch + n, words);
  // Bucket 0 holds words equal to one another; every other bucket is sorted by
  // the next byte.
  for (std::size_t b = 1; b + 1 < start.size(); ++b) {
    if (start[b + 1] - start[b] > 1) {
      radixSort(words + start[b], start[b + 1] - start[b], depth + 1, scratch);
    }
  }
}

}  // namespace

void sortAndRemoveDuplicates(std::vector<Word>& words) {
  std::vector<Word> scratch(words.size());
  radixSort(words.data(), words.size(), 0, scratch.data());
  words.erase(std::unique(words.begin(), words.end()), words.end());
}
