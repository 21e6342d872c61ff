// SPDX-License-Identifier: MIT
// The pass over a document and its report.
#ifndef DOCCHECK_DOCUMENT_CHECK_H
#define DOCCHECK_DOCUMENT_CHECK_H

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "spellcore/dictionary.h"

// The document is read from its open file a block at a time into block, and
// unread is the part of block not yet taken apart into tokens. The caller
// owns both, starting with empty ones, and passes the same ones to every
// call for one document. Once the file's end or error indicator is set, the
// file is not read again.

// Reads the first block of the document; false when that first read failed
// before any byte came.
//
// A document that cannot be read at all (a folder opens as a file on some
// platforms, and fails at its first read) is then known before the dialogue
// goes on.
bool startReading(std::FILE& document, std::string& block, std::string_view& unread);

// Reads the next token into word; false when no token is left.
//
// It skips white space (space, tab, line feed, vertical tab, form feed,
// carriage return), then takes every byte up to the next white space or the
// end of the document. A token has no length limit. No token is left at the
// end or at a read error (the file's error indicator then says which); a
// read error drops the token it interrupted, since its bytes are not known to
// be all there. Running out of memory throws std::bad_alloc.
bool readToken(std::FILE& document, std::string& block, std::string_view& unread,
               std::string& word);

// How the screen's and the report file's copies of the report take turns
// when the report goes to both.
//
// Line by line wherever the two may meet in one stream; record by record
// for a report file of its own.
enum class Turns : std::uint8_t {
  // Line by line: each line goes to the screen and then to the file, except
  // that the screen's two heading lines of the suggestions go before the
  // file's empty line and its two. The report keeps one order even when both
  // destinations are one stream, as a terminal or a pipe named as the report
  // file is.
  byLine,
  // Each destination takes its part of a record in one write: the first line
  // goes to the screen and then to the file, and for a missing word the rest
  // of its record follows the same way once its suggestions are known. For a
  // report file that cannot be the screen's stream, where no order between
  // the two can be seen but the writes' own: a run ended at any point leaves
  // each destination at the end of one of those parts, the screen one part
  // ahead of the file at most.
  byRecord,
};

// One destination of the report: writes a text there whole and says whether
// it could. An empty function is a destination that the report does not go
// to.
using Destination = std::function<bool(std::string_view)>;

// The screen and the report file, in that order, as one report goes to them.
using Destinations = std::pair<Destination, Destination>;

// Writes one record for every token of the document, in reading order, then
// "No misspelled words." when no word was missing; gives nothing when every
// write to the report file succeeded, or else how much of it holds whole
// records.
//
// The document is read through block and unread as readToken reads it. When
// it was not read to its end, after a read error, which leaves the file's
// error indicator set, the records of the tokens read whole before it are the
// whole report. Records go to the screen, the report file, or both, as
// given. The report file's record of a missing word has one more empty line
// after its first line. Every line has reached its destination before the
// next token is read, and a missing word's first line before its suggestions
// are computed. Each destination takes a found word's record in one write and
// a missing word's in two, the first line and the rest, unless both take
// turns line by line.
//
// Nothing more is written once a write to the report file has failed. The
// number given then is the size, in bytes as the platform writes them
// (bytesInTextFile), of the records that the report file took whole before
// that write, which may have been the closing line's; the file may hold part
// of what that write wrote after them. The screen has by then taken its copy
// of that write's lines. The screen's own failures stop nothing.
std::optional<std::uintmax_t> checkDocument(std::FILE& document, std::string& block,
                                            std::string_view& unread, const WordList& dictionary,
                                            const Destinations& destinations, Turns turns);

#endif  // DOCCHECK_DOCUMENT_CHECK_H
