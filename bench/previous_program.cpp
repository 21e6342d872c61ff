// SPDX-License-Identifier: MIT
// The core's public functions answered by the earlier core, so that doccheck
// can be linked against it in place of spellcore. The word forms and the
// lookup, which the earlier core shares with the straightforward model, come
// from that model.
#include "previous.h"
#include "reference.h"

void toUpperWord(std::string& word) { reference::toUpperWord(word); }
void trimToLetters(std::string& word) { reference::trimToLetters(word); }
void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename) {
  previous::loadDictionary(dictionary, dictionaryFilename);
}
bool isInDictionary(const WordList& dictionary, const std::string& word) {
  return reference::isInDictionary(dictionary, word);
}
void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word) {
  previous::suggestWords(dictionary, suggestions, word);
}
bool startsWith(const std::string& prefix, const std::string& text) {
  return reference::startsWith(prefix, text);
}
