// SPDX-License-Identifier: MIT
// What the programs need that ISO C++ leaves to the platform, promised the
// same everywhere. Each platform's way of keeping these promises lives in a
// file of its own beside a portable default (platform_posix.cpp,
// platform_win32.cpp, platform_portable.cpp); the build picks the one that
// fits.
#ifndef PLATFORM_PLATFORM_H
#define PLATFORM_PLATFORM_H

#include <cstdint>
#include <string>
#include <string_view>

// True when standard output goes to a regular file and the name leads to that
// same file, however it is spelled: another path, a link, or a name such as
// /dev/stdout. False for a name that leads to nothing, and when standard
// output is a terminal, a pipe, a device or closed. Where the platform gives
// no way to know which file standard output is, always false.
bool isStandardOutputFile(const std::string& filename);

// The number of bytes that text takes once written to a file opened in text
// mode: its own size where a line feed is written as it is, and one more byte
// for each line feed where text mode writes it as a carriage return and a
// line feed (Windows).
std::uintmax_t bytesInTextFile(std::string_view text);

// Makes standard input give the bytes it holds, as it does on Linux.
//
// Windows reads it in text mode by default, which ends the input at a Ctrl-Z
// byte (0x1A) and turns each carriage return and line feed into a line feed;
// it is switched to binary mode there. Elsewhere nothing needs doing. To be
// called before anything reads standard input.
void readStandardInputAsBytes();

// Asks the processor to start loading the cache line at address: a hint that
// never changes a result. It is the compiler's, not the system's, and is
// made inline here, as the searches that ask for it cannot afford a call:
// GNU compilers and clang have it as a builtin, others get nothing. Nothing
// either when SPELLCORE_NO_PREFETCH is defined: the benchmarks build the
// core so too, to check that the hint still pays for itself.
inline void prefetch(const void* address) {
#if (defined(__GNUC__) || defined(__clang__)) && !defined(SPELLCORE_NO_PREFETCH)
  __builtin_prefetch(address);
#else
  static_cast<void>(address);
#endif
}

#endif  // PLATFORM_PLATFORM_H
