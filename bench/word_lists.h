// SPDX-License-Identifier: MIT
// Real word lists and deterministic misspellings for the benchmarks.
#ifndef BENCH_WORD_LISTS_H
#define BENCH_WORD_LISTS_H

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "spellcore/dictionary.h"

inline const char* const kWordLists[] = {"/usr/share/dict/american-english",
                                         "/usr/share/dict/american-english-insane"};

// The dictionary loaded from the file, or an empty one when it is missing.
WordList loadQuietly(const std::string& path);

// count words drawn from source, each given one random edit (replace,
// exchange, insert or remove), kept when the dictionary lacks them.
std::vector<std::string> oneEditTypos(const WordList& source, const WordList& dictionary,
                                      std::size_t count, std::uint32_t seed);

// Words of `length` bytes drawn from source, each given one random edit
// (replace, exchange, insert or remove), kept when the dictionary lacks them.
std::vector<std::string> misspellings(const WordList& source, const WordList& dictionary,
                                      std::size_t length, std::size_t count, std::uint32_t seed);

// One random edit of the word.
std::string withOneEdit(std::string word, std::mt19937& random);

#endif  // BENCH_WORD_LISTS_H
