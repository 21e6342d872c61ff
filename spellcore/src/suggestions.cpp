#include "spellcore/suggestions.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

// Every candidate that is edited at position i keeps the word's first i bytes,
// so it can only be an entry of span i: the contiguous run of the sorted
// dictionary whose entries begin with those i bytes. The spans narrow as i
// grows, and each candidate is looked up inside its span by comparing the
// entries' bytes from some offset on with the rest of the candidate. No
// candidate is ever built as a string, and no dictionary entry is visited
// that does not share a prefix with the word.

namespace {

using Entry = WordList::const_iterator;
// A contiguous run [first, second) of the sorted dictionary.
using Span = std::pair<Entry, Entry>;

// The byte at offset as an unsigned value, or -1 when the entry ends there.
// Within a span whose entries share their first offset bytes, this key never
// decreases from one entry to the next.
int byteAt(std::string_view entry, std::size_t offset) {
  return entry.size() > offset ? static_cast<unsigned char>(entry[offset]) : -1;
}

int byteOf(const std::string& word, std::size_t offset) {
  return static_cast<unsigned char>(word[offset]);
}

// The bytes of the word from offset on.
std::string_view tailOf(const std::string& word, std::size_t offset) {
  return std::string_view(word).substr(offset);
}

// The entries of span that hold the given byte at offset. The entries of span
// must share their first offset bytes.
Span narrow(Span span, std::size_t offset, int byte) {
  const auto first = std::partition_point(
      span.first, span.second, [&](const std::string& e) { return byteAt(e, offset) < byte; });
  const auto last = std::partition_point(
      first, span.second, [&](const std::string& e) { return byteAt(e, offset) == byte; });
  return {first, last};
}

// spans[i] holds the entries that begin with the word's first i bytes. Only
// spans that hold entries are listed, so a word far longer than every entry
// costs no more than the longest shared prefix.
std::vector<Span> prefixSpans(const WordList& dictionary, const std::string& word) {
  std::vector<Span> spans;
  Span span{dictionary.begin(), dictionary.end()};
  for (std::size_t i = 0; span.first != span.second; ++i) {
    spans.push_back(span);
    if (i == word.size()) break;
    span = narrow(span, i, byteOf(word, i));
  }
  return spans;
}

// Appends the entry of span whose bytes from offset on equal tail, if there is
// one. The entries of span must share their first offset bytes.
void addIfFound(Span span, std::size_t offset, std::string_view tail, SuggestionList& suggestions) {
  const auto found = std::partition_point(span.first, span.second, [&](const std::string& e) {
    return std::string_view(e).substr(offset) < tail;
  });
  if (found != span.second && std::string_view(*found).substr(offset) == tail) {
    suggestions.push_back(*found);
  }
}

// Calls visit(run, ...) with the run of entries of span that hold a letter
// 'A'-'Z' at offset, once for each such letter, in ascending order. Letters
// that no entry holds there cost nothing.
template <typename Visit>
void forEachLetterRun(Span span, std::size_t offset, Visit visit) {
  auto first = std::partition_point(span.first, span.second,
                                    [&](const std::string& e) { return byteAt(e, offset) < 'A'; });
  while (first != span.second && byteAt(*first, offset) <= 'Z') {
    const Span run = narrow({first, span.second}, offset, byteAt(*first, offset));
    visit(run);
    first = run.second;
  }
}

// Byte i replaced by a letter: the rest after i must follow the letter.
void addSubstitutions(const std::vector<Span>& spans, const std::string& word,
                      SuggestionList& suggestions) {
  for (std::size_t i = 0; i < word.size() && i < spans.size(); ++i) {
    forEachLetterRun(spans[i], i,
                     [&](Span run) { addIfFound(run, i + 1, tailOf(word, i + 1), suggestions); });
  }
}

// Bytes k and k + 1 exchanged.
void addTranspositions(const std::vector<Span>& spans, const std::string& word,
                       SuggestionList& suggestions) {
  for (std::size_t k = 0; k + 1 < word.size() && k < spans.size(); ++k) {
    const Span swapped = narrow(narrow(spans[k], k, byteOf(word, k + 1)), k + 1, byteOf(word, k));
    addIfFound(swapped, k + 2, tailOf(word, k + 2), suggestions);
  }
}

// A letter inserted before byte p, or after the last byte when p is the
// word's length: the bytes from p on must follow the letter.
void addInsertions(const std::vector<Span>& spans, const std::string& word,
                   SuggestionList& suggestions) {
  for (std::size_t p = 0; p <= word.size() && p < spans.size(); ++p) {
    forEachLetterRun(spans[p], p,
                     [&](Span run) { addIfFound(run, p + 1, tailOf(word, p), suggestions); });
  }
}

// Byte p removed.
void addDeletions(const std::vector<Span>& spans, const std::string& word,
                  SuggestionList& suggestions) {
  for (std::size_t p = 0; p < word.size() && p < spans.size(); ++p) {
    addIfFound(spans[p], p, tailOf(word, p + 1), suggestions);
  }
}

// The entries that begin with the word follow one another in the sorted
// dictionary, starting where the word would be inserted.
void addCompletions(const WordList& dictionary, const std::string& word,
                    SuggestionList& suggestions) {
  for (auto it = std::lower_bound(dictionary.begin(), dictionary.end(), word);
       it != dictionary.end() && startsWith(word, *it); ++it) {
    suggestions.push_back(*it);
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
  const std::vector<Span> spans = prefixSpans(dictionary, word);
  addSubstitutions(spans, word, suggestions);
  addTranspositions(spans, word, suggestions);
  addInsertions(spans, word, suggestions);
  addDeletions(spans, word, suggestions);
  const std::size_t completionsBegin = suggestions.size();
  addCompletions(dictionary, word, suggestions);
  sortAndRemoveDuplicates(suggestions, completionsBegin);
}

bool startsWith(const std::string& prefix, const std::string& text) {
  return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}
