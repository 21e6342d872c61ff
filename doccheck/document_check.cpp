// SPDX-License-Identifier: MIT
#include "document_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ios>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "console.h"
#include "platform.h"
#include "spellcore/suggestions.h"

namespace {

// Blocks of this size are read from the document: more than a file system's
// block, less than a processor's cache.
constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Sends one group of whole lines to the screen, then the file's copy of it to
// the report file, flushing each. Returns false when the report file did not
// take it; otherwise adds to reportBytes the bytes it takes in the file.
bool deliver(std::ostream* screen, std::ostream* reportFile, std::uintmax_t& reportBytes,
             std::string_view screenText, std::string_view fileText) {
  if (screen != nullptr) writeNow(*screen, screenText);
  if (reportFile == nullptr) return true;
  writeNow(*reportFile, fileText);
  if (reportFile->fail()) return false;
  reportBytes += bytesInTextFile(fileText);
  return true;
}

bool deliver(std::ostream* screen, std::ostream* reportFile, std::uintmax_t& reportBytes,
             std::string_view text) {
  return deliver(screen, reportFile, reportBytes, text, text);
}

// The suggestion lines of a missing word's record and its closing empty line,
// when the report goes to both destinations: they take turns line by line, so
// that the order holds even when both are one stream. Each line is made in
// buffer.
bool deliverSuggestionsToBoth(std::ostream& screen, std::ostream& reportFile,
                              std::uintmax_t& reportBytes, const SuggestionList& suggestions,
                              std::string& buffer) {
  // The file's copy of the heading has the empty line that its records add.
  buffer.assign(1, '\n').append(kSuggestionHeading);
  if (!deliver(&screen, &reportFile, reportBytes, kSuggestionHeading, buffer)) return false;
  if (suggestions.empty() && !deliver(&screen, &reportFile, reportBytes, kNoSuggestionLine))
    return false;
  for (const std::string& suggestion : suggestions) {
    buffer.assign(suggestion).push_back('\n');
    if (!deliver(&screen, &reportFile, reportBytes, buffer)) return false;
  }
  return deliver(&screen, &reportFile, reportBytes, "\n");
}

// Writes the record of one normalised word, each group of its lines made in
// buffer; returns false when the report file failed. Sets misspelled when the
// word is missing. Unless the screen and the file take turns line by line,
// the lines that follow one another with no work between them go out to each
// destination in one write.
bool reportWord(const WordList& dictionary, std::string& word, std::string& buffer,
                std::ostream* screen, std::ostream* reportFile, Turns turns,
                std::uintmax_t& reportBytes, bool& misspelled) {
  const bool byLine = screen != nullptr && reportFile != nullptr && turns == Turns::byLine;
  if (isInDictionary(dictionary, word)) {
    buffer.assign(word).append(" is in the dictionary.\n");
    if (byLine) {
      return deliver(screen, reportFile, reportBytes, buffer) &&
             deliver(screen, reportFile, reportBytes, "\n");
    }
    buffer += '\n';
    return deliver(screen, reportFile, reportBytes, buffer);
  }
  misspelled = true;
  buffer.assign(word).append(" is not in the dictionary.\n");
  if (!deliver(screen, reportFile, reportBytes, buffer)) return false;
  SuggestionList suggestions;
  suggestWords(dictionary, suggestions, word);
  if (byLine) {
    return deliverSuggestionsToBoth(*screen, *reportFile, reportBytes, suggestions, buffer);
  }
  // The file's copy is the screen's after the empty line that its records add.
  buffer.assign(1, '\n');
  appendSuggestionBlock(buffer, suggestions);
  const std::string_view fileText = buffer;
  return deliver(screen, reportFile, reportBytes, fileText.substr(1), fileText);
}

// Makes the next block of the document the unread bytes; false when none is
// left. A file whose end or error has been seen is not read again: a further
// read could find bytes after a read error, or after the end of a file that
// has grown.
bool readBlock(std::FILE& document, std::string& block, std::string_view& unread) {
  unread = {};
  if (std::feof(&document) != 0 || std::ferror(&document) != 0) return false;
  if (block.empty()) block.resize(kBlockBytes);
  unread = std::string_view(block.data(), std::fread(block.data(), 1, block.size(), &document));
  return !unread.empty();
}

// The number of bytes at the front of text that are white space, or that are
// not, as whiteSpace says.
std::size_t runLength(std::string_view text, bool whiteSpace) {
  std::size_t length = 0;
  while (length < text.size() && isWhiteSpace(text[length]) == whiteSpace) ++length;
  return length;
}

}  // namespace

bool startReading(std::FILE& document, std::string& block, std::string_view& unread) {
  return readBlock(document, block, unread) || std::ferror(&document) == 0;
}

bool readToken(std::FILE& document, std::string& block, std::string_view& unread,
               std::string& word) {
  word.clear();
  for (;;) {
    unread.remove_prefix(runLength(unread, true));
    if (!unread.empty()) break;
    if (!readBlock(document, block, unread)) return false;
  }
  for (;;) {
    const std::size_t length = runLength(unread, false);
    word.append(unread.substr(0, length));
    unread.remove_prefix(length);
    if (!unread.empty()) return true;
    if (!readBlock(document, block, unread)) break;
  }
  // The end of the document ends the token; a read error leaves its end
  // unknown.
  if (std::ferror(&document) == 0) return true;
  word.clear();
  return false;
}

bool isRegularFile(std::filebuf& opened, const std::string& filename) {
  const auto unknown = std::filebuf::pos_type(std::filebuf::off_type(-1));
  if (opened.pubseekoff(0, std::ios::cur, std::ios::out) == unknown) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(filename, error);
}

bool checkDocument(std::FILE& document, std::string& block, std::string_view& unread,
                   const WordList& dictionary, std::ostream* screen, std::ostream* reportFile,
                   Turns turns, std::uintmax_t& wholeReportBytes) {
  wholeReportBytes = 0;
  bool misspelled = false;
  std::string word;
  // Each group of lines is made here, so that its memory serves the records
  // that follow.
  std::string buffer;
  while (readToken(document, block, unread, word)) {
    toUpperWord(word);
    trimToLetters(word);
    if (!reportWord(dictionary, word, buffer, screen, reportFile, turns, wholeReportBytes,
                    misspelled)) {
      return false;
    }
  }
  // A document cut short by a read error may have held a missing word after
  // the error.
  return misspelled || std::ferror(&document) != 0 ||
         deliver(screen, reportFile, wholeReportBytes, "No misspelled words.\n");
}
