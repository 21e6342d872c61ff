// SPDX-License-Identifier: MIT
// The core's suggestion functions answered by the earlier generator, so that
// doccheck can be linked against it in place of the current one.
#include "previous.h"
#include "spellcore/suggestions.h"

void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word) {
  previous::suggestWords(dictionary, suggestions, word);
}
bool startsWith(const std::string& prefix, const std::string& text) {
  return prefix.size() <= text.size() && text.compare(0, prefix.size(), prefix) == 0;
}
