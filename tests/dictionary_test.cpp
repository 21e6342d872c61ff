// SPDX-License-Identifier: MIT
#include "spellcore/dictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "generated_words.h"
#include "reference.h"
#include "spellcore/suggestions.h"
#include "temp_dir.h"

namespace {

using namespace std::string_literals;

// A case of loading: its name, the file's bytes, and the list loaded.
using LoadCase = std::tuple<const char*, std::string, WordList>;

using LoadDictionaryTest = TempDirTest;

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
  for (const auto& [name, file, expected] : cases) {
    WordList dictionary;
    testing::internal::CaptureStdout();
    loadDictionary(dictionary, writeFile("words.txt", file));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << name;
    EXPECT_EQ(dictionary, expected) << name;
  }
}

TEST_F(LoadDictionaryTest, EntriesAlreadyInTheListTakePart) {
  // The list before, the file's bytes, and the list after.
  const std::tuple<WordList, std::string, WordList> cases[] = {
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
  for (const auto& [before, file, after] : cases) {
    WordList dictionary = before;
    loadDictionary(dictionary, writeFile("words.txt", file));
    EXPECT_EQ(dictionary, after) << file;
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
  for (const auto& [name, file, expected] : cases) {
    WordList dictionary;
    loadDictionary(dictionary, writeFile("words.txt", file));
    EXPECT_EQ(dictionary, expected) << name;
    EXPECT_EQ(dictionary, reference::dictionaryFromText(file)) << name;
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
  // The line's length, its copies, and the lines with the same start and one
  // more letter.
  const std::tuple<std::size_t, std::size_t, std::size_t> cases[] = {
      {65, 48, 0}, {66, 49, 0}, {200, 100, 0}, {70, 30, 30}, {130, 60, 5}};
  for (const auto& [length, copies, others] : cases) {
    const std::string line(length, 'w');
    std::string file;
    WordList expected = {std::string(length, 'W')};
    for (std::size_t i = 0; i < others; ++i) {
      expected.push_back(std::string(length, 'W') + static_cast<char>('A' + i % 26) +
                         static_cast<char>('A' + i / 26));
      file += line + static_cast<char>('a' + i % 26) + static_cast<char>('a' + i / 26) + "\n";
    }
    for (std::size_t i = 0; i < copies; ++i) file += line + "\n";
    std::sort(expected.begin(), expected.end());
    WordList dictionary;
    loadDictionary(dictionary, writeFile("words.txt", file));
    EXPECT_EQ(dictionary, expected) << copies << " copies of " << length << " letters";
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
  // The case's name, and the file's bytes.
  const std::pair<const char*, std::string> cases[] = {
      {"long words, then short and repeated ones", longWords + "ab\nCd\n" + longWords + "x"},
      {"short words between long ones",
       distinctWords(60'000, 150) + distinctWords(500'000, 6) + distinctWords(60'000, 300)},
      {"a line longer than a piece among others",
       longWords.substr(0, 9'000'000) + "--" + longLine + "!\n" + longWords + longLine},
      {"one line longer than a piece alone", "\t" + longLine + "."},
      {"a long line at the end of a short last piece",
       distinctWords(399'500, 20) + runOf(3'000, 'E')},  // just over 8 MiB
  };
  for (const auto& [name, file] : cases) {
    WordList dictionary;
    loadDictionary(dictionary, writeFile("words.txt", file));
    EXPECT_TRUE(dictionary == reference::dictionaryFromText(file)) << name;
    // No entry keeps much more room than its bytes for as long as the list
    // lives: at most as much again.
    for (const std::string& entry : dictionary) {
      EXPECT_LE(entry.capacity(), std::max(std::string().capacity(), 2 * entry.size())) << name;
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

// Each entry a prefix of the next, every line twice: the sort splits off one
// entry a level, and past 64 levels compares the rest, among them the two
// copies of the longest line, which end the keys. Each is one entry, and the
// longest is listed once among the suggestions of a word that leaves out a
// line of the chain.
TEST_F(LoadDictionaryTest, RepeatedChainOfPrefixesGivesEachEntryOnce) {
  std::string file;
  WordList expected;
  for (std::size_t length = 1; length <= 200; ++length) {
    if (length == 150) continue;
    file += std::string(length, 'a') + "\n" + std::string(length, 'a') + "\n";
    expected.push_back(std::string(length, 'A'));
  }
  WordList dictionary;
  loadDictionary(dictionary, writeFile("words.txt", file));
  EXPECT_EQ(dictionary, expected);
  std::string word(150, 'A');
  SuggestionList suggestions;
  suggestWords(dictionary, suggestions, word);
  // The entry of one letter less, and every longer entry: the chain from 149
  // letters on.
  EXPECT_EQ(suggestions, SuggestionList(expected.begin() + 148, expected.end()));
}

TEST_F(LoadDictionaryTest, UnopenableFileWritesOneLineAndKeepsTheList) {
  std::filesystem::create_directory(dir_ / "folder");
  const std::string folder = (dir_ / "folder").string();
  const std::string missing = (dir_ / "missing.txt").string();
  // The name typed, and the line written.
  const std::pair<std::string, std::string> cases[] = {
      {missing, "Error: Failed to open dictionary file " + missing + "\n"},
      {"", "Error: Failed to open dictionary file \n"},
      {" " + missing, "Error: Failed to open dictionary file  " + missing + "\n"},
      {folder, "Error: Failed to open dictionary file " + folder + "\n"},
  };
  for (const auto& [name, line] : cases) {
    WordList dictionary = {"KEPT"};
    testing::internal::CaptureStdout();
    loadDictionary(dictionary, name);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), line);
    EXPECT_EQ(dictionary, WordList{"KEPT"}) << name;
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
