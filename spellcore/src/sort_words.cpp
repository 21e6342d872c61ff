// SPDX-License-Identifier: MIT
#include "sort_words.h"

#include <algorithm>
#include <array>
#include <cstddef>

// A most-significant-byte-first radix sort: the keys are distributed into 257
// buckets by their entry's byte at one depth, and each bucket is sorted by the
// next byte. Entries that end at that depth go first, as a prefix orders
// before the longer entry. A dictionary has many short entries with shared
// prefixes, for which this is several times faster than a comparison sort,
// whose every comparison starts again at the first byte. Each pass moves the
// keys from one buffer into the other, and the next pass moves them back, so
// that no pass has to copy its result back before the next one starts.

namespace {

using Key = const char*;

// Small buckets, and entries that share a long prefix (a pathological file),
// go to a comparison sort, which also keeps the recursion shallow.
constexpr std::size_t kSmallBucket = 48;
constexpr std::size_t kMaxDepth = 64;
constexpr std::size_t kBuckets = 257;

// The rank of a byte in the order: the end of the entry first, then the bytes
// by their unsigned value.
std::size_t rankOf(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte == '\n' ? 0 : 1 + static_cast<std::size_t>(byte);
}

// True when a's entry orders before b's; both share their first depth bytes.
bool ordersBefore(Key a, Key b, std::size_t depth) {
  for (std::size_t i = depth;; ++i) {
    if (a[i] != b[i]) return rankOf(a[i]) < rankOf(b[i]);
    if (a[i] == '\n') return false;
  }
}

bool sameEntry(Key a, Key b) {
  for (std::size_t i = 0;; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == '\n') return true;
  }
}

// Sorts the n keys at from, which all share their first depth bytes. The
// result ends up at from when intoFrom is set, else at other; the n places
// of the other buffer are free to use.
void radixSort(Key* from, Key* other, std::size_t n, std::size_t depth, bool intoFrom) {
  if (n < kSmallBucket || depth > kMaxDepth) {
    std::sort(from, from + n, [depth](Key a, Key b) { return ordersBefore(a, b, depth); });
    if (!intoFrom) std::copy(from, from + n, other);
    return;
  }
  // start[b] is where bucket b begins; start[b + 1] where it ends.
  std::array<std::size_t, kBuckets + 1> start{};
  for (std::size_t i = 0; i < n; ++i) ++start[rankOf(from[i][depth]) + 1];
  for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  std::array<std::size_t, kBuckets + 1> next = start;
  for (std::size_t i = 0; i < n; ++i) other[next[rankOf(from[i][depth])]++] = from[i];
  // The keys are now at other. Bucket 0 holds entries equal to one another,
  // and a bucket of one key is sorted; every other bucket is sorted by the
  // next byte, moving back towards from.
  for (std::size_t b = 0; b < kBuckets; ++b) {
    const std::size_t size = start[b + 1] - start[b];
    if (b == 0 || size == 1) {
      if (intoFrom) std::copy(other + start[b], other + start[b + 1], from + start[b]);
    } else if (size > 1) {
      radixSort(other + start[b], from + start[b], size, depth + 1, !intoFrom);
    }
  }
}

}  // namespace

void sortAndRemoveDuplicates(std::vector<Key>& keys) {
  {
    std::vector<Key> scratch(keys.size());
    radixSort(keys.data(), scratch.data(), keys.size(), 0, true);
  }
  keys.erase(std::unique(keys.begin(), keys.end(), sameEntry), keys.end());
}
