// SPDX-License-Identifier: MIT
// Word forms, dictionary loading and lookup.
//
//   WordList dictionary;
//   loadDictionary(dictionary, "words.txt");  // one entry a line
//   std::string word = "Hello,";
//   toUpperWord(word);                        // "HELLO,"
//   trimToLetters(word);                      // "HELLO", the list's form
//   if (!isInDictionary(dictionary, word)) {
//     SuggestionList suggestions;             // spellcore/suggestions.h
//     suggestWords(dictionary, suggestions, word);
//   }
//
// A word is a byte string. Bytes are taken by their unsigned value and no
// locale is consulted: the letters are exactly 'A'-'Z' and 'a'-'z', and every
// other byte, including each byte of 128 or more, is not a letter.
#ifndef SPELLCORE_DICTIONARY_H
#define SPELLCORE_DICTIONARY_H

#include <string>
#include <vector>

// The dictionary in memory.
//
// After loadDictionary it is in strictly ascending byte-wise order
// (std::string's own comparison, which compares bytes as unsigned values), so
// it holds no duplicates and may be binary-searched.
using WordList = std::vector<std::string>;

// Maps 'a'-'z' to 'A'-'Z' in place.
//
// Every other byte is left as it is, and the length never changes.
void toUpperWord(std::string& word);

// Removes the non-letters at the front of the word, then those at the back.
//
// Inner bytes are never removed, so the result is empty or begins and ends
// with a letter.
void trimToLetters(std::string& word);

// Adds one entry for every line of the named file, then leaves the list
// sorted and free of duplicates, entries already in it included.
//
// Each line is upper-cased, then trimmed to letters; a line without letters
// gives the empty word. A line ends at a line feed; a final line feed starts
// no further line. The file is read as the bytes it holds, in binary mode, so
// that every platform reads the same entries from the same file.
//
// A file that cannot be opened, or whose reading fails, makes this write the
// one line "Error: Failed to open dictionary file <name>" on standard output;
// nothing else is ever written. A file that cannot be opened leaves the list
// unchanged. A read error, wherever it falls, keeps the lines read whole
// before it (the line that it interrupted is dropped) and adds them as a
// file's lines are added; when there are none, the list is unchanged. Running
// out of memory is no read error: it is reported as operator new reports it
// (through the installed new handler, else with std::bad_alloc) to the
// caller, and the list is as it was.
void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename);

// True exactly when the list holds an entry equal to the word, byte for byte.
//
// The list must be in ascending byte-wise order; the word is not normalised.
// Takes at most floor(log2 n) + 1 steps on a list of n entries.
bool isInDictionary(const WordList& dictionary, const std::string& word);

#endif  // SPELLCORE_DICTIONARY_H
