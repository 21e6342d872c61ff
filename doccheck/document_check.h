// SPDX-License-Identifier: MIT
// The pass over a document and its report.
#ifndef DOCCHECK_DOCUMENT_CHECK_H
#define DOCCHECK_DOCUMENT_CHECK_H

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

#include "input_file.h"

#include "spellcore/dictionary.h"

// A document read a block at a time from its source, and taken apart into
// tokens.
class Document {
 public:
  explicit Document(ByteSource& source) : source_(source) {}

  // Reads the first block, so that a document that cannot be read at all (a
  // folder opens as a file on some platforms, and fails at its first read) is
  // known before the dialogue goes on. Returns false when that first read
  // failed before any byte came.
  bool startReading();

  // Reads the next token into word: skips white space (space, tab, line feed,
  // vertical tab, form feed, carriage return), then takes every byte up to
  // the next white space or the end of the document. A token has no length
  // limit. Returns false when no token is left, at the end or at a read
  // error; a read error drops the token it interrupted, since its bytes are
  // not known to be all there. Running out of memory throws std::bad_alloc.
  bool readToken(std::string& word);

  // True once a read of the document has failed: the tokens read before it
  // were whole, but the document was not read to its end.
  bool failed() const { return source_.failed(); }

 private:
  // Makes the next block the one being read; false when none is left.
  bool readBlock();

  ByteSource& source_;
  std::string block_;
  std::size_t next_ = 0;  // the next byte of the block to be taken
  std::size_t end_ = 0;   // the end of the bytes that the block holds
};

// Writes one record for every token of the document, in reading order, then
// "No misspelled words." when no word was missing and the document was read
// to its end; after a read error, the records of the tokens read whole
// before it are the whole report. Records go to the screen,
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
bool checkDocument(Document& document, const WordList& dictionary, std::ostream* screen,
                   std::ostream* reportFile, std::uintmax_t& wholeReportBytes);

#endif  // DOCCHECK_DOCUMENT_CHECK_H
