// SPDX-License-Identifier: MIT
#include "lockstep_search.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform.h"

// Why the candidates of a word are not each looked up alone, as
// isInDictionary would look them up: on a large dictionary the time of a
// search goes to waiting for memory, since each step of a binary search needs
// the entry that the step before chose, and a search alone waits for every
// one of its probes in turn. The searches that one call is given are
// independent of one another, though, so they run together, a few dozen at a
// time, each asking for its next probe before the others take their steps;
// the waits then overlap instead of following one another.

namespace {

// Starts loading the entry's own bytes (a short word lives inside them).
//
// An entry may straddle two cache lines, so both of its ends are asked for.
void prefetchEntry(Entry entry) {
  const std::string& object = *entry;
  prefetch(&object);
  prefetch(reinterpret_cast<const char*>(&object) + sizeof(std::string) - 1);
}

// Orders text[from, end) against other, byte-wise.
//
// Written out instead of calling memcmp: the strings are short and the call
// would cost more than the comparison.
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
// by those of tail, as if the two were one word.
//
// The entry must be at least offset bytes long.
int compareFrom(std::string_view entry, std::size_t offset, std::string_view middle,
                std::string_view tail) {
  for (std::size_t i = 0; i < middle.size(); ++i, ++offset) {
    const int x = byteAt(entry, offset);
    const int y = byteAt(middle, i);
    if (x != y) return x < y ? -1 : 1;
  }
  return compareBytes(entry, offset, tail);
}

// The entry's byte at offset, or 0 from its end on.
//
// An entry's bytes can be read up to and including the null after its last one,
// so the read is clamped there instead of branching: the searches call this at
// every step.
unsigned char byteOrNull(const std::string& entry, std::size_t offset) {
  return static_cast<unsigned char>(entry.data()[std::min(offset, entry.size())]);
}

// Three bytes packed so that packed values order as the bytes do.
std::uint32_t packed(unsigned first, unsigned second, unsigned third) {
  return (first << 16) | (second << 8) | third;
}

// The entry's first three bytes from offset on, packed, with a 0 for each byte
// past its end.
//
// Most steps of a search are decided by these alone: where the packed bytes of
// two texts differ, the texts order as they do, since a text that ends orders
// first, as a 0 does, and after an end come only 0s. Only equal packed bytes
// need the texts compared.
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

// The candidate's first three bytes after its offset, packed as leadOf packs
// an entry's.
std::uint32_t leadOfCandidate(std::string_view middle, std::string_view tail) {
  return packed(candidateByte(middle, tail, 0), candidateByte(middle, tail, 1),
                candidateByte(middle, tail, 2));
}

// Binary searches of one sorted span in lockstep, one for each of count
// thresholds: bound[b] ends up at the first entry of the span for which
// before(b, entry) is false.
//
// before(b, ...) must be true for a leading part of the span and false after
// it; the span may be empty. Each step of a search requests the probe of its
// next step, which has arrived by the time the other searches have taken
// theirs.
//
// Each search looks for the last entry that comes before its threshold among
// the span's entries and, standing for "none", a place just before the span:
// length places from the one before bound[b]. Every step halves the length
// whatever the comparison said, so the step needs no branch, and when one
// place is left, the bound is right after it: no step is taken outside the
// loop, which is the only place that calls before.
template <std::size_t count, typename Before>
void boundsInLockstep(Span span, std::array<Entry, count>& bound, Before before) {
  bound.fill(span.first);
  for (std::ptrdiff_t length = span.second - span.first + 1; length > 1;) {
    const std::ptrdiff_t half = length / 2;
    length -= half;
    for (std::size_t b = 0; b < count; ++b) {
      bound[b] += before(b, bound[b][half - 1]) ? half : 0;
      if (length > 1) prefetchEntry(bound[b] + (length / 2 - 1));
    }
  }
}

// The entries from first on, up to last, that hold the same byte at offset as
// *first.
//
// The entries must share their first offset bytes.
Entry endOfRun(Entry first, Entry last, std::size_t offset) {
  const int byte = byteAt(*first, offset);
  return std::partition_point(first, last,
                              [&](const std::string& e) { return byteAt(e, offset) == byte; });
}

// The runs of the span's entries that hold each letter at offset, found one
// after another.
//
// A letter that no entry has there costs nothing.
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
LetterRuns letterRunsInLockstep(Span span, std::size_t offset) {
  LetterRuns runs;
  boundsInLockstep(span, runs, [&](std::size_t b, const std::string& e) {
    return byteOrNull(e, offset) < 'A' + b;
  });
  return runs;
}

}  // namespace

