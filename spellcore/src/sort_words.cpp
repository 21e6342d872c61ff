// SPDX-License-Identifier: MIT
#include "sort_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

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

// Buckets of fewer keys than this go to a comparison sort (see sortSmall),
// which is faster for them than another pass over all 257 buckets.
constexpr std::size_t kSmallBucket = 48;
constexpr std::size_t kBuckets = 257;

// The radix sort goes one level deeper for every byte that a bucket's keys
// share, and each level keeps its two tables of bucket bounds on the stack,
// about 4 KiB. Keys that share more than kMaxRadixDepth bytes go to a
// comparison sort instead, which gives them the same order with a stack that
// grows only with the logarithm of their number. So loading needs at most
// about 300 KiB of stack however long the shared starts are (a pathological
// file may have many entries alike for thousands of bytes): well within a
// limit of 512 KiB, a sixteenth of the stack a program is usually given. The
// words of a language share far fewer bytes, so their buckets seldom get this
// deep.
constexpr std::size_t kMaxRadixDepth = 64;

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

// True when the two entries, which share their first depth bytes, are equal.
bool sameEntryFrom(Key a, Key b, std::size_t depth) {
  for (std::size_t i = depth;; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == '\n') return true;
  }
}

// Equal entries meet only where the sort finishes a group of keys: in a
// bucket of entries that end at one depth, or in a sorted small bucket.
// There all but the last key of each equal run become null, to be removed
// at the end without another look at the entries.
void clearRepeats(Key* keys, std::size_t n, std::size_t depth) {
  for (std::size_t i = 1; i < n; ++i) {
    if (sameEntryFrom(keys[i - 1], keys[i], depth)) keys[i - 1] = nullptr;
  }
}

// The ranks of an entry's seven bytes from depth on, nine bits each, the
// first byte highest, so that the numbers order as the entries' starts do.
// After the end of the entry every rank is 0.
constexpr std::size_t kPrefixBytes = 7;
constexpr int kRankBits = 9;

std::uint64_t prefixOf(Key key, std::size_t depth) {
  std::uint64_t prefix = 0;
  std::size_t i = 0;
  for (; i < kPrefixBytes && key[depth + i] != '\n'; ++i) {
    prefix = (prefix << kRankBits) | rankOf(key[depth + i]);
  }
  return prefix << (kRankBits * static_cast<int>(kPrefixBytes - i));
}

// An entry whose prefix ends in rank 0 ended within it.
bool endsWithin(std::uint64_t prefix) { return (prefix & ((1U << kRankBits) - 1)) == 0; }

// A key with the number made of its entry's next bytes.
using Item = std::pair<std::uint64_t, Key>;

// Sorts fewer than kSmallBucket keys that share their first depth bytes. Each
// entry's next bytes are read once into a number, so that most comparisons
// touch no entry at all; only equal numbers of entries that go on are
// compared byte by byte beyond them.
void sortSmall(Key* keys, std::size_t n, std::size_t depth) {
  std::array<Item, kSmallBucket> items{};
  for (std::size_t i = 0; i < n; ++i) items[i] = {prefixOf(keys[i], depth), keys[i]};
  const std::size_t beyond = depth + kPrefixBytes;
  std::sort(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(n),
            [beyond](const Item& a, const Item& b) {
              if (a.first != b.first) return a.first < b.first;
              return !endsWithin(a.first) && ordersBefore(a.second, b.second, beyond);
            });
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const Item& a = items[i];
    const Item& b = items[i + 1];
    const bool same =
        a.first == b.first && (endsWithin(a.first) || sameEntryFrom(a.second, b.second, beyond));
    keys[i] = same ? nullptr : a.second;
  }
  if (n > 0) keys[n - 1] = items[n - 1].second;
}

// Sorts the n keys at from, which all share their first depth bytes, by
// comparing their entries from there on.
void sortByComparison(Key* keys, std::size_t n, std::size_t depth) {
  std::sort(keys, keys + n, [depth](Key a, Key b) { return ordersBefore(a, b, depth); });
  clearRepeats(keys, n, depth);
}

// Sorts the n keys at from, which all share their first depth bytes; depth
// is also the level of the recursion, which looks one byte further at each
// level. The result ends up at from when intoFrom is set, else at other; the
// n places of the other buffer are free to use.
void radixSort(Key* from, Key* other, std::size_t n, std::size_t depth, bool intoFrom) {
  if (n < kSmallBucket || depth > kMaxRadixDepth) {
    if (n < kSmallBucket) {
      sortSmall(from, n, depth);
    } else {
      sortByComparison(from, n, depth);
    }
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
  // of which the last is kept, and a bucket of one key is sorted; every other
  // bucket is sorted by the next byte, moving back towards from.
  std::fill(other + start[0], other + start[1] - (start[1] > 0 ? 1 : 0), nullptr);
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
  keys.erase(std::remove(keys.begin(), keys.end(), nullptr), keys.end());
}
