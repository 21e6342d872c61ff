// SPDX-License-Identifier: MIT
// The spelling core as it was before its loads were made lean and its
// suggestion searches were stepped together, kept word for word but for the
// namespace, so that benchmarks can run it beside today's core in the same
// process and compare what both give.
#ifndef BENCH_PREVIOUS_H
#define BENCH_PREVIOUS_H

#include <string>

#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"

namespace previous {

// Loads the named file as the loader did: the whole text, a view of every
// trimmed line, a radix sort of the views through a scratch buffer copied
// back after every pass, then a copy of each entry.
void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename);

// Suggests as the generator did: one binary search after another.
void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word);

}  // namespace previous

#endif  // BENCH_PREVIOUS_H
