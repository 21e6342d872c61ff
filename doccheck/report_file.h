// SPDX-License-Identifier: MIT
// The report file's life: opened without being emptied, refused when it is a
// file that the run reads or standard output's own, emptied only then,
// written record by record, and finished: cut back to its whole records
// after a failed write, and closed.
#ifndef DOCCHECK_REPORT_FILE_H
#define DOCCHECK_REPORT_FILE_H

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "document_check.h"
#include "platform.h"

// The line of a document or a report file that cannot be opened, and of a
// document whose reading fails.
inline constexpr std::string_view kDocumentErrorLine = "Error: Failed to open document file.\n";

// Opens the report file that the name leads to, emptied, or gives the line
// that refuses it.
//
// The file is refused, and left as it was, when it is the open document, the
// dictionary's file (known by its identity from the loading), or the regular
// file that standard output goes to: emptying it would lose what the run
// reads, or what the screen has written. The question is put to the file
// that was opened, not to its name, so that a name swapped for a link to one
// of those files between a look at it and the opening cannot empty it. The
// name is looked at first, and compared with the document's and the
// dictionary's names, so that a file that may not be written is refused for
// what it is, and so that a platform that cannot tell which file is open
// still refuses an input file named again. A file that cannot be opened or
// emptied gives kDocumentErrorLine; a lack of memory to open it throws
// std::bad_alloc.
std::pair<OutputFile, std::string_view> openReportFile(const std::string& reportFilename,
                                                       const std::string& documentFilename,
                                                       std::FILE& document,
                                                       const std::string& dictionaryFilename,
                                                       const FileIdentity& dictionaryFile);

// How the screen's and the report file's copies of the report take turns.
//
// Record by record for a regular report file, which cannot be one stream
// with the screen; line by line for any other (a terminal, a pipe,
// /dev/stdout), and when there is no report file.
Turns turnsWith(const OutputFile& reportFile);

// The report file's writing, as a destination of the report.
//
// Each text goes to the file in one write (writeWhole).
Destination writingTo(std::FILE& reportFile);

// Closes the report file and, when a write to it failed, cuts it back first
// to the whole records that it took; writes the line of a failed write when
// one failed or the closing did.
//
// wholeRecordBytes is what checkDocument gave: nothing when every write
// succeeded. Only a regular file can be cut back; a device or a pipe keeps
// what it took, and so does a regular file that the system will not cut. A
// closing that fails, as on a file system that writes the data back only
// then, leaves the file as the system left it.
void finishReportFile(OutputFile& reportFile,
                      const std::optional<std::uintmax_t>& wholeRecordBytes);

#endif  // DOCCHECK_REPORT_FILE_H
