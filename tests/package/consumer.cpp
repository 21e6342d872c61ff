// SPDX-License-Identifier: MIT
#include <iostream>
#include <string>

#include <spellcore/dictionary.h>
#include <spellcore/suggestions.h>

// Asks for suggestions for a misspelt word and prints one per line; the exit status depends only
// on whether "HELP" is found.
int main() {
  const WordList dictionary = {"HELD", "HELLO", "HELP"};
  std::string word = "HELO";
  SuggestionList suggestions;
  suggestWords(dictionary, suggestions, word);
  for (const std::string& suggestion : suggestions) std::cout << suggestion << '\n';
  return isInDictionary(dictionary, "HELP") ? 0 : 1;
}
