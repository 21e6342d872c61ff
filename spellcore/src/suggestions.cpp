#include "spellcore/suggestions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

// Every candidate that is edited at position i keeps the word's first i bytes,
// so it can only be an entry of span i: the contiguous run of the sorted
// dictionary whose entries begin with those i bytes. The spans narrow as i
// grows, and within span i the entries that hold a given letter at position i
// form a run of their own. Each candidate is looked up by a binary search of
// the smallest run that must hold it, comparing only the entries' bytes from
// some offset on with the rest of the candidate. No candidate is ever built as
// a string, a letter that no entry holds at a position costs nothing there,
// and the dictionary is never scanned: the work grows with the logarithm of
// its size.

namespace {

using Entry = WordList::const_iterator;
// A contiguous run [first, second) of the sorted dictionary.
using Span = std::pair<Entry, Entry>;
// The runs of a span's entries that hold 'A', 'B', ... 'Z' at one position.
using LetterRuns = std::array<Span, 26>;

// The byte at offset as an unsigned value, or -1 when the text ends there.
// Within a span whose entries share their first offset bytes, this key never
// decreases from one entry to the next.
int byteAt(std::string_view text, std::size_t offset) {
  return text.size() > offset ? static_cast<unsigned char>(text[offset]) : -1;
}

// The bytes of the word from offset on.
std::string_view tailOf(const std::string& word, std::size_t offset) {
  return std::string_view(word).substr(offset);
}

// The entries from first on, up to last, that hold the same byte at offset as
// *first. The entries must share their first offset bytes.
Entry endOfRun(Entry first, Entry last, std::size_t offset) {
  const int byte = byteAt(*first, offset);
  return std::partition_point(first, last,
                              [&](const std::string& e) { return byteAt(e, offset) == byte; });
}

// The entries of span that hold the given byte at offset. The entries of span
// must share their first offset bytes.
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

bool isUpperLetter(int byte) { return byte >= 'A' && byte <= 'Z'; }

// Fills spans[i] with the entries that begin with the word's first i bytes,
// and runs[i] with the letter runs of spans[i] at position i. Only spans that
// hold entries are listed, so a word far longer than every entry costs no
// more than the longest prefix that it shares with one.
void walkPrefixes(const WordList& dictionary, const std::string& word, std::vector<Span>& spans,
                  std::vector<LetterRuns>& runs) {
  Span span{dictionary.begin(), dictionary.end()};
  for (std::size_t i = 0; span.first != span.second; ++i) {
    spans.push_back(span);
    runs.push_back(letterRunsOf(span, i));
    if (i == word.size()) break;
    // The next span is one of the runs just found, unless the word holds a
    // byte other than a capital letter here.
    const int byte = byteAt(word, i);
    span = isUpperLetter(byte) ? runs.back()[static_cast<std::size_t>(byte - 'A')]
                               : narrow(span, i, byte);
  }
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
// by those of tail, as if the two were one word.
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
// end of a word) ordering first. Most steps of a search are decided by the
// next three bytes alone, without a loop or a branch to guess.
std::uint32_t packed(int first, int second, int third) {
  return static_cast<std::uint32_t>(((first + 1) << 18) | ((second + 1) << 9) | (third + 1));
}

// Appends the entry of span that equals the word's first offset bytes, then
// middle, then tail, if the span holds it. The entries of span must share
// their first offset bytes with the word.
void addIfFound(Span span, std::size_t offset, std::string_view middle, std::string_view tail,
                SuggestionList& suggestions) {
  auto length = span.second - span.first;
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
  Entry base = span.first;
  while (length > 1) {
    const auto half = length / 2;
    base += before(base[half]) ? half : 0;
    length -= half;
  }
  base += before(*base) ? 1 : 0;
  if (base != span.second && compareFrom(*base, offset, middle, tail) == 0) {
    suggestions.push_back(*base);
  }
}

// Byte i replaced by each letter: the rest after byte i must follow it.
void addSubstitutions(const std::vector<LetterRuns>& runs, const std::string& word,
                      SuggestionList& suggestions) {
  for (std::size_t i = 0; i < word.size() && i < runs.size(); ++i) {
    for (const Span& run : runs[i]) addIfFound(run, i + 1, {}, tailOf(word, i + 1), suggestions);
  }
}

// Bytes k and k + 1 exchanged.
void addTranspositions(const std::vector<Span>& spans, const std::string& word,
                       SuggestionList& suggestions) {
  for (std::size_t k = 0; k + 1 < word.size() && k < spans.size(); ++k) {
    const char swapped[] = {word[k + 1], word[k]};
    addIfFound(spans[k], k, std::string_view(swapped, 2), tailOf(word, k + 2), suggestions);
  }
}

// Each letter inserted before byte p, or after the last byte when p is the
// word's length: the bytes from p on must follow it.
void addInsertions(const std::vector<LetterRuns>& runs, const std::string& word,
                   SuggestionList& suggestions) {
  for (std::size_t p = 0; p <= word.size() && p < runs.size(); ++p) {
    for (const Span& run : runs[p]) addIfFound(run, p + 1, {}, tailOf(word, p), suggestions);
  }
}

// Byte p removed.
void addDeletions(const std::vector<Span>& spans, const std::string& word,
                  SuggestionList& suggestions) {
  for (std::size_t p = 0; p < word.size() && p < spans.size(); ++p) {
    addIfFound(spans[p], p, {}, tailOf(word, p + 1), suggestions);
  }
}

// The entries that begin with the word: the last span, when the whole word
// is a prefix of some entry.
void addCompletions(const std::vector<Span>& spans, const std::string& word,
                    SuggestionList& suggestions) {
  if (spans.size() == word.size() + 1) {
    suggestions.insert(suggestions.end(), spans.back().first, spans.back().second);
  }
}

// The words from completionsBegin on are already in ascending order and may
// be many (the empty word completes to the whole dictionary), so only the
// words before them are sorted, and the two runs are merged.
void sortAndRemoveDuplicates(SuggestionList& suggestions, std::size_t completionsBegin) {
  const auto middle = suggestions.begin() + static_cast<std::ptrdiff_t>(completionsBegin);
  std::sort(suggestions.begin(), middle);
  std::inplace_merge(suggestions.begin(), middle, suggestions.end());
  suggestions.erase(std::unique(suggestions.begin(), suggestions.end()), suggestions.end());
}

}  // namespace

void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word) {
  std::vector<Span> spans;
  std::vector<LetterRuns> runs;
  walkPrefixes(dictionary, word, spans, runs);
  addSubstitutions(runs, word, suggestions);
  addTranspositions(spans, word, suggestions);
  addInsertions(runs, word, suggestions);
  addDeletions(spans, word, suggestions);
  const std::size_t completionsBegin = suggestions.size();
  addCompletions(spans, word, suggestions);
  sortAndRemoveDuplicates(suggestions, completionsBegin);
}

bool startsWith(const std::string& prefix, const std::string& text) {
  return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}
