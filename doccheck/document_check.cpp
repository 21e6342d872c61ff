// SPDX-License-Identifier: MIT
#include "document_check.h"

#include <ios>
#include <istream>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "console.h"
#include "spellcore/suggestions.h"

namespace {

bool isWhiteSpace(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Sends one group of lines to the screen, then the file's copy of it to the
// report file, flushing each. Returns false when the report file did not take
// it.
bool deliver(std::ostream* screen, std::ostream* reportFile, std::string_view screenText,
             std::string_view fileText) {
  if (screen != nullptr) writeNow(*screen, screenText);
  if (reportFile == nullptr) return true;
  writeNow(*reportFile, fileText);
  return !reportFile->fail();
}

bool deliver(std::ostream* screen, std::ostream* reportFile, std::string_view text) {
  return deliver(screen, reportFile, text, text);
}

// The suggestion lines of a missing word's record and its closing empty line,
// when the report goes to both destinations: they take turns line by line, so
// that the order holds even when both are one stream.
bool deliverSuggestionsToBoth(std::ostream& screen, std::ostream& reportFile,
                              const SuggestionList& suggestions) {
  // The file's copy of the heading has the empty line that its records add.
  const std::string fileHeading = "\n" + std::string(kSuggestionHeading);
  if (!deliver(&screen, &reportFile, kSuggestionHeading, fileHeading)) return false;
  if (suggestions.empty() && !deliver(&screen, &reportFile, "None\n")) return false;
  for (const std::string& suggestion : suggestions) {
    if (!deliver(&screen, &reportFile, suggestion + '\n')) return false;
  }
  return deliver(&screen, &reportFile, "\n");
}

// Writes the record of one normalised word; returns false when the report
// file failed. Sets misspelled when the word is missing. With one destination
// the lines that follow one another with no work between them go out in one
// write; with both, the screen and the file take turns.
bool reportWord(const WordList& dictionary, std::string& word, std::ostream* screen,
                std::ostream* reportFile, bool& misspelled) {
  const bool toBoth = screen != nullptr && reportFile != nullptr;
  if (isInDictionary(dictionary, word)) {
    const std::string line = word + " is in the dictionary.\n";
    if (toBoth) return deliver(screen, reportFile, line) && deliver(screen, reportFile, "\n");
    return deliver(screen, reportFile, line + '\n');
  }
  misspelled = true;
  if (!deliver(screen, reportFile, word + " is not in the dictionary.\n")) return false;
  SuggestionList suggestions;
  suggestWords(dictionary, suggestions, word);
  if (toBoth) return deliverSuggestionsToBoth(*screen, *reportFile, suggestions);
  std::string block = suggestionBlock(suggestions);
  if (reportFile != nullptr) block.insert(0, 1, '\n');
  return deliver(screen, reportFile, block);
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

bool checkDocument(std::istream& document, const WordList& dictionary, std::ostream* screen,
                   std::ostream* reportFile) {
  bool misspelled = false;
  std::string word;
  while (readToken(document, word)) {
    toUpperWord(word);
    trimToLetters(word);
    if (!reportWord(dictionary, word, screen, reportFile, misspelled)) return false;
  }
  return misspelled || deliver(screen, reportFile, "No misspelled words.\n");
}
