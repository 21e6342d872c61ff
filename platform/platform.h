// SPDX-License-Identifier: MIT
// What the programs need that ISO C++ leaves to the platform, promised the
// same everywhere: every question put to the file system, and the writing of
// output. Each platform's way of keeping these promises lives in a file of
// its own beside a portable default (platform_posix.cpp, platform_win32.cpp,
// platform_portable.cpp); the build picks the one that fits. What ISO C++
// does alike everywhere is in platform_common.cpp, built for every platform.
#ifndef PLATFORM_PLATFORM_H
#define PLATFORM_PLATFORM_H

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

// Closes a file that openInputFile or openOutputFile opened, paying no heed
// to what the closing says; null is left alone.
//
// Nothing can be lost in closing a file that was only read. An output file
// is closed so only on a path that already reports a failure of its own,
// such as a lack of memory: closeOutputFile is the checked closing.
void closeFileUnchecked(std::FILE* file);

// An open input file, closed when its owner lets it go.
using InputFile = std::unique_ptr<std::FILE, void (*)(std::FILE*)>;

// Opens the named file for reading, exactly as named, in binary mode.
//
// Every platform then reads the same bytes from the same file, with no byte
// taken as an end of the text (as 0x1A is in a text-mode read on some
// systems) and no line end changed. Holds null when the file cannot be
// opened; errno then says why, ENOMEM when the C library found no memory for
// the file's structure. The one place where the programs open a file to
// read it.
InputFile openInputFile(const std::string& name);

// The size in bytes of the open regular file, as the system tells it now.
//
// Nothing for a pipe, a terminal or a device, whose size is not known
// before it is read, and where the platform gives no way to tell.
std::optional<std::uintmax_t> sizeOfOpenFile(std::FILE& file);

// An open output file, closed unchecked when its owner lets it go: the same
// kind of owner as an input file's.
using OutputFile = InputFile;

// Opens the named file for writing without emptying it, creating it when it
// is missing.
//
// The name is taken exactly as typed. Nothing is written through the C
// library's buffer of the file: writeWhole writes to its file directly, each
// write where the one before ended, from the file's start once emptyFile has
// emptied it. (Should another process write the file too, POSIX puts each
// write at the file's end and Windows where this file's own writes left
// off.) Holds null when the file cannot be opened; errno then says
// why, ENOMEM when the C library found no memory for the file's structure,
// in which case no file was created. Only where the platform cannot open a
// file without emptying it (the portable default) is it emptied here.
OutputFile openOutputFile(const std::string& name);

// Empties the open file when it is a regular file; true when it is empty
// now or is no regular file.
//
// A pipe, a terminal or a device has nothing to empty, as opening it with
// emptying would not have either.
bool emptyFile(std::FILE& file);

// Writes the whole text to the file with one call of the system where it
// can; true when every byte was written.
//
// A write cut short is carried on from where it stopped, and one that the
// system interrupted before it wrote anything is made again. Where text
// files end their lines with a carriage return and a line feed (Windows),
// each line feed is written as both, still in one call. Nothing goes through
// a buffer: when this returns, the bytes have reached the file, and a write
// to standard output is not held back behind one to another file. Running
// out of memory throws std::bad_alloc.
bool writeWhole(std::FILE& file, std::string_view text);

// The number of bytes that text takes once writeWhole has written it.
//
// Its own size where a line feed is written as it is, and one more byte for
// each line feed where a text file ends its lines with a carriage return and
// a line feed (Windows).
std::uintmax_t bytesInTextFile(std::string_view text);

// Makes standard input give the bytes it holds, as it does on Linux.
//
// Windows reads it in text mode by default, which ends the input at a Ctrl-Z
// byte (0x1A) and turns each carriage return and line feed into a line feed;
// it is switched to binary mode there. Elsewhere nothing needs doing. To be
// called before anything reads standard input.
void readStandardInputAsBytes();

// True when the open file is a regular file: a stream of its own, whose
// bytes no other file shows.
//
// False for a pipe, a terminal, a device, and where the platform gives no
// way to tell.
bool isRegularFile(std::FILE& file);

// Cuts the open regular file back to its first size bytes; true when it
// now holds no more than those.
//
// For after a write that failed part-way. A file that is no regular file
// cannot be cut and is left as it is (false).
bool cutBack(std::FILE& file, std::uintmax_t size);

// Closes an output file; true when the closing lost nothing.
//
// A file system may write the data back only as the file is closed, and
// fail then. The file is closed and let go whatever the result.
bool closeOutputFile(OutputFile& file);

// Which file a name or an open file leads to, as the file system tells it:
// the device or volume, then the file's number on it in two halves.
//
// The same file gives the same identity however it is reached: another
// path, a symbolic link, a hard link, an open file. Nothing when the file
// system cannot tell, or the name leads to nothing.
using FileIdentity = std::optional<std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>>;

// The identity of the file that the name leads to at this moment.
//
// The name is followed as opening it would follow it. Nothing for a name
// that leads to nothing, and where the platform gives no way to tell.
FileIdentity identityOfNamedFile(const std::string& name);

// The identity of the open file.
//
// Nothing where the platform gives no way to tell.
FileIdentity identityOfOpenFile(std::FILE& file);

// True when both identities are known and are those of one file.
//
// Two files that share a number on different devices or volumes differ.
bool isSameFile(const FileIdentity& first, const FileIdentity& second);

// True when both names lead to one existing file, however each is spelled:
// another path, a symbolic link, a hard link.
//
// Asked of the names as they lead now, through what ISO C++ says, so it
// holds on every platform, the portable default too. False when either
// leads to nothing, or when the file system cannot tell.
bool namesLeadToOneFile(const std::string& first, const std::string& second);

// The identity of the regular file that standard output goes to; nothing
// when it goes to none.
//
// Nothing when standard output is a terminal, a pipe, a device or closed: a
// file opened again by a name such as /dev/stdout or /dev/tty may then be
// one stream with standard output, but neither empties what the other
// wrote. Nothing too where the platform gives no way to know which file
// standard output is.
FileIdentity identityOfStandardOutputFile();

// Asks the processor to start loading the cache line at address: a hint that
// never changes a result.
//
// It is the compiler's, not the system's, and is made inline here, as the
// searches that ask for it cannot afford a call: GNU compilers and clang
// have it as a builtin, others get nothing. Nothing either when
// SPELLCORE_NO_PREFETCH is defined: the benchmarks build the core so too, to
// check that the hint still pays for itself.
inline void prefetch(const void* address) {
#if (defined(__GNUC__) || defined(__clang__)) && !defined(SPELLCORE_NO_PREFETCH)
  __builtin_prefetch(address);
#else
  static_cast<void>(address);
#endif
}

#endif  // PLATFORM_PLATFORM_H
