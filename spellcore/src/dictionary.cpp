#include "spellcore/dictionary.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A name can open and still not be readable as a file: a directory opens on
// this platform and fails at the first read. Such a file counts as one that
// could not be opened, so that it is reported instead of giving a silently
// empty dictionary.
bool isReadable(std::ifstream& inFile) {
  inFile.peek();
  return !inFile.bad();
}

void sortAndRemoveDuplicates(WordList& dictionary) {
  std::sort(dictionary.begin(), dictionary.end());
  dictionary.erase(std::unique(dictionary.begin(), dictionary.end()), dictionary.end());
}

}  // namespace

void toUpperWord(std::string& word) {
  for (char& c : word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  }
}

void trimToLetters(std::string& word) {
  const auto first = std::find_if(word.begin(), word.end(), isLetter);
  if (first == word.end()) {
    word.clear();
    return;
  }
  const auto last = std::find_if(word.rbegin(), word.rend(), isLetter).base();
  word.erase(last, word.end());
  word.erase(word.begin(), first);
}

void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename) {
  std::ifstream inFile(dictionaryFilename);
  if (!inFile.is_open() || !isReadable(inFile)) {
    std::cout << "Error: Failed to open dictionary file " + dictionaryFilename + '\n' << std::flush;
    return;
  }
  std::string word;
  while (std::getline(inFile, word)) {
    toUpperWord(word);
    trimToLetters(word);
    dictionary.push_back(word);
  }
  inFile.close();
  sortAndRemoveDuplicates(dictionary);
}

bool isInDictionary(const WordList& dictionary, const std::string& word) {
  std::ptrdiff_t lo = 0;
  std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(dictionary.size()) - 1;
  while (lo <= hi) {
    const std::ptrdiff_t mid = lo + (hi - lo) / 2;
    const int order = word.compare(dictionary[static_cast<std::size_t>(mid)]);
    if (order < 0) {
      hi = mid - 1;
    } else if (order > 0) {
      lo = mid + 1;
    } else {
      return true;
    }
  }
  return false;
}
