// SPDX-License-Identifier: MIT
// Open files for the tests of the input files' reading: one that holds given
// bytes, as a file on disk does, and, with the GNU C library, one whose
// reading fails part-way, as a file on a failing disk.
#ifndef TESTS_SUPPORT_TEST_FILES_H
#define TESTS_SUPPORT_TEST_FILES_H

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

// Closes the file; null is left alone.
void closeFile(std::FILE* file);

// A file open for reading, closed when its owner lets it go: the type that
// the programs' own openInputFile returns.
using OpenFile = std::unique_ptr<std::FILE, void (*)(std::FILE*)>;

// A temporary file that holds the bytes, open for reading in binary mode
// from its start, and removed once it is closed. Throws std::runtime_error
// when no such file can be made.
OpenFile fileHolding(const std::string& bytes);

#ifdef SPELL_FAILING_FILE
// A file that gives the bytes and then fails every further read with EIO, as
// a file on a failing disk: the read that reaches the end of the bytes
// returns those before it and sets the file's error indicator, which stays
// set. Throws std::runtime_error when no such file can be made.
OpenFile fileFailingAfter(std::string bytes);

// A file that gives the bytes, except that the read that reaches the byte at
// position at fails once with EIO, as a passing fault would, and the reads
// after it go on with the rest. Throws std::runtime_error when no such file
// can be made.
OpenFile fileFailingOnceAt(std::string bytes, std::size_t at);
#endif

#endif  // TESTS_SUPPORT_TEST_FILES_H
