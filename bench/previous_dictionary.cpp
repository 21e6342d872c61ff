// SPDX-License-Identifier: MIT
// A copy of the dictionary loader before the lean load, word for word but for
// its namespace; only the benchmarks use it.
#include "previous.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <exception>
#include <fstream>
#include <ios>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace previous {

namespace {

using Word = std::string_view;

// Small buckets, and words that share a long prefix (a pathological file),
// go to a comparison sort, which also keeps the recursion shallow.
constexpr std::size_t kSmallBucket = 48;
constexpr std::size_t kMaxDepth = 64;

// The bucket of a word at depth: 0 when the word ends there, else 1 + byte.
std::size_t bucketOf(Word word, std::size_t depth) {
  return depth < word.size() ? 1 + static_cast<unsigned char>(word[depth]) : 0;
}

// Sorts words [0, n) that all share their first depth bytes.
void radixSort(Word* words, std::size_t n, std::size_t depth, Word* scratch) {
  if (n < kSmallBucket || depth > kMaxDepth) {
    std::sort(words, words + n,
              [depth](Word a, Word b) { return a.substr(depth) < b.substr(depth); });
    return;
  }
  // start[b] is where bucket b begins; start[b + 1] where it ends.
  std::array<std::size_t, 258> start{};
  for (std::size_t i = 0; i < n; ++i) ++start[bucketOf(words[i], depth) + 1];
  for (std::size_t b = 1; b < start.size(); ++b) start[b] += start[b - 1];
  std::array<std::size_t, 258> next = start;
  for (std::size_t i = 0; i < n; ++i) scratch[next[bucketOf(words[i], depth)]++] = words[i];
  std::copy(scratch, scratch + n, words);
  // Bucket 0 holds words equal to one another; every other bucket is sorted by
  // the next byte.
  for (std::size_t b = 1; b + 1 < start.size(); ++b) {
    if (start[b + 1] - start[b] > 1) {
      radixSort(words + start[b], start[b + 1] - start[b], depth + 1, scratch);
    }
  }
}

void sortAndRemoveDuplicates(std::vector<Word>& words) {
  std::vector<Word> scratch(words.size());
  radixSort(words.data(), words.size(), 0, scratch.data());
  words.erase(std::unique(words.begin(), words.end()), words.end());
}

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

}  // namespace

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

}  // namespace previous
