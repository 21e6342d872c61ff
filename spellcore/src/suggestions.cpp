// SPDX-License-Identifier: MIT
#include "spellcore/suggestions.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "lockstep_search.h"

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
// The candidates of one word are looked up all together
// (findEntriesInLockstep), so that their searches overlap.

namespace {

// A depth at which entries leave the spans: the depth, the span there, and
// the span's letter runs at that depth.
using Branch = std::tuple<std::size_t, Span, LetterRuns>;

// The depth of the branch.
std::size_t depthOf(const Branch& branch) {
  const auto& [depth, span, runs] = branch;
  return depth;
}

// The span of the branch, the entries that begin with the word's first depth
// bytes.
Span spanOf(const Branch& branch) {
  const auto& [depth, span, runs] = branch;
  return span;
}

// The most depths that branchesOf reserves room for: more than the letters
// of nearly every word of a dictionary.
constexpr std::size_t kCommonDepths = 31;

bool isUpperLetter(int byte) { return byte >= 'A' && byte <= 'Z'; }

// The bytes of the word from offset on; empty from its end on.
//
// Made from the clamped offset directly, as string_view::substr would check it
// again and carry a throw: so small, it is inlined at every call.
std::string_view tailOf(const std::string& word, std::size_t offset) {
  const std::size_t from = std::min(offset, word.size());
  return {word.data() + from, word.size() - from};
}

// The entries of a branch that hold the byte at the branch's depth.
Span runOf(const Branch& branch, int byte) {
  const auto& [depth, span, runs] = branch;
  if (!isUpperLetter(byte)) return runWithByteAt(span, depth, byte);
  const auto l = static_cast<std::size_t>(byte - 'A');
  return {runs[l], runs[l + 1]};
}

// Every depth, up to the word's length, at which some entry of the span there
// does not go on with the word's next byte; the word's own length is one
// whenever entries begin with the whole word.
//
// The walk ends where the span becomes empty, so a word far longer than every
// entry costs no more than the longest prefix that it shares with one.
std::vector<Branch> branchesOf(const WordList& dictionary, const std::string& word) {
  // A branch for each depth up to the word's length at most. Reserved for
  // the depths of any common word, so that the vector does not grow on one,
  // but not for every byte of a long token, whose walk ends far sooner.
  std::vector<Branch> branches;
  branches.reserve(std::min(word.size(), kCommonDepths) + 1);
  Span span{dictionary.begin(), dictionary.end()};
  for (std::size_t depth = 0; span.first != span.second; ++depth) {
    const int byte = byteAt(word, depth);
    // The span is sorted by the byte at depth, so its ends tell whether every
    // entry holds the word's byte there.
    const bool noneLeaves = depth < word.size() && byteAt(*span.first, depth) == byte &&
                            byteAt(*std::prev(span.second), depth) == byte;
    if (noneLeaves) continue;
    // At the word's length the span holds the completions, and any edit at
    // the word's end gives one of them: no letter runs are needed. One place
    // adds a branch, so that the addition is inlined.
    const bool atEnd = depth == word.size();
    branches.emplace_back(depth, span, atEnd ? LetterRuns{} : letterRunsOf(span, depth));
    if (atEnd) break;
    span = runOf(branches.back(), byte);
  }
  return branches;
}

// Adds the candidate unless no entry of its run could be it.
void addCandidate(Span run, std::size_t offset, std::string_view middle, std::string_view tail,
                  std::vector<Candidate>& candidates) {
  if (run.first != run.second) candidates.emplace_back(run, offset, middle, tail);
}

// Adds the candidate of byte i replaced by the letter.
//
// It can only be an entry of the letter's run at depth i that goes on with the
// word's bytes after i.
void addSubstitution(Span letterRun, const std::string& word, std::size_t i,
                     std::vector<Candidate>& candidates) {
  addCandidate(letterRun, i + 1, {}, tailOf(word, i + 1), candidates);
}

// Adds the candidate of the letter inserted before byte p.
//
// It can only be an entry of the letter's run at depth p that goes on with the
// word's bytes from p on.
void addInsertion(Span letterRun, const std::string& word, std::size_t p,
                  std::vector<Candidate>& candidates) {
  addCandidate(letterRun, p + 1, {}, tailOf(word, p), candidates);
}

// Adds the candidates of the two families that put a letter at a depth.
//
// They are added letter by letter, so that the two searches of each letter's
// run are in flight together.
//
// The word's own letter is left out of both: as a substitute it gives the word
// itself, which the completions hold whenever it is an entry, and inserted
// before an equal byte it gives the candidate of inserting it after that byte.
// At the word's length there is no byte to replace, and a letter inserted there
// gives an entry that begins with the word, which the completions hold.
void addSubstitutionsAndInsertions(const std::vector<Branch>& branches, const std::string& word,
                                   std::vector<Candidate>& candidates) {
  for (const Branch& branch : branches) {
    const std::size_t depth = depthOf(branch);
    if (depth == word.size()) continue;
    for (int letter = 'A'; letter <= 'Z'; ++letter) {
      if (letter == byteAt(word, depth)) continue;
      const Span letterRun = runOf(branch, letter);
      addSubstitution(letterRun, word, depth, candidates);
      addInsertion(letterRun, word, depth, candidates);
    }
  }
}

// Adds the candidates of bytes k and k + 1 exchanged.
//
// Equal bytes give the word itself.
void addTranspositions(const std::vector<Branch>& branches, const std::string& word,
                       std::vector<Candidate>& candidates) {
  for (const Branch& branch : branches) {
    const std::size_t k = depthOf(branch);
    if (k + 1 >= word.size() || word[k] == word[k + 1]) continue;
    addCandidate(runOf(branch, byteAt(word, k + 1)), k + 1, std::string_view(&word[k], 1),
                 tailOf(word, k + 2), candidates);
  }
}

// Adds the candidates of byte p removed.
//
// Removing the first of two equal bytes gives the candidate of removing the
// second.
void addDeletions(const std::vector<Branch>& branches, const std::string& word,
                  std::vector<Candidate>& candidates) {
  for (const Branch& branch : branches) {
    const std::size_t p = depthOf(branch);
    if (p == word.size() || byteAt(word, p) == byteAt(word, p + 1)) continue;
    addCandidate(runOf(branch, byteAt(word, p + 1)), p, {}, tailOf(word, p + 1), candidates);
  }
}

// The entries that begin with the word: the span at the word's own length,
// when entries reach it.
Span completionsOf(const WordList& dictionary, const std::vector<Branch>& branches,
                   const std::string& word) {
  if (branches.empty() || depthOf(branches.back()) != word.size()) {
    return {dictionary.end(), dictionary.end()};
  }
  return spanOf(branches.back());
}

// Merges the new words, in ascending order, into the list's words, also in
// ascending order.
//
// The merge runs from the back: each word goes straight to its place in the
// room made at the end of the list, so that it needs no buffer of its own.
// Where a new word equals a word of the list, the new one goes after it.
template <typename NewWord>
void mergeFromTheBack(SuggestionList& suggestions, std::size_t added, const NewWord& newWord) {
  std::size_t held = suggestions.size();
  suggestions.resize(held + added);
  for (std::size_t place = held + added; added > 0;) {
    const std::string& next = newWord(added - 1);
    if (held > 0 && next < suggestions[held - 1]) {
      suggestions[--place] = std::move(suggestions[--held]);
    } else {
      suggestions[--place] = next;
      --added;
    }
  }
}

// Adds the found entries and the completions to the list, each once, and leaves
// it sorted and free of duplicates, words it held before included.
//
// Positions in the sorted dictionary order as its entries do, so the found
// entries are sorted without comparing a byte, and the completions, one run of
// positions, fit in between them.
void addInOrder(std::vector<Entry>& found, Span completions, SuggestionList& suggestions) {
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  const auto inside = std::lower_bound(found.begin(), found.end(), completions.first);
  const auto after = std::lower_bound(inside, found.end(), completions.second);
  const auto before = static_cast<std::size_t>(inside - found.begin());
  const auto within = static_cast<std::size_t>(completions.second - completions.first);
  const auto beyond = static_cast<std::size_t>(found.end() - after);

  if (suggestions.empty()) {
    suggestions.reserve(before + within + beyond);
    for (auto e = found.begin(); e != inside; ++e) suggestions.push_back(**e);
    suggestions.insert(suggestions.end(), completions.first, completions.second);
    for (auto e = after; e != found.end(); ++e) suggestions.push_back(**e);
    return;
  }
  std::sort(suggestions.begin(), suggestions.end());
  mergeFromTheBack(suggestions, before + within + beyond, [&](std::size_t k) -> const std::string& {
    if (k < before) return *found[k];
    if (k < before + within) return completions.first[static_cast<std::ptrdiff_t>(k - before)];
    return *after[static_cast<std::ptrdiff_t>(k - before - within)];
  });
  suggestions.erase(std::unique(suggestions.begin(), suggestions.end()), suggestions.end());
}

}  // namespace

void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word) {
  const std::vector<Branch> branches = branchesOf(dictionary, word);
  std::vector<Candidate> candidates;
  // Each depth adds at most 26 + 1 + 26 + 1 candidates.
  candidates.reserve(54 * branches.size());
  // The order of adding is the one that suits the searches: addInOrder sorts
  // what they find.
  addSubstitutionsAndInsertions(branches, word, candidates);
  addTranspositions(branches, word, candidates);
  addDeletions(branches, word, candidates);
  std::vector<Entry> found = findEntriesInLockstep(candidates);
  addInOrder(found, completionsOf(dictionary, branches, word), suggestions);
}

bool startsWith(const std::string& prefix, const std::string& text) {
  return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}
