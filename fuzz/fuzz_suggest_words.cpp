// SPDX-License-Identifier: MIT
// Suggestions on an arbitrary small dictionary, loaded from a file, and word:
// the dictionary the model's, and the suggestions sorted, free of
// duplicates, every suggestion an entry, the word unchanged, and the same
// list as the model that tests each entry on its own; for words short enough,
// the same list as the candidate-by-candidate model too, whose cost grows with
// the square of the word's length.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "load_through_file.h"
#include "reference.h"
#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"

constexpr std::size_t kLongestWordForCandidates = 64;

// The input is the word, a line feed, then the dictionary file's bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineFeed = std::min(input.find('\n'), input.size());
  const std::string original = input.substr(0, lineFeed);
  const WordList dictionary =
      loadedThroughFile(lineFeed < input.size() ? input.substr(lineFeed + 1) : "");

  std::string word = original;
  SuggestionList suggestions;
  suggestWords(dictionary, suggestions, word);
  if (word != original) std::abort();
  if (std::adjacent_find(suggestions.begin(), suggestions.end(),
                         [](const std::string& a, const std::string& b) { return !(a < b); }) !=
      suggestions.end()) {
    std::abort();
  }
  for (const std::string& suggestion : suggestions) {
    if (!isInDictionary(dictionary, suggestion)) std::abort();
  }
  reference::SuggestionList byEntry;
  reference::suggestWordsByEntry(dictionary, byEntry, original);
  if (suggestions != byEntry) std::abort();
  if (original.size() <= kLongestWordForCandidates) {
    std::string modelWord = original;
    reference::SuggestionList model;
    reference::suggestWords(dictionary, model, modelWord);
    if (suggestions != model) std::abort();
  }
  return 0;
}
