// SPDX-License-Identifier: MIT
// End-to-end runs of the real doccheck with piped standard input.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "failing_allocation.h"
#include "generated_words.h"
#include "run_program.h"
#include "same_bytes.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

const std::string kDictionaryPrompt = "Input dictionary filename: ";
const std::string kDocumentPrompt = "Input document filename: ";
const std::string kOutputPrompt = "Send output to the screen, a file, or both? S/F/B: ";
const std::string kDictionary = "cat\nact\ncart\ncats\ndog\nthe\n";
const std::string kDocument = "The ca dgo!\n";

const std::string kScreenReport =
    "THE is in the dictionary.\n\n"
    "CA is not in the dictionary.\nSuggestions\n-----------\nCART\nCAT\nCATS\n\n"
    "DGO is not in the dictionary.\nSuggestions\n-----------\nDOG\n\n";
const std::string kFileReport =
    "THE is in the dictionary.\n\n"
    "CA is not in the dictionary.\n\nSuggestions\n-----------\nCART\nCAT\nCATS\n\n"
    "DGO is not in the dictionary.\n\nSuggestions\n-----------\nDOG\n\n";
const std::string kCleanReport =
    "CAT is in the dictionary.\n\nDOG is in the dictionary.\n\nNo misspelled words.\n";

const std::string kStart = kDictionaryPrompt + kDocumentPrompt + kOutputPrompt;
const std::string kStartToFile = kStart + kDocumentPrompt;
const std::string kOpenError = "Error: Failed to open document file.\n";
const std::string kSameFileError = "Error: Report file must differ from the input files.\n";
const std::string kStandardOutputError = "Error: Report file must differ from standard output.\n";

// A run's name, its input, what the screen shows, and what report.txt holds
// afterwards, or none when it must not exist.
using DocCase = std::tuple<const char*, std::string, std::string, std::optional<std::string>>;

class DoccheckTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    writeFile("words.txt", kDictionary);
    writeFile("doc.txt", kDocument);
    writeFile("clean.txt", "cat, dog.\n");
    writeFile("typo-first.txt", "dgo the\n");
  }

  // report.txt holds the report, or does not exist when none is given.
  void expectReportFile(const std::optional<std::string>& report, const char* name) {
    if (report) {
      EXPECT_TRUE(sameBytes(readFile("report.txt"), *report)) << name;
    } else {
      EXPECT_FALSE(fs::exists(dir_ / "report.txt")) << name;
    }
  }

  void expectRun(const DocCase& c) {
    const auto& [name, input, screen, report] = c;
    fs::remove(dir_ / "report.txt");
    const auto [output, status] = runProgram(DOCCHECK_PROGRAM, dir_, input);
    EXPECT_TRUE(sameBytes(output, screen)) << name;
    EXPECT_EQ(status, 0) << name;
    expectReportFile(report, name);
    expectInputsUnchanged(name);
  }

  // The least address space, in KiB, in which input gives exactly the
  // expected screen.
  long leastKiB(const std::string& input, const std::string& expected) {
    return leastAddressSpaceKiB(DOCCHECK_PROGRAM, dir_, input, expected);
  }

  void expectInputsUnchanged(const char* name) {
    EXPECT_EQ(readFile("words.txt"), kDictionary) << name;
    EXPECT_EQ(readFile("doc.txt"), kDocument) << name;
  }
};

// With both destinations on one stream, the screen's and the file's lines
// take turns: each line goes to the screen, then to the file, but for the
// file's extra empty line, which follows the screen's heading.
TEST_F(DoccheckTest, BothDestinationsTakeTurnsOnOneStream) {
  // The document, and what the one stream shows after the prompts.
  const std::pair<const char*, std::string> cases[] = {
      {"doc.txt",
       "THE is in the dictionary.\nTHE is in the dictionary.\n\n\n"
       "CA is not in the dictionary.\nCA is not in the dictionary.\n"
       "Suggestions\n-----------\n\nSuggestions\n-----------\n"
       "CART\nCART\nCAT\nCAT\nCATS\nCATS\n\n\n"
       "DGO is not in the dictionary.\nDGO is not in the dictionary.\n"
       "Suggestions\n-----------\n\nSuggestions\n-----------\nDOG\nDOG\n\n\n"},
      {"clean.txt",
       "CAT is in the dictionary.\nCAT is in the dictionary.\n\n\n"
       "DOG is in the dictionary.\nDOG is in the dictionary.\n\n\n"
       "No misspelled words.\nNo misspelled words.\n"},
      {"none.txt",
       "X is not in the dictionary.\nX is not in the dictionary.\n"
       "Suggestions\n-----------\n\nSuggestions\n-----------\nNone\nNone\n\n\n"},
  };
  writeFile("none.txt", "x\n");
  for (const auto& [document, screen] : cases) {
    // Through a pipe, so that /dev/stdout opens the same pipe rather than
    // truncating a file of its own.
    const auto [output, status] =
        runCommand(programCommand(DOCCHECK_PROGRAM) + " | cat", dir_,
                   "words.txt\n" + std::string(document) + "\nb\n/dev/stdout\n");
    EXPECT_EQ(output, kStartToFile + screen) << document;
    EXPECT_EQ(status, 0) << document;
  }
}

