// SPDX-License-Identifier: MIT
// The dictionary loader as it was before the lean load, kept to measure the
// new one against in the same run.
#ifndef BENCH_PREVIOUS_DICTIONARY_H
#define BENCH_PREVIOUS_DICTIONARY_H

#include <string>

#include "spellcore/dictionary.h"

namespace previous {

// Loads the named file as spellcore's loadDictionary did: the whole text, a
// view of every trimmed line, a radix sort of the views through a scratch
// buffer copied back after every pass, then a copy of each entry.
void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename);

}  // namespace previous

#endif  // BENCH_PREVIOUS_DICTIONARY_H
