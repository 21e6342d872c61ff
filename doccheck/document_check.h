// SPDX-License-Identifier: MIT
// The pass over a document and its report.
#ifndef DOCCHECK_DOCUMENT_CHECK_H
#define DOCCHECK_DOCUMENT_CHECK_H

#include <cstdint>
#include <iosfwd>
#include <string>

#include "spellcore/dictionary.h"

// Reads the next token into word: skips white space (space, tab, line feed,
// vertical tab, form feed, carriage return), then takes every byte up to the
// next white space or the end of the document. A token has no length limit.
// Returns false when no token is left. A read error (std::ios_base::failure
// from the stream's buffer) ends the document as its end would, except that
// the token it interrupted is dropped: its bytes are not known to be all
// there. Running out of memory throws std::bad_alloc.
bool readToken(std::istream& document, std::string& word);

// Writes one record for every token of the document, in reading order, then
// "No misspelled words." when no word was missing. Records go to the screen,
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
bool checkDocument(std::istream& document, const WordList& dictionary, std::ostream* screen,
                   std::ostream* reportFile, std::uintmax_t& wholeReportBytes);

#endif  // DOCCHECK_DOCUMENT_CHECK_H