// A long report to both: on a regular report file each destination holds its
// own copy whole, and on /dev/stdout through a pipe the two copies take turns
// line by line, also around suggestion blocks far longer than any buffer.
TEST_F(DoccheckTest, LongReportToBothOnARegularFileAndOnOneStream) {
  // Words that neither begin with a token of the document nor are one edit
  // from one: they come only in the suggestions of the empty word, after the
  // others.
  const std::size_t extraWords = 60'000;
  std::string extraLines;
  const std::string generated = distinctWords(extraWords, 8);
  for (std::size_t at = 0; at < generated.size(); at += 9) {
    extraLines += "z" + generated.substr(at, 9);
  }
  writeFile("many.txt", kDictionary + extraLines);
  std::vector<std::string> everyWord = {"ACT", "CART", "CAT", "CATS", "DOG", "THE"};
  const std::string extra = sortedUpperCasedWords(extraWords, 8);
  for (std::size_t at = 0; at < extra.size(); at += 9) {
    everyWord.push_back("Z" + extra.substr(at, 8));
  }
  // Each record as its lines: the first line, and for a missing word the
  // suggestions, each without the heading; and whether the word is missing.
  using Record = std::tuple<std::string, std::vector<std::string>, bool>;
  const Record the{"THE is in the dictionary.\n", {}, false};
  const Record ca{"CA is not in the dictionary.\n", {"CART\n", "CAT\n", "CATS\n"}, true};
  const Record dgo{"DGO is not in the dictionary.\n", {"DOG\n"}, true};
  std::vector<std::string> everySuggestion;
  everySuggestion.reserve(everyWord.size());
  for (const std::string& word : everyWord) everySuggestion.push_back(word + "\n");
  const Record empty{" is not in the dictionary.\n", everySuggestion, true};
  std::string document;
  std::vector<const Record*> records;
  for (int i = 0; i < 100'000; ++i) {
    document += i % 25'000 == 0 ? "the ca -- dgo\n" : "the ca dgo\n";
    for (const Record* record : {&the, &ca}) records.push_back(record);
    if (i % 25'000 == 0) records.push_back(&empty);
    records.push_back(&dgo);
  }
  writeFile("long.txt", document);
  const std::string heading = "Suggestions\n-----------\n";
  std::string screen;
  std::string file;
  std::string oneStream;
  for (const Record* record : records) {
    const auto& [first, suggestions, missing] = *record;
    screen += first;
    file += first;
    oneStream.append(first).append(first);
    if (!missing) {
      screen += "\n";
      file += "\n";
      oneStream += "\n\n";
      continue;
    }
    screen += heading;
    file.append("\n").append(heading);
    oneStream.append(heading).append("\n").append(heading);
    for (const std::string& line : suggestions) {
      screen += line;
      file += line;
      oneStream.append(line).append(line);
    }
    screen += "\n";
    file += "\n";
    oneStream += "\n\n";
  }
  expectRun({"a regular report file", "many.txt\nlong.txt\nB\nreport.txt\n", kStartToFile + screen,
             file});
  const auto [output, status] = runCommand(programCommand(DOCCHECK_PROGRAM) + " | cat", dir_,
                                           "many.txt\nlong.txt\nb\n/dev/stdout\n");
  EXPECT_TRUE(sameBytes(output, kStartToFile + oneStream));
  EXPECT_EQ(status, 0);
}

// A report file on a device that is always full. (The failures that need no
// such device are golden dialogues, run on every platform.)
TEST_F(DoccheckTest, FailuresWriteOneLine) {
  const DocCase cases[] = {
      {"full disk at a found word", "words.txt\ndoc.txt\nB\n/dev/full\n",
       kStartToFile + "THE is in the dictionary.\nError: Failed to write report file.\n",
       std::nullopt},
      {"full disk at a missing word", "words.txt\ntypo-first.txt\nB\n/dev/full\n",
       kStartToFile + "DGO is not in the dictionary.\nError: Failed to write report file.\n",
       std::nullopt},
      {"full disk, report to the file only", "words.txt\ntypo-first.txt\nF\n/dev/full\n",
       kStartToFile + "Error: Failed to write report file.\n", std::nullopt},
  };
  for (const DocCase& c : cases) expectRun(c);
}

// The report file named by the input file's absolute path or a symbolic link
// to it. (Other spellings of the name, and a hard link, are golden
// dialogues.)
TEST_F(DoccheckTest, ReportFileMustNotBeAnInputFile) {
  fs::create_symlink("doc.txt", dir_ / "link.txt");
  for (const std::string& name :
       std::vector<std::string>{(dir_ / "doc.txt").string(), "link.txt"}) {
    expectRun({name.c_str(), "words.txt\ndoc.txt\nF\n" + name + "\n", kStartToFile + kSameFileError,
               std::nullopt});
  }
}

// doccheck on the portable platform unit, which cannot tell which file is
// open and empties the report file as it opens it: an input file named again
// as the report file, by any name, is refused by its name and left as it
// was, and another file takes the report.
TEST_F(DoccheckTest, PortableBuildRefusesAnInputFileByItsName) {
  fs::create_symlink("doc.txt", dir_ / "link.txt");
  // The report file's name, the screen, and report.txt afterwards.
  const std::tuple<std::string, std::string, std::optional<std::string>> cases[] = {
      {"doc.txt", kStartToFile + kSameFileError, std::nullopt},
      {"link.txt", kStartToFile + kSameFileError, std::nullopt},
      {(dir_ / "words.txt").string(), kStartToFile + kSameFileError, std::nullopt},
      {"report.txt", kStartToFile, kFileReport},
  };
  for (const auto& [report, screen, reportFile] : cases) {
    fs::remove(dir_ / "report.txt");
    const auto [output, status] =
        runProgram(DOCCHECK_PORTABLE_PROGRAM, dir_, "words.txt\ndoc.txt\nF\n" + report + "\n");
    EXPECT_TRUE(sameBytes(output, screen)) << report;
    EXPECT_EQ(status, 0) << report;
    expectReportFile(reportFile, report.c_str());
    expectInputsUnchanged(report.c_str());
  }
}

// Standard output redirected to a regular file that is then named as the
// report file: the file keeps what the screen wrote, and only that. (The
// redirections that need no shell, with other spellings of the name and a
// hard link, are golden dialogues too.)
TEST_F(DoccheckTest, ReportFileMustNotBeStandardOutputsFile) {
  // The redirection of standard output to same.out, the report file's name,
  // and the answer.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {">", "same.out", "B"},     // the name the shell opened
      {">", "/dev/stdout", "B"},  // standard output's own name
      {">>", "same.out", "B"},    // standard output appending
  };
  for (const auto& [redirection, reportName, answer] : cases) {
    const std::string before = "kept\n";
    writeFile("same.out", before);
    const std::string name = std::string(redirection) + " " + reportName + " " + answer;
    const auto [output, status] =
        runCommand("exec " + programCommand(DOCCHECK_PROGRAM) + " " + redirection + " same.out",
                   dir_, "words.txt\ndoc.txt\n" + std::string(answer) + "\n" + reportName + "\n");
    EXPECT_EQ(output, "") << name;
    EXPECT_EQ(status, 0) << name;
    std::string expected = std::string(redirection) == ">>" ? before : "";
    expected += kStartToFile + kStandardOutputError;
    EXPECT_EQ(readFile("same.out"), expected) << name;
    expectInputsUnchanged(name.c_str());
  }
}

