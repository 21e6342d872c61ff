// SPDX-License-Identifier: MIT
#include "console.h"

#include <ios>
#include <iostream>
#include <istream>
#include <streambuf>

void writeNow(std::ostream& out, std::string_view text) {
  out << text;
  out.flush();
}

bool readAnswer(std::istream& in, std::string& answer) {
  answer.clear();
  // The line is taken from the stream's buffer rather than through
  // std::getline, which would turn running out of memory into the end of the
  // input. The sentry flushes the output tied to the input, and finds an input
  // that has already ended.
  const std::istream::sentry ready(in, true);
  if (!ready) return false;
  std::streambuf& bytes = *in.rdbuf();
  constexpr int kEnd = std::char_traits<char>::eof();
  try {
    int c = bytes.sgetc();
    if (c == kEnd) {
      in.setstate(std::ios::eofbit | std::ios::failbit);
      return false;
    }
    while (c != kEnd && c != '\n') {
      answer.push_back(static_cast<char>(c));
      c = bytes.snextc();
    }
    if (c == kEnd) {
      // A last line without a line feed is whole; the next read finds the end.
      in.setstate(std::ios::eofbit);
      return true;
    }
    bytes.sbumpc();
  } catch (const std::ios_base::failure&) {
    in.setstate(std::ios::badbit);
    answer.clear();
    return false;
  }
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return true;
}

void askForDictionary(std::string& dictionaryFilename, WordList& dictionary) {
  writeNow(std::cout, "Input dictionary filename: ");
  readAnswer(std::cin, dictionaryFilename);
  loadDictionary(dictionary, dictionaryFilename);
}

std::string suggestionBlock(const SuggestionList& suggestions) {
  std::string block(kSuggestionHeading);
  if (suggestions.empty()) block += "None\n";
  for (const std::string& suggestion : suggestions) {
    block += suggestion;
    block += '\n';
  }
  block += '\n';
  return block;
}
