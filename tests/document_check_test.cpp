// SPDX-License-Identifier: MIT
#include "document_check.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "failing_new.h"
#include "platform.h"
#include "same_bytes.h"
#include "temp_dir.h"
#include "test_files.h"

namespace {

using namespace std::string_literals;

std::vector<std::string> tokensOf(const std::string& text) {
  const OpenFile document = fileHolding(text);
  std::string block;
  std::string_view unread;
  std::vector<std::string> tokens;
  std::string word;
  while (readToken(*document, block, unread, word)) tokens.push_back(word);
  return tokens;
}

// The pass over a file that holds the text, read from its start.
std::optional<std::uintmax_t> checkText(const std::string& text, const WordList& dictionary,
                                        const Destinations& destinations, Turns turns) {
  const OpenFile document = fileHolding(text);
  std::string block;
  std::string_view unread;
  return checkDocument(*document, block, unread, dictionary, destinations, turns);
}

// A destination that keeps every text it takes in kept.
Destination keptIn(std::string& kept) {
  return [&kept](std::string_view text) {
    kept += text;
    return true;
  };
}

// A destination that takes so many bytes into kept and then fails, as a disk
// that is full or fills up part-way through a report: the write that does
// not fit keeps what fits of it.
Destination fillingUp(std::string& kept, std::size_t room) {
  return [&kept, room](std::string_view text) {
    const std::size_t left = room - kept.size();
    kept += text.substr(0, left);
    return text.size() <= left;
  };
}

TEST(ReadToken, SplitsOnTheSixWhiteSpaceBytes) {
  // The text, and its tokens.
  const std::pair<std::string, std::vector<std::string> > cases[] = {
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
  for (const auto& [text, tokens] : cases) EXPECT_EQ(tokensOf(text), tokens) << text;
}

TEST(ReadToken, HasNoLengthLimit) {
  const std::string big(3'000'000, 'x');
  const std::vector<std::string> tokens = tokensOf(" " + big + "\n" + big);
  // ASSERT, not EXPECT: with no tokens the loop below would check nothing and pass.
  ASSERT_EQ(tokens.size(), 2U);
  // On a mismatch EXPECT_EQ would print both strings of three million bytes.
  for (const std::string& token : tokens) EXPECT_TRUE(sameBytes(token, big));
}

// With both destinations, the screen takes each line, or each part of a
// record, before the file does: when the file fails to take it, the screen
// shows it and nothing after it. What the file keeps is then cut back to the
// records that it took whole: never to the end of a record's first line or
// heading, which a reader would take for a record whose suggestions are
// missing.
TEST(CheckDocument, StopsAtTheFirstFailedWriteAndGivesTheWholeRecords) {
  const std::string cat = "CAT is in the dictionary.\n\n";  // 27 bytes
  const std::string dog = "DOG is in the dictionary.\n\n";
  const std::string ca = "CA is not in the dictionary.\n";       // 29 bytes
  const std::string x = "X is not in the dictionary.\n";         // 28 bytes
  const std::string heading = "Suggestions\n-----------\n";      // 24 bytes, 25 in the file
  const std::string caRecord = ca + "\n" + heading + "CAT\n\n";  // 59 bytes in the file
  // The way of taking turns, the document, the room in the file, the screen,
  // and the file's whole records up to the write that failed.
  const std::tuple<Turns, std::string, std::size_t, std::string, std::string> cases[] = {
      {Turns::byLine, "cat dog cat dog", 0, "CAT is in the dictionary.\n", ""},
      {Turns::byLine, "cat dog cat dog", 30, cat + "DOG is in the dictionary.\n", cat},
      {Turns::byLine, "ca dog cat dog", 0, ca, ""},
      {Turns::byLine, "ca dog", ca.size(), ca + heading, ""},
      {Turns::byLine, "ca dog", ca.size() + 24, ca + heading, ""},
      {Turns::byLine, "ca dog", ca.size() + 25, ca + heading + "CAT\n", ""},
      {Turns::byLine, "ca dog", ca.size() + 25 + 4, ca + heading + "CAT\n\n", ""},
      {Turns::byLine, "ca dog", caRecord.size(),
       ca + heading + "CAT\n\n" + "DOG is in the dictionary.\n", caRecord},
      {Turns::byLine, "x dog", x.size() + 25, x + heading + "None\n", ""},
      {Turns::byLine, "cat dog", 2 * cat.size(), cat + dog + "No misspelled words.\n", cat + dog},
      {Turns::byRecord, "cat dog cat dog", 0, cat, ""},
      {Turns::byRecord, "cat dog cat dog", 26, cat, ""},
      {Turns::byRecord, "cat dog cat dog", 30, cat + dog, cat},
      {Turns::byRecord, "ca dog cat dog", 0, ca, ""},
      {Turns::byRecord, "ca dog", ca.size(), ca + heading + "CAT\n\n", ""},
      {Turns::byRecord, "ca dog", ca.size() + 29, ca + heading + "CAT\n\n", ""},
      {Turns::byRecord, "ca dog", ca.size() + 30, ca + heading + "CAT\n\n" + dog, caRecord},
      {Turns::byRecord, "x dog", x.size() + 25, x + heading + "None\n\n", ""},
      {Turns::byRecord, "cat dog", 2 * cat.size() + 1, cat + dog + "No misspelled words.\n",
       cat + dog},
  };
  for (const auto& [turns, document, room, expectedScreen, whole] : cases) {
    const std::string name = std::string(turns == Turns::byLine ? "by line, " : "by record, ") +
                             document + ", room for " + std::to_string(room) + " bytes";
    std::string screen;
    std::string file;
    const std::optional<std::uintmax_t> wholeBytes =
        checkText(document, {"CAT", "DOG"}, {keptIn(screen), fillingUp(file, room)}, turns);
    EXPECT_EQ(screen, expectedScreen) << name;
    // Counted as the platform writes them.
    EXPECT_EQ(wholeBytes, std::optional(bytesInTextFile(whole))) << name;
    EXPECT_EQ(file.substr(0, whole.size()), whole) << name;
  }
}

// The report file alone takes each missing word's suggestions in one write:
// when that write fails, the whole record is left out of the count. The way
// of taking turns, which is for both destinations, changes nothing here.
TEST(CheckDocument, CountsTheReportFilesWholeRecordsWithoutTheScreen) {
  const std::string ca = "CA is not in the dictionary.\n";
  const std::string block = "\nSuggestions\n-----------\nCAT\n\n";
  const std::pair<std::size_t, std::string> cases[] = {
      {0, ""},
      {ca.size() - 1, ""},
      {ca.size(), ""},
      {ca.size() + block.size() - 1, ""},
      {ca.size() + block.size(), ca + block},
  };
  for (const Turns turns : {Turns::byLine, Turns::byRecord}) {
    for (const auto& [room, whole] : cases) {
      std::string file;
      EXPECT_EQ(checkText("ca dog", {"CAT", "DOG"}, {Destination(), fillingUp(file, room)}, turns),
                std::optional(bytesInTextFile(whole)))
          << "room for " << room << " bytes";
    }
  }
}

// A report file that takes nothing at all: the screen shows the first line,
// or the first record of a found word, as far as the first write to the
// file, and no record is whole in the file.
TEST(CheckDocument, ReportFileThatTakesNothing) {
  const std::string cat = "CAT is in the dictionary.\n";
  const std::string x = "X is not in the dictionary.\n";
  const std::tuple<std::string, bool, Turns, std::string> cases[] = {
      {"cat dog", false, Turns::byLine, ""},
      {"cat dog", false, Turns::byRecord, ""},
      {"cat dog", true, Turns::byLine, cat},
      {"cat dog", true, Turns::byRecord, cat + "\n"},
      {"x dog", false, Turns::byLine, ""},
      {"x dog", true, Turns::byLine, x},
      {"x dog", true, Turns::byRecord, x},
      {"", true, Turns::byLine, "No misspelled words.\n"},
      {"", true, Turns::byRecord, "No misspelled words.\n"},
  };
  for (const auto& [document, toScreen, turns, expectedScreen] : cases) {
    std::string screen;
    std::string file;
    EXPECT_EQ(checkText(document, {"CAT", "DOG"},
                        {toScreen ? keptIn(screen) : Destination(), fillingUp(file, 0)}, turns),
              std::optional(std::uintmax_t{0}))
        << document;
    EXPECT_EQ(screen, expectedScreen) << document;
    EXPECT_EQ(file, "") << document;
  }
}

TEST(CheckDocument, ScreenAndFileRecords) {
  const WordList dictionary = {"ACT", "CART", "CAT", "CATS", "DOG", "THE"};
  const std::string suggestionsForCa = "Suggestions\n-----------\nCART\nCAT\nCATS\n\n";
  const std::string suggestionsForEmpty =
      "Suggestions\n-----------\nACT\nCART\nCAT\nCATS\nDOG\nTHE\n\n";
  const std::string screenReport = "THE is in the dictionary.\n\nCA is not in the dictionary.\n" +
                                   suggestionsForCa + " is not in the dictionary.\n" +
                                   suggestionsForEmpty;
  const std::string fileReport = "THE is in the dictionary.\n\nCA is not in the dictionary.\n\n" +
                                 suggestionsForCa + " is not in the dictionary.\n\n" +
                                 suggestionsForEmpty;
  for (const Turns turns : {Turns::byLine, Turns::byRecord}) {
    std::string screen;
    std::string reportFile;
    EXPECT_EQ(checkText("The ca --\n", dictionary, {keptIn(screen), keptIn(reportFile)}, turns),
              std::nullopt);
    EXPECT_EQ(screen, screenReport);
    EXPECT_EQ(reportFile, fileReport);
  }
}

// Both destinations as one stream show the order of the writes: line by
// line, the two copies of each line follow each other; record by record, the
// copies of each part of a record do. A found word's record and a missing
// word's first line are one part, the rest of its record the next.
TEST(CheckDocument, BothDestinationsOnOneStreamShowTheTurns) {
  const WordList dictionary = {"CART", "CAT", "CATS", "THE"};
  const std::string the = "THE is in the dictionary.\n";
  const std::string ca = "CA is not in the dictionary.\n";
  const std::string heading = "Suggestions\n-----------\n";
  const std::string cats = "CART\nCAT\nCATS\n";
  const std::string none = "None\n";
  const std::string clean = "No misspelled words.\n";
  // The document, the way of taking turns, and what the one stream shows.
  const std::tuple<const char*, Turns, std::string> cases[] = {
      {"the ca x", Turns::byLine,
       the + the + "\n\n" + ca + ca + heading + "\n" + heading +
           "CART\nCART\nCAT\nCAT\nCATS\nCATS\n" + "\n\n" +
           "X is not in the dictionary.\nX is not in the dictionary.\n" + heading + "\n" + heading +
           none + none + "\n\n"},
      {"the ca x", Turns::byRecord,
       the + "\n" + the + "\n" + ca + ca + heading + cats + "\n" + "\n" + heading + cats + "\n" +
           "X is not in the dictionary.\nX is not in the dictionary.\n" + heading + none + "\n" +
           "\n" + heading + none + "\n"},
      {"the", Turns::byLine, the + the + "\n\n" + clean + clean},
      {"the", Turns::byRecord, the + "\n" + the + "\n" + clean + clean},
  };
  for (const auto& [document, turns, stream] : cases) {
    std::string both;
    EXPECT_EQ(checkText(document, dictionary, {keptIn(both), keptIn(both)}, turns), std::nullopt);
    EXPECT_EQ(both, stream) << document << (turns == Turns::byLine ? ", by line" : "");
  }
}

// The read after the given bytes fails, wherever it falls: between tokens,
// within one, at the end of a block of the document or beside it. The records
// of the tokens read whole before it are the whole report: no closing line
// claims that nothing was missing.
TEST(CheckDocument, ReadErrorEndsTheReportAfterTheWholeTokens) {
#ifndef SPELL_FAILING_FILE
  GTEST_SKIP() << "files whose reading fails are made with the GNU C library";
#else
  const std::size_t blockBytes = std::size_t{64} << 10;
  const std::string pad(blockBytes - 4, ' ');
  const std::string cat = "CAT is in the dictionary.\n\n";
  // The bytes read before the error, and what the screen shows.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"ca", ""},
      {"cat ", cat},
      {"cat dog", cat},
      {"cat\rdog\r", cat + "DOG is in the dictionary.\n\n"},
      {"x dog\n",
       "X is not in the dictionary.\nSuggestions\n-----------\nNone\n\n"
       "DOG is in the dictionary.\n\n"},
      {pad + "cat", ""},  // the block ends at the token's end
      {pad + "cat ", cat},
      {pad + "cat dog", cat},
      {pad + "ca", ""},
      {pad + "cat" + std::string(blockBytes, ' ') + "do", cat},
  };
  for (const auto& [before, expectedScreen] : cases) {
    const OpenFile document = fileFailingAfter(before);
    std::string block;
    std::string_view unread;
    std::string screen;
    std::string reportFile;
    EXPECT_EQ(startReading(*document, block, unread), !before.empty()) << before.size();
    EXPECT_EQ(checkDocument(*document, block, unread, {"CAT", "DOG"},
                            {keptIn(screen), keptIn(reportFile)}, Turns::byLine),
              std::nullopt);
    EXPECT_EQ(screen, expectedScreen) << before.size();
    EXPECT_NE(std::ferror(document.get()), 0) << before.size();
  }
  // The document is not read again after the error, though a further read
  // would give more.
  const OpenFile document = fileFailingOnceAt("cat dog x\n", 4);
  std::string block;
  std::string_view unread;
  std::string screen;
  EXPECT_EQ(checkDocument(*document, block, unread, {"CAT", "DOG"}, {keptIn(screen), Destination()},
                          Turns::byLine),
            std::nullopt);
  EXPECT_EQ(screen, cat);
#endif
}

// Only a document whose very first read fails cannot be read at all; an
// empty one can, and so can one whose reading fails after its first byte. A
// folder, where the platform opens it as a file, fails at its first read.
using Document = TempDirTest;

TEST_F(Document, StartsReadingUnlessTheFirstReadFails) {
  std::string block;
  std::string_view unread;
  EXPECT_TRUE(startReading(*fileHolding(""), block, unread));
  EXPECT_TRUE(unread.empty());
  EXPECT_TRUE(startReading(*fileHolding("a b"), block, unread));
  EXPECT_EQ(unread, "a b");
  if (const InputFile folder = openInputFile(dir_.string())) {
    EXPECT_FALSE(startReading(*folder, block, unread));
  }
#ifdef SPELL_FAILING_FILE
  EXPECT_FALSE(startReading(*fileFailingAfter(""), block, unread));
  EXPECT_TRUE(startReading(*fileFailingAfter("a"), block, unread));
#endif
}

// Memory runs out as a long token grows past the first block: the
// std::bad_alloc goes on to the caller after the records of the tokens before
// it, and is taken for no end of the document.
TEST(CheckDocument, RunningOutOfMemoryIsNoEndOfTheDocument) {
  const OpenFile document = fileHolding("cat " + std::string(std::size_t{1} << 20, 'x'));
  std::string block;
  std::string_view unread;
  ASSERT_TRUE(startReading(*document, block, unread));
  std::string screen;
  bool ranOut = false;
  failAllocationsOfAtLeast(std::size_t{128} << 10);
  try {
    checkDocument(*document, block, unread, {"CAT", "DOG"}, {keptIn(screen), Destination()},
                  Turns::byLine);
  } catch (const std::bad_alloc&) {
    ranOut = true;
  }
  stopFailingAllocations();
  EXPECT_TRUE(ranOut);
  EXPECT_EQ(screen, "CAT is in the dictionary.\n\n");
  EXPECT_EQ(std::ferror(document.get()), 0);
}

TEST(CheckDocument, ClosingLineOnlyWhenNothingIsMissing) {
  // The document, and what the screen shows.
  const std::pair<std::string, std::string> cases[] = {
      {"", "No misspelled words.\n"},
      {" \n\t ", "No misspelled words.\n"},
      {"cat, dog.",
       "CAT is in the dictionary.\n\nDOG is in the dictionary.\n\nNo misspelled words.\n"},
      {"cat x",
       "CAT is in the dictionary.\n\nX is not in the dictionary.\nSuggestions\n"
       "-----------\nNone\n\n"},
  };
  for (const auto& [document, expectedScreen] : cases) {
    std::string screen;
    EXPECT_EQ(checkText(document, {"CAT", "DOG"}, {keptIn(screen), Destination()}, Turns::byLine),
              std::nullopt);
    EXPECT_EQ(screen, expectedScreen) << document;
  }
}

}  // namespace
