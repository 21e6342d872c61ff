// SPDX-License-Identifier: MIT
// End-to-end runs of the real wordcheck with piped standard input that need a
// POSIX shell: limits on memory and the stack, a library preloaded to make
// calls fail, standard output closed. The dialogues of bytes in and bytes out
// alone are golden dialogues (tests/dialogue/), which every platform runs.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "failing_allocation.h"
#include "generated_words.h"
#include "run_program.h"
#include "same_bytes.h"
#include "temp_dir.h"

namespace {

const std::string kDictionaryPrompt = "Input dictionary filename: ";
const std::string kWordPrompt = "Input a single word to spell check: ";
const std::string kAgainPrompt = "Check another word? (Y/N): ";

// What a piped run shows for one word, from the newline after its prompt to
// the question whether to go on.
std::string found(const std::string& word) {
  return "\n" + word + " is in the dictionary.\n\n" + kAgainPrompt;
}
std::string missing(const std::string& word, const std::string& suggestionLines) {
  return "\n" + word + " is not in the dictionary.\n\nSuggestions\n-----------\n" +
         suggestionLines + "\n" + kAgainPrompt;
}

// The word with 'a' to 'z' upper-cased.
std::string upperCased(std::string word) {
  for (char& c : word) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return word;
}

class WordcheckTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    writeFile("words.txt", "hello\nhelp\nheld\nworld\n");
  }
  // The least address space, in KiB, in which input gives exactly the
  // expected output.
  long leastKiB(const std::string& input, const std::string& expected) {
    return leastAddressSpaceKiB(WORDCHECK_PROGRAM, dir_, input, expected);
  }
  // What the program needs to look up one word in a dictionary of four: the
  // program itself, its libraries, its stack and its heap's first pieces.
  long startKiB() { return leastKiB("words.txt\nhello\nn\n", kStart + found("HELLO")); }

  const std::string kStart = kDictionaryPrompt + kWordPrompt;
};

// Each run has its address space limited, so that memory runs out while
// the dictionary loads, while a typed word is read, or while suggestions are
// made; the run then ends with one line and status 0, after whole lines only.
// The limits follow from what this machine and build need, measured first:
// the sizes of strings and of the program differ from one to the other.
TEST_F(WordcheckTest, RunningOutOfMemoryEndsWithOneLine) {
  if (const std::string why = whyNoAddressSpaceLimit(); !why.empty()) GTEST_SKIP() << why;
  const std::string longWords = distinctWords(100'000, 200);  // 20 MB
  writeFile("long.txt", longWords);
  writeFile("many.txt", distinctWords(1'000'000, 5));  // 6 MB, 24 to 32 MB once loaded
  const std::string typed = runOf(16'000'000, 'a');
  const std::string outOfMemory = "Error: Not enough memory.\n";
  const long start = startKiB();
  // Half of what the text alone takes, on top of the start, cannot hold it.
  const long tooLittleForLongWords = start + static_cast<long>(longWords.size() / 2048);
  const long tooLittleForTyped = start + static_cast<long>(typed.size() / 2048);
  // Half way between what loads the dictionary and finds a word in it and
  // what lists the whole dictionary: it runs out while the list is made.
  const long loaded = leastKiB("many.txt\naaaaa\nn\n", kStart + found("AAAAA"));
  const long listed =
      leastKiB("many.txt\n\nn\n", kStart + missing("", sortedUpperCasedWords(1'000'000, 5)));
  ASSERT_GT(listed - loaded, 1024) << "the list of a million suggestions takes no memory";
  // The case, the limit in KiB, the input, and what the run shows.
  const std::tuple<const char*, long, std::string, std::string> cases[] = {
      {"dictionary of long words", tooLittleForLongWords, "long.txt\nabc\nn\n",
       kDictionaryPrompt + outOfMemory},
      {"typed word of 16 MB", tooLittleForTyped, "words.txt\n" + typed + "\nn\n",
       kStart + outOfMemory},
      {"the whole dictionary as suggestions", loaded + (listed - loaded) / 2, "many.txt\n\nn\n",
       kStart + "\n is not in the dictionary.\n" + outOfMemory},
  };
  for (const auto& [name, kib, input, expected] : cases) {
    const auto [output, status] =
        runCommand(withAddressSpaceLimit(WORDCHECK_PROGRAM, kib), dir_, input);
    EXPECT_TRUE(sameBytes(output, expected)) << name << ", in " << kib << " KiB";
    EXPECT_EQ(status, 0) << name;
  }
  // The same runs fit in more memory.
  const std::string output = outputOf(runCommand(
      withAddressSpaceLimit(WORDCHECK_PROGRAM, start + static_cast<long>(longWords.size() / 100)),
      dir_, "long.txt\nabc\nn\n"));
  EXPECT_EQ(output.find(outOfMemory), std::string::npos);
}

// One allocation fails at a time, at every point where a run allocates, the
// standard streams' buffers among them: each run ends with status 0 and
// shows the whole dialogue, or whole lines and prompts and then the memory
// line, and nothing on standard error.
TEST_F(WordcheckTest, EachAllocationFailingInTurnEndsWithTheMemoryLine) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "the sanitizers' allocator cannot be replaced";
#else
  const std::string input = "words.txt\nhelo\ny\nworld\nn\n";
  const std::string whole = outputOf(runProgram(WORDCHECK_PROGRAM, dir_, input));
  runWithEachAllocationFailing(WORDCHECK_PROGRAM, dir_, input, [&](const ProgramRun& run, long n) {
    EXPECT_EQ(statusOf(run), 0) << "allocation " << n;
    EXPECT_TRUE(isWholeOrCutForMemory(outputOf(run), whole)) << "allocation " << n << ":\n"
                                                             << outputOf(run);
  });
#endif
}

