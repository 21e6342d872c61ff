// SPDX-License-Identifier: MIT
// Micro-benchmarks of the spelling core on the real word lists.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "reference.h"
#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"
#include "word_lists.h"

namespace {

const WordList& dictionaryFor(int list) {
  static const WordList lists[] = {loadQuietly(kWordLists[0]), loadQuietly(kWordLists[1])};
  return lists[list];
}

void skipWhenMissing(benchmark::State& state, const WordList& dictionary) {
  if (dictionary.empty()) state.SkipWithError("word list missing: install wamerican(-insane)");
}

void BM_LoadDictionary(benchmark::State& state) {
  const char* path = kWordLists[state.range(0)];
  for (auto _ : state) {
    WordList dictionary;
    loadDictionary(dictionary, path);
    benchmark::DoNotOptimize(dictionary.data());
    state.counters["entries"] = static_cast<double>(dictionary.size());
  }
}
BENCHMARK(BM_LoadDictionary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReferenceLoadDictionary(benchmark::State& state) {
  const char* path = kWordLists[state.range(0)];
  for (auto _ : state) {
    WordList dictionary;
    reference::loadDictionary(dictionary, path);
    benchmark::DoNotOptimize(dictionary.data());
  }
}
BENCHMARK(BM_ReferenceLoadDictionary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_IsInDictionary(benchmark::State& state) {
  const WordList& dictionary = dictionaryFor(static_cast<int>(state.range(0)));
  skipWhenMissing(state, dictionary);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& word = dictionary[(i += 7919) % dictionary.size()];
    benchmark::DoNotOptimize(isInDictionary(dictionary, word));
  }
}
BENCHMARK(BM_IsInDictionary)->Arg(0)->Arg(1);

// Misspelled common words of range(1) bytes, looked up in word list range(0).
template <void (*Suggest)(const WordList&, SuggestionList&, std::string&)>
void suggestMisspellings(benchmark::State& state) {
  const WordList& dictionary = dictionaryFor(static_cast<int>(state.range(0)));
  skipWhenMissing(state, dictionary);
  std::vector<std::string> words = misspellings(
      dictionaryFor(0), dictionary, static_cast<std::size_t>(state.range(1)), 512, 2026);
  if (words.empty()) return;
  std::size_t i = 0;
  for (auto _ : state) {
    SuggestionList suggestions;
    Suggest(dictionary, suggestions, words[i++ % words.size()]);
    benchmark::DoNotOptimize(suggestions.data());
  }
}

void BM_SuggestWords(benchmark::State& state) { suggestMisspellings<suggestWords>(state); }
BENCHMARK(BM_SuggestWords)->ArgsProduct({{0, 1}, {3, 5, 7, 9, 12}})->Unit(benchmark::kMicrosecond);

void BM_ReferenceSuggestWords(benchmark::State& state) {
  suggestMisspellings<reference::suggestWords>(state);
}
BENCHMARK(BM_ReferenceSuggestWords)->ArgsProduct({{0, 1}, {6}})->Unit(benchmark::kMicrosecond);

void BM_SuggestWordsLongToken(benchmark::State& state) {
  const WordList& dictionary = dictionaryFor(1);
  skipWhenMissing(state, dictionary);
  std::string word(static_cast<std::size_t>(state.range(0)), 'E');
  for (auto _ : state) {
    SuggestionList suggestions;
    suggestWords(dictionary, suggestions, word);
    benchmark::DoNotOptimize(suggestions.data());
  }
}
BENCHMARK(BM_SuggestWordsLongToken)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A word as long as the one entry of the dictionary and close to it. Shape 0:
// the entry is a run of one letter and the word one letter longer, so that
// every deletion gives the entry. Shape 1: the entry is random letters and the
// word the same with one letter replaced 10 bytes from its end, so that every
// edit before it shares almost all of the entry's bytes.
void BM_SuggestWordsLongEntry(benchmark::State& state) {
  const auto length = static_cast<std::size_t>(state.range(1));
  std::string entry(length, 'A');
  std::string word = entry + 'A';
  if (state.range(0) == 1) {
    std::mt19937 random(1);
    for (char& c : entry) c = static_cast<char>('A' + random() % 26);
    word = entry;
    char& changed = word[length - 10];
    changed = changed == 'Q' ? 'X' : 'Q';
  }
  const WordList dictionary = {entry};
  for (auto _ : state) {
    SuggestionList suggestions;
    suggestWords(dictionary, suggestions, word);
    benchmark::DoNotOptimize(suggestions.data());
  }
}
BENCHMARK(BM_SuggestWordsLongEntry)
    ->ArgsProduct({{0, 1}, {100'000, 1'000'000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
