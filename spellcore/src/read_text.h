// SPDX-License-Identifier: MIT
// The loader's reading step: a text read in pieces of whole lines from an open
// file, apart from the opening, so that read errors can be tried on any file.
#ifndef SPELLCORE_SRC_READ_TEXT_H
#define SPELLCORE_SRC_READ_TEXT_H

#include <cstdio>
#include <string>
#include <vector>

// A text held in pieces that each end with a line feed, but perhaps the last,
// so that each piece can be released on its own once its lines are used.
using TextPieces = std::vector<std::string>;

// Replaces text with the whole rest of the file, in pieces of whole lines,
// and tells whether every read succeeded.
//
// Pieces hold at least 8 MiB (the last may be shorter): a piece ends at the
// last line feed it holds once it is full, and a piece that holds no line
// feed when full grows until it does. When text's first piece has room
// reserved for more than that, pieces are that large; a first piece with room
// for the whole file and one more byte never moves. Returns false when a read
// failed (the file's error indicator is then set, as the C library sets it):
// text then holds the whole lines read before the error, and the line that
// it interrupted (the bytes after the last line feed) is dropped, since its
// end was never read; no read is made after the one that failed. Running out
// of memory is no read error: the std::bad_alloc goes on to the caller.
bool readWholeText(std::FILE& in, TextPieces& text);

// Makes text ready for the open file's reading without a move of its first
// piece.
//
// When the file's size is known (a regular file, sizeOfOpenFile), text
// becomes one empty piece with room for the file's first piece and one more
// byte, so that readWholeText never moves a file of one piece while it reads
// it; text is left alone otherwise. The size is only a hint: a file that has
// grown or shrunk since is still read whole.
void reserveForFile(TextPieces& text, std::FILE& in);

#endif  // SPELLCORE_SRC_READ_TEXT_H
