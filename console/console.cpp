// SPDX-License-Identifier: MIT
#include "console.h"

#include <iostream>

void writeNow(std::ostream& out, std::string_view text) {
  out << text;
  out.flush();
}

bool readAnswer(std::istream& in, std::string& answer) {
  answer.clear();
  if (!std::getline(in, answer)) return false;
  // The line feed was there unless the input ended first.
  const bool endedByLineFeed = !in.eof();
  if (endedByLineFeed && !answer.empty() && answer.back() == '\r') answer.pop_back();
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
