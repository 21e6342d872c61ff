// SPDX-License-Identifier: MIT
// The word forms: upper-casing, and trimming to letters.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

#include "reference.h"
#include "spellcore/dictionary.h"

namespace {

using namespace std::string_literals;

TEST(WordForms, UpperCaseThenTrim) {
  // The word, after toUpperWord, and after toUpperWord, then trimToLetters.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"", "", ""},
      {"hello", "HELLO", "HELLO"},
      {"MiXeD", "MIXED", "MIXED"},
      {"!!!", "!!!", ""},
      {"'a'", "'A'", "A"},
      {"Hello,", "HELLO,", "HELLO"},
      {"(e.g.)", "(E.G.)", "E.G"},
      {"don't", "DON'T", "DON'T"},
      {"  ice cream  ", "  ICE CREAM  ", "ICE CREAM"},
      {"mp3", "MP3", "MP"},
      {"caf\xC3\xA9", "CAF\xC3\xA9", "CAF"},
      {"na\xC3\xAFve", "NA\xC3\xAFVE", "NA\xC3\xAFVE"},
      {"\xEF\xBB\xBFword", "\xEF\xBB\xBFWORD", "WORD"},
      {"\0a\0b\0"s, "\0A\0B\0"s, "A\0B"s},
      {"@[`{", "@[`{", ""},  // the neighbours of the letter ranges
      {"az AZ", "AZ AZ", "AZ AZ"},
      {"line\r", "LINE\r", "LINE"},
  };
  for (const auto& [in, upper, trimmed] : cases) {
    std::string word = in;
    toUpperWord(word);
    EXPECT_EQ(word, upper) << "toUpperWord of " << in;
    trimToLetters(word);
    EXPECT_EQ(word, trimmed) << "trimToLetters of " << in;
  }
}

// Long words are upper-cased eight bytes at a time: every byte value, at each
// of the eight places in such a block and in the bytes left over after the
// last one, against the byte-by-byte model.
TEST(WordForms, UpperCaseOfEveryByteInEveryPlace) {
  for (std::size_t shift = 0; shift < 8; ++shift) {
    std::string word(shift, '.');
    for (int byte = 0; byte < 256; ++byte) word += static_cast<char>(byte);
    std::string expected = word;
    reference::toUpperWord(expected);
    toUpperWord(word);
    EXPECT_EQ(word, expected) << "starting after " << shift << " bytes";
  }
}

// Both programs upper-case before they trim, so only these reach the
// lower-case letters' bounds.
TEST(WordForms, TrimWithoutUpperCaseKeepsLowerCase) {
  // The word, and the word after trimToLetters.
  const std::pair<std::string, std::string> cases[] = {
      {"--Quiet!--", "Quiet"},
      // The two ends of the lower-case range.
      {"az", "az"},
  };
  for (const auto& [in, trimmed] : cases) {
    std::string word = in;
    trimToLetters(word);
    EXPECT_EQ(word, trimmed) << in;
  }
}

}  // namespace
