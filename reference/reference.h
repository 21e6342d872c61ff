// SPDX-License-Identifier: MIT
// A straightforward model of the spelling core, kept to check the fast one
// against: every operation does exactly what its description says, step by
// step, with no shortcut. It shares no code with spellcore.
#ifndef REFERENCE_REFERENCE_H
#define REFERENCE_REFERENCE_H

#include <string>
#include <vector>

namespace reference {

using WordList = std::vector<std::string>;
using SuggestionList = std::vector<std::string>;

void toUpperWord(std::string& word);
void trimToLetters(std::string& word);

// Loads through an ordered set; writes the same error line as spellcore.
void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename);

// Loads the dictionary file's bytes given in memory, through an ordered set.
WordList dictionaryFromText(const std::string& text);

bool isInDictionary(const WordList& dictionary, const std::string& word);

// Tries all 54n + 25 candidates family by family, then scans every entry for
// completions, then sorts through an ordered set.
void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word);

// The same list by another road: every entry on its own is tested for being
// one edit from the word, or for beginning with it, in time linear in the two
// lengths. Fast enough for words and entries of any length, so that long
// words close to long entries can be checked where the candidate-by-candidate
// model is too slow.
void suggestWordsByEntry(const WordList& dictionary, SuggestionList& suggestions,
                         const std::string& word);

bool startsWith(const std::string& prefix, const std::string& text);

}  // namespace reference

#endif  // REFERENCE_REFERENCE_H
