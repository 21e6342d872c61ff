// SPDX-License-Identifier: MIT
// Suggestions for a word that is not in the dictionary.
//
//   WordList dictionary;
//   loadDictionary(dictionary, "words.txt");  // spellcore/dictionary.h
//   std::string word = "helo";
//   toUpperWord(word);                        // "HELO", the list's form
//   if (!isInDictionary(dictionary, word)) {
//     SuggestionList suggestions;
//     suggestWords(dictionary, suggestions, word);
//     // The entries one edit from HELO (HELD, HELLO, HELP, ...) and those
//     // that begin with it, in byte-wise order.
//     for (const std::string& suggestion : suggestions) {
//       std::cout << suggestion << '\n';
//     }
//   }
#ifndef SPELLCORE_SUGGESTIONS_H
#define SPELLCORE_SUGGESTIONS_H

#include <string>
#include <vector>

#include "spellcore/dictionary.h"

// The words suggested for one word, in strictly ascending byte-wise order.
using SuggestionList = std::vector<std::string>;

// Adds to the list every dictionary entry that is one edit away from the word
// or that begins with it, then leaves the list sorted and free of duplicates,
// words already in it included.
//
// An edit is one byte replaced by a letter 'A'-'Z', two neighbouring bytes
// exchanged, one letter 'A'-'Z' inserted, or one byte removed. The dictionary
// must be in strictly ascending byte-wise order, as loadDictionary leaves it.
// The word comes back byte for byte as it was passed in. A call takes time in
// step with the word's length and the bytes of the entries that it compares
// (not the square of either), plus the suggestions it copies, and copies each
// suggestion once.
void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word);

// True exactly when text is at least as long as prefix and begins with its
// bytes.
//
// The empty prefix opens every text; there is no case folding.
bool startsWith(const std::string& prefix, const std::string& text);

#endif  // SPELLCORE_SUGGESTIONS_H
