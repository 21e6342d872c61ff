// SPDX-License-Identifier: MIT
#include "sort_words.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

// A most-significant-byte-first radix sort: the keys are distributed into 257
// buckets by their entry's byte at one depth, and each bucket is sorted by the
// next byte. Entries that end at that depth go first, as a prefix orders
// before the longer entry. A dictionary has many short entries with shared
// prefixes, for which this is several times faster than a comparison sort,
// whose every comparison starts again at the first byte. Each pass moves the
// keys from one buffer into the other, and the next pass moves them back, so
// that no pass has to copy its result back before the next one starts. Where
// every key of a bucket falls into one bucket again, the bytes that all of
// them share are skipped at once, so that entries alike for a long start cost
// one look at those bytes, not a pass for each.
//
// Why the entries are sorted this way, and not by putting them into an
// ordered set of strings or by std::sort and std::unique over the same keys:
// a comparison sort compares each pair of entries from their first byte, and
// an ordered set adds a node and a string of its own for every line besides.
// Measured on whole loads, std::sort and std::unique over these keys load
// 2.3 times slower than this sort on a list of 102,000 words, 2.8 times on
// one of 632,000, and 4.0 times on 300,000 entries that share a 100-byte
// start. The order and the entries kept are the same.

namespace {

using Key = const char*;

// Buckets of fewer keys than this go to a comparison sort (see sortSmall),
// which is faster for them than another pass over all 257 buckets.
constexpr std::size_t kSmallBucket = 48;
constexpr std::size_t kBuckets = 257;

// Each level of the radix sort keeps its two tables of bucket bounds on the
// stack, about 4 KiB, and a level splits its keys into two buckets or more
// (bytes that all of them share are skipped, not a level each).
//
// Keys still together after kMaxRadixLevels levels go to a comparison sort
// instead, which gives them the same order with a stack that grows only with
// the logarithm of their number. So loading needs at most about 300 KiB of
// stack whatever the entries: well within a limit of 512 KiB, a sixteenth of
// the stack a program is usually given. Only entries that are prefixes of one
// another by the dozen, each split off from the rest at a level of its own, get
// this deep.
constexpr std::size_t kMaxRadixLevels = 64;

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

// The order of the two entries: below 0 when a's orders first, 0 when they
// are equal, above 0 when b's orders first.
int compareEntries(Key a, Key b) {
  for (std::size_t i = 0;; ++i) {
    if (a[i] != b[i]) return rankOf(a[i]) < rankOf(b[i]) ? -1 : 1;
    if (a[i] == '\n') return 0;
  }
}

// True when the two entries, which share their first depth bytes, are equal.
bool sameEntryFrom(Key a, Key b, std::size_t depth) {
  for (std::size_t i = depth;; ++i) {
    if (a[i] != b[i]) return false;
    if (a[i] == '\n') return true;
  }
}

// The number of bytes from depth on where the entry at b agrees with the
// entry at a, which goes on for at least limit bytes from there without
// ending. b is not read past the end of its entry: its bytes are first
// searched for that end; then, where the two do not agree on all the bytes
// both are known to hold, compared eight at a time for the first difference.
std::size_t agreeingBytes(Key a, Key b, std::size_t depth, std::size_t limit) {
  a += depth;
  b += depth;
  if (const void* end = std::memchr(b, '\n', limit)) {
    limit = static_cast<std::size_t>(static_cast<Key>(end) - b);
  }
  if (std::memcmp(a, b, limit) == 0) return limit;
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= limit; i += sizeof(std::uint64_t)) {
    std::uint64_t x = 0;
    std::uint64_t y = 0;
    std::memcpy(&x, a + i, sizeof x);
    std::memcpy(&y, b + i, sizeof y);
    if (x != y) break;
  }
  while (i < limit && a[i] == b[i]) ++i;
  return i;
}

// The number of bytes from depth on that the entries of all n keys share before
// any of them ends.
//
// Past them, two of the entries differ, or all end. The first two entries are
// compared as far as they agree, and each later one with the first only as far
// as all before it did.
std::size_t sharedBytes(const Key* keys, std::size_t n, std::size_t depth) {
  if (n < 2) return 0;
  const Key first = keys[0] + depth;
  const Key second = keys[1] + depth;
  std::size_t shared = 0;
  while (first[shared] == second[shared] && first[shared] != '\n') ++shared;
  for (std::size_t i = 2; i < n && shared > 0; ++i) {
    shared = agreeingBytes(keys[0], keys[i], depth, shared);
  }
  return shared;
}

