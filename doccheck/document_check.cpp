#include "document_check.h"

#include <exception>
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

// Sends the text to the screen and then to the report file, the file's copy
// preceded by fileOnlyPrefix, flushing each. Returns false when the report
// file did not take it.
bool deliver(std::ostream* screen, std::ostream* reportFile, std::string_view text,
             std::string_view fileOnlyPrefix = {}) {
  if (screen != nullptr) writeNow(*screen, text);
  if (reportFile == nullptr) return true;
  *reportFile << fileOnlyPrefix << text;
  reportFile->flush();
  return !reportFile->fail();
}

// Writes the record of one normalised word; returns false when the report
// file failed. Sets misspelled when the word is missing.
bool reportWord(const WordList& dictionary, std::string& word, std::ostream* screen,
                std::ostream* reportFile, bool& misspelled) {
  if (isInDictionary(dictionary, word)) {
    return deliver(screen, reportFile, word + " is in the dictionary.\n\n");
  }
  misspelled = true;
  if (!deliver(screen, reportFile, word + " is not in the dictionary.\n")) return false;
  SuggestionList suggestions;
  suggestWords(dictionary, suggestions, word);
  return deliver(screen, reportFile, suggestionBlock(suggestions), "\n");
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
  } catch (const std::exception&) {
    // A file stream reports a failed read by throwing from its buffer.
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
