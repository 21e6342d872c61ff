// SPDX-License-Identifier: MIT
#include "document_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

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

// Sends one group of whole lines to the screen, then the file's copy of it
// to the report file; false when the report file did not take it.
//
// Otherwise adds to fileBytes the bytes it takes in the file.
bool deliver(const Destinations& destinations, std::uintmax_t& fileBytes,
             std::string_view screenText, std::string_view fileText) {
  const auto& [screen, reportFile] = destinations;
  if (screen) screen(screenText);
  if (!reportFile) return true;
  if (!reportFile(fileText)) return false;
  fileBytes += bytesInTextFile(fileText);
  return true;
}

bool deliver(const Destinations& destinations, std::uintmax_t& fileBytes, std::string_view text) {
  return deliver(destinations, fileBytes, text, text);
}

// Sends the suggestion lines of a missing word's record and its closing empty
// line to both destinations, line by line; false when the report file failed.
//
// Taking turns so, the order holds even when both are one stream. Each line
// is made in buffer, and fileBytes grows by what the file takes.
bool deliverSuggestionsToBoth(const Destinations& destinations, std::uintmax_t& fileBytes,
                              const SuggestionList& suggestions, std::string& buffer) {
  // The file's copy of the heading has the empty line that its records add.
  buffer.assign(1, '\n').append(kSuggestionHeading);
  if (!deliver(destinations, fileBytes, kSuggestionHeading, buffer)) return false;
  if (suggestions.empty() && !deliver(destinations, fileBytes, kNoSuggestionLine)) return false;
  for (const std::string& suggestion : suggestions) {
    buffer.assign(suggestion).push_back('\n');
    if (!deliver(destinations, fileBytes, buffer)) return false;
  }
  return deliver(destinations, fileBytes, "\n");
}

// Writes the record of one normalised word; gives the bytes that the record
// takes in the report file, or nothing when the report file failed.
//
// Each group of its lines is made in buffer. Sets misspelled when the word is
// missing. Unless the screen and the file take turns line by line, the lines
// that follow one another with no work between them go out to each
// destination in one write.
std::optional<std::uintmax_t> reportWord(const WordList& dictionary, std::string& word,
                                         std::string& buffer, const Destinations& destinations,
                                         Turns turns, bool& misspelled) {
  const bool byLine = destinations.first && destinations.second && turns == Turns::byLine;
  std::uintmax_t fileBytes = 0;
  if (isInDictionary(dictionary, word)) {
    buffer.assign(word).append(" is in the dictionary.\n");
    if (byLine) {
      if (!deliver(destinations, fileBytes, buffer) || !deliver(destinations, fileBytes, "\n")) {
        return std::nullopt;
      }
      return fileBytes;
    }
    buffer += '\n';
    if (!deliver(destinations, fileBytes, buffer)) return std::nullopt;
    return fileBytes;
  }
  misspelled = true;
  buffer.assign(word).append(" is not in the dictionary.\n");
  if (!deliver(destinations, fileBytes, buffer)) return std::nullopt;
  SuggestionList suggestions;
  suggestWords(dictionary, suggestions, word);
  if (byLine) {
    if (!deliverSuggestionsToBoth(destinations, fileBytes, suggestions, buffer)) {
      return std::nullopt;
    }
    return fileBytes;
  }
  // The file's copy is the screen's after the empty line that its records add.
  buffer.assign(1, '\n');
  appendSuggestionBlock(buffer, suggestions);
  const std::string_view fileText = buffer;
  if (!deliver(destinations, fileBytes, fileText.substr(1), fileText)) return std::nullopt;
  return fileBytes;
}

// Makes the next block of the document the unread bytes; false when none is
// left.
//
// A file whose end or error has been seen is not read again: a further read
// could find bytes after a read error, or after the end of a file that has
// grown.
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

std::optional<std::uintmax_t> checkDocument(std::FILE& document, std::string& block,
                                            std::string_view& unread, const WordList& dictionary,
                                            const Destinations& destinations, Turns turns) {
  // The report file's bytes in the records that it took whole.
  std::uintmax_t wholeRecordBytes = 0;
  bool misspelled = false;
  std::string word;
  // Each group of lines is made here, so that its memory serves the records
  // that follow.
  std::string buffer;
  while (readToken(document, block, unread, word)) {
    toUpperWord(word);
    trimToLetters(word);
    const std::optional<std::uintmax_t> recordBytes =
        reportWord(dictionary, word, buffer, destinations, turns, misspelled);
    if (!recordBytes) return wholeRecordBytes;
    wholeRecordBytes += *recordBytes;
  }
  // A document cut short by a read error may have held a missing word after
  // the error.
  if (misspelled || std::ferror(&document) != 0) return std::nullopt;
  // A closing line that the report file did not take leaves it the records
  // before it.
  if (!deliver(destinations, wholeRecordBytes, "No misspelled words.\n")) return wholeRecordBytes;
  return std::nullopt;
}
