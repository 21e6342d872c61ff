// SPDX-License-Identifier: MIT
#include "spellcore/suggestions.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "same_bytes.h"

namespace {

using namespace std::string_literals;

// A case's name, the dictionary, the word, and the suggestions for it.
using SuggestCase = std::tuple<const char*, WordList, std::string, SuggestionList>;

TEST(SuggestWords, WorkedExamples) {
  const SuggestCase cases[] = {
      {"substitution, insertion, deletion and completion",
       {"HALO", "HEL", "HELD", "HELLO", "HELOT", "HELP", "HERO", "HOLE", "SHELL"},
       "HELO",
       {"HALO", "HEL", "HELD", "HELLO", "HELOT", "HELP", "HERO"}},
      {"every family at once",
       {"ACT", "CART", "CATALOG", "CATS", "COT", "SCAT"},
       "CAT",
       {"ACT", "CART", "CATALOG", "CATS", "COT", "SCAT"}},
      {"neighbouring exchanges only",
       {"ABDC", "ACBD", "BACD", "DCBA"},
       "ABCD",
       {"ABDC", "ACBD", "BACD"}},
      {"empty word lists the whole dictionary",
       {"", "A", "AB", "B", "ZZ"},
       "",
       {"", "A", "AB", "B", "ZZ"}},
      {"empty word, empty dictionary", {}, "", {}},
      {"one-byte word reaches the empty entry",
       {"", "A", "AT", "I", "IT", "QI", "QUA"},
       "Q",
       {"", "A", "I", "QI", "QUA"}},
      {"one-byte word without an empty entry",
       {"A", "AT", "I", "IT", "QI", "QUA"},
       "Q",
       {"A", "I", "QI", "QUA"}},
      {"an apostrophe can be removed", {"DONE", "DONT"}, "DON'T", {"DONT"}},
      {"an apostrophe is never added", {"DON'T", "DONE"}, "DONT", {"DONE"}},
      {"a word in the dictionary lists itself", {"CAT"}, "CAT", {"CAT"}},
      {"equal neighbours", {"BOOK", "BOOKS"}, "BOOK", {"BOOK", "BOOKS"}},
      {"only letters are substituted in", {"X-RAY", "XRAY"}, "X RAY", {"XRAY"}},
      {"lower-case entries are never reached by an edit", {"CAT", "cat"}, "CAX", {"CAT"}},
      {"bytes of 128 or more stay in place",
       {"NAIVE", "NA\xC3\xAFVE", "NA\xC3\xAFVES"},
       "NA\xC3\xAFV",
       {"NA\xC3\xAFVE", "NA\xC3\xAFVES"}},
      // Bytes at either end of the byte range, among the first bytes that a
      // search compares after the edit.
      {"a byte of 255 after the edit",
       {"ABB",
        "AB\xFF"
        "A"},
       "BAB",
       {"ABB"}},
      {"a byte of 255 is found", {"ABB", "ABC", "AB\xFF"}, "BA\xFF", {"AB\xFF"}},
      {"a byte of 255 third after the edit", {"AABA", "AAB\xFF"}, "ZAB\xFF", {"AAB\xFF"}},
      {"bytes of 128 and NUL after the edit",
       {"A\0C"s, "A\0\x80"s, "ABB", "AB\x80"},
       "\0AC"s,
       {"A\0C"s}},
      {"NUL bytes are bytes", {"A\0B"s, "A\0BC"s, "AB"}, "A\0"s, {"A\0B"s, "A\0BC"s, "AB"}},
      // '[' follows 'Z': a byte next to the letters is searched as any other
      // byte.
      {"a byte just past the letters", {"B", "["}, "[A", {"["}},
      {"word longer than every entry", {"A", "AB", "ABC"}, "ABCDEFGHIJ", {}},
      {"empty dictionary", {}, "CAT", {}},
  };
  for (const auto& [name, dictionary, given, expected] : cases) {
    std::string word = given;
    SuggestionList suggestions;
    suggestWords(dictionary, suggestions, word);
    EXPECT_EQ(suggestions, expected) << name;
    EXPECT_EQ(word, given) << name << ": the word must come back unchanged";
  }
}

// With HELLO both held and found, the result has it once; ZZZ stays although it is unrelated to
// the word.
TEST(SuggestWords, KeepsWordsAlreadyInTheList) {
  // One held word or several, the found entry among them or not.
  const SuggestionList held[] = {{"ZZZ", "HELLO"}, {"ZZZ"}};
  for (const SuggestionList& before : held) {
    std::string word = "HELO";
    SuggestionList suggestions = before;
    suggestWords({"HELLO"}, suggestions, word);
    EXPECT_EQ(suggestions, (SuggestionList{"HELLO", "ZZZ"})) << before.size() << " held";
  }
}

TEST(SuggestWords, MergesHeldWordsAroundFoundEntriesAndCompletions) {
  // HEL finds AEL and HE before its completions HELD and HELP, and HEX and
  // HLE after them. The held words fall before, between and after all of
  // these, repeat each other and the words found.
  const WordList dictionary = {"AEL", "HE", "HELD", "HELP", "HEX", "HLE"};
  // The words held, and the list after the call.
  const std::pair<SuggestionList, SuggestionList> cases[] = {
      {{"0"}, {"0", "AEL", "HE", "HELD", "HELP", "HEX", "HLE"}},
      {{"ZZZ", "ZZ"}, {"AEL", "HE", "HELD", "HELP", "HEX", "HLE", "ZZ", "ZZZ"}},
      {{"HEX", "HELL", "B", "HELP", "HEX", "A", "HF", "AEL"},
       {"A", "AEL", "B", "HE", "HELD", "HELL", "HELP", "HEX", "HF", "HLE"}},
      {{"HLE", "HE", "HELD"}, {"AEL", "HE", "HELD", "HELP", "HEX", "HLE"}},
  };
  for (const auto& [held, expected] : cases) {
    std::string word = "HEL";
    SuggestionList suggestions = held;
    suggestWords(dictionary, suggestions, word);
    EXPECT_EQ(suggestions, expected) << held.size() << " held, first " << held.front();
  }
}

// Every entry completes the empty word, so B, C and D all join the held words. The two held Cs and
// the dictionary's C become one, and "0" comes first because its byte is below the letters.
TEST(SuggestWords, UnsortedWordsAlreadyInTheListAreMergedWithCompletions) {
  std::string word;
  SuggestionList suggestions = {"C", "A", "C", "0"};
  suggestWords({"B", "C", "D"}, suggestions, word);
  EXPECT_EQ(suggestions, (SuggestionList{"0", "A", "B", "C", "D"}));
}

// Even one deletion leaves 999,999 bytes, so no entry can match. Building a whole candidate for
// each position would copy about 10^12 bytes.
TEST(SuggestWords, MillionByteTokenFindsNothing) {
  std::string word(1'000'000, 'A');
  const std::string original = word;
  SuggestionList suggestions;
  suggestWords({"A", "AA", "AAA", "B"}, suggestions, word);
  EXPECT_TRUE(suggestions.empty());
  // EXPECT_EQ would print both million-byte strings on a mismatch.
  EXPECT_TRUE(sameBytes(word, original));
}

TEST(StartsWith, ComparesTheLeadingBytesExactly) {
  // The prefix, the text, and whether the text starts with the prefix.
  const std::tuple<std::string, std::string, bool> cases[] = {
      {"", "", true},        {"", "ANY", true},       {"CAT", "CAT", true},
      {"CAT", "CATS", true}, {"CATS", "CAT", false},  {"cat", "CAT", false},
      {"AT", "CAT", false},  {"A\0"s, "A\0B"s, true}, {"A\0"s, "AB", false},
  };
  for (const auto& [prefix, text, expected] : cases) {
    EXPECT_EQ(startsWith(prefix, text), expected) << prefix << " / " << text;
  }
}

}  // namespace
