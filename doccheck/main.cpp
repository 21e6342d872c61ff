// SPDX-License-Identifier: MIT
// doccheck: checks every word of a document against a dictionary file and
// reports on the screen, in a report file, or both.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console.h"
#include "document_check.h"
#include "platform.h"
#include "report_file.h"
#include "spellcore/dictionary.h"

namespace {

// True when the answer to the output question is one of its three choices.
bool isAccepted(const std::string& outputOption) {
  return outputOption == "S" || outputOption == "F" || outputOption == "B";
}

// The screen as a destination of the report: its failures stop nothing.
Destination writingToScreen() {
  return [](std::string_view text) {
    writeNow(text);
    return true;
  };
}

// The whole dialogue and the pass over the document.
void checkDocumentDialogue() {
  std::string dictionaryFilename;
  WordList dictionary;
  askForDictionary(dictionaryFilename, dictionary);
  // Taken by the name right after the loading, so that it is that of the
  // file just loaded, not of one that the name may lead to later.
  const FileIdentity dictionaryFile = identityOfNamedFile(dictionaryFilename);

  writeNow("Input document filename: ");
  std::string documentFilename;
  readAnswer(std::cin, documentFilename);
  InputFile inFile = openInputFile(documentFilename);
  if (!inFile) throwIfOpenRanOutOfMemory();
  // The document's reading state: its current block, and what of it is
  // still to be taken apart.
  std::string block;
  std::string_view unread;
  if (!inFile || !startReading(*inFile, block, unread)) {
    writeNow(kDocumentErrorLine);
    return;
  }

  // Asking again cannot help once the input has ended.
  std::string outputOption;
  while (!isAccepted(outputOption)) {
    writeNow("Send output to the screen, a file, or both? S/F/B: ");
    if (!readAnswer(std::cin, outputOption)) return;
    toUpperWord(outputOption);
  }

  OutputFile outFile(nullptr, closeFileUnchecked);
  if (outputOption != "S") {
    writeNow("Input document filename: ");
    std::string reportFilename;
    readAnswer(std::cin, reportFilename);
    auto [reportFile, refusal] = openReportFile(reportFilename, documentFilename, *inFile,
                                                dictionaryFilename, dictionaryFile);
    if (!reportFile) {
      writeNow(refusal);
      return;
    }
    outFile = std::move(reportFile);
  }

  const Destinations destinations(outputOption != "F" ? writingToScreen() : Destination(),
                                  outFile ? writingTo(*outFile) : Destination());
  const std::optional<std::uintmax_t> wholeRecordBytes =
      checkDocument(*inFile, block, unread, dictionary, destinations, turnsWith(outFile));
  // A read error shows after the records of the tokens read whole before it,
  // in place of the rest of the report.
  if (std::ferror(inFile.get()) != 0) writeNow(kDocumentErrorLine);
  if (outFile) finishReportFile(outFile, wholeRecordBytes);
}

}  // namespace

int main() { return runDialogue(checkDocumentDialogue); }
