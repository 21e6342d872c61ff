// SPDX-License-Identifier: MIT
// The loader's second step, apart from the reading, so that texts of any
// number and size of pieces can be tried without files of that size.
#ifndef SPELLCORE_SRC_ENTRIES_H
#define SPELLCORE_SRC_ENTRIES_H

#include "read_text.h"
#include "spellcore/dictionary.h"

// The sorted, distinct entries of the text's lines, as loadDictionary keeps
// them.
//
// The text is as readWholeText leaves it: pieces that are not empty and that
// each end with a line feed, but perhaps the last. The entries are each line
// upper-cased and cut to the part from its first letter to its last, the
// empty word first when a line has no letter. The pieces are changed, and may
// be released, on the way; no entry keeps more than twice the room of its
// bytes, or the room a string holds in itself.
WordList entriesOf(TextPieces& text);

#endif  // SPELLCORE_SRC_ENTRIES_H
