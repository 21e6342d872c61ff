// SPDX-License-Identifier: MIT
// The pass over arbitrary document bytes: one record per token, in order, on
// the screen and in the report file, each naming the normalised token, with
// the suggestions of the straightforward model, on a dictionary loaded from a
// file as the program loads it, with both ways of taking turns.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "document_check.h"
#include "load_through_file.h"
#include "platform.h"
#include "reference.h"
#include "spellcore/dictionary.h"

namespace {

bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::vector<std::string> normalisedTokens(const std::string& document) {
  std::vector<std::string> tokens;
  std::string token;
  for (std::size_t i = 0; i <= document.size(); ++i) {
    if (i < document.size() && !isWhiteSpace(document[i])) {
      token += document[i];
    } else if (!token.empty()) {
      reference::toUpperWord(token);
      reference::trimToLetters(token);
      tokens.push_back(token);
      token.clear();
    }
  }
  return tokens;
}

// The report that the tokens must give, built from the model that tests each
// entry on its own, which stays fast on long tokens close to long entries.
std::string expectedReport(const std::vector<std::string>& tokens, const WordList& dictionary,
                           bool fileRecords) {
  std::string report;
  bool misspelled = false;
  for (const std::string& token : tokens) {
    if (reference::isInDictionary(dictionary, token)) {
      report += token + " is in the dictionary.\n\n";
      continue;
    }
    misspelled = true;
    report += token + " is not in the dictionary.\n" + (fileRecords ? "\n" : "") +
              "Suggestions\n-----------\n";
    reference::SuggestionList suggestions;
    reference::suggestWordsByEntry(dictionary, suggestions, token);
    if (suggestions.empty()) report += "None\n";
    for (const std::string& suggestion : suggestions) report += suggestion + "\n";
    report += "\n";
  }
  return misspelled ? report : report + "No misspelled words.\n";
}

}  // namespace

// The input is the dictionary file's bytes, a NUL byte, then the document.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t separator = input.find('\0');
  if (separator == std::string::npos) return 0;
  const WordList dictionary = loadedThroughFile(input.substr(0, separator));
  const std::string document = input.substr(separator + 1);

  const std::vector<std::string> tokens = normalisedTokens(document);
  const std::string screenReport = expectedReport(tokens, dictionary, false);
  const std::string fileReport = expectedReport(tokens, dictionary, true);
  // Both ways of taking turns give each destination the same bytes.
  for (const Turns turns : {Turns::byLine, Turns::byRecord}) {
    // The document read from a file in memory, as the program reads its file.
    std::string bytes = document;
    const InputFile in(fmemopen(bytes.data(), bytes.size(), "rb"), closeFileUnchecked);
    if (!in) std::abort();
    std::string block;
    std::string_view unread;
    std::string screen;
    std::string reportFile;
    const auto keepIn = [](std::string& kept) {
      return [&kept](std::string_view text) {
        kept += text;
        return true;
      };
    };
    if (checkDocument(*in, block, unread, dictionary, {keepIn(screen), keepIn(reportFile)},
                      turns)) {
      std::abort();
    }
    if (screen != screenReport) std::abort();
    if (reportFile != fileReport) std::abort();
  }
  return 0;
}
