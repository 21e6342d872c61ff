// SPDX-License-Identifier: MIT
// Binary searches of runs of the sorted dictionary stepped in lockstep, for
// the suggestion generator: which of many texts are entries, each looked for
// in a run of its own, and where the entries that hold a given byte at an
// offset begin and end.
//
// A run here is always a contiguous part of the dictionary whose entries
// share their first offset bytes, so that within it the entries order by
// their bytes from the offset on; an entry may end right at the offset.
#ifndef SPELLCORE_SRC_LOCKSTEP_SEARCH_H
#define SPELLCORE_SRC_LOCKSTEP_SEARCH_H

#include <array>
#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "spellcore/dictionary.h"

// A position in the sorted dictionary.
using Entry = WordList::const_iterator;
// A contiguous run [first, second) of the sorted dictionary.
using Span = std::pair<Entry, Entry>;
// Where the runs of a span's entries that hold 'A', 'B', ... 'Z' at one
// position begin, and where the last one ends: the run of letter l is
// [runs[l], runs[l + 1]).
using LetterRuns = std::array<Entry, 27>;
// A text to look for: the run of entries that share the text's first offset
// bytes, the offset, and the text's bytes from there on, as a middle followed
// by a tail (so that a text made by an edit needs no string of its own).
using Candidate = std::tuple<Span, std::size_t, std::string_view, std::string_view>;

// How many searches findEntriesInLockstep keeps in flight at once: enough to
// keep the memory system busy, few enough that their state stays in the
// first-level cache.
constexpr std::size_t kSearchesInFlight = 32;
// letterRunsOf finds the runs of a span of more entries than this with
// searches stepped together, and those of a smaller one, which is in the
// cache already, one after another.
constexpr std::ptrdiff_t kSmallSpan = 64;

// The byte at offset as an unsigned value, or -1 when the text ends there.
//
// Within a run whose entries share their first offset bytes, this key never
// decreases from one entry to the next.
inline int byteAt(std::string_view text, std::size_t offset) {
  return text.size() > offset ? static_cast<unsigned char>(text[offset]) : -1;
}

// The entries of the span that hold the given byte at offset (-1: that end
// there).
//
// When none does, an empty span at the place where they would be. The span's
// entries must share their first offset bytes.
Span runWithByteAt(Span span, std::size_t offset, int byte);

// The runs of the span's entries that hold each letter at offset.
//
// The span may be empty. Its entries must share their first offset bytes. The
// runs of a span of more than kSmallSpan entries are searched in lockstep.
LetterRuns letterRunsOf(Span span, std::size_t offset);

// The position of each candidate that is an entry of its run, found by
// binary searches in lockstep.
//
// One position for each such candidate, in no particular order. Each
// candidate's run must hold an entry, and the run's entries must share their
// first offset bytes.
std::vector<Entry> findEntriesInLockstep(const std::vector<Candidate>& candidates);

#endif  // SPELLCORE_SRC_LOCKSTEP_SEARCH_H
