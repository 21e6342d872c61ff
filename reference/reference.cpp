// SPDX-License-Identifier: MIT
#include "reference.h"

#include <algorithm>
#include <fstream>
#include <ios>
#include <iostream>
#include <set>
#include <sstream>

namespace reference {

namespace {

bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void sortThroughSet(std::vector<std::string>& words) {
  const std::set<std::string> s(words.begin(), words.end());
  words.assign(s.begin(), s.end());
}

void appendLines(std::istream& in, WordList& dictionary) {
  std::string word;
  while (std::getline(in, word)) {
    toUpperWord(word);
    trimToLetters(word);
    dictionary.push_back(word);
  }
}

}  // namespace

void toUpperWord(std::string& word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(word[i]);
    if (c >= 'a' && c <= 'z') word[i] = static_cast<char>(c - 32);
  }
}

void trimToLetters(std::string& word) {
  while (!word.empty() && !isLetter(static_cast<unsigned char>(word.front()))) word.erase(0, 1);
  while (!word.empty() && !isLetter(static_cast<unsigned char>(word.back()))) word.pop_back();
}

void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename) {
  // Read as its bytes, as the programs read it, on every platform.
  std::ifstream inFile(dictionaryFilename, std::ios::binary);
  if (inFile.is_open()) inFile.peek();
  if (!inFile.is_open() || inFile.bad()) {
    std::cout << "Error: Failed to open dictionary file " << dictionaryFilename << '\n'
              << std::flush;
    return;
  }
  appendLines(inFile, dictionary);
  sortThroughSet(dictionary);
}

WordList dictionaryFromText(const std::string& text) {
  std::istringstream in(text);
  WordList dictionary;
  appendLines(in, dictionary);
  sortThroughSet(dictionary);
  return dictionary;
}

bool isInDictionary(const WordList& dictionary, const std::string& word) {
  long lo = 0;
  long hi = static_cast<long>(dictionary.size()) - 1;
  while (lo <= hi) {
    const long mid = lo + (hi - lo) / 2;
    const std::string& entry = dictionary[static_cast<std::size_t>(mid)];
    if (word < entry) {
      hi = mid - 1;
    } else if (entry < word) {
      lo = mid + 1;
    } else {
      return true;
    }
  }
  return false;
}

void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word) {
  const std::size_t n = word.size();
  // Substitution, in place.
  for (std::size_t i = 0; i < n; ++i) {
    const char saved = word[i];
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      word[i] = letter;
      if (isInDictionary(dictionary, word)) suggestions.push_back(word);
    }
    word[i] = saved;
  }
  // Transposition, in place.
  for (std::size_t k = 0; k + 1 < n; ++k) {
    std::swap(word[k], word[k + 1]);
    if (isInDictionary(dictionary, word)) suggestions.push_back(word);
    std::swap(word[k], word[k + 1]);
  }
  // Insertion.
  for (std::size_t p = 0; p <= n; ++p) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      const std::string newWord = word.substr(0, p) + letter + word.substr(p);
      if (isInDictionary(dictionary, newWord)) suggestions.push_back(newWord);
    }
  }
  // Deletion.
  for (std::size_t p = 0; p < n; ++p) {
    const std::string newWord = word.substr(0, p) + word.substr(p + 1);
    if (isInDictionary(dictionary, newWord)) suggestions.push_back(newWord);
  }
  // Completion: every entry is copied out and tested.
  std::string someWord;
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    someWord = dictionary[i];
    if (startsWith(word, someWord)) suggestions.push_back(someWord);
  }
  sortThroughSet(suggestions);
}

namespace {

bool isUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The number of leading bytes that a and b share.
std::size_t commonPrefix(const std::string& a, const std::string& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The number of trailing bytes that a and b share.
std::size_t commonSuffix(const std::string& a, const std::string& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return n;
}

// Whether one edit of the word (a letter replaced by a letter, two neighbours
// exchanged, a letter inserted, any byte removed) gives the entry; a byte
// replaced may be any byte, but only by a letter. With head
// and tail the bytes that the two share at each end, an edit at position i
// leaves both sides around it untouched.
bool isOneEditAway(const std::string& word, const std::string& entry) {
  const std::size_t head = commonPrefix(word, entry);
  const std::size_t tail = commonSuffix(word, entry);
  const std::size_t n = word.size();
  if (entry.size() == n) {
    if (head == n) return true;  // the word itself: a letter replaced by itself
    const bool substituted = head + 1 + tail >= n && isUpperLetter(entry[head]);
    const bool exchanged = head + 2 + tail >= n && head + 1 < n && entry[head] == word[head + 1] &&
                           entry[head + 1] == word[head];
    return substituted || exchanged;
  }
  if (entry.size() == n + 1) {
    // The inserted byte sits at some position in [n - tail, head].
    const std::size_t at = std::min(head, n);
    return at + tail >= n && isUpperLetter(entry[at]);
  }
  if (entry.size() + 1 == n) return head + tail + 1 >= n;
  return false;
}

}  // namespace

void suggestWordsByEntry(const WordList& dictionary, SuggestionList& suggestions,
                         const std::string& word) {
  for (const std::string& entry : dictionary) {
    if (startsWith(word, entry) || isOneEditAway(word, entry)) suggestions.push_back(entry);
  }
  sortThroughSet(suggestions);
}

bool startsWith(const std::string& prefix, const std::string& text) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (prefix[i] != text[i]) return false;
  }
  return true;
}

}  // namespace reference
