// SPDX-License-Identifier: MIT
// The fast suggestion generator against the straightforward model, on many
// seeded random dictionaries and words and on a real word list.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "reference.h"
#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"

namespace {

using namespace std::string_literals;

// A few letters make near neighbours common; the other bytes are the ones
// that the generator must leave alone.
const std::string kAlphabet = "ABCDEAEIOUZ'- -0\xC3\xA9\xFF\0a"s;

// The test's random numbers, the same from the same seed.
using Random = std::mt19937;

// A random number below n, or 0 when n is 0.
std::size_t below(Random& random, std::size_t n) { return n == 0 ? 0 : random() % n; }

// A random byte of the alphabet.
char randomByte(Random& random) { return kAlphabet[below(random, kAlphabet.size())]; }

// A random word of the alphabet's bytes, of at most maxLength bytes.
std::string randomWord(Random& random, std::size_t maxLength) {
  std::string w(below(random, maxLength + 1), ' ');
  for (char& c : w) c = randomByte(random);
  return w;
}

// One random edit of any of the four kinds, or none, or two.
std::string misspell(const std::string& word, Random& random) {
  std::string w = word;
  const std::size_t edits = below(random, 3);
  for (std::size_t e = 0; e < edits; ++e) {
    const std::size_t kind = below(random, 4);
    const std::size_t at = below(random, w.size() + 1);
    if (kind == 0 && at < w.size()) w[at] = randomByte(random);
    if (kind == 1 && at + 1 < w.size()) std::swap(w[at], w[at + 1]);
    if (kind == 2) w.insert(w.begin() + static_cast<std::ptrdiff_t>(at), randomByte(random));
    if (kind == 3 && at < w.size()) w.erase(at, 1);
  }
  return w;
}

void expectSameAsModel(const WordList& dictionary, const std::string& word) {
  std::string fastWord = word;
  SuggestionList fast;
  suggestWords(dictionary, fast, fastWord);
  std::string modelWord = word;
  reference::SuggestionList model;
  reference::suggestWords(dictionary, model, modelWord);
  ASSERT_EQ(fast, model) << "word of " << word.size() << " bytes: " << word;
  ASSERT_EQ(fastWord, word);
  reference::SuggestionList byEntry;
  reference::suggestWordsByEntry(dictionary, byEntry, word);
  ASSERT_EQ(byEntry, model) << "the entry-by-entry model, word of " << word.size() << " bytes";
}

// Against the entry-by-entry model alone, for words too long for the other.
void expectSameAsModelByEntry(const WordList& dictionary, const std::string& word) {
  std::string fastWord = word;
  SuggestionList fast;
  suggestWords(dictionary, fast, fastWord);
  reference::SuggestionList model;
  reference::suggestWordsByEntry(dictionary, model, word);
  ASSERT_EQ(fast, model) << "word of " << word.size() << " bytes";
  ASSERT_EQ(fastWord, word);
}

TEST(SuggestWordsModel, AgreesOnRandomDictionariesAndWords) {
  Random random(20261222);
  for (int round = 0; round < 3000; ++round) {
    WordList dictionary;
    const std::size_t entries = below(random, 40);
    for (std::size_t i = 0; i < entries; ++i) dictionary.push_back(randomWord(random, 6));
    std::sort(dictionary.begin(), dictionary.end());
    dictionary.erase(std::unique(dictionary.begin(), dictionary.end()), dictionary.end());

    expectSameAsModel(dictionary, randomWord(random, 7));
    expectSameAsModel(dictionary, std::string(1, randomByte(random)));
    expectSameAsModel(dictionary, "");
    expectSameAsModel(dictionary, randomWord(random, 3) + std::string(20, randomByte(random)));
    if (!dictionary.empty()) {
      expectSameAsModel(dictionary, misspell(dictionary[below(random, dictionary.size())], random));
    }
  }
}

// Dictionaries large enough that the spans of the first few depths hold
// hundreds of entries, so that their letter runs are found by searches stepped
// together and a word has more candidates than are searched at once. The
// alphabet puts entries before 'A', after 'Z' and between letters that no
// entry holds, and a null byte where a search's packed bytes see an end.
TEST(SuggestWordsModel, AgreesOnLargeDictionaries) {
  Random random(5'000'011);
  for (int round = 0; round < 12; ++round) {
    WordList dictionary;
    const std::size_t entries = 1'000 + below(random, 12'000);
    for (std::size_t i = 0; i < entries; ++i) dictionary.push_back(randomWord(random, 6));
    std::sort(dictionary.begin(), dictionary.end());
    dictionary.erase(std::unique(dictionary.begin(), dictionary.end()), dictionary.end());

    for (int i = 0; i < 25; ++i) {
      expectSameAsModel(dictionary, randomWord(random, 7));
      expectSameAsModel(dictionary, misspell(dictionary[below(random, dictionary.size())], random));
    }
    expectSameAsModel(dictionary, std::string(1, randomByte(random)));
  }
}

