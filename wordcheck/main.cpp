// SPDX-License-Identifier: MIT
// wordcheck: checks words typed one at a time against a dictionary file.
#include <iostream>
#include <string>
#include <string_view>

#include "console.h"
#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"

namespace {

constexpr std::string_view kAnotherPrompt = "Check another word? (Y/N): ";

// Writes the report of one word, up to the empty line that ends it, and the
// question whether to check another.
//
// Lines that follow one another with no work between them go out in one
// write, the question with them; the first line of a missing word is out
// before its suggestions are computed.
void reportWord(const WordList& dictionary, std::string& word) {
  if (isInDictionary(dictionary, word)) {
    writeNow("\n" + word + " is in the dictionary.\n\n" + std::string(kAnotherPrompt));
    return;
  }
  writeNow("\n" + word + " is not in the dictionary.\n");
  SuggestionList suggestions;
  suggestWords(dictionary, suggestions, word);
  std::string block(1, '\n');
  appendSuggestionBlock(block, suggestions);
  block += kAnotherPrompt;
  writeNow(block);
}

// The whole dialogue, from the dictionary's name to the last answer.
void checkWords() {
  std::string dictionaryFilename;
  WordList dictionary;
  askForDictionary(dictionaryFilename, dictionary);

  std::string option;
  do {
    writeNow("Input a single word to spell check: ");
    std::string word;
    readAnswer(std::cin, word);
    toUpperWord(word);
    reportWord(dictionary, word);
    readAnswer(std::cin, option);
  } while (option == "Y" || option == "y");
}

}  // namespace

int main() { return runDialogue(checkWords); }
