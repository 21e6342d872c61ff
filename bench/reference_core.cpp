// SPDX-License-Identifier: MIT
// The core's public functions, answered by the straightforward model, so
// that doccheck can be linked against it in place of spellcore.
#include "reference.h"
#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"

void toUpperWord(std::string& word) { reference::toUpperWord(word); }
void trimToLetters(std::string& word) { reference::trimToLetters(word); }
void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename) {
  reference::loadDictionary(dictionary, dictionaryFilename);
}
bool isInDictionary(const WordList& dictionary, const std::string& word) {
  return reference::isInDictionary(dictionary, word);
}
void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word) {
  reference::suggestWords(dictionary, suggestions, word);
}
bool startsWith(const std::string& prefix, const std::string& text) {
  return reference::startsWith(prefix, text);
}
