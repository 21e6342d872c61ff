// SPDX-License-Identifier: MIT
// The loader's reading step on its own: texts read in pieces of whole lines,
// to their end or to a read error, from files that hold given bytes or whose
// reading fails part-way.
#include "read_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <new>
#include <string>
#include <tuple>
#include <utility>

#include "entries.h"
#include "failing_new.h"
#include "generated_words.h"
#include "reference.h"
#include "same_bytes.h"
#include "spellcore/dictionary.h"
#include "test_files.h"

namespace {

using namespace std::string_literals;

// The pieces' bytes one after another.
std::string joined(const TextPieces& text) {
  std::string all;
  for (const std::string& piece : text) all += piece;
  return all;
}

// The read after K bytes fails, wherever K falls: at the first byte, at a
// file system's block, at a piece's end or beside it, inside a long line, in
// the text's first piece reserved for a file of known size or after many
// pieces. The lines read whole before it are kept, the interrupted one is
// dropped, and the error is told.
TEST(ReadWholeText, ReadErrorKeepsTheWholeLinesBeforeIt) {
#ifndef SPELL_FAILING_FILE
  GTEST_SKIP() << "files whose reading fails are made with the GNU C library";
#else
  const std::size_t piece = std::size_t{8} << 20;
  const std::string lines = distinctWords(1'200'000, 7);  // just over a piece
  const std::string longLines = "apple\n" + runOf(64'000, 'x') + "\n" + runOf(200'000, 'y') + "\n";
  const std::string manyPieces = distinctWords(5'000'000, 7);  // 40 MB, five pieces
  // The text that the first K bytes of all leave.
  const auto wholeLinesOf = [](const std::string& all, std::size_t k) {
    const std::size_t lineFeed = all.rfind('\n', k == 0 ? 0 : k - 1);
    return lineFeed == std::string::npos || k == 0 ? std::string() : all.substr(0, lineFeed + 1);
  };
  // The bytes, and how many of them are read before the error.
  const std::pair<const std::string&, std::size_t> cases[] = {
      {lines, 0},
      {lines, 1},
      {lines, 7},
      {lines, 8},
      {lines, 4'095},
      {lines, 4'096},
      {lines, 4'097},
      {lines, piece - 1},
      {lines, piece},
      {lines, piece + 1},
      {lines, piece + 2},
      {lines, lines.size() - 1},
      {longLines, 6},
      {longLines, 7},
      {longLines, 40'000},
      {longLines, 64'006},
      {longLines, 64'007},
      {longLines, 64'008},
      {longLines, 150'000},
      {longLines, 264'008},
      {manyPieces, 3 * piece + 5},
      {manyPieces, manyPieces.size() - 3},
  };
  for (const bool reserved : {false, true}) {
    for (const auto& [all, k] : cases) {
      const OpenFile file = fileFailingAfter(all.substr(0, k));
      TextPieces text = {"old"};
      // The loader's room for a file of this size.
      if (reserved) text.front().reserve(all.size() + 1);
      const std::string name = "K = " + std::to_string(k) + " of " + std::to_string(all.size()) +
                               (reserved ? ", reserved" : "");
      EXPECT_FALSE(readWholeText(*file, text)) << name;
      EXPECT_TRUE(sameBytes(joined(text), wholeLinesOf(all, k))) << name;
      for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].back(), '\n') << name << ", piece " << i;
      }
    }
  }
#endif
}

// A read that fails once, where the reads after it would go on with the
// rest of the file, as a passing fault would let them: the reading ends at
// the failed read all the same, and the dictionary keeps only the lines read
// whole before it. The error falls in the first read, or in a later one.
TEST(ReadWholeText, ReadErrorEndsTheReadingThoughLaterReadsWouldGoOn) {
#ifndef SPELL_FAILING_FILE
  GTEST_SKIP() << "files whose reading fails are made with the GNU C library";
#else
  const std::string many = distinctWords(200'000, 7);  // 1.6 MB, many reads
  // The bytes, the byte whose read fails, and the entries that are kept.
  const std::tuple<std::string, std::size_t, WordList> cases[] = {
      {"cat\ndog\nemu\n", 5, {"CAT"}},
      {"cat\ndog\nemu\n", 1, {}},
      {"cat\ndog\nemu\n", 4, {"CAT"}},
      {"cat\ndog\nemu\n", 9, {"CAT", "DOG"}},
      {many, 1'000'003, reference::dictionaryFromText(many.substr(0, 1'000'000))},
  };
  for (const auto& [all, at, kept] : cases) {
    const OpenFile file = fileFailingOnceAt(all, at);
    TextPieces text;
    EXPECT_FALSE(readWholeText(*file, text)) << "failing at " << at;
    EXPECT_EQ(entriesOf(text), kept) << "failing at " << at;
  }
#endif
}

// Memory runs out as the first piece grows past its first read: the
// std::bad_alloc goes on to the caller, and is taken for no end or error.
TEST(ReadWholeText, RunningOutOfMemoryIsNoReadError) {
  const OpenFile file = fileHolding(distinctWords(100'000, 7));  // 800 kB
  TextPieces text;
  bool ranOut = false;
  failAllocationsOfAtLeast(std::size_t{128} << 10);
  try {
    readWholeText(*file, text);
  } catch (const std::bad_alloc&) {
    ranOut = true;
  }
  stopFailingAllocations();
  EXPECT_TRUE(ranOut);
  EXPECT_EQ(std::ferror(file.get()), 0);
}

// Each piece but the last ends with a line feed, whatever the lines' lengths,
// and together they hold every byte; a line longer than a piece ends within
// one.
// The loader reserves room for a file of one piece: such a text is read into
// that room and never moves.
TEST(ReadWholeText, FirstPieceWithRoomForTheWholeStreamIsKept) {
  const std::string all = distinctWords(2'000'000, 7);  // 16 MB, more than the smallest piece
  TextPieces text(1);
  text.front().reserve(all.size() + 1);
  const char* const room = text.front().data();
  const OpenFile in = fileHolding(all);
  EXPECT_TRUE(readWholeText(*in, text));
  ASSERT_EQ(text.size(), 1U);
  EXPECT_EQ(text.front().data(), room);
  EXPECT_TRUE(sameBytes(text.front(), all));
}

TEST(ReadWholeText, ReadsEveryByteToTheEndInPiecesOfWholeLines) {
  const std::string shortLines = distinctWords(3'000'000, 7);  // 24 MB
  const std::string bytes[] = {
      runOf(200'000, 'a') + "\0\xFF\nlast"s,
      shortLines,
      shortLines + "last",
      runOf(20'000'000, 'l') + "\n" + shortLines + runOf(30'000'000, 'm'),
      // A long line's rest carried into the next piece is more than a piece.
      runOf(21'000'000, 'l') + "\n" + runOf(13'400'000, 'm') + "\n" + shortLines,
  };
  for (const std::string& all : bytes) {
    const OpenFile in = fileHolding(all);
    TextPieces text = {"old"};
    EXPECT_TRUE(readWholeText(*in, text));
    EXPECT_TRUE(sameBytes(joined(text), all)) << all.size() << " bytes";
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      EXPECT_EQ(text[i].back(), '\n') << "piece " << i << " of " << all.size() << " bytes";
    }
    // A piece is no larger than 8 MiB or twice the longest line it holds,
    // so that pieces can still be released one by one after a long line.
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::size_t longest = 0;
      for (std::size_t from = 0; from < text[i].size();) {
        const std::size_t lineFeed = std::min(text[i].find('\n', from), text[i].size());
        longest = std::max(longest, lineFeed - from + 1);
        from = lineFeed + 1;
      }
      EXPECT_LE(text[i].size(), std::max<std::size_t>(8 << 20, 2 * longest))
          << "piece " << i << " of " << all.size() << " bytes";
    }
  }
}

}  // namespace
