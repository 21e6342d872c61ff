// SPDX-License-Identifier: MIT
// The pass over a document and its report.
#ifndef DOCCHECK_DOCUMENT_CHECK_H
#define DOCCHECK_DOCUMENT_CHECK_H

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iosfwd>
#include <string>
#include <string_view>

#include "spellcore/dictionary.h"

// The document is read from its open file a block at a time into block, and
// unread is the part of block not yet taken apart into tokens. The caller
// owns both, starting with empty ones, and passes the same ones to every
// call for one document. Once the file's end or error indicator is set, the
// file is not read again.

// Reads the first block, so that a document that cannot be read at all (a
// folder opens as a file on some platforms, and fails at its first read) is
// known before the dialogue goes on. Returns false when that first read
// failed before any byte came.
bool startReading(std::FILE& document, std::string& block, std::string_view& unread);

// Reads the next token into word: skips white space (space, tab, line feed,
// vertical tab, form feed, carriage return), then takes every byte up to the
// next white space or the end of the document. A token has no length limit.
// Returns false when no token is left, at the end or at a read error (the
// file's error indicator then says which); a read error drops the token it
// interrupted, since its bytes are not known to be all there. Running out of
// memory throws std::bad_alloc.
bool readToken(std::FILE& document, std::string& block, std::string_view& unread,
               std::string& word);

// How the screen's and the report file's copies of the report take turns
// when the report goes to both.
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

// True when the report file, opened by that name, is a regular file: a stream
// of its own beside the screen, once it is not the file that standard output
// goes to. The open stream must be able to take a position, which no pipe or
// terminal can, and the name must lead to a regular file, which a device does
// not: a name that leads to another file after the opening cannot make either
// pass for one.
bool isRegularFile(std::filebuf& opened, const std::string& filename);

// Writes one record for every token of the document, read through block and
// unread as readToken reads it, in reading order, then "No misspelled words."
// when no word was missing and the document was read to its end; after a
// read error, which leaves the file's error indicator set, the records of the
// tokens read whole before it are the whole report. Records go to the screen,
// the report file, or both, as given; a null stream is not written. The report
// file's record of a missing word has one more empty line after its first
// line. Every line has reached its destination before the next token is read,
// and a missing word's first line before its suggestions are computed. Each
// destination takes a found word's record in one write and a missing word's in
// two, the first line and the rest, unless both take turns line by line.
//
// Returns false as soon as a write to the report file fails; nothing more is
// written then. wholeReportBytes counts the bytes that the report file has
// taken, in whole lines; after a failed write the file holds them and maybe
// part of what that write held. The screen has by then taken its copy of
// that write's lines.
bool checkDocument(std::FILE& document, std::string& block, std::string_view& unread,
                   const WordList& dictionary, std::ostream* screen, std::ostream* reportFile,
                   Turns turns, std::uintmax_t& wholeReportBytes);

#endif  // DOCCHECK_DOCUMENT_CHECK_H
