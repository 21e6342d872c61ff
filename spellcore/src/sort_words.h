// SPDX-License-Identifier: MIT
// Sorting of many entries, for the dictionary loader.
#ifndef SPELLCORE_SRC_SORT_WORDS_H
#define SPELLCORE_SRC_SORT_WORDS_H

#include <cstddef>
#include <vector>

// Sorts the keys by their entries, byte-wise, and keeps one key of each run
// of equal entries.
//
// Each key points to the first byte of an entry that ends at the next line
// feed; no entry holds a line feed of its own. In the order, the end of an
// entry orders before every byte (so that a proper prefix orders before the
// longer entry, even when the longer one goes on with a byte below the line
// feed). The first `sorted` keys may already be so sorted and distinct, as an
// earlier call left them: only the others are then sorted, and merged with
// those. The entries' bytes are not moved. Needs room for as many keys again
// while it sorts, and gives it back on return; the keys' own capacity is
// kept.
void sortAndRemoveDuplicates(std::vector<const char*>& keys, std::size_t sorted = 0);

#endif  // SPELLCORE_SRC_SORT_WORDS_H
