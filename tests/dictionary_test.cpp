// SPDX-License-Identifier: MIT
#include "spellcore/dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "entries.h"
#include "failing_new.h"
#include "generated_words.h"
#include "read_text.h"
#include "reference.h"
#include "same_bytes.h"
#include "temp_dir.h"
#include "test_files.h"

namespace {

using namespace std::string_literals;

struct FormCase {
  std::string in;
  std::string upper;
  std::string trimmed;  // after toUpperWord, then trimToLetters
};

TEST(WordForms, UpperCaseThenTrim) {
  const FormCase cases[] = {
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
  for (const FormCase& c : cases) {
    std::string word = c.in;
    toUpperWord(word);
    EXPECT_EQ(word, c.upper) << "toUpperWord of " << c.in;
    trimToLetters(word);
    EXPECT_EQ(word, c.trimmed) << "trimToLetters of " << c.in;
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
  const struct {
    std::string in;
    std::string trimmed;
  } cases[] = {
      {"--Quiet!--", "Quiet"},
      // The two ends of the lower-case range.
      {"az", "az"},
  };
  for (const auto& c : cases) {
    std::string word = c.in;
    trimToLetters(word);
    EXPECT_EQ(word, c.trimmed) << c.in;
  }
}

struct LoadCase {
  const char* name;
  std::string file;
  WordList expected;
};

class LoadDictionaryTest : public TempDirTest {};

TEST_F(LoadDictionaryTest, NormalisesSortsAndRemovesDuplicates) {
  const LoadCase cases[] = {
      {"empty file", "", {}},
      {"blank and letterless lines", "apple\n\n123\n--\n  \n", {"", "APPLE"}},
      {"no final line feed", "b\na", {"A", "B"}},
      {"final line feed adds nothing", "a\n", {"A"}},
      {"lone line feed is one blank line", "\n", {""}},
      {"CRLF line ends", "cat\r\ndog\r\n\r\n", {"", "CAT", "DOG"}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "cat\nbat\n",
       {"BAT", "CAT"}},
      {"inner punctuation and blanks",
       "don't\n'tis\nx-ray!\nmp3\n  ice cream  \n",
       {"DON'T", "ICE CREAM", "MP", "TIS", "X-RAY"}},
      {"duplicates in different cases", "Apple\nAPPLE\napple.\n", {"APPLE"}},
      {"bytes of 128 or more", "caf\xC3\xA9\nna\xC3\xAFve\n\xFF\n", {"", "CAF", "NA\xC3\xAFVE"}},
      {"NUL bytes", "a\0b\n\0\n"s, {"", "A\0B"s}},
      {"byte-wise order",
       "door\ndont\ndon't\nb\nab\na\niceberg\nice cream\n",
       {"A", "AB", "B", "DON'T", "DONT", "DOOR", "ICE CREAM", "ICEBERG"}},
  };
  for (const LoadCase& c : cases) {
    WordList dictionary;
    testing::internal::CaptureStdout();
    loadDictionary(dictionary, writeFile("words.txt", c.file));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.name;
    EXPECT_EQ(dictionary, c.expected) << c.name;
  }
}

TEST_F(LoadDictionaryTest, EntriesAlreadyInTheListTakePart) {
  const struct {
    WordList before;
    std::string file;
    WordList after;
  } cases[] = {
      {{"ZZZ", "BEE"}, "bee\nant\n", {"ANT", "BEE", "ZZZ"}},
      // The empty word of a letterless line meets the list's own.
      {{"", "ZZZ"}, "\n--\nzzz\n", {"", "ZZZ"}},
      {{"B"}, "\nb", {"", "B"}},
      {{"", "B"}, "a\n", {"", "A", "B"}},
      // Whatever the list held goes through the sort, unsorted, repeated, or
      // with bytes that no loaded entry has.
      {{"Q", "low", "Q", "A\nB"}, "q\n", {"A\nB", "Q", "low"}},
      {{"X"}, "", {"X"}},
  };
  for (const auto& c : cases) {
    WordList dictionary = c.before;
    loadDictionary(dictionary, writeFile("words.txt", c.file));
    EXPECT_EQ(dictionary, c.after) << c.file;
  }
}

// Where the loader's sort finds the end of an entry: the byte after its last
// letter, whatever follows, and never a byte inside it, even one below the
// line feed. The order is always the one of std::string.
TEST_F(LoadDictionaryTest, EntryEndsOrderBeforeEveryByte) {
  // As many bytes as a string holds without memory of its own, and one more
  // or one less: each entry still ends at its own line feed.
  const std::size_t room = std::string().capacity();
  const auto letters = [](std::size_t n, char c) { return std::string(n, c); };
  const LoadCase cases[] = {
      {"bytes below the line feed inside",
       "a\001b\na\tb\na\0b\na\013b\na\nab\n"s,
       {"A", "A\0B"s, "A\001B", "A\tB", "A\013B", "AB"}},
      {"entry cut short by its trailing bytes", "ab\x01\nab\0\nab\t\nab\r\nabc\n"s, {"AB", "ABC"}},
      {"NUL and byte 255 on both sides", "\0a\0\377z\0\n\377a\0\377z\n"s, {"A\0\377Z"s}},
      {"CR LF and a last line without one", "b\r\na\r\nc", {"A", "B", "C"}},
      {"last line without a line feed, cut short", "b\na!!", {"A", "B"}},
      {"only letterless lines, no final line feed", "\r\n\n--", {""}},
      // The bytes just outside 'A' to 'Z' and 'a' to 'z' are no letters, at
      // either edge of a line or as the whole line.
      {"neighbours of the letter ranges at the edges",
       "cat[\n[\n@dog`\n{emu\n`\n@\nz{\n"s,
       {"", "CAT", "DOG", "EMU", "Z"}},
      {"entries about a string's own room, each followed by a line",
       letters(room - 1, 'o') + "\n" + letters(room, 'o') + "\nzz\n" + letters(room + 1, 'o') +
           "\nb\n",
       {"B", letters(room - 1, 'O'), letters(room, 'O'), letters(room + 1, 'O'), "ZZ"}},
  };
  for (const LoadCase& c : cases) {
    WordList dictionary;
    loadDictionary(dictionary, writeFile("words.txt", c.file));
    EXPECT_EQ(dictionary, c.expected) << c.name;
    EXPECT_EQ(dictionary, reference::dictionaryFromText(c.file)) << c.name;
  }
}

// Many lines from a few bytes, so that every bucket of the sort is crowded,
// entries share prefixes longer than the bytes it compares at once, and
// duplicates meet at every depth; at two million lines, repeats are also
// dropped while the lines are still being collected.
TEST_F(LoadDictionaryTest, AgreesWithTheModelOnManyCrowdedLines) {
  const std::string alphabet = "aAbz\0\t\r '\xff-"s;
  std::mt19937 random(13);
  for (const std::size_t lines : {40u, 3'000u, 60'000u, 2'000'000u}) {
    std::string file;
    for (std::size_t i = 0; i < lines; ++i) {
      if (random() % 4 == 0) file += "abababababab";  // a long shared start
      const std::size_t length = random() % 14;
      for (std::size_t k = 0; k < length; ++k) file += alphabet[random() % alphabet.size()];
      file += random() % 8 == 0 ? "\r\n" : "\n";
    }
    WordList dictionary;
    loadDictionary(dictionary, writeFile("words.txt", file));
    EXPECT_EQ(dictionary, reference::dictionaryFromText(file)) << lines << " lines";
  }
}

// The sort reads seven bytes of each entry at once where a bucket is small.
// Two entries that agree on those bytes and differ only beyond them stay two,
// whatever byte stands at each of the seven places: the bytes around the line
// feed, the letters' neighbours and the ends of the byte range. Some twenty
// lines of their own sort from the first byte on; with 48 lines that start
// with another letter beside them, they sort from the second.
TEST_F(LoadDictionaryTest, EntriesAlikeInSevenBytesAtOnceStayApart) {
  const std::string oddBytes = "\0\001\t\013[`\177\200\377"s;
  for (const std::size_t others : {0u, 48u}) {
    const std::size_t from = others == 0 ? 0 : 1;
    for (const char odd : oddBytes) {
      std::string file;
      const auto addLine = [&file](const std::string& start, char last) {
        file.append(start).append(1, last).append(1, '\n');
      };
      for (std::size_t i = 0; i < others; ++i) {
        addLine(std::string{'z', static_cast<char>('a' + i / 26)}, static_cast<char>('a' + i % 26));
      }
      for (std::size_t place = 0; place < 7; ++place) {
        if (from + place == 0) continue;  // an entry starts with a letter
        std::string eight = "qqqqqqqq";
        eight[from + place] = odd;
        addLine(eight, 'a');
        addLine(eight, 'b');
        addLine(eight.substr(0, from + place), 'b');
      }
      WordList dictionary;
      loadDictionary(dictionary, writeFile("words.txt", file));
      EXPECT_EQ(dictionary, reference::dictionaryFromText(file))
          << "byte " << int(static_cast<unsigned char>(odd)) << " with " << others << " others";
    }
  }
}

// Past a long shared start the sort compares whole entries; the repeats that
// meet there are dropped too, whether the bucket holds only copies of one line
// or copies among other lines that share its start.
TEST_F(LoadDictionaryTest, RepeatsOfLongLinesLeaveOneEntry) {
  const struct {
    std::size_t length;
    std::size_t copies;
    std::size_t others;  // lines with the same start and one more letter
  } cases[] = {{65, 48, 0}, {66, 49, 0}, {200, 100, 0}, {70, 30, 30}, {130, 60, 5}};
  for (const auto& c : cases) {
    const std::string line(c.length, 'w');
    std::string file;
    WordList expected = {std::string(c.length, 'W')};
    for (std::size_t i = 0; i < c.others; ++i) {
      expected.push_back(std::string(c.length, 'W') + static_cast<char>('A' + i % 26) +
                         static_cast<char>('A' + i / 26));
      file += line + static_cast<char>('a' + i % 26) + static_cast<char>('a' + i / 26) + "\n";
    }
    for (std::size_t i = 0; i < c.copies; ++i) file += line + "\n";
    std::sort(expected.begin(), expected.end());
    WordList dictionary;
    loadDictionary(dictionary, writeFile("words.txt", file));
    EXPECT_EQ(dictionary, expected) << c.copies << " copies of " << c.length << " letters";
  }
}

TEST_F(LoadDictionaryTest, VeryLongLineIsOneEntry) {
  const std::string line(1 << 20, 'q');
  WordList dictionary;
  loadDictionary(dictionary, writeFile("words.txt", "x\n" + line + "\n"));
  ASSERT_EQ(dictionary.size(), 2u);
  EXPECT_EQ(dictionary[0], std::string(line.size(), 'Q'));
  EXPECT_EQ(dictionary[1], "X");
}

// Files of many pieces, mostly of entries too long to be held inside their
// strings, which are built piece by piece: entries repeated in other pieces,
// short entries among them, lines longer than a piece, and lines cut short by
// the file's end.
TEST_F(LoadDictionaryTest, LongEntriesAcrossManyPiecesAgreeWithTheModel) {
  const std::string longWords = distinctWords(100'000, 200);  // 20 MB
  const std::string longLine = runOf(25'000'000, 'L');
  const struct {
    const char* name;
    std::string file;
  } cases[] = {
      {"long words, then short and repeated ones", longWords + "ab\nCd\n" + longWords + "x"},
      {"short words between long ones",
       distinctWords(60'000, 150) + distinctWords(500'000, 6) + distinctWords(60'000, 300)},
      {"a line longer than a piece among others",
       longWords.substr(0, 9'000'000) + "--" + longLine + "!\n" + longWords + longLine},
      {"one line longer than a piece alone", "\t" + longLine + "."},
      {"a long line at the end of a short last piece",
       distinctWords(399'500, 20) + runOf(3'000, 'E')},  // just over 8 MiB
  };
  for (const auto& c : cases) {
    WordList dictionary;
    loadDictionary(dictionary, writeFile("words.txt", c.file));
    EXPECT_TRUE(dictionary == reference::dictionaryFromText(c.file)) << c.name;
    // No entry keeps much more room than its bytes for as long as the list
    // lives: at most as much again.
    for (const std::string& entry : dictionary) {
      EXPECT_LE(entry.capacity(), std::max(std::string().capacity(), 2 * entry.size())) << c.name;
    }
  }
}

TEST_F(LoadDictionaryTest, LongSharedPrefixesSortWithoutDeepRecursion) {
  // Far more lines than a small bucket, all alike for 20,000 bytes: a byte by
  // byte sort of them would recurse once for every shared byte.
  const std::string prefix(20'000, 'P');
  std::string file;
  WordList expected;
  for (char c = 'A'; c <= 'Z'; ++c) {
    for (char d = 'A'; d <= 'E'; ++d) {
      expected.push_back(prefix + c + d);
      file.insert(0, expected.back() + "\n");
    }
  }
  WordList dictionary;
  loadDictionary(dictionary, writeFile("words.txt", file));
  EXPECT_EQ(dictionary, expected);
}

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
  const struct {
    const std::string& all;
    std::size_t k;
  } cases[] = {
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
    for (const auto& c : cases) {
      const OpenFile file = fileFailingAfter(c.all.substr(0, c.k));
      TextPieces text = {"old"};
      // The loader's room for a file of this size.
      if (reserved) text.front().reserve(c.all.size() + 1);
      const std::string name = "K = " + std::to_string(c.k) + " of " +
                               std::to_string(c.all.size()) + (reserved ? ", reserved" : "");
      EXPECT_FALSE(readWholeText(*file, text)) << name;
      EXPECT_TRUE(sameBytes(joined(text), wholeLinesOf(c.all, c.k))) << name;
      for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(text[i].back(), '\n') << name << ", piece " << i;
      }
    }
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

TEST_F(LoadDictionaryTest, UnopenableFileWritesOneLineAndKeepsTheList) {
  std::filesystem::create_directory(dir_ / "folder");
  const std::string folder = (dir_ / "folder").string();
  const std::string missing = (dir_ / "missing.txt").string();
  const struct {
    std::string name;
    std::string line;
  } cases[] = {
      {missing, "Error: Failed to open dictionary file " + missing + "\n"},
      {"", "Error: Failed to open dictionary file \n"},
      {" " + missing, "Error: Failed to open dictionary file  " + missing + "\n"},
      {folder, "Error: Failed to open dictionary file " + folder + "\n"},
  };
  for (const auto& c : cases) {
    WordList dictionary = {"KEPT"};
    testing::internal::CaptureStdout();
    loadDictionary(dictionary, c.name);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.line);
    EXPECT_EQ(dictionary, WordList{"KEPT"}) << c.name;
  }
}

// The file is read as its bytes on every platform: a Ctrl-Z byte (0x1A) ends
// no text, and a CR stays a byte that is no letter.
TEST_F(LoadDictionaryTest, EveryByteIsReadAsItIs) {
  WordList dictionary;
  loadDictionary(dictionary, writeFile("ctrl-z.txt", "abc\n\x1A\ndef\x1A\r\nghi\n"));
  EXPECT_EQ(dictionary, (WordList{"", "ABC", "DEF", "GHI"}));
}

TEST_F(LoadDictionaryTest, NameIsUsedExactlyAsTyped) {
  writeFile(" lead.txt", "lead\n");
  WordList dictionary;
  loadDictionary(dictionary, (dir_ / " lead.txt").string());
  EXPECT_EQ(dictionary, WordList{"LEAD"});
}

// A text of unknown size, as a named pipe gives, may have far more pieces
// than a file's, and the entries are then built from several pieces at a
// time. Small pieces show it without hundreds of megabytes: entries too long
// to be held inside their strings, repeated in other pieces, with short lines
// and lines without letters among them, and pieces that hold one line alone,
// whose buffer that entry takes.
TEST(EntriesOf, TextsOfManyPiecesAgreeWithTheModel) {
  std::mt19937 random(29);
  const std::string alphabet = "abAB";
  for (const std::size_t count : {1u, 32u, 33u, 64u, 100u, 257u, 1'000u}) {
    TextPieces text;
    std::string all;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
      std::string piece;
      for (std::size_t k = 1 + random() % 6; k > 0; --k) {
        std::string line;
        if (!lines.empty() && random() % 5 == 0) {
          line = lines[random() % lines.size()];
        } else if (random() % 9 == 0) {
          line = random() % 2 == 0 ? "-- 12" : "ab";
        } else {
          for (std::size_t length = 16 + random() % 300; length-- > 0;) {
            line += alphabet[random() % alphabet.size()];
          }
        }
        lines.push_back(line);
        piece += line + "\n";
      }
      all += piece;
      text.push_back(piece);
    }
    const WordList entries = entriesOf(text);
    EXPECT_EQ(entries, reference::dictionaryFromText(all)) << count << " pieces";
    for (const std::string& entry : entries) {
      EXPECT_LE(entry.capacity(), std::max(std::string().capacity(), 2 * entry.size()))
          << count << " pieces";
    }
  }
}

TEST(IsInDictionary, FindsExactEntriesOnly) {
  const WordList dictionary = {"", "A", "AB", "B", "CAT", "DON'T", "ICE CREAM", "Z\0Z"s};
  for (const std::string& entry : dictionary) {
    EXPECT_TRUE(isInDictionary(dictionary, entry)) << entry;
  }
  for (const std::string& word :
       std::vector<std::string>{"cat", "CA", "CATS", "DONT", "ICE", "Z", "ZZ", "\0"s, " "s}) {
    EXPECT_FALSE(isInDictionary(dictionary, word)) << word;
  }
}

TEST(IsInDictionary, EmptyAndOneEntryLists) {
  EXPECT_FALSE(isInDictionary({}, ""));
  EXPECT_FALSE(isInDictionary({}, "CAT"));
  const WordList one = {"CAT"};
  EXPECT_TRUE(isInDictionary(one, "CAT"));
  EXPECT_FALSE(isInDictionary(one, "cat"));
  EXPECT_FALSE(isInDictionary(one, ""));
  EXPECT_FALSE(isInDictionary(one, "DOG"));
}

TEST(IsInDictionary, BytesOf128OrMoreOrderAfterLetters) {
  // Were bytes compared as signed values, \xC3 would order before 'A', the
  // sorted list would differ and the search would miss entries.
  WordList sorted = {"NA\xC3\xAFVE", "\xC3\xA9", "NAB", "A"};
  std::sort(sorted.begin(), sorted.end());
  ASSERT_EQ(sorted, (WordList{"A", "NAB", "NA\xC3\xAFVE", "\xC3\xA9"}));
  for (const std::string& entry : sorted) EXPECT_TRUE(isInDictionary(sorted, entry)) << entry;
  EXPECT_FALSE(isInDictionary(sorted, "NA\xC3"));
}

}  // namespace
