// SPDX-License-Identifier: MIT
#include "spellcore/suggestions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

// Span i is the contiguous run of the sorted dictionary whose entries begin
// with the word's first i bytes. The spans narrow as i grows, and an entry
// leaves them at exactly one depth: the length of the prefix that it shares
// with the word. A candidate edited at position i keeps the word's first i
// bytes and holds a byte other than the word's own at i (an edit that keeps
// that byte gives the word itself, or the candidate of an edit further on), so
// it can only be an entry that leaves the spans at depth i. Depths where no
// entry leaves cost one step each, and at the others each candidate is looked
// up by a binary search of the run of span i that holds its byte at i, which
// no later depth searches again.
//
// So a call costs in step with the word's length plus the bytes of the
// entries it compares, whatever the size of the dictionary: a word that
// shares a long prefix with an entry costs no more than the two together.
// Found entries are kept as positions in the dictionary, and each is copied
// out once.
//
// On a large dictionary the time goes to waiting for memory: each step of a
// binary search needs the entry that the step before chose. The searches of
// one word are independent of one another, though, so they run together, a
// few dozen at a time, each asking for its next probe before the others take
// their steps; the waits then overlap instead of following one another.

namespace {

using Entry = WordList::const_iterator;
// A contiguous run [first, second) of the sorted dictionary.
using Span = std::pair<Entry, Entry>;
// Where the runs of a span's entries that hold 'A', 'B', ... 'Z' at one
// position begin, and where the last one ends: the run of letter l is
// [runs[l], runs[l + 1]).
using LetterRuns = std::array<Entry, 27>;
// A depth at which entries leave the spans: the depth, the span there, and
// the span's letter runs at that depth.
using Branch = std::tuple<std::size_t, Span, LetterRuns>;
// An edit to look for: the run of entries that share the candidate's first
// offset bytes, the offset, and the candidate's bytes from there on, as a
// middle followed by a tail.
using Candidate = std::tuple<Span, std::size_t, std::string_view, std::string_view>;

// Searches in flight at once: enough to keep the memory system busy, few
// enough that their state stays in the first-level cache.
constexpr std::size_t kSearchesInFlight = 32;
// Spans of at most this many entries are small enough to be in the cache
// already, and their few letter runs are found one after another.
constexpr std::ptrdiff_t kSmallSpan = 64;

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

// The byte at offset as an unsigned value, or -1 when the text ends there.
// Within a span whose entries share their first offset bytes, this key never
// decreases from one entry to the next.
int byteAt(std::string_view text, std::size_t offset) {
  return text.size() > offset ? static_cast<unsigned char>(text[offset]) : -1;
}

bool isUpperLetter(int byte) { return byte >= 'A' && byte <= 'Z'; }

// The bytes of the word from offset on; empty from its end on.
std::string_view tailOf(const std::string& word, std::size_t offset) {
  return std::string_view(word).substr(std::min(offset, word.size()));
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

// Binary searches of one sorted span in lockstep, one for each of count
// thresholds: bound[b] ends up at the first entry of the span for which
// before(b, entry) is false. The span must hold an entry. Each step of a
// search requests the probe of its next step, which has arrived by the time
// the other searches have taken theirs.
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

// The entries of span that hold the given byte (-1: that end) at offset. The
// entries of span must share their first offset bytes.
Span narrow(Span span, std::size_t offset, int byte) {
  const auto first = std::partition_point(
      span.first, span.second, [&](const std::string& e) { return byteAt(e, offset) < byte; });
  if (first == span.second || byteAt(*first, offset) != byte) return {first, first};
  return {first, endOfRun(first, span.second, offset)};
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

// The runs of the span's entries that hold each letter at offset. The
// entries of span must share their first offset bytes.
LetterRuns letterRunsOf(Span span, std::size_t offset) {
  return span.second - span.first > kSmallSpan ? letterRunsTogether(span, offset)
                                               : letterRunsInTurn(span, offset);
}

// The entries of a branch that hold the byte at the branch's depth.
Span runOf(const Branch& branch, int byte) {
  const auto& [depth, span, runs] = branch;
  if (!isUpperLetter(byte)) return narrow(span, depth, byte);
  const auto l = static_cast<std::size_t>(byte - 'A');
  return {runs[l], runs[l + 1]};
}

// Every depth, up to the word's length, at which some entry of the span there
// does not go on with the word's next byte; the word's own length is one
// whenever entries begin with the whole word. The walk ends where the span
// becomes empty, so a word far longer than every entry costs no more than the
// longest prefix that it shares with one.
std::vector<Branch> branchesOf(const WordList& dictionary, const std::string& word) {
  std::vector<Branch> branches;
  Span span{dictionary.begin(), dictionary.end()};
  for (std::size_t depth = 0; span.first != span.second; ++depth) {
    const int byte = byteAt(word, depth);
    // The span is sorted by the byte at depth, so its ends tell whether every
    // entry holds the word's byte there.
    const bool noneLeaves = depth < word.size() && byteAt(*span.first, depth) == byte &&
                            byteAt(*std::prev(span.second), depth) == byte;
    if (noneLeaves) continue;
    if (depth == word.size()) {
      // Here the span holds the completions, and any edit at the word's end
      // gives one of them: no letter runs are needed.
      branches.emplace_back(depth, span, LetterRuns{});
      break;
    }
    branches.emplace_back(depth, span, letterRunsOf(span, depth));
    span = runOf(branches.back(), byte);
  }
  return branches;
}

// The byte at position j of the candidate's bytes that follow its offset, or
// 0 past their end.
unsigned candidateByte(std::string_view middle, std::string_view tail, std::size_t j) {
  const int byte = j < middle.size() ? byteAt(middle, j) : byteAt(tail, j - middle.size());
  return byte < 0 ? 0 : static_cast<unsigned>(byte);
}

// The positions of the candidates that are entries, each found by a binary
// search of its run, which must hold an entry; the searches run together.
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

// Names the candidate unless no entry of its run could be it.
void name(Span run, std::size_t offset, std::string_view middle, std::string_view tail,
          std::vector<Candidate>& candidates) {
  if (run.first != run.second) candidates.emplace_back(run, offset, middle, tail);
}

// Byte i replaced by each letter. The word's own letter gives the word
// itself, which the completions hold whenever it is an entry.
void nameSubstitutions(const std::vector<Branch>& branches, const std::string& word,
                       std::vector<Candidate>& candidates) {
  for (const Branch& branch : branches) {
    const std::size_t i = std::get<0>(branch);
    if (i == word.size()) continue;
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
      if (letter == byteAt(word, i)) continue;
      name(runOf(branch, letter), i + 1, {}, tailOf(word, i + 1), candidates);
    }
  }
}

// Bytes k and k + 1 exchanged. Equal bytes give the word itself.
void nameTranspositions(const std::vector<Branch>& branches, const std::string& word,
                        std::vector<Candidate>& candidates) {
  for (const Branch& branch : branches) {
    const std::size_t k = std::get<0>(branch);
    if (k + 1 >= word.size() || word[k] == word[k + 1]) continue;
    name(runOf(branch, byteAt(word, k + 1)), k + 1, std::string_view(&word[k], 1),
         tailOf(word, k + 2), candidates);
  }
}

// Each letter inserted before byte p. A letter inserted before an equal byte
// gives the candidate of inserting it after that byte, and a letter after the
// last byte gives an entry that begins with the word, which the completions
// hold.
void nameInsertions(const std::vector<Branch>& branches, const std::string& word,
                    std::vector<Candidate>& candidates) {
  for (const Branch& branch : branches) {
    const std::size_t p = std::get<0>(branch);
    if (p == word.size()) continue;
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
      if (letter == byteAt(word, p)) continue;
      name(runOf(branch, letter), p + 1, {}, tailOf(word, p), candidates);
    }
  }
}

// Byte p removed. Removing the first of two equal bytes gives the candidate
// of removing the second.
void nameDeletions(const std::vector<Branch>& branches, const std::string& word,
                   std::vector<Candidate>& candidates) {
  for (const Branch& branch : branches) {
    const std::size_t p = std::get<0>(branch);
    if (p == word.size() || byteAt(word, p) == byteAt(word, p + 1)) continue;
    name(runOf(branch, byteAt(word, p + 1)), p, {}, tailOf(word, p + 1), candidates);
  }
}

// The entries that begin with the word: the span at the word's own length,
// when entries reach it.
Span completionsOf(const WordList& dictionary, const std::vector<Branch>& branches,
                   const std::string& word) {
  if (branches.empty() || std::get<0>(branches.back()) != word.size()) {
    return {dictionary.end(), dictionary.end()};
  }
  return std::get<1>(branches.back());
}

// Adds the found entries and the completions to the list, each once, and
// leaves it sorted and free of duplicates, words it held before included.
// Positions in the sorted dictionary order as its entries do, so the found
// entries are sorted without comparing a byte, and the completions, one run
// of positions, fit in between them.
void addInOrder(std::vector<Entry>& found, Span completions, SuggestionList& suggestions) {
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  const auto inside = std::lower_bound(found.begin(), found.end(), completions.first);
  const auto after = std::lower_bound(inside, found.end(), completions.second);

  const auto held = static_cast<std::ptrdiff_t>(suggestions.size());
  std::sort(suggestions.begin(), suggestions.end());
  suggestions.reserve(suggestions.size() + static_cast<std::size_t>(inside - found.begin()) +
                      static_cast<std::size_t>(completions.second - completions.first) +
                      static_cast<std::size_t>(found.end() - after));
  for (auto e = found.begin(); e != inside; ++e) suggestions.push_back(**e);
  suggestions.insert(suggestions.end(), completions.first, completions.second);
  for (auto e = after; e != found.end(); ++e) suggestions.push_back(**e);
  if (held > 0) {
    std::inplace_merge(suggestions.begin(), suggestions.begin() + held, suggestions.end());
    suggestions.erase(std::unique(suggestions.begin(), suggestions.end()), suggestions.end());
  }
}

}  // namespace

void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word) {
  const std::vector<Branch> branches = branchesOf(dictionary, word);
  std::vector<Candidate> candidates;
  // Each depth names at most 26 + 1 + 26 + 1 candidates.
  candidates.reserve(54 * branches.size());
  nameSubstitutions(branches, word, candidates);
  nameTranspositions(branches, word, candidates);
  nameInsertions(branches, word, candidates);
  nameDeletions(branches, word, candidates);
  std::vector<Entry> found = findAll(candidates);
  addInOrder(found, completionsOf(dictionary, branches, word), suggestions);
}

bool startsWith(const std::string& prefix, const std::string& text) {
  return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}
