// SPDX-License-Identifier: MIT
#include "document_check.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <ios>
#include <istream>
#include <new>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "failing_read.h"
#include "same_bytes.h"
#include "temp_dir.h"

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
  const std::vector<std::string> tokens = tokensOf(" " + big + "\n" + big);
  ASSERT_EQ(tokens.size(), 2U);
  for (const std::string& token : tokens) EXPECT_TRUE(sameBytes(token, big));
}

// A stream buffer that takes so many bytes and then refuses every further
// one, as a disk that is full or fills up part-way through a report.
class FillsUp : public std::streambuf {
 public:
  explicit FillsUp(std::size_t room) : room_(room) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (room_ == 0) return traits_type::eof();
    --room_;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    const auto taken = std::min<std::streamsize>(n, static_cast<std::streamsize>(room_));
    room_ -= static_cast<std::size_t>(taken);
    return taken;
  }

 private:
  std::size_t room_;
};

// With both destinations, the screen takes each line, or each part of a
// record, before the file does: when the file fails to take it, the screen
// shows it and nothing after it.
TEST(CheckDocument, StopsAtTheFirstFailedWriteToTheReportFile) {
  const std::string cat = "CAT is in the dictionary.\n\n";  // 27 bytes
  const std::string dog = "DOG is in the dictionary.\n\n";
  const std::string ca = "CA is not in the dictionary.\n";   // 29 bytes
  const std::string x = "X is not in the dictionary.\n";     // 28 bytes
  const std::string heading = "Suggestions\n-----------\n";  // 24 bytes, 25 in the file
  const struct {
    Turns turns;
    std::string document;
    std::size_t room;
    std::string screen;
    std::uintmax_t wholeBytes;  // the file's lines so far, up to the write that failed
  } cases[] = {
      {Turns::byLine, "cat dog cat dog", 0, "CAT is in the dictionary.\n", 0},
      {Turns::byLine, "cat dog cat dog", 30, cat + "DOG is in the dictionary.\n", 27},
      {Turns::byLine, "ca dog cat dog", 0, ca, 0},
      {Turns::byLine, "ca dog", ca.size(), ca + heading, ca.size()},
      {Turns::byLine, "ca dog", ca.size() + 24, ca + heading, ca.size()},
      {Turns::byLine, "ca dog", ca.size() + 25, ca + heading + "CAT\n", ca.size() + 25},
      {Turns::byLine, "ca dog", ca.size() + 25 + 4, ca + heading + "CAT\n\n", ca.size() + 25 + 4},
      {Turns::byLine, "x dog", x.size() + 25, x + heading + "None\n", x.size() + 25},
      {Turns::byRecord, "cat dog cat dog", 0, cat, 0},
      {Turns::byRecord, "cat dog cat dog", 26, cat, 0},
      {Turns::byRecord, "cat dog cat dog", 30, cat + dog, 27},
      {Turns::byRecord, "ca dog cat dog", 0, ca, 0},
      {Turns::byRecord, "ca dog", ca.size(), ca + heading + "CAT\n\n", ca.size()},
      {Turns::byRecord, "ca dog", ca.size() + 29, ca + heading + "CAT\n\n", ca.size()},
      {Turns::byRecord, "ca dog", ca.size() + 30, ca + heading + "CAT\n\n" + dog, ca.size() + 30},
      {Turns::byRecord, "x dog", x.size() + 25, x + heading + "None\n\n", x.size()},
  };
  for (const auto& c : cases) {
    const std::string name = std::string(c.turns == Turns::byLine ? "by line, " : "by record, ") +
                             c.document + ", room for " + std::to_string(c.room) + " bytes";
    std::istringstream document(c.document);
    std::ostringstream screen;
    FillsUp disk(c.room);
    std::ostream reportFile(&disk);
    std::uintmax_t wholeBytes = 0;
    EXPECT_FALSE(checkDocument(document, {"CAT", "DOG"}, &screen, &reportFile, c.turns, wholeBytes))
        << name;
    EXPECT_EQ(screen.str(), c.screen) << name;
    EXPECT_EQ(wholeBytes, c.wholeBytes) << name;
  }
}

// The report file alone takes each missing word's suggestions in one write:
// when that write fails, the whole block is left out of the count. The way
// of taking turns, which is for both destinations, changes nothing here.
TEST(CheckDocument, CountsTheReportFilesWholeLinesWithoutTheScreen) {
  const std::string ca = "CA is not in the dictionary.\n";
  const std::string block = "\nSuggestions\n-----------\nCAT\n\n";
  const struct {
    std::size_t room;
    std::uintmax_t wholeBytes;
  } cases[] = {
      {0, 0},
      {ca.size() - 1, 0},
      {ca.size(), ca.size()},
      {ca.size() + block.size() - 1, ca.size()},
      {ca.size() + block.size(), ca.size() + block.size()},
  };
  for (const Turns turns : {Turns::byLine, Turns::byRecord}) {
    for (const auto& c : cases) {
      std::istringstream document("ca dog");
      FillsUp disk(c.room);
      std::ostream reportFile(&disk);
      std::uintmax_t wholeBytes = 12345;  // left from an earlier run: the count starts over
      EXPECT_FALSE(
          checkDocument(document, {"CAT", "DOG"}, nullptr, &reportFile, turns, wholeBytes));
      EXPECT_EQ(wholeBytes, c.wholeBytes) << "room for " << c.room << " bytes";
    }
  }
}

