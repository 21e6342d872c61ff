// SPDX-License-Identifier: MIT
#include "report_file.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console.h"
#include "platform.h"

namespace {

constexpr std::string_view kInputFileLine =
    "Error: Report file must differ from the input files.\n";
constexpr std::string_view kStandardOutputLine =
    "Error: Report file must differ from standard output.\n";

// The line that refuses a report file of that identity, or nothing when it
// may be written.
//
// Asked of the opened report file, and of its name before the opening.
std::string_view refusalOf(const FileIdentity& reportFile, std::FILE& document,
                           const FileIdentity& dictionaryFile) {
  if (isSameFile(reportFile, identityOfOpenFile(document)) ||
      isSameFile(reportFile, dictionaryFile)) {
    return kInputFileLine;
  }
  if (isSameFile(reportFile, identityOfStandardOutputFile())) return kStandardOutputLine;
  return {};
}

// The line that refuses the report file's name before it is opened, or
// nothing when the opening may go on.
//
// The names are compared as names too, which every platform can do, so that
// a platform that cannot tell an opened file's identity, and empties the
// report file as it opens it, still never empties an input file named again.
std::string_view refusalOfName(const std::string& reportFilename,
                               const std::string& documentFilename, std::FILE& document,
                               const std::string& dictionaryFilename,
                               const FileIdentity& dictionaryFile) {
  if (namesLeadToOneFile(reportFilename, documentFilename) ||
      namesLeadToOneFile(reportFilename, dictionaryFilename)) {
    return kInputFileLine;
  }
  return refusalOf(identityOfNamedFile(reportFilename), document, dictionaryFile);
}

}  // namespace

std::pair<OutputFile, std::string_view> openReportFile(const std::string& reportFilename,
                                                       const std::string& documentFilename,
                                                       std::FILE& document,
                                                       const std::string& dictionaryFilename,
                                                       const FileIdentity& dictionaryFile) {
  OutputFile none(nullptr, closeFileUnchecked);
  std::string_view refusal =
      refusalOfName(reportFilename, documentFilename, document, dictionaryFilename, dictionaryFile);
  if (!refusal.empty()) return {std::move(none), refusal};
  OutputFile reportFile = openOutputFile(reportFilename);
  if (!reportFile) {
    throwIfOpenRanOutOfMemory();
    return {std::move(none), kDocumentErrorLine};
  }
  refusal = refusalOf(identityOfOpenFile(*reportFile), document, dictionaryFile);
  if (!refusal.empty()) return {std::move(none), refusal};
  if (!emptyFile(*reportFile)) return {std::move(none), kDocumentErrorLine};
  return {std::move(reportFile), std::string_view()};
}

Turns turnsWith(const OutputFile& reportFile) {
  return reportFile && isRegularFile(*reportFile) ? Turns::byRecord : Turns::byLine;
}

Destination writingTo(std::FILE& reportFile) {
  return [&reportFile](std::string_view text) { return writeWhole(reportFile, text); };
}

void finishReportFile(OutputFile& reportFile,
                      const std::optional<std::uintmax_t>& wholeRecordBytes) {
  // Cut back while the file is open: its name may lead elsewhere by now.
  // A file that the system will not cut keeps what it took, its last record
  // perhaps partial: nothing better can be done with it, and the failed
  // write's line below says that the report is not whole.
  if (wholeRecordBytes) cutBack(*reportFile, *wholeRecordBytes);
  const bool closed = closeOutputFile(reportFile);
  if (wholeRecordBytes || !closed) writeNow("Error: Failed to write report file.\n");
}