// Equal entries meet only where the sort finishes a group of keys: in a bucket
// of entries that end at one depth, or in a sorted small bucket.
//
// There all but the last key of each equal run become null, to be removed at
// the end without another look at the entries.
void clearRepeats(Key* keys, std::size_t n, std::size_t depth) {
  for (std::size_t i = 1; i < n; ++i) {
    if (sameEntryFrom(keys[i - 1], keys[i], depth)) keys[i - 1] = nullptr;
  }
}

// The ranks of an entry's seven bytes from depth on, nine bits each, the first
// byte highest, so that the numbers order as the entries' starts do.
//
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

// Sorts fewer than kSmallBucket keys that share their first depth bytes.
//
// Each entry's next bytes are read once into a number, so that most comparisons
// touch no entry at all; only equal numbers of entries that go on are compared
// byte by byte beyond them.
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
// comparing their entries from the first byte that not all of them share.
void sortByComparison(Key* keys, std::size_t n, std::size_t depth) {
  depth += sharedBytes(keys, n, depth);
  std::sort(keys, keys + n, [depth](Key a, Key b) { return ordersBefore(a, b, depth); });
  clearRepeats(keys, n, depth);
}

// start[rank + 1] += the number of the n keys whose entry's byte at depth has
// that rank.
void countRanks(const Key* keys, std::size_t n, std::size_t depth,
                std::array<std::size_t, kBuckets + 1>& start) {
  for (std::size_t i = 0; i < n; ++i) ++start[rankOf(keys[i][depth]) + 1];
}

// Sorts the n keys at from, which all share their first depth bytes; level is
// that of the recursion, one deeper for each split of the keys into buckets.
//
// The result ends up at from when intoFrom is set, else at other; the n places
// of the other buffer are free to use.
void radixSort(Key* from, Key* other, std::size_t n, std::size_t depth, std::size_t level,
               bool intoFrom) {
  if (n < kSmallBucket || level > kMaxRadixLevels) {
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
  countRanks(from, n, depth, start);
  // Where every entry goes on with the same byte, they are counted again at
  // the first byte that not all of them share: there they fall into two
  // buckets or more, or all of them end (the same entry n times).
  const std::size_t firstRank = rankOf(from[0][depth]);
  if (firstRank != 0 && start[firstRank + 1] == n) {
    depth += 1 + sharedBytes(from, n, depth + 1);
    start.fill(0);
    countRanks(from, n, depth, start);
  }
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
      radixSort(other + start[b], from + start[b], size, depth + 1, level + 1, !intoFrom);
    }
  }
}

// The keys of the two sorted runs of distinct entries [first, middle) and
// [middle, last), in one sorted run at out with one key of each entry that
// both hold; returns the end of that run.
Key* mergeRuns(const Key* first, const Key* middle, const Key* last, Key* out) {
  const Key* other = middle;
  while (first != middle && other != last) {
    const int order = compareEntries(*first, *other);
    if (order < 0) {
      *out++ = *first++;
    } else {
      if (order == 0) ++first;
      *out++ = *other++;
    }
  }
  out = std::copy(first, middle, out);
  return std::copy(other, last, out);
}

}  // namespace

void sortAndRemoveDuplicates(std::vector<Key>& keys, std::size_t sorted) {
  {
    std::vector<Key> scratch(keys.size() - sorted);
    radixSort(keys.data() + sorted, scratch.data(), scratch.size(), 0, 0, true);
  }
  keys.erase(std::remove(keys.begin() + static_cast<std::ptrdiff_t>(sorted), keys.end(), nullptr),
             keys.end());
  if (sorted == 0 || sorted == keys.size()) return;
  std::vector<Key> merged(keys.size());
  Key* const end =
      mergeRuns(keys.data(), keys.data() + sorted, keys.data() + keys.size(), merged.data());
  // Copied back, not swapped, so that the keys keep their room for more.
  keys.erase(std::copy(merged.data(), end, keys.begin()), keys.end());
}
