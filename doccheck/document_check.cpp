// SPDX-License-Identifier: MIT
#include "document_check.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ios>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

#include "console.h"
#include "spellcore/suggestions.h"

namespace {

bool isWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Sends one group of whole lines to the screen, then the file's copy of it to
// the report file, flushing each. Returns false when the report file did not
// take it; otherwise adds its size to reportBytes.
bool deliver(std::ostream* screen, std::ostream* reportFile, std::uintmax_t& reportBytes,
             std::string_view screenText, std::string_view fileText) {
  if (screen != nullptr) writeNow(*screen, screenText);
  if (reportFile == nullptr) return true;
  writeNow(*reportFile, fileText);
  if (reportFile->fail()) return false;
  reportBytes += fileText.size();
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

}  // namespace

bool readToken(std::istream& document, std::string& word) {
  word.clear();
  std::streambuf& bytes = *document.rdbuf();
  try {
    int c = bytes.sgetc();
    while (c != std::char_traits<char>::eof() && isWhiteSpace(c)) c = bytes.snextc();
    if (c == std::char_traits<char>::eof()) return false;
    do {
      word.push_back(static_cast<char>(c));
      c = bytes.snextc();
    } while (c != std::char_traits<char>::eof() && !isWhiteSpace(c));
    return true;
  } catch (const std::ios_base::failure&) {
    // A file stream reports a failed read by throwing this from its buffer.
    // Running out of memory is no read error and goes on to the caller.
    document.setstate(std::ios::badbit);
    return false;
  }
}

bool isRegularFile(std::filebuf& opened, const std::string& filename) {
  const auto unknown = std::filebuf::pos_type(std::filebuf::off_type(-1));
  if (opened.pubseekoff(0, std::ios::cur, std::ios::out) == unknown) return false;
  std::error_code error;
  return std::filesystem::is_regular_file(filename, error);
}

bool checkDocument(std::istream& document, const WordList& dictionary, std::ostream* screen,
                   std::ostream* reportFile, Turns turns, std::uintmax_t& wholeReportBytes) {
  wholeReportBytes = 0;
  bool misspelled = false;
  std::string word;
  // Each group of lines is made here, so that its memory serves the records
  // that follow.
  std::string buffer;
  while (readToken(document, word)) {
    toUpperWord(word);
    trimToLetters(word);
    if (!reportWord(dictionary, word, buffer, screen, reportFile, turns, wholeReportBytes,
                    misspelled)) {
      return false;
    }
  }
  return misspelled || deliver(screen, reportFile, wholeReportBytes, "No misspelled words.\n");
}
