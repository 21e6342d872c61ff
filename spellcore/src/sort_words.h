// SPDX-License-Identifier: MIT
// Sorting of many words, for the dictionary loader.
#ifndef SPELLCORE_SRC_SORT_WORDS_H
#define SPELLCORE_SRC_SORT_WORDS_H

#include <string_view>
#include <vector>

// Sorts the words into ascending byte-wise order (the order of
// std::string_view's own comparison) and removes duplicates. The views are
// sorted, not the bytes they refer to.
void sortAndRemoveDuplicates(std::vector<std::string_view>& words);

#endif  // SPELLCORE_SRC_SORT_WORDS_H
