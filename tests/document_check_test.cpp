// SPDX-License-Identifier: MIT
#include "document_check.h"

#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "failing_read.h"

namespace {

using namespace std::string_literals;

std::vector<std::string> tokensOf(const std::string& text) {
  std::istringstream document(text);
  std::vector<std::string> tokens;
  std::string word;
  while (readToken(document, word)) tokens.push_back(word);
  return tokens;
}

TEST(ReadToken, SplitsOnTheSixWhiteSpaceBytes) {
  const struct {
    std::string text;
    std::vector<std::string> tokens;
  } cases[] = {
      {"", {}},
      {" \t\n\v\f\r", {}},
      {"one", {"one"}},
      {"The ca dgo!\n", {"The", "ca", "dgo!"}},
      {"a\tb\nc\vd\fe\rf g", {"a", "b", "c", "d", "e", "f", "g"}},
      {"  lead and trail  ", {"lead", "and", "trail"}},
      {"nul\0inside \0"s, {"nul\0inside"s, "\0"s}},
      {"caf\xC3\xA9 \xA0x", {"caf\xC3\xA9", "\xA0x"}},  // 0xA0 is no white space here
      {"\x1C\x1D\x1E\x1F\x85", {"\x1C\x1D\x1E\x1F\x85"}},
  };
  for (const auto& c : cases) EXPECT_EQ(tokensOf(c.text), c.tokens) << c.text;
}

TEST(ReadToken, HasNoLengthLimit) {
  const std::string big(3'000'000, 'x');
  EXPECT_EQ(tokensOf(" " + big + "\n" + big), (std::vector<std::string>{big, big}));
}

// A stream buffer that refuses every byte, as a full disk does.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST(CheckDocument, StopsAtTheFirstFailedWriteToTheReportFile) {
  const struct {
    std::string document;
    std::string screen;
  } cases[] = {
      {"cat dog cat dog", "CAT is in the dictionary.\n"},
      {"ca dog cat dog", "CA is not in the dictionary.\n"},
  };
  for (const auto& c : cases) {
    std::istringstream document(c.document);
    std::ostringstream screen;
    FullDisk disk;
    std::ostream reportFile(&disk);
    EXPECT_FALSE(checkDocument(document, {"CAT", "DOG"}, &screen, &reportFile));
    EXPECT_EQ(screen.str(), c.screen) << c.document;
  }
}

TEST(CheckDocument, ScreenAndFileRecords) {
  const WordList dictionary = {"ACT", "CART", "CAT", "CATS", "DOG", "THE"};
  std::istringstream document("The ca --\n");
  std::ostringstream screen;
  std::ostringstream reportFile;
  EXPECT_TRUE(checkDocument(document, dictionary, &screen, &reportFile));
  const std::string suggestionsForCa = "Suggestions\n-----------\nCART\nCAT\nCATS\n\n";
  const std::string suggestionsForEmpty =
      "Suggestions\n-----------\nACT\nCART\nCAT\nCATS\nDOG\nTHE\n\n";
  EXPECT_EQ(screen.str(), "THE is in the dictionary.\n\nCA is not in the dictionary.\n" +
                              suggestionsForCa + " is not in the dictionary.\n" +
                              suggestionsForEmpty);
  EXPECT_EQ(reportFile.str(), "THE is in the dictionary.\n\nCA is not in the dictionary.\n\n" +
                                  suggestionsForCa + " is not in the dictionary.\n\n" +
                                  suggestionsForEmpty);
}

TEST(CheckDocument, ReadErrorEndsTheDocumentWithoutTheInterruptedToken) {
  const struct {
    std::string before;
    std::string screen;
  } cases[] = {
      {"", "No misspelled words.\n"},
      {"cat ", "CAT is in the dictionary.\n\nNo misspelled words.\n"},
      {"cat dog", "CAT is in the dictionary.\n\nNo misspelled words.\n"},
      {"x dog\n",
       "X is not in the dictionary.\nSuggestions\n-----------\nNone\n\n"
       "DOG is in the dictionary.\n\n"},
  };
  for (const auto& c : cases) {
    FailingRead bytes(c.before);
    std::istream document(&bytes);
    std::ostringstream screen;
    EXPECT_TRUE(checkDocument(document, {"CAT", "DOG"}, &screen, nullptr));
    EXPECT_EQ(screen.str(), c.screen) << c.before;
    EXPECT_TRUE(document.bad()) << c.before;
  }
}

TEST(CheckDocument, ClosingLineOnlyWhenNothingIsMissing) {
  const struct {
    std::string document;
    std::string screen;
  } cases[] = {
      {"", "No misspelled words.\n"},
      {" \n\t ", "No misspelled words.\n"},
      {"cat, dog.",
       "CAT is in the dictionary.\n\nDOG is in the dictionary.\n\nNo misspelled words.\n"},
      {"cat x",
       "CAT is in the dictionary.\n\nX is not in the dictionary.\nSuggestions\n"
       "-----------\nNone\n\n"},
  };
  for (const auto& c : cases) {
    std::istringstream document(c.document);
    std::ostringstream screen;
    EXPECT_TRUE(checkDocument(document, {"CAT", "DOG"}, &screen, nullptr));
    EXPECT_EQ(screen.str(), c.screen) << c.document;
  }
}

}  // namespace