// Hostile inputs and destinations: each run gives its exact output and status
// 0, and no input file changes.
using DoccheckFaultTest = DoccheckTest;

TEST_F(DoccheckFaultTest, ReportFileThatMayNotBeWrittenIsLeftAlone) {
  // Permissions do not bind the superuser, but a read-only kernel file does.
  std::string name = "/sys/kernel/mm/transparent_hugepage/hpage_pmd_size";
  if (::geteuid() != 0) {
    name = writeFile("report.txt", "keep");
    fs::permissions(name, fs::perms::owner_read);
  } else if (!fs::exists(name)) {
    GTEST_SKIP() << "no read-only file to try as the superuser";
  }
  const std::string before = readWholeFile(name);
  // The document, and the line that refuses the report file: named as the
  // document too, it is refused by its name before any try to open it.
  const std::pair<std::string, std::string> cases[] = {
      {"doc.txt", kOpenError},
      {name, kSameFileError},
  };
  for (const auto& [document, refusal] : cases) {
    std::string input = "words.txt\n";
    input.append(document).append("\nF\n").append(name).append("\n");
    const std::string output = outputOf(runProgram(DOCCHECK_PROGRAM, dir_, input));
    EXPECT_EQ(output, kStartToFile + refusal) << document;
    EXPECT_EQ(readWholeFile(name), before) << document;
  }
}

TEST_F(DoccheckFaultTest, VeryLongTokens) {
  const std::string token(1'000'000, 'x');
  writeFile("long.txt", "\n" + token + "\n");
  const std::string missing = " is not in the dictionary.\nSuggestions\n-----------\nNone\n\n";
  expectRun({"one token of 1,000,000 bytes", "words.txt\nlong.txt\nB\nreport.txt\n",
             kStartToFile + std::string(token.size(), 'X') + missing,
             std::string(token.size(), 'X') + " is not in the dictionary.\n\n" +
                 missing.substr(missing.find("Suggestions"))});

  std::string huge;
  for (int i = 0; i < 25'000'000; ++i) huge += "ab";
  writeFile("huge.txt", huge);
  std::string upper = huge;
  for (char& c : upper) c = static_cast<char>(c - 32);
  expectRun({"50 MB without white space", "words.txt\nhuge.txt\nS\n", kStart + upper + missing,
             std::nullopt});
}

