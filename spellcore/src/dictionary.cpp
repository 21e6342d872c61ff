// SPDX-License-Identifier: MIT
#include "spellcore/dictionary.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <fstream>
#include <ios>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "read_text.h"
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

bool readWholeText(std::istream& in, std::string& text) {
  text.clear();
  std::streambuf& bytes = *in.rdbuf();
  try {
    // Each copy takes only what the buffer already holds, so that a failed
    // refill loses no byte that was read before it.
    while (bytes.sgetc() != std::char_traits<char>::eof()) {
      const std::size_t held = text.size();
      text.resize(held + static_cast<std::size_t>(bytes.in_avail()));
      const std::streamsize copied =
          bytes.sgetn(text.data() + held, static_cast<std::streamsize>(text.size() - held));
      text.resize(held + static_cast<std::size_t>(copied));
    }
    return true;
  } catch (const std::exception&) {
    // A file stream reports a failed read by throwing from its buffer.
    in.setstate(std::ios::badbit);
    const bool readSomething = !text.empty();
    const std::size_t lastLineFeed = text.rfind('\n');
    text.resize(lastLineFeed == std::string::npos ? 0 : lastLineFeed + 1);
    return readSomething;
  }
}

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
  std::string text;
  if (!inFile.is_open() || !readWholeText(inFile, text)) {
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
