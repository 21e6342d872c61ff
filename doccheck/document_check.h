// SPDX-License-Identifier: MIT
// The pass over a document and its report.
#ifndef DOCCHECK_DOCUMENT_CHECK_H
#define DOCCHECK_DOCUMENT_CHECK_H

#include <cstdint>
#include <cstdio>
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

// Writes one record for every token of the document, read through block and
// unread as readToken reads it, in reading order, then "No misspelled words."
// when no word was missing and the document was read to its end; after a
// read error, which leaves the file's error indicator set, the records of the
// tokens read whole before it are the whole report. Records go to the screen,
// the report file, or both, as given; a null stream is not written. The report
// file's record of a missing word has one more empty line after its first
// line. Every line has reached its destination before the next token is read,
// and a missing word's first line before its suggestions are computed.
//
// With both destinations they take turns, so that the report keeps one order
// even when both are the same stream: each line goes to the screen and then
// to the file, except that the screen's two heading lines of the suggestions
// go before the file's empty line and its two.
//
// Returns false as soon as a write to the report file fails; nothing more is
// written then. wholeReportBytes counts the bytes that the report file has
// taken, in whole lines; after a failed write the file holds them and maybe
// part of the next line.
bool checkDocument(std::FILE& document, std::string& block, std::string_view& unread,
                   const WordList& dictionary, std::ostream* screen, std::ostream* reportFile,
                   std::uintmax_t& wholeReportBytes);

#endif  // DOCCHECK_DOCUMENT_CHECK_H