// Long entries that share most of their bytes with the word and with one
// another, edited near either end or in between, and long runs of one byte,
// where every edit of the run gives the same candidate.
WordList longEntriesAround(const std::string& base, Random& random) {
  WordList dictionary = {base, base.substr(0, base.size() / 2), base + randomByte(random)};
  for (std::size_t i = below(random, 12); i > 0; --i) dictionary.push_back(misspell(base, random));
  std::sort(dictionary.begin(), dictionary.end());
  dictionary.erase(std::unique(dictionary.begin(), dictionary.end()), dictionary.end());
  return dictionary;
}

// Words one or two edits from base, or one byte longer or shorter.
std::vector<std::string> longWordsAround(const std::string& base, Random& random) {
  std::string nearEnd = base;
  nearEnd[nearEnd.size() - 1 - below(random, std::min<std::size_t>(nearEnd.size(), 10))] =
      randomByte(random);
  return {nearEnd, misspell(base, random), base + randomByte(random), base.substr(1)};
}

std::string longBase(std::size_t length, int round, Random& random) {
  return round % 3 == 0 ? std::string(length, randomByte(random))
                        : randomWord(random, length) + 'X';
}

TEST(SuggestWordsModel, AgreesOnLongWordsCloseToLongEntries) {
  Random random(1000003);
  for (int round = 0; round < 60; ++round) {
    const std::string base = longBase(100 + below(random, 300), round, random);
    const WordList dictionary = longEntriesAround(base, random);
    for (const std::string& word : longWordsAround(base, random)) {
      expectSameAsModel(dictionary, word);
    }
  }
  for (int round = 0; round < 30; ++round) {
    const std::string base = longBase(5'000 + below(random, 50'000), round, random);
    const WordList dictionary = longEntriesAround(base, random);
    for (const std::string& word : longWordsAround(base, random)) {
      expectSameAsModelByEntry(dictionary, word);
    }
  }
}

TEST(SuggestWordsModel, AgreesWithPreloadedSuggestions) {
  Random random(7);
  for (int round = 0; round < 300; ++round) {
    // The alphabet has no line feed, so the lines are joined by hand.
    std::string text;
    for (std::size_t i = below(random, 30); i > 0; --i) text += randomWord(random, 5) + "\n";
    const WordList dictionary = reference::dictionaryFromText(text);
    SuggestionList preload = {randomWord(random, 4), randomWord(random, 4), randomWord(random, 4)};
    std::string word = randomWord(random, 4);
    SuggestionList fast = preload;
    suggestWords(dictionary, fast, word);
    reference::SuggestionList model = preload;
    reference::suggestWords(dictionary, model, word);
    ASSERT_EQ(fast, model);
  }
}

TEST(SuggestWordsModel, AgreesOnARealWordList) {
  const std::filesystem::path path = "/usr/share/dict/american-english";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not installed (wamerican)";
  WordList dictionary;
  loadDictionary(dictionary, path.string());
  ASSERT_GT(dictionary.size(), 50000u);
  Random random(42);
  for (int i = 0; i < 300; ++i) {
    expectSameAsModel(dictionary, misspell(dictionary[below(random, dictionary.size())], random));
  }
  for (const std::string word : {"", "A", "Q", "QU", "THE", "ZZZZ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"}) {
    expectSameAsModel(dictionary, word);
  }
}

TEST(LoadDictionaryModel, AgreesOnRandomFiles) {
  Random random(99);
  const std::string path =
      (std::filesystem::temp_directory_path() / ("spell-model-" + std::to_string(::getpid())))
          .string();
  const auto expectSameAsModel = [&](const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
    WordList loaded = {"PRE", "LOADED"};
    loadDictionary(loaded, path);
    WordList model = reference::dictionaryFromText(text);
    model.insert(model.end(), {"PRE", "LOADED"});
    const std::set<std::string> ordered(model.begin(), model.end());
    model.assign(ordered.begin(), ordered.end());
    ASSERT_EQ(loaded, model) << text.size() << " bytes";
  };
  for (int round = 0; round < 300; ++round) {
    // Large files go through the bucket sort, small ones and long shared
    // prefixes through the comparison sort.
    const std::size_t lines = below(random, round % 10 == 0 ? 5000 : 30);
    const std::string sharedPrefix(round % 7 == 0 ? below(random, 200) : 0, 'P');
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
      text += (below(random, 3) ? sharedPrefix : "") + randomWord(random, 6) +
              (below(random, 4) ? "\n" : "\r\n");
    }
    if (below(random, 2)) text += randomWord(random, 5);
    expectSameAsModel(text);
  }
  std::filesystem::remove(path);
}

}  // namespace