// A report file whose stream has failed before, even with only its failbit
// set, takes no line, and none is counted as whole in it: the screen shows
// the first line, or the first record of a found word, as it does when the
// first write fails.
TEST(CheckDocument, ReportFileThatHasFailedTakesNothing) {
  const std::string cat = "CAT is in the dictionary.\n";
  const std::string x = "X is not in the dictionary.\n";
  const struct {
    std::string document;
    bool toScreen;
    Turns turns;
    std::string screen;
  } cases[] = {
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
  for (const auto& c : cases) {
    std::istringstream document(c.document);
    std::ostringstream screen;
    std::ostringstream reportFile;
    reportFile.setstate(std::ios::failbit);
    std::uintmax_t wholeBytes = 12345;
    EXPECT_FALSE(checkDocument(document, {"CAT", "DOG"}, c.toScreen ? &screen : nullptr,
                               &reportFile, c.turns, wholeBytes))
        << c.document;
    EXPECT_EQ(screen.str(), c.screen) << c.document;
    EXPECT_EQ(reportFile.str(), "") << c.document;
    EXPECT_EQ(wholeBytes, 0U) << c.document;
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
    std::istringstream document("The ca --\n");
    std::ostringstream screen;
    std::ostringstream reportFile;
    std::uintmax_t wholeBytes = 0;
    EXPECT_TRUE(checkDocument(document, dictionary, &screen, &reportFile, turns, wholeBytes));
    EXPECT_EQ(screen.str(), screenReport);
    EXPECT_EQ(reportFile.str(), fileReport);
    EXPECT_EQ(wholeBytes, reportFile.str().size());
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
  const struct {
    const char* document;
    Turns turns;
    std::string stream;
  } cases[] = {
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
  for (const auto& c : cases) {
    std::istringstream document(c.document);
    std::ostringstream both;
    std::uintmax_t wholeBytes = 0;
    EXPECT_TRUE(checkDocument(document, dictionary, &both, &both, c.turns, wholeBytes));
    EXPECT_EQ(both.str(), c.stream) << c.document << (c.turns == Turns::byLine ? ", by line" : "");
  }
}

// The report file is taken for a regular file only when the open stream can
// take a position and its name leads to a regular file: a pipe opened under a
// name that then leads to a regular file is none, nor is a device.
class ReportFileKind : public TempDirTest {};

TEST_F(ReportFileKind, RegularOnlyWhenTheStreamAndTheNameAgree) {
  const std::string regular = (dir_ / "report.txt").string();
  const std::string pipe = (dir_ / "pipe").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // A reader waiting on the pipe, so that opening it to write does not block.
  const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  const struct {
    std::string opened;
    std::string named;
    bool regular;
  } cases[] = {
      {regular, regular, true},
      {pipe, pipe, false},
      {pipe, regular, false},
      {regular, pipe, false},
      {"/dev/null", "/dev/null", false},
      {regular, "/dev/null", false},
      {regular, (dir_ / "missing.txt").string(), false},
  };
  for (const auto& c : cases) {
    std::filebuf opened;
    ASSERT_NE(opened.open(c.opened, std::ios::out), nullptr) << c.opened;
    EXPECT_EQ(isRegularFile(opened, c.named), c.regular) << c.opened << " named " << c.named;
  }
  ::close(reader);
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
    std::uintmax_t wholeBytes = 0;
    EXPECT_TRUE(
        checkDocument(document, {"CAT", "DOG"}, &screen, nullptr, Turns::byLine, wholeBytes));
    EXPECT_EQ(screen.str(), c.screen) << c.before;
    EXPECT_TRUE(document.bad()) << c.before;
  }
}

TEST(CheckDocument, RunningOutOfMemoryIsNoEndOfTheDocument) {
  OutOfMemoryRead bytes("cat do");
  std::istream document(&bytes);
  std::ostringstream screen;
  std::uintmax_t wholeBytes = 0;
  EXPECT_THROW(checkDocument(document, {"CAT", "DOG"}, &screen, nullptr, Turns::byLine, wholeBytes),
               std::bad_alloc);
  EXPECT_EQ(screen.str(), "CAT is in the dictionary.\n\n");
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
    std::uintmax_t wholeBytes = 0;
    EXPECT_TRUE(
        checkDocument(document, {"CAT", "DOG"}, &screen, nullptr, Turns::byLine, wholeBytes));
    EXPECT_EQ(screen.str(), c.screen) << c.document;
  }
}

}  // namespace
