// SPDX-License-Identifier: MIT
// doccheck: checks every word of a document against a dictionary file and
// reports on the screen, in a report file, or both.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "console.h"
#include "document_check.h"
#include "input_file.h"
#include "platform.h"
#include "spellcore/dictionary.h"

namespace {

// The line of a document or a report file that cannot be opened, and of a
// document whose reading fails.
constexpr std::string_view kDocumentError = "Error: Failed to open document file.\n";

// True when both names lead to one existing file, however they are spelled:
// another path, a symbolic link or a hard link.
bool isSameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  return std::filesystem::equivalent(first, second, error);
}

bool isAccepted(const std::string& outputOption) {
  return outputOption == "S" || outputOption == "F" || outputOption == "B";
}

// Cuts the report file back to the lines that reached it whole, after a
// write to it failed part-way: the rest of a line would pass for a record.
// Only a regular file can be cut; a device or a pipe is left as it is.
void keepWholeLines(const std::string& reportFilename, std::uintmax_t wholeBytes) {
  std::error_code error;
  std::filesystem::resize_file(reportFilename, wholeBytes, error);
}

// The whole dialogue and the pass over the document.
void checkDocumentDialogue() {
  std::string dictionaryFilename;
  WordList dictionary;
  askForDictionary(dictionaryFilename, dictionary);

  writeNow(std::cout, "Input document filename: ");
  std::string documentFilename;
  readAnswer(std::cin, documentFilename);
  InputFile inFile = openInputFile(documentFilename);
  if (!inFile) throwIfOpenRanOutOfMemory();
  // The document's reading state: its current block, and what of it is
  // still to be taken apart.
  std::string block;
  std::string_view unread;
  if (!inFile || !startReading(*inFile, block, unread)) {
    writeNow(std::cout, kDocumentError);
    return;
  }

  // Asking again cannot help once the input has ended.
  std::string outputOption;
  while (!isAccepted(outputOption)) {
    writeNow(std::cout, "Send output to the screen, a file, or both? S/F/B: ");
    if (!readAnswer(std::cin, outputOption)) return;
    toUpperWord(outputOption);
  }

  std::ofstream outFile;
  std::string reportFilename;
  if (outputOption != "S") {
    writeNow(std::cout, "Input document filename: ");
    readAnswer(std::cin, reportFilename);
    // Opening the report file empties it, so it must not be a file being read.
    if (isSameFile(reportFilename, documentFilename) ||
        isSameFile(reportFilename, dictionaryFilename)) {
      writeNow(std::cout, "Error: Report file must differ from the input files.\n");
      return;
    }
    // Nor standard output's own file: opening the report would empty what the
    // screen has written, and the two would overwrite each other. A pipe or a
    // terminal on standard output may still be named as the report file, as
    // /dev/stdout or /dev/tty.
    if (isStandardOutputFile(reportFilename)) {
      writeNow(std::cout, "Error: Report file must differ from standard output.\n");
      return;
    }
    outFile.open(reportFilename);
    if (!outFile.is_open()) {
      throwIfOpenRanOutOfMemory();
      writeNow(std::cout, kDocumentError);
      return;
    }
  }

  std::ostream* screen = outputOption != "F" ? &std::cout : nullptr;
  std::ostream* reportFile = outFile.is_open() ? &outFile : nullptr;
  // The copies take turns line by line wherever they may meet in one stream:
  // a terminal, a pipe, /dev/stdout or any other file that is not a regular
  // one.
  const Turns turns = reportFile != nullptr && isRegularFile(*outFile.rdbuf(), reportFilename)
                          ? Turns::byRecord
                          : Turns::byLine;
  std::uintmax_t wholeReportBytes = 0;
  bool written = checkDocument(*inFile, block, unread, dictionary, screen, reportFile, turns,
                               wholeReportBytes);
  // A read error shows after the records of the tokens read whole before it,
  // in place of the rest of the report.
  if (std::ferror(inFile.get()) != 0) writeNow(std::cout, kDocumentError);
  if (outFile.is_open()) {
    // Closed before it is cut back, as closing may still write.
    outFile.close();
    written = written && !outFile.fail();
  }
  if (!written) {
    keepWholeLines(reportFilename, wholeReportBytes);
    writeNow(std::cout, "Error: Failed to write report file.\n");
  }
}

}  // namespace

int main() { return runDialogue(checkDocumentDialogue); }