// A dictionary whose reading fails after its first byte writes its error
// line; the lines read whole before the error are the dictionary. (One whose
// reading fails at once, as a folder's does, is a golden dialogue.)
TEST_F(WordcheckTest, ReadErrorInTheDictionaryWritesItsLine) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "no library can be preloaded before the sanitizers' own";
#else
  const std::string error = "Error: Failed to open dictionary file ";
  const std::string missing =
      "\nHELO is not in the dictionary.\n\nSuggestions\n-----------\nNone\n\n";
  const std::string found = "\nHELO is in the dictionary.\n\n";
  const std::string end = "Check another word? (Y/N): ";
  writeFile("helo.txt", "helo\nhello\n");
  const std::string start = kDictionaryPrompt + error + "helo.txt\n" + kWordPrompt;
  // The bytes read before the error, and what the run shows after its start.
  const std::pair<int, std::string> cases[] = {
      {1, missing + end}, {5, found + end}, {11, found + end}};
  for (const auto& [k, after] : cases) {
    const std::string output = outputOf(runCommand(
        withPreloadedFailure(WORDCHECK_PROGRAM,
                             "SPELL_FAIL_READ=1 SPELL_FAIL_READ_AFTER=" + std::to_string(k)),
        dir_, "helo.txt\nhelo\nn\n"));
    EXPECT_EQ(output, start + after) << k;
  }
#endif
}

// The C library cannot allocate the dictionary file's structure: that is a
// lack of memory, not a file that cannot be opened.
TEST_F(WordcheckTest, NoMemoryToOpenTheDictionaryEndsWithTheMemoryLine) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "the sanitizers' allocator cannot be replaced";
#else
  const auto [output, status] = runCommand(
      withPreloadedFailure(WORDCHECK_PROGRAM, "SPELL_FAIL_OPEN=1"), dir_, "words.txt\nhelo\nn\n");
  EXPECT_EQ(output, kDictionaryPrompt + "Error: Not enough memory.\n");
  EXPECT_EQ(status, 0);
#endif
}

// Two million lines that repeat four entries: the loader drops the repeats as
// it goes, so that its memory follows the distinct entries, not the lines.
TEST_F(WordcheckTest, RepeatedLinesLoadInLittleMemory) {
  if (const std::string why = whyNoAddressSpaceLimit(); !why.empty()) GTEST_SKIP() << why;
  const std::size_t count = 2'000'000;
  std::string lines;
  for (std::size_t i = 0; i < count; i += 4) lines += "cat\ndog\nCat.\nb\n";
  writeFile("repeated.txt", lines);  // 6 MB
  // Keeping every line's key and sorting them all would take two pointers a
  // line on top of the text; dropping the repeats as it goes, the loader
  // keeps at most half the text's size and two pointers for each of 2^19
  // keys. The limit lies half way between the two.
  const std::size_t keptKeys = lines.size() / 2 + 2 * (std::size_t{1} << 19) * sizeof(const char*);
  const std::size_t everyKey = 2 * count * sizeof(const char*);
  const long kib =
      startKiB() + static_cast<long>((lines.size() + (keptKeys + everyKey) / 2) / 1024);
  const auto [output, status] = runCommand(withAddressSpaceLimit(WORDCHECK_PROGRAM, kib), dir_,
                                           "repeated.txt\ndog\ny\ncta\nn\n");
  EXPECT_EQ(output, kDictionaryPrompt + kWordPrompt + "\nDOG is in the dictionary.\n\n" +
                        kAgainPrompt + kWordPrompt +
                        "\nCTA is not in the dictionary.\n\nSuggestions\n-----------\nCAT\n\n" +
                        kAgainPrompt);
  EXPECT_EQ(status, 0);
}

