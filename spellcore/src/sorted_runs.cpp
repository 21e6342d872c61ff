// SPDX-License-Identifier: MIT
#include "sorted_runs.h"

#include <algorithm>
#include <cstdint>
#include <string>

// On a large dictionary the time of a search goes to waiting for memory: each
// step of a binary search needs the entry that the step before chose. The
// searches that one call is given are independent of one another, though, so
// they run together, a few dozen at a time, each asking for its next probe
// before the others take their steps; the waits then overlap instead of
// following one another.

namespace {

// Asks the processor to start loading the cache line at address; a hint that
// never changes a result, and nothing where the compiler has no such builtin.
void prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address);
#else
  static_cast<void>(address);
#endif
}

// Starts loading the entry's own bytes (a short word lives inside them). An
// entry may straddle two cache lines, so both of its ends are asked for.
void prefetchEntry(Entry entry) {
  const std::string& object = *entry;
  prefetch(&object);
  prefetch(reinterpret_cast<const char*>(&object) + sizeof(std::string) - 1);
}

// Orders text[from, end) against other, byte-wise. Written out instead of
// calling memcmp: the strings are short and the call would cost more than the
// comparison.
int compareBytes(std::string_view text, std::size_t from, std::string_view other) {
  const std::size_t length = std::min(text.size() - from, other.size());
  for (std::size_t i = 0; i < length; ++i) {
    const int x = byteAt(text, from + i);
    const int y = byteAt(other, i);
    if (x != y) return x < y ? -1 : 1;
  }
  const std::size_t restOfText = text.size() - from - length;
  const std::size_t restOfOther = other.size() - length;
  return restOfText == restOfOther ? 0 : (restOfText < restOfOther ? -1 : 1);
}

// Orders an entry's bytes from offset on against the bytes of middle followed
// by those of tail, as if the two were one word. The entry must be at least
// offset bytes long.
int compareFrom(std::string_view entry, std::size_t offset, std::string_view middle,
                std::string_view tail) {
  for (std::size_t i = 0; i < middle.size(); ++i, ++offset) {
    const int x = byteAt(entry, offset);
    const int y = byteAt(middle, i);
    if (x != y) return x < y ? -1 : 1;
  }
  return compareBytes(entry, offset, tail);
}

// The entry's byte at offset, or 0 from its end on. An entry's bytes can be
// read up to and including the null after its last one, so the read is
// clamped there instead of branching: the searches call this at every step.
unsigned char byteOrNull(const std::string& entry, std::size_t offset) {
  return static_cast<unsigned char>(entry.data()[std::min(offset, entry.size())]);
}

// Three bytes packed so that packed values order as the bytes do.
std::uint32_t packed(unsigned first, unsigned second, unsigned third) {
  return (first << 16) | (second << 8) | third;
}

// The entry's first three bytes from offset on, packed, with a 0 for each
// byte past its end. Most steps of a search are decided by these alone: where
// the packed bytes of two texts differ, the texts order as they do, since a
// text that ends orders first, as a 0 does, and after an end come only 0s.
// Only equal packed bytes need the texts compared.
std::uint32_t leadOf(const std::string& entry, std::size_t offset) {
  // The entry holds at least offset bytes, so its byte there, or the null
  // after its last byte, needs no clamping.
  return packed(static_cast<unsigned char>(entry.data()[offset]), byteOrNull(entry, offset + 1),
                byteOrNull(entry, offset + 2));
}

// The byte at position j of the candidate's bytes that follow its offset, or
// 0 past their end: the candidate's side of a lead.
unsigned candidateByte(std::string_view middle, std::string_view tail, std::size_t j) {
  const int byte = j < middle.size() ? byteAt(middle, j) : byteAt(tail, j - middle.size());
  return byte < 0 ? 0 : static_cast<unsigned>(byte);
}

// Binary searches of one sorted span in lockstep, one for each of count
// thresholds: bound[b] ends up at the first entry of the span for which
// before(b, entry) is false. The span must hold an entry, and before(b, ...)
// must be true for a leading part of the span and false after it. Each step
// of a search requests the probe of its next step, which has arrived by the
// time the other searches have taken theirs.
template <std::size_t count, typename Before>
void boundsTogether(Span span, std::array<Entry, count>& bound, Before before) {
  bound.fill(span.first);
  for (std::ptrdiff_t length = span.second - span.first; length > 1;) {
    // Every step halves the length whatever the comparison said, so the step
    // itself needs no branch.
    const std::ptrdiff_t half = length / 2;
    length -= half;
    for (std::size_t b = 0; b < count; ++b) {
      bound[b] += before(b, bound[b][half]) ? half : 0;
      prefetchEntry(bound[b] + length / 2);
    }
  }
  for (std::size_t b = 0; b < count; ++b) bound[b] += before(b, *bound[b]) ? 1 : 0;
}

