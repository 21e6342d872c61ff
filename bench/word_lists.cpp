// SPDX-License-Identifier: MIT
#include "word_lists.h"

#include <fstream>

// Makes repeatable misspellings: misspellings narrows the source by length, oneEditTypos draws
// words from it, and withOneEdit alters each. One seeded generator serves all draws in a fixed
// order, so equal lists, count and seed give equal typos.
WordList loadQuietly(const std::string& path) {
  WordList dictionary;
  if (std::ifstream(path).good()) loadDictionary(dictionary, path);
  return dictionary;
}

std::string withOneEdit(std::string word, std::mt19937& random) {
  const auto letter = static_cast<char>('A' + random() % 26);
  const std::size_t at = word.empty() ? 0 : random() % word.size();
  switch (random() % 4) {
    case 0:
      if (!word.empty()) word[at] = letter;
      break;
    case 1:
      // The last letter has no right neighbour: CAT with at 2 comes back unchanged.
      if (at + 1 < word.size()) std::swap(word[at], word[at + 1]);
      break;
    case 2:
      word.insert(word.begin() + static_cast<std::ptrdiff_t>(at), letter);
      break;
    default:
      if (!word.empty()) word.erase(at, 1);
  }
  return word;
}

std::vector<std::string> oneEditTypos(const WordList& source, const WordList& dictionary,
                                      std::size_t count, std::uint32_t seed) {
  std::vector<std::string> typos;
  std::mt19937 random(seed);
  while (!source.empty() && typos.size() < count) {
    std::string typo = withOneEdit(source[random() % source.size()], random);
    // A result that is still an entry is dropped and another word drawn; repeated typos are kept.
    if (!isInDictionary(dictionary, typo)) typos.push_back(typo);
  }
  return typos;
}

std::vector<std::string> misspellings(const WordList& source, const WordList& dictionary,
                                      std::size_t length, std::size_t count, std::uint32_t seed) {
  WordList sameLength;
  for (const std::string& entry : source) {
    // Length is tested before the edit, so 5 yields typos of 4 to 6 bytes.
    if (entry.size() == length) sameLength.push_back(entry);
  }
  return oneEditTypos(sameLength, dictionary, count, seed);
}
