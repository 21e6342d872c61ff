// SPDX-License-Identifier: MIT
// doccheck: checks every word of a document against a dictionary file and
// reports on the screen, in a report file, or both.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <string>
#include <system_error>

#include "console.h"
#include "document_check.h"
#include "spellcore/dictionary.h"

namespace {

// A name can open and still not be readable as a file: a directory opens on
// this platform and fails at the first read.
bool isReadable(std::ifstream& inFile) {
  if (!inFile.is_open()) return false;
  inFile.peek();
  return !inFile.bad();
}

// True when both names lead to one existing file, however they are spelled:
// another path, a symbolic link or a hard link.
bool isSameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  return std::filesystem::equivalent(first, second, error);
}

// True when standard output goes to a regular file and the name leads to that
// same file. Opening the report would then empty what the screen has written,
// and the two would overwrite each other. A pipe or a terminal on standard
// output may still be named as the report file, as /dev/stdout or /dev/tty.
bool isStandardOutputFile(const std::string& filename) {
  const std::string standardOutput = "/dev/stdout";
  std::error_code error;
  return std::filesystem::is_regular_file(standardOutput, error) &&
         std::filesystem::equivalent(filename, standardOutput, error);
}

bool isAccepted(const std::string& outputOption) {
  return outputOption == "S" || outputOption == "F" || outputOption == "B";
}

// The whole dialogue and the pass over the document.
int checkDocumentDialogue() {
  std::ios::sync_with_stdio(false);

  std::string dictionaryFilename;
  WordList dictionary;
  askForDictionary(dictionaryFilename, dictionary);

  writeNow(std::cout, "Input document filename: ");
  std::string documentFilename;
  readAnswer(std::cin, documentFilename);
  std::ifstream inFile(documentFilename);
  if (!isReadable(inFile)) {
    writeNow(std::cout, "Error: Failed to open document file.\n");
    return 0;
  }

  // Asking again cannot help once the input has ended.
  std::string outputOption;
  while (!isAccepted(outputOption)) {
    writeNow(std::cout, "Send output to the screen, a file, or both? S/F/B: ");
    if (!readAnswer(std::cin, outputOption)) return 0;
    toUpperWord(outputOption);
  }

  std::ofstream outFile;
  if (outputOption != "S") {
    writeNow(std::cout, "Input document filename: ");
    std::string reportFilename;
    readAnswer(std::cin, reportFilename);
    // Opening the report file empties it, so it must not be a file being read.
    if (isSameFile(reportFilename, documentFilename) ||
        isSameFile(reportFilename, dictionaryFilename)) {
      writeNow(std::cout, "Error: Report file must differ from the input files.\n");
      return 0;
    }
    if (isStandardOutputFile(reportFilename)) {
      writeNow(std::cout, "Error: Report file must differ from standard output.\n");
      return 0;
    }
    outFile.open(reportFilename);
    if (!outFile.is_open()) {
      writeNow(std::cout, "Error: Failed to open document file.\n");
      return 0;
    }
  }

  std::ostream* screen = outputOption != "F" ? &std::cout : nullptr;
  std::ostream* reportFile = outFile.is_open() ? &outFile : nullptr;
  bool written = checkDocument(inFile, dictionary, screen, reportFile);
  if (outFile.is_open()) {
    outFile.close();
    written = written && !outFile.fail();
  }
  if (!written) writeNow(std::cout, "Error: Failed to write report file.\n");
  return 0;
}

}  // namespace

int main() {
  try {
    return checkDocumentDialogue();
  } catch (const std::bad_alloc&) {
    // Every report line written so far is whole, on the screen and in the
    // report file: each goes out in one piece, made before it is written. The
    // memory of the dialogue is free again here, and the report file closed.
    writeNow(std::cout, kOutOfMemoryLine);
  }
  return 0;
}