// Each run has its address space limited, so that memory runs out while the
// dictionary loads, while a token is read, or while suggestions are made. The
// run then ends with one line on the screen and status 0, and every report
// line written before it is whole, on the screen and in the report file.
TEST_F(DoccheckFaultTest, RunningOutOfMemoryEndsWithOneLine) {
  if (const std::string why = whyNoAddressSpaceLimit(); !why.empty()) GTEST_SKIP() << why;
  const std::string longWords = distinctWords(100'000, 200);  // 20 MB
  writeFile("long.txt", longWords);
  writeFile("many.txt", distinctWords(1'000'000, 5));  // 6 MB, 24 to 32 MB once loaded
  writeFile("found.txt", "aaaaa\n");
  writeFile("letterless.txt", "aaaaa --\n");
  const std::string token = runOf(16'000'000, 'x');
  writeFile("huge.txt", "cat " + token + " dog\n");
  const std::string outOfMemory = "Error: Not enough memory.\n";
  // The limits follow from what this machine and build need, measured
  // first: the sizes of strings and of the program differ from one to the
  // other. Half of what a text alone takes, on top of what a small run
  // needs, cannot hold it.
  const long start = leastKiB("words.txt\ndoc.txt\nS\n", kStart + kScreenReport);
  const long tooLittleForLongWords = start + static_cast<long>(longWords.size() / 2048);
  const long tooLittleForToken = start + static_cast<long>(token.size() / 2048);
  // Half way between what loads the dictionary and finds a word in it and
  // what lists the whole dictionary on the screen: it runs out while the list
  // is made. (Listing it to both takes as much at least, but many times longer
  // to measure.)
  const std::string found = "AAAAA is in the dictionary.\n\n";
  const std::string listedHead = found + " is not in the dictionary.\n";
  const long loaded =
      leastKiB("many.txt\nfound.txt\nS\n", kStart + found + "No misspelled words.\n");
  const long listed =
      leastKiB("many.txt\nletterless.txt\nS\n", kStart + listedHead + "Suggestions\n-----------\n" +
                                                    sortedUpperCasedWords(1'000'000, 5) + "\n");
  ASSERT_GT(listed - loaded, 1024) << "the list of a million suggestions takes no memory";
  // The case, the limit in KiB, the input, what the screen shows, and what
  // report.txt holds afterwards, or none when it must not exist.
  const std::tuple<const char*, long, std::string, std::string, std::optional<std::string>>
      cases[] = {
          {"dictionary of long words", tooLittleForLongWords, "long.txt\ndoc.txt\nS\n",
           kDictionaryPrompt + outOfMemory, std::nullopt},
          {"token of 16 MB", tooLittleForToken, "words.txt\nhuge.txt\nS\n",
           kStart + "CAT is in the dictionary.\n\n" + outOfMemory, std::nullopt},
          {"the whole dictionary as suggestions, to both", loaded + (listed - loaded) / 2,
           "many.txt\nletterless.txt\nB\nreport.txt\n", kStartToFile + listedHead + outOfMemory,
           listedHead},
      };
  for (const auto& [name, kib, input, screen, report] : cases) {
    fs::remove(dir_ / "report.txt");
    const auto [output, status] =
        runCommand(withAddressSpaceLimit(DOCCHECK_PROGRAM, kib), dir_, input);
    EXPECT_TRUE(sameBytes(output, screen)) << name << ", in " << kib << " KiB";
    EXPECT_EQ(status, 0) << name;
    expectReportFile(report, name);
  }
}

// One allocation fails at a time, at every point where a run allocates, the
// standard streams' buffers among them: each run ends with status 0, the
// screen shows the whole run or whole lines and prompts and then the memory
// line, nothing is on standard error, and a report file holds whole lines.
TEST_F(DoccheckFaultTest, EachAllocationFailingInTurnEndsWithTheMemoryLine) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "the sanitizers' allocator cannot be replaced";
#else
  for (const std::string answer : {"S", "F", "B"}) {
    const std::string input = "words.txt\ndoc.txt\n" + answer + "\nreport.txt\n";
    fs::remove(dir_ / "report.txt");
    const std::string whole = outputOf(runProgram(DOCCHECK_PROGRAM, dir_, input));
    const std::string wholeReport = answer == "S" ? "" : readFile("report.txt");
    runWithEachAllocationFailing(DOCCHECK_PROGRAM, dir_, input, [&](const ProgramRun& run, long n) {
      EXPECT_EQ(statusOf(run), 0) << answer << ", allocation " << n;
      EXPECT_TRUE(isWholeOrCutForMemory(outputOf(run), whole))
          << answer << ", allocation " << n << ":\n"
          << outputOf(run);
      if (fs::exists(dir_ / "report.txt")) {
        EXPECT_TRUE(isWholeOrCutAtAnEnd(readFile("report.txt"), wholeReport))
            << answer << ", allocation " << n;
        fs::remove(dir_ / "report.txt");
      }
    });
  }
#endif
}

// The C library cannot allocate a file's structure: that is a lack of
// memory, not a file that cannot be opened, for each of the three files.
TEST_F(DoccheckFaultTest, NoMemoryToOpenAFileEndsWithTheMemoryLine) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "the sanitizers' allocator cannot be replaced";
#else
  const std::string outOfMemory = "Error: Not enough memory.\n";
  // The file, the how-manieth the run opens it, the input, and what the
  // screen shows.
  const std::tuple<const char*, int, std::string, std::string> cases[] = {
      {"dictionary", 1, "words.txt\ndoc.txt\nS\n", kDictionaryPrompt + outOfMemory},
      {"document", 2, "words.txt\ndoc.txt\nS\n", kDictionaryPrompt + kDocumentPrompt + outOfMemory},
      {"report file", 3, "words.txt\ndoc.txt\nF\nreport.txt\n", kStartToFile + outOfMemory},
  };
  for (const auto& [file, open, input, screen] : cases) {
    const auto [output, status] = runCommand(
        withPreloadedFailure(DOCCHECK_PROGRAM, "SPELL_FAIL_OPEN=" + std::to_string(open)), dir_,
        input);
    EXPECT_EQ(output, screen) << file;
    EXPECT_EQ(status, 0) << file;
    expectReportFile(std::nullopt, file);
  }
#endif
}

