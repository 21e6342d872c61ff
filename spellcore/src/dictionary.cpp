#include "spellcore/dictionary.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <string_view>

#include "sort_words.h"

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The part of text from its first letter to its last; empty when text has no
// letter.
std::string_view lettersOf(std::string_view text) {
  const auto first = std::find_if(text.begin(), text.end(), isLetter);
  if (first == text.end()) return {};
  const auto last = std::find_if(text.rbegin(), text.rend(), isLetter).base();
  return text.substr(static_cast<std::size_t>(first - text.begin()),
                     static_cast<std::size_t>(last - first));
}

// The whole content of an open file, read in large blocks. A read error ends
// the reading as the end of the file would; the line it interrupted is
// dropped, as a line-by-line reader would not have finished it either.
// readable is false when the very first read failed: a name such as a
// directory's opens on this platform and then cannot be read.
std::string readAll(std::ifstream& inFile, bool& readable) {
  std::string text;
  std::string block(1 << 16, '\0');
  while (inFile.read(block.data(), static_cast<std::streamsize>(block.size())) ||
         inFile.gcount() > 0) {
    text.append(block, 0, static_cast<std::size_t>(inFile.gcount()));
  }
  readable = !(inFile.bad() && text.empty());
  if (inFile.bad()) {
    const std::size_t lastLineFeed = text.rfind('\n');
    text.resize(lastLineFeed == std::string::npos ? 0 : lastLineFeed + 1);
  }
  return text;
}

// The file's lines, each trimmed to letters, as views into text. A line ends
// at a line feed, and a line feed at the very end starts no further line.
std::vector<std::string_view> trimmedLines(const std::string& text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(lettersOf(std::string_view(text).substr(start, end - start)));
    start = end + 1;
  }
  return lines;
}

}  // namespace

void toUpperWord(std::string& word) {
  for (char& c : word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - ('a' - 'A'));
  }
}

void trimToLetters(std::string& word) {
  const std::string_view kept = lettersOf(word);
  if (kept.empty()) {
    word.clear();
    return;
  }
  const auto first = static_cast<std::size_t>(kept.data() - word.data());
  word.erase(first + kept.size());
  word.erase(0, first);
}

void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename) {
  std::ifstream inFile(dictionaryFilename);
  bool readable = false;
  std::string text;
  if (inFile.is_open()) text = readAll(inFile, readable);
  if (!readable) {
    std::cout << "Error: Failed to open dictionary file " + dictionaryFilename + '\n' << std::flush;
    return;
  }
  inFile.close();
  // Upper-casing maps byte to byte, so the whole text can be done at once;
  // each line is then trimmed, sorted and freed of duplicates as views, and
  // only the entries that remain are copied out.
  toUpperWord(text);
  std::vector<std::string_view> words = trimmedLines(text);
  words.insert(words.end(), dictionary.begin(), dictionary.end());
  sortAndRemoveDuplicates(words);
  WordList sorted(words.begin(), words.end());
  dictionary.swap(sorted);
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
