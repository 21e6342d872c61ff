// SPDX-License-Identifier: MIT
// The spelling core's earlier versions, kept for side-by-side benchmarks.
#ifndef BENCH_PREVIOUS_H
#define BENCH_PREVIOUS_H

#include <string>

#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"

namespace previous {

// suggestWords before its candidate searches were stepped together.
void suggestWords(const WordList& dictionary, SuggestionList& suggestions, std::string& word);

}  // namespace previous

#endif  // BENCH_PREVIOUS_H