// The reading of the dictionary fails after K bytes, wherever K falls: the
// error line follows the dictionary's prompt, and the dictionary holds the
// lines read whole before it, exactly as a file of only those lines would
// give. A token without letters lists every entry as its suggestions, in
// order.
TEST_F(DoccheckFaultTest, ReadErrorInTheDictionaryKeepsTheWholeLinesBeforeIt) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "no library can be preloaded before the sanitizers' own";
#else
  const std::size_t piece = std::size_t{8} << 20;
  const std::string lines = distinctWords(1'200'000, 7);  // just over a piece
  const std::string longLines = "apple\n" + runOf(64'000, 'x') + "\n" + runOf(200'000, 'y') + "\n";
  writeFile("all-words.txt", "-- cat\n");
  // The dictionary's text, and the bytes read before the error.
  const std::pair<const std::string&, std::size_t> cases[] = {
      {lines, 0},
      {lines, 1},
      {lines, 8},
      {lines, 4'095},
      {lines, 4'096},
      {lines, piece - 1},
      {lines, piece},
      {lines, piece + 1},
      {longLines, 40'000},
      {longLines, 150'000},
      {longLines, longLines.size() - 1},
  };
  for (const auto& [all, k] : cases) {
    const std::string name = "K = " + std::to_string(k) + " of " + std::to_string(all.size());
    writeFile("big.txt", all);
    const std::string input = "big.txt\nall-words.txt\nS\n";
    const auto [output, status] = runCommand(
        withPreloadedFailure(DOCCHECK_PROGRAM,
                             "SPELL_FAIL_READ=1 SPELL_FAIL_READ_AFTER=" + std::to_string(k)),
        dir_, input);
    const std::size_t lineFeed = k == 0 ? std::string::npos : all.rfind('\n', k - 1);
    writeFile("big.txt", lineFeed == std::string::npos ? "" : all.substr(0, lineFeed + 1));
    std::string expected = outputOf(runProgram(DOCCHECK_PROGRAM, dir_, input));
    expected.insert(kDictionaryPrompt.size(), "Error: Failed to open dictionary file big.txt\n");
    EXPECT_TRUE(sameBytes(output, expected)) << name;
    EXPECT_EQ(status, 0) << name;
  }
#endif
}

// The dictionary comes through a named pipe, written in 40 pieces, and its
// reading fails in the last of them.
TEST_F(DoccheckFaultTest, ReadErrorInADictionaryThroughAPipe) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "no library can be preloaded before the sanitizers' own";
#else
  const std::string piece = distinctWords(20'000, 6);  // 140,000 bytes
  writeFile("piece.txt", piece);
  writeFile("all-words.txt", "--\n");
  ASSERT_EQ(::mkfifo((dir_ / "pipe").c_str(), 0600), 0);
  const std::size_t k = 39 * piece.size() + 5'003;
  const std::string input = "pipe\nall-words.txt\nS\n";
  const auto [output, status] = runCommand(
      "for i in $(seq 40); do cat piece.txt; done >pipe & " +
          withPreloadedFailure(DOCCHECK_PROGRAM,
                               "SPELL_FAIL_READ=1 SPELL_FAIL_READ_AFTER=" + std::to_string(k)),
      dir_, input);
  std::string before;
  for (int i = 0; i < 39; ++i) before += piece;
  before += piece.substr(0, piece.rfind('\n', 5'002) + 1);
  writeFile("before.txt", before);
  std::string expected =
      outputOf(runProgram(DOCCHECK_PROGRAM, dir_, "before.txt\nall-words.txt\nS\n"));
  expected.insert(kDictionaryPrompt.size(), "Error: Failed to open dictionary file pipe\n");
  EXPECT_TRUE(sameBytes(output, expected));
  EXPECT_EQ(status, 0);
#endif
}

// The reading of the document fails after K bytes, wherever K falls. The
// records of the tokens read whole before it are the whole report, on each
// destination, and the error line follows them on the screen; nothing claims
// that no word was missing. A first read that fails at once is a document
// that cannot be read at all.
#ifdef FAILING_ALLOCATION
// The report without its closing line, when it has one.
std::string withoutClosingLine(std::string report) {
  const std::string closing = "No misspelled words.\n";
  if (report.size() >= closing.size() &&
      report.compare(report.size() - closing.size(), closing.size(), closing) == 0) {
    report.resize(report.size() - closing.size());
  }
  return report;
}
#endif

TEST_F(DoccheckFaultTest, ReadErrorInTheDocumentEndsTheReportAfterTheWholeTokens) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "no library can be preloaded before the sanitizers' own";
#else
  std::string words;
  for (int i = 0; i < 300'000; ++i) words += i % 7 == 0 ? "dgo " : "cat\n";  // 1.2 MB
  const std::string document = "the " + runOf(200'000, 'x') + " " + words;
  writeFile("big-doc.txt", document);
  const std::size_t ks[] = {1, 4, 5, 4'095, 4'096, 65'535, 65'536, 65'537, 204'999, 1'000'003};
  for (const char* answer : {"S", "B", "F"}) {
    for (const std::size_t k : ks) {
      const std::string name = std::string(answer) + ", K = " + std::to_string(k);
      const std::string input = "words.txt\nbig-doc.txt\n" + std::string(answer) + "\nreport.txt\n";
      fs::remove(dir_ / "report.txt");
      const auto [output, status] = runCommand(
          withPreloadedFailure(DOCCHECK_PROGRAM,
                               "SPELL_FAIL_READ=2 SPELL_FAIL_READ_AFTER=" + std::to_string(k)),
          dir_, input);
      const std::string report = fs::exists(dir_ / "report.txt") ? readFile("report.txt") : "";
      const std::size_t space = document.find_last_of(" \n", k - 1);
      writeFile("before.txt", space == std::string::npos ? "" : document.substr(0, space + 1));
      std::string expected =
          outputOf(runProgram(DOCCHECK_PROGRAM, dir_,
                              "words.txt\nbefore.txt\n" + std::string(answer) + "\nreport.txt\n"));
      EXPECT_TRUE(sameBytes(output, withoutClosingLine(expected) + kOpenError)) << name;
      if (std::string(answer) != "S") {
        EXPECT_TRUE(sameBytes(report, withoutClosingLine(readFile("report.txt")))) << name;
      }
      EXPECT_EQ(status, 0) << name;
    }
  }
  // Nothing came before the error, and nothing was missing before it.
  writeFile("clean-doc.txt", "cat dog " + words);
  // The bytes read before the error, and what the screen shows.
  const std::pair<std::size_t, std::string> cases[] = {
      {0, kDictionaryPrompt + kDocumentPrompt + kOpenError},
      {7, kStart + "CAT is in the dictionary.\n\n" + kOpenError},
  };
  for (const auto& [k, screen] : cases) {
    const std::string output = outputOf(runCommand(
        withPreloadedFailure(DOCCHECK_PROGRAM,
                             "SPELL_FAIL_READ=2 SPELL_FAIL_READ_AFTER=" + std::to_string(k)),
        dir_, "words.txt\nclean-doc.txt\nS\n"));
    EXPECT_EQ(output, screen) << k;
  }
#endif
}

// Closing a file fails, as on a network file system that writes the data
// back only then. For the report file that is a failed write, though every
// line went out whole: the error line follows the screen's report, and the
// file keeps all its lines. An input file that fails to close lost nothing.
TEST_F(DoccheckFaultTest, FileThatFailsToCloseFailsOnlyTheReport) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "no library can be preloaded before the sanitizers' own";
#else
  const std::string writeError = "Error: Failed to write report file.\n";
  // The case, the how-manieth file the run opens that fails to close, the
  // input, what the screen shows, and what report.txt holds afterwards.
  const std::tuple<const char*, int, std::string, std::string, std::string> cases[] = {
      {"report to the file", 3, "words.txt\ndoc.txt\nF\nreport.txt\n", kStartToFile + writeError,
       kFileReport},
      {"report to both", 3, "words.txt\ndoc.txt\nB\nreport.txt\n",
       kStartToFile + kScreenReport + writeError, kFileReport},
      {"no word missing", 3, "words.txt\nclean.txt\nB\nreport.txt\n",
       kStartToFile + kCleanReport + writeError, kCleanReport},
      {"dictionary", 1, "words.txt\ndoc.txt\nB\nreport.txt\n", kStartToFile + kScreenReport,
       kFileReport},
      {"document", 2, "words.txt\ndoc.txt\nB\nreport.txt\n", kStartToFile + kScreenReport,
       kFileReport},
  };
  for (const auto& [name, open, input, screen, report] : cases) {
    fs::remove(dir_ / "report.txt");
    const auto [output, status] = runCommand(
        withPreloadedFailure(DOCCHECK_PROGRAM, "SPELL_FAIL_CLOSE=" + std::to_string(open)), dir_,
        input);
    EXPECT_EQ(output, screen) << name;
    EXPECT_EQ(status, 0) << name;
    expectReportFile(report, name);
  }
#endif
}

// The run is killed at each of its writes in turn. To a regular report file,
// each destination takes each part of a record in one write, the screen
// first: a found word's record, a missing word's first line, the rest of its
// record. Whenever the run is killed, each destination ends at the end of
// one of its parts, and the file is as far as the screen or one part behind;
// also with parts far longer than any buffer of a C or C++ library (the
// empty word's suggestions, the whole dictionary of 3,006 words: 27 KB), so
// that each part is seen to go out in one write on every standard library.
// The first run is killed at its first write: the kill does fire.
TEST_F(DoccheckFaultTest, KillLeavesEachDestinationAtTheEndOfAPart) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "no library can be preloaded before the sanitizers' own";
#else
  const std::vector<std::string> prompts = {kDictionaryPrompt, kDocumentPrompt, kOutputPrompt,
                                            kDocumentPrompt};
  // How many parts the text is made of, from the start; -1 when it is not so
  // made.
  const auto partsIn = [](const std::string& text, const std::vector<std::string>& parts) {
    std::string made;
    for (std::size_t n = 0; n <= parts.size(); ++n) {
      if (made == text) return static_cast<long>(n);
      if (n < parts.size()) made += parts[n];
    }
    return -1L;
  };
  const std::string extra = distinctWords(3'000, 8);
  std::string extraLines;
  for (std::size_t at = 0; at < extra.size(); at += 9) extraLines += "z" + extra.substr(at, 9);
  writeFile("many.txt", kDictionary + extraLines);
  std::string everyWord = "Suggestions\n-----------\nACT\nCART\nCAT\nCATS\nDOG\nTHE\n";
  const std::string sortedExtra = sortedUpperCasedWords(3'000, 8);
  for (std::size_t at = 0; at < sortedExtra.size(); at += 9) {
    everyWord += "Z" + sortedExtra.substr(at, 9);
  }
  writeFile("with-empty.txt", "The ca -- dgo!\n");
  const std::vector<std::string> small = {
      "THE is in the dictionary.\n\n", "CA is not in the dictionary.\n",
      "Suggestions\n-----------\nCART\nCAT\nCATS\n\n", "DGO is not in the dictionary.\n",
      "Suggestions\n-----------\nDOG\n\n"};
  std::vector<std::string> long_ = small;
  long_.insert(long_.begin() + 3, {" is not in the dictionary.\n", everyWord + "\n"});
  const std::tuple<const char*, std::vector<std::string>> cases[] = {
      {"words.txt\ndoc.txt\nB\nreport.txt\n", small},
      {"many.txt\nwith-empty.txt\nB\nreport.txt\n", long_},
  };
  for (const auto& [input, screenParts] : cases) {
    std::vector<std::string> fileParts = screenParts;
    // A missing word's part after its first line has the file's empty line.
    for (std::string& part : fileParts) {
      if (part.rfind("Suggestions", 0) == 0) part.insert(0, "\n");
    }
    std::vector<std::string> screenWithPrompts = prompts;
    screenWithPrompts.insert(screenWithPrompts.end(), screenParts.begin(), screenParts.end());
    bool ended = false;
    for (int n = 1; n < 100 && !ended; ++n) {
      fs::remove(dir_ / "report.txt");
      // The screen goes to a file of its own: the shell adds a line of its
      // own to its output when the run is killed.
      ended = statusOf(runCommand(withPreloadedFailure(DOCCHECK_PROGRAM,
                                                       "SPELL_KILL_AT_WRITE=" + std::to_string(n)) +
                                      " >screen.txt",
                                  dir_, input)) == 0;
      if (n == 1) {
        EXPECT_FALSE(ended) << "the kill at the first write did not fire";
      }
      const std::string screen = readFile("screen.txt");
      const std::string file = fs::exists(dir_ / "report.txt") ? readFile("report.txt") : "";
      const long shown = partsIn(screen, screenWithPrompts);
      const long inFile = partsIn(file, fileParts);
      ASSERT_GE(shown, 0) << input << "killed at write " << n << ":\n" << screen;
      ASSERT_GE(inFile, 0) << input << "killed at write " << n << ":\n" << file;
      // Killed during the prompts, the screen shows no part of the report.
      const long onScreen = std::max(shown - static_cast<long>(prompts.size()), 0L);
      EXPECT_TRUE(inFile == onScreen || inFile + 1 == onScreen)
          << input << "killed at write " << n << ": " << onScreen << " parts on the screen, "
          << inFile << " in the file";
      if (ended) {
        EXPECT_EQ(inFile, static_cast<long>(fileParts.size())) << input;
      }
    }
    EXPECT_TRUE(ended) << input << "the run never came to its end";
  }
#endif
}

// The report file's name is swapped, as the report file is being opened,
// for a symbolic link to a file that the run must keep: the document, the
// dictionary, or the regular file that standard output goes to; or to
// another file, which is then the report file. Every run is refused, and
// leaves that file as it was, or writes the file that the name led to when
// it was opened. The swap comes right between any look at the name and the
// opening, without timing: the preloaded library makes it as the opening
// begins.
TEST_F(DoccheckFaultTest, ReportNameSwappedAtItsOpeningCannotEmptyAFileOfTheRun) {
#ifndef FAILING_ALLOCATION
  GTEST_SKIP() << "no library can be preloaded before the sanitizers' own";
#else
  // The file that the link leads to, the answer, whether the report file
  // exists before, and what the link's file and standard output's file hold
  // afterwards.
  const std::tuple<const char*, const char*, bool, std::string, std::string> cases[] = {
      {"doc.txt", "F", false, kDocument, kStartToFile + kSameFileError},
      {"doc.txt", "B", true, kDocument, kStartToFile + kSameFileError},
      {"words.txt", "F", false, kDictionary, kStartToFile + kSameFileError},
      {"words.txt", "B", true, kDictionary, kStartToFile + kSameFileError},
      {"same.out", "F", false, kStartToFile + kStandardOutputError,
       kStartToFile + kStandardOutputError},
      {"same.out", "B", true, kStartToFile + kStandardOutputError,
       kStartToFile + kStandardOutputError},
      {"elsewhere.txt", "F", false, kFileReport, kStartToFile},
      {"elsewhere.txt", "B", true, kFileReport, kStartToFile + kScreenReport},
  };
  for (const auto& [target, answer, reportExists, targetAfter, screenAfter] : cases) {
    const std::string name = std::string(target) + ", " + answer;
    fs::remove(dir_ / "report.txt");
    fs::remove(dir_ / "swap");
    if (reportExists) writeFile("report.txt", "an old report\n");
    writeFile("elsewhere.txt", "to be replaced\n");
    fs::create_symlink(target, dir_ / "swap");
    // The report file is the third file that the run opens.
    const int status = statusOf(runCommand(
        withPreloadedFailure(DOCCHECK_PROGRAM, "SPELL_SWAP_AT_OPEN=3 SPELL_SWAP_WITH=swap") +
            " >same.out",
        dir_, "words.txt\ndoc.txt\n" + std::string(answer) + "\nreport.txt\n"));
    EXPECT_EQ(status, 0) << name;
    EXPECT_FALSE(fs::exists(dir_ / "swap")) << name << ": no swap was made";
    EXPECT_TRUE(sameBytes(readFile(target), targetAfter)) << name;
    EXPECT_TRUE(sameBytes(readFile("same.out"), screenAfter)) << name;
    expectInputsUnchanged(name.c_str());
  }
#endif
}

// The report file may not grow past so many blocks of 512 bytes, and a
// write past them fails as on a full disk (the signal that would end the
// program instead is ignored). Wherever that falls, within a found word's
// record, a missing word's first line or its suggestions, the file is cut
// back to the records that reached it whole: a beginning of the whole report
// that ends where a record ends, never with a first line whose suggestions
// are missing.
TEST_F(DoccheckFaultTest, FullDiskLeavesWholeRecordsInTheReportFile) {
  std::string document;
  for (int i = 0; i < 40; ++i) document += i % 3 == 0 ? "the ca dgo\n" : "the dgo\n";
  writeFile("mixed.txt", document);
  const std::string whole =
      outputOf(runProgram(DOCCHECK_PROGRAM, dir_, "words.txt\nmixed.txt\nF\nreport.txt\n"));
  ASSERT_EQ(whole, kStartToFile);
  const std::string report = readFile("report.txt");
  // Where each record of the whole report ends.
  std::vector<std::size_t> recordEnds = {0};
  for (std::size_t at = report.find("\n\n"); at != std::string::npos;
       at = report.find("\n\n", at + 2)) {
    // The empty line after a missing word's first line ends no record.
    if (report.compare(at + 2, 11, "Suggestions") != 0) recordEnds.push_back(at + 2);
  }
  const std::string writeError = "Error: Failed to write report file.\n";
  int cutInsideAMissingWord = 0;
  for (int blocks = 1; blocks * 512 < static_cast<int>(report.size()); ++blocks) {
    for (const char* answer : {"F", "B"}) {
      const std::string name = std::string(answer) + ", " + std::to_string(blocks) + " blocks";
      fs::remove(dir_ / "report.txt");
      const auto [output, status] =
          runCommand("(trap '' XFSZ && ulimit -f " + std::to_string(blocks) + " && exec " +
                         programCommand(DOCCHECK_PROGRAM) + ") | cat",
                     dir_, "words.txt\nmixed.txt\n" + std::string(answer) + "\nreport.txt\n");
      const std::string cut = readFile("report.txt");
      EXPECT_EQ(status, 0) << name;
      EXPECT_EQ(output.substr(output.size() - std::min(output.size(), writeError.size())),
                writeError)
          << name;
      EXPECT_EQ(report.compare(0, cut.size(), cut), 0) << name;
      EXPECT_NE(std::find(recordEnds.begin(), recordEnds.end(), cut.size()), recordEnds.end())
          << name << ": cut back to " << cut.size() << " bytes";
      // The record that did not fit is a missing word's, begun in the file.
      const std::size_t limit = static_cast<std::size_t>(blocks) * 512;
      if (report.rfind(" is not in the dictionary.\n", limit) > cut.size() &&
          report.rfind(" is not in the dictionary.\n", limit) != std::string::npos) {
        ++cutInsideAMissingWord;
      }
    }
  }
  EXPECT_GT(cutInsideAMissingWord, 0) << "no write failed within a missing word's record";
}

// The report file may not grow past one block of 512 bytes, and a write past
// it fails as on a full disk (the signal that would end the program instead
// is ignored). The file is then cut back to the lines that reached it whole,
// as the screen shows whole lines only: with both destinations, the whole
// record that the regular file failed to take.
TEST_F(DoccheckFaultTest, FullDiskLeavesWholeLinesInTheReportFile) {
  std::string carts;
  for (int i = 0; i < 20; ++i) carts += "cart\n";
  writeFile("carts.txt", carts);
  const std::string record = "CART is in the dictionary.\n\n";  // 28 bytes: 18 fit, and 8 more
  std::string records;
  for (int i = 0; i < 18; ++i) records += record;
  const std::string writeError = "Error: Failed to write report file.\n";
  // The answer, and what the screen shows.
  const std::pair<const char*, std::string> cases[] = {
      {"F", kStartToFile + writeError},
      {"B", kStartToFile + records + record + writeError},
  };
  for (const auto& [answer, screen] : cases) {
    fs::remove(dir_ / "report.txt");
    // Standard output goes through a pipe, which no limit on file sizes binds.
    const auto [output, status] = runCommand(
        "(trap '' XFSZ && ulimit -f 1 && exec " + programCommand(DOCCHECK_PROGRAM) + ") | cat",
        dir_, "words.txt\ncarts.txt\n" + std::string(answer) + "\nreport.txt\n");
    EXPECT_EQ(output, screen) << answer;
    EXPECT_EQ(status, 0) << answer;
    expectReportFile(records, answer);
  }
}

// With standard output closed, the screen takes nothing and the report file
// is written whole, with either answer.
TEST_F(DoccheckFaultTest, ClosedStandardOutputStillWritesTheReport) {
  for (const char* answer : {"F", "B"}) {
    fs::remove(dir_ / "report.txt");
    const int status = statusOf(
        runProgram(DOCCHECK_PROGRAM, dir_,
                   "words.txt\ndoc.txt\n" + std::string(answer) + "\nreport.txt\n", ">&-"));
    EXPECT_EQ(status, 0) << answer;
    EXPECT_EQ(readFile("report.txt"), kFileReport) << answer;
  }
  EXPECT_EQ(statusOf(runProgram(DOCCHECK_PROGRAM, dir_, "words.txt\ndoc.txt\nS\n", ">&-")), 0);
}

TEST_F(DoccheckFaultTest, StopsWhenTheReaderOfItsOutputHasGone) {
  std::string document;
  for (int i = 0; i < 200'000; ++i) document += "the cat\n";
  writeFile("long-doc.txt", document);
  // head reads one line and leaves; doccheck must not go on writing.
  const auto [output, status] = runCommand(programCommand(DOCCHECK_PROGRAM) + " | head -n 1", dir_,
                                           "words.txt\nlong-doc.txt\nS\n");
  EXPECT_EQ(output, kStart + "THE is in the dictionary.\n");
  EXPECT_EQ(status, 0);
}

TEST_F(DoccheckFaultTest, KilledRunLeavesAPrefixOfTheReportEndingAtALineEnd) {
  const int lines = 1'000'000;
  std::string document;
  std::string report;
  for (int i = 0; i < lines; ++i) document += "the ca\n";
  for (int i = 0; i < lines; ++i) {
    report +=
        "THE is in the dictionary.\n\nCA is not in the dictionary.\n\n"
        "Suggestions\n-----------\nCART\nCAT\nCATS\n\n";
  }
  writeFile("long-doc.txt", document);
  runCommand("exec timeout -s KILL 0.5 " + programCommand(DOCCHECK_PROGRAM), dir_,
             "words.txt\nlong-doc.txt\nF\nreport.txt\n");
  const std::string partial = readFile("report.txt");
  EXPECT_TRUE(sameBytes(partial, report.substr(0, partial.size())));
  // Each group of lines goes out in one write, but the kernel copies a write
  // into a file page by page and ends it early, at a page's end, when the
  // process is killed in between: only there may the report end inside a
  // line.
  const auto pageBytes = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  if (!partial.empty() && partial.size() % pageBytes != 0) {
    EXPECT_EQ(partial.back(), '\n') << partial.size() << " bytes";
  }
  expectInputsUnchanged("killed run");
}

}  // namespace