// The entries from first on, up to last, that hold the same byte at offset as
// *first. The entries must share their first offset bytes.
Entry endOfRun(Entry first, Entry last, std::size_t offset) {
  const int byte = byteAt(*first, offset);
  return std::partition_point(first, last,
                              [&](const std::string& e) { return byteAt(e, offset) == byte; });
}

// The runs of the span's entries that hold each letter at offset, found one
// after another. A letter that no entry has there costs nothing.
LetterRuns letterRunsInTurn(Span span, std::size_t offset) {
  LetterRuns runs;
  runs[0] = std::partition_point(span.first, span.second,
                                 [&](const std::string& e) { return byteAt(e, offset) < 'A'; });
  for (std::size_t l = 0; l + 1 < runs.size(); ++l) {
    const Entry first = runs[l];
    const bool present =
        first != span.second && byteAt(*first, offset) == static_cast<int>('A' + l);
    runs[l + 1] = present ? endOfRun(first, span.second, offset) : first;
  }
  return runs;
}

// The same runs, found as 27 independent searches for where the bytes 'A' to
// 'Z' and the one after 'Z' begin, stepped together.
LetterRuns letterRunsTogether(Span span, std::size_t offset) {
  LetterRuns runs;
  boundsTogether(span, runs, [&](std::size_t b, const std::string& e) {
    return byteOrNull(e, offset) < 'A' + b;
  });
  return runs;
}

}  // namespace

Span narrow(Span span, std::size_t offset, int byte) {
  const auto first = std::partition_point(
      span.first, span.second, [&](const std::string& e) { return byteAt(e, offset) < byte; });
  if (first == span.second || byteAt(*first, offset) != byte) return {first, first};
  return {first, endOfRun(first, span.second, offset)};
}

LetterRuns letterRunsOf(Span span, std::size_t offset) {
  return span.second - span.first > kSmallSpan ? letterRunsTogether(span, offset)
                                               : letterRunsInTurn(span, offset);
}

// Each candidate is found by a binary search of its run, and the searches of
// kSearchesInFlight candidates step in turn, a slot taking the next candidate
// as soon as its search ends.
std::vector<Entry> findAll(const std::vector<Candidate>& candidates) {
  std::vector<Entry> found;
  // The searches in flight, slot by slot: which candidate, the part of its
  // run still to search, its offset and its next three bytes packed. The
  // offset is the candidate's own, kept here too so that a step reads only
  // the slots' arrays.
  std::array<const Candidate*, kSearchesInFlight> which{};
  std::array<Entry, kSearchesInFlight> base{};
  std::array<std::ptrdiff_t, kSearchesInFlight> length{};
  std::array<std::size_t, kSearchesInFlight> offset{};
  std::array<std::uint32_t, kSearchesInFlight> wanted{};
  auto next = candidates.begin();
  // Puts the next candidate into the slot; false when none is left.
  const auto start = [&](std::size_t slot) {
    if (next == candidates.end()) return false;
    const auto& [run, from, middle, tail] = *next;
    which[slot] = &*next++;
    base[slot] = run.first;
    length[slot] = run.second - run.first;
    offset[slot] = from;
    wanted[slot] = packed(candidateByte(middle, tail, 0), candidateByte(middle, tail, 1),
                          candidateByte(middle, tail, 2));
    prefetchEntry(base[slot] + length[slot] / 2);
    return true;
  };
  const auto before = [&](std::size_t slot, const std::string& entry) {
    const std::uint32_t lead = leadOf(entry, offset[slot]);
    if (lead != wanted[slot]) return lead < wanted[slot];
    const auto& [run, from, middle, tail] = *which[slot];
    return compareFrom(entry, from, middle, tail) < 0;
  };
  std::size_t inFlight = 0;
  while (inFlight < kSearchesInFlight && start(inFlight)) ++inFlight;
  while (inFlight > 0) {
    for (std::size_t slot = 0; slot < inFlight;) {
      if (length[slot] > 1) {
        // Every step halves the length whatever the comparison said, so the
        // step itself needs no branch.
        const std::ptrdiff_t half = length[slot] / 2;
        base[slot] += before(slot, base[slot][half]) ? half : 0;
        length[slot] -= half;
        prefetchEntry(base[slot] + length[slot] / 2);
        ++slot;
        continue;
      }
      const Entry position = base[slot] + (before(slot, *base[slot]) ? 1 : 0);
      const auto& [run, from, middle, tail] = *which[slot];
      if (position != run.second && leadOf(*position, from) == wanted[slot] &&
          compareFrom(*position, from, middle, tail) == 0) {
        found.push_back(position);
      }
      if (start(slot)) {
        ++slot;
      } else {
        --inFlight;
        which[slot] = which[inFlight];
        base[slot] = base[inFlight];
        length[slot] = length[inFlight];
        offset[slot] = offset[inFlight];
        wanted[slot] = wanted[inFlight];
      }
    }
  }
  return found;
}