Span runWithByteAt(Span span, std::size_t offset, int byte) {
  const auto first = std::partition_point(
      span.first, span.second, [&](const std::string& e) { return byteAt(e, offset) < byte; });
  if (first == span.second || byteAt(*first, offset) != byte) return {first, first};
  return {first, endOfRun(first, span.second, offset)};
}

LetterRuns letterRunsOf(Span span, std::size_t offset) {
  return span.second - span.first > kSmallSpan ? letterRunsInLockstep(span, offset)
                                               : letterRunsInTurn(span, offset);
}

// Each candidate is found by a binary search of its run, and the searches of
// kSearchesInFlight candidates step in turn, a slot taking the next candidate
// as soon as its search ends.
//
// A search is the one of boundsInLockstep, for the last entry that does not
// come after the candidate: the candidate itself when it is an entry. Its
// search notes when a step compared it, so that no comparison is needed once
// the search ends.
//
// Each helper of a step is called from one place, and a slot is refilled in
// one place, so that the whole step is one piece of code at any level of
// optimisation. A step moves its search by the comparison's outcome as a
// value, never by a branch, since the outcome is as good as random; only
// equal leads, rare, branch to the full comparison.
std::vector<Entry> findEntriesInLockstep(const std::vector<Candidate>& candidates) {
  // At most one position for each candidate: reserved so that no push grows
  // the vector.
  std::vector<Entry> found;
  found.reserve(candidates.size());
  // The searches in flight, slot by slot: which candidate, where the places
  // still to search begin (right after the last entry known not to come
  // after the candidate), how many places are left, the candidate's offset
  // and lead, and whether a step found the candidate. The offset is the
  // candidate's own, kept here too so that a step reads only the slots'
  // arrays. A slot whose length is at most 1 has ended its search, or not
  // yet begun one.
  std::array<const Candidate*, kSearchesInFlight> which{};
  std::array<Entry, kSearchesInFlight> base{};
  std::array<std::ptrdiff_t, kSearchesInFlight> length{};
  std::array<std::size_t, kSearchesInFlight> offset{};
  std::array<std::uint32_t, kSearchesInFlight> lead{};
  std::array<bool, kSearchesInFlight> hit{};
  auto next = candidates.begin();
  std::size_t inFlight = std::min(candidates.size(), kSearchesInFlight);
  while (inFlight > 0) {
    for (std::size_t slot = 0; slot < inFlight;) {
      if (length[slot] > 1) {
        const std::ptrdiff_t half = length[slot] / 2;
        const Entry probe = base[slot] + (half - 1);
        const std::uint32_t probeLead = leadOf(*probe, offset[slot]);
        bool notAfter = probeLead < lead[slot];
        if (probeLead == lead[slot]) {
          const auto& [run, from, middle, tail] = *which[slot];
          const int order = compareFrom(*probe, from, middle, tail);
          notAfter = order <= 0;
          hit[slot] = hit[slot] || order == 0;
        }
        base[slot] += notAfter ? half : 0;
        length[slot] -= half;
        if (length[slot] > 1) {
          prefetchEntry(base[slot] + (length[slot] / 2 - 1));
          ++slot;
          continue;
        }
        // Once a step has compared the candidate, every later one has
        // compared an entry after it: the search ends right after it.
        if (hit[slot]) found.push_back(base[slot] - 1);
      }
      // The slot's search has ended: the next candidate takes it, or, when
      // none is left, the last slot in flight moves into it.
      if (next == candidates.end()) {
        --inFlight;
        which[slot] = which[inFlight];
        base[slot] = base[inFlight];
        length[slot] = length[inFlight];
        offset[slot] = offset[inFlight];
        lead[slot] = lead[inFlight];
        hit[slot] = hit[inFlight];
        continue;
      }
      const auto& [run, from, middle, tail] = *next;
      which[slot] = &*next++;
      base[slot] = run.first;
      length[slot] = run.second - run.first + 1;
      offset[slot] = from;
      lead[slot] = leadOfCandidate(middle, tail);
      hit[slot] = false;
      prefetchEntry(base[slot] + (length[slot] / 2 - 1));
      ++slot;
    }
  }
  return found;
}