// A dictionary whose last line has no line feed loads in about the same
// memory as one that ends with it: the text is read into room for the file
// and the line feed that its end then gets. Were that room a byte short, the
// text would move into a buffer twice its size, about 7 MB more. The limit
// holds the text, the entries' strings and their own copies of it, and half
// of those 7 MB.
TEST_F(WordcheckTest, LastLineWithoutLineFeedNeedsNoMoreMemory) {
  if (const std::string why = whyNoAddressSpaceLimit(); !why.empty()) GTEST_SKIP() << why;
  const std::size_t count = 35'000;
  std::string lines = distinctWords(count, 200);  // 7 MB
  const std::string first = lines.substr(0, 200);
  const long kib =
      startKiB() +
      static_cast<long>((2 * lines.size() + count * sizeof(std::string) + lines.size() / 2) / 1024);
  for (const bool lineFeedAtEnd : {true, false}) {
    if (!lineFeedAtEnd) lines.pop_back();
    writeFile("long.txt", lines);
    const auto [output, status] = runCommand(withAddressSpaceLimit(WORDCHECK_PROGRAM, kib), dir_,
                                             "long.txt\n" + first + "\nn\n");
    EXPECT_EQ(output, kDictionaryPrompt + kWordPrompt + found(upperCased(first))) << lineFeedAtEnd;
    EXPECT_EQ(status, 0);
  }
}

// Entries too long to be held inside their strings need memory of their own
// as large as the text: the text is released piece by piece as they are
// built, so that the two are never held whole at once, which would take some
// 100 MB here. The limit holds the entries and half the text besides.
TEST_F(WordcheckTest, LongEntriesLoadInLittleMoreThanTheFile) {
  if (const std::string why = whyNoAddressSpaceLimit(); !why.empty()) GTEST_SKIP() << why;
  const std::size_t count = 200'000;
  const std::string words = distinctWords(count, 200);  // 40 MB
  writeFile("long.txt", words);
  const std::string last = words.substr(words.size() - 201, 200);
  const long entries = static_cast<long>(count * sizeof(std::string) + words.size());
  const long kib = startKiB() + (entries + static_cast<long>(words.size() / 2)) / 1024;
  const auto [output, status] = runCommand(withAddressSpaceLimit(WORDCHECK_PROGRAM, kib), dir_,
                                           "long.txt\n" + last + "\nn\n");
  EXPECT_EQ(output, kDictionaryPrompt + kWordPrompt + found(upperCased(last)));
  EXPECT_EQ(status, 0);
}

// Many entries alike for hundreds or thousands of bytes load with a stack of
// 512 KiB, a sixteenth of the usual one: sorting them never recurses once
// for each byte they share. The typed start has all of them as suggestions,
// in their order.
TEST_F(WordcheckTest, LongSharedStartsLoadWithASmallStack) {
  // The start that the entries share, and how many entries share it.
  const std::pair<std::string, int> cases[] = {
      {runOf(300, 'p'), 100},
      {runOf(1'000, 'p'), 200},
      {"start " + runOf(5'000, 's'), 60},
  };
  for (const auto& [sharedStart, entries] : cases) {
    std::string file;
    std::string suggestionLines;
    for (int i = 0; i < entries; ++i) {
      const std::string end = {static_cast<char>('a' + i / 26), static_cast<char>('a' + i % 26)};
      file.insert(0, sharedStart + end + "\n");
      suggestionLines += upperCased(sharedStart + end) + "\n";
    }
    writeFile("alike.txt", file);
    // qemu-user gives the program it runs a stack of its own, 8 MiB whatever
    // the limit, unless QEMU_STACK_SIZE says otherwise; other programs
    // ignore that variable.
    const auto [output, status] = runCommand(
        "ulimit -s 512 && QEMU_STACK_SIZE=524288 exec " + programCommand(WORDCHECK_PROGRAM), dir_,
        "alike.txt\n" + sharedStart + "\nn\n");
    EXPECT_TRUE(sameBytes(output, kDictionaryPrompt + kWordPrompt +
                                      missing(upperCased(sharedStart), suggestionLines)))
        << sharedStart.size() << " bytes alike";
    EXPECT_EQ(status, 0) << sharedStart.size() << " bytes alike";
  }
}

TEST_F(WordcheckTest, ClosedStandardOutputEndsNormally) {
  EXPECT_EQ(statusOf(runProgram(WORDCHECK_PROGRAM, dir_, "words.txt\nhelo\ny\nworld\nn\n", ">&-")),
            0);
  EXPECT_EQ(statusOf(runProgram(WORDCHECK_PROGRAM, dir_, "", ">&-")), 0);
}

}  // namespace
