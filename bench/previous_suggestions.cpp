// SPDX-License-Identifier: MIT
// The suggestion generator as it was before its searches were batched and
// prefetched, kept unchanged so that benchmarks can run it beside the current
// one in the same process and compare their output.
#include "previous.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <tuple>
#include <utility>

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

namespace previous {
namespace {

using Entry = WordList::const_iterator;
// A contiguous run [first, second) of the sorted dictionary.
using Span = std::pair<Entry, Entry>;
// The runs of a span's entries that hold 'A', 'B', ... 'Z' at one position.
using LetterRuns = std::array<Span, 26>;
// A depth at which entries leave the spans: the depth, the span there, and
// the span's letter runs at that depth.
using Branch = std::tuple<std::size_t, Span, LetterRuns>;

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

// The runs of the span's entries that hold each letter at offset. The
// entries of span must share their first offset bytes. A letter that no
// entry has there costs nothing.
LetterRuns letterRunsOf(Span span, std::size_t offset) {
  LetterRuns runs;
  Entry first = std::partition_point(span.first, span.second,
                                     [&](const std::string& e) { return byteAt(e, offset) < 'A'; });
  for (std::size_t l = 0; l < runs.size(); ++l) {
    const bool present =
        first != span.second && byteAt(*first, offset) == static_cast<int>('A' + l);
    const Entry last = present ? endOfRun(first, span.second, offset) : first;
    runs[l] = {first, last};
    first = last;
  }
  return runs;
}

// The entries of a branch that hold the byte at the branch's depth.
Span runOf(const Branch& branch, int byte) {
  const auto& [depth, span, runs] = branch;
  return isUpperLetter(byte) ? runs[static_cast<std::size_t>(byte - 'A')]
                             : narrow(span, depth, byte);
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
    branches.emplace_back(depth, span, letterRunsOf(span, depth));
    if (depth == word.size()) break;
    span = runOf(branches.back(), byte);
  }
  return branches;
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

// Three bytes packed so that packed values order as the bytes do, -1 (the
// end of a word) ordering first: each takes nine bits, as 257 values. Most
// steps of a search are decided by the next three bytes alone, without a loop
// or a branch to guess.
std::uint32_t packed(int first, int second, int third) {
  return static_cast<std::uint32_t>(((first + 1) << 18) | ((second + 1) << 9) | (third + 1));
}

// Adds the position of the entry of run that equals the word's first offset
// bytes, then middle, then tail, if the run holds it. The entries of run must
// share their first offset bytes with the candidate.
void addIfFound(Span run, std::size_t offset, std::string_view middle, std::string_view tail,
                std::vector<Entry>& found) {
  auto length = run.second - run.first;
  if (length == 0) return;
  const auto candidateByte = [&](std::size_t j) {
    return j < middle.size() ? byteAt(middle, j) : byteAt(tail, j - middle.size());
  };
  const std::uint32_t wanted = packed(candidateByte(0), candidateByte(1), candidateByte(2));
  const auto before = [&](const std::string& entry) {
    const std::uint32_t lead =
        packed(byteAt(entry, offset), byteAt(entry, offset + 1), byteAt(entry, offset + 2));
    return lead < wanted || (lead == wanted && compareFrom(entry, offset, middle, tail) < 0);
  };
  // Every step halves the length whatever the comparison said, so the step
  // itself needs no branch.
  Entry base = run.first;
  while (length > 1) {
    const auto half = length / 2;
    base += before(base[half]) ? half : 0;
    length -= half;
  }
  base += before(*base) ? 1 : 0;
  if (base != run.second && compareFrom(*base, offset, middle, tail) == 0) found.push_back(base);
}

// Byte i replaced by each letter. The word's own letter gives the word
// itself, which the completions hold whenever it is an entry.
void addSubstitutions(const std::vector<Branch>& branches, const std::string& word,
                      std::vector<Entry>& found) {
  for (const Branch& branch : branches) {
    const std::size_t i = std::get<0>(branch);
    if (i == word.size()) continue;
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
      if (letter == byteAt(word, i)) continue;
      addIfFound(runOf(branch, letter), i + 1, {}, tailOf(word, i + 1), found);
    }
  }
}

// Bytes k and k + 1 exchanged. Equal bytes give the word itself.
void addTranspositions(const std::vector<Branch>& branches, const std::string& word,
                       std::vector<Entry>& found) {
  for (const Branch& branch : branches) {
    const std::size_t k = std::get<0>(branch);
    if (k + 1 >= word.size() || word[k] == word[k + 1]) continue;
    addIfFound(runOf(branch, byteAt(word, k + 1)), k + 1, std::string_view(&word[k], 1),
               tailOf(word, k + 2), found);
  }
}

// Each letter inserted before byte p, or after the last byte when p is the
// word's length. A letter inserted before an equal byte gives the candidate
// of inserting it after that byte.
void addInsertions(const std::vector<Branch>& branches, const std::string& word,
                   std::vector<Entry>& found) {
  for (const Branch& branch : branches) {
    const std::size_t p = std::get<0>(branch);
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
      if (letter == byteAt(word, p)) continue;
      addIfFound(runOf(branch, letter), p + 1, {}, tailOf(word, p), found);
    }
  }
}

// Byte p removed. Removing the first of two equal bytes gives the candidate
// of removing the second.
void addDeletions(const std::vector<Branch>& branches, const std::string& word,
                  std::vector<Entry>& found) {
  for (const Branch& branch : branches) {
    const std::size_t p = std::get<0>(branch);
    if (p == word.size() || byteAt(word, p) == byteAt(word, p + 1)) continue;
    addIfFound(runOf(branch, byteAt(word, p + 1)), p, {}, tailOf(word, p + 1), found);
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
  std::vector<Entry> found;
  addSubstitutions(branches, word, found);
  addTranspositions(branches, word, found);
  addInsertions(branches, word, found);
  addDeletions(branches, word, found);
  addInOrder(found, completionsOf(dictionary, branches, word), suggestions);
}

}  // namespace previous
