// SPDX-License-Identifier: MIT
// The input files of both programs, the dictionary and the document, opened
// to be read as the bytes they hold, through the C library's reading: its
// error indicator tells a read error from the end on every platform.
#ifndef SPELLCORE_INPUT_INPUT_FILE_H
#define SPELLCORE_INPUT_INPUT_FILE_H

#include <cstdio>
#include <memory>
#include <string>

// Closes a file that openInputFile opened; null is left alone. Nothing was
// written to it, so nothing can be lost in the closing.
void closeInputFile(std::FILE* file);

// An open input file, closed when its owner lets it go.
using InputFile = std::unique_ptr<std::FILE, void (*)(std::FILE*)>;

// Opens the named file for reading, exactly as named, in binary mode: every
// platform then reads the same bytes from the same file, with no byte taken
// as an end of the text (as 0x1A is in a text-mode read on some systems) and
// no line end changed. Holds null when the file cannot be opened; errno then
// says why, ENOMEM when the C library found no memory for the file's
// structure. The one place where the programs open a file to read it.
InputFile openInputFile(const std::string& name);

#endif  // SPELLCORE_INPUT_INPUT_FILE_H
