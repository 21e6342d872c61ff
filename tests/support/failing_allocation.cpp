// SPDX-License-Identifier: MIT
// Loaded into a program with LD_PRELOAD, makes one chosen allocation or one
// chosen opening of a file fail as when memory has run out, so that a test
// can reach every point where the program allocates, or makes the closing of
// one file fail as when its last data could not be written:
//
//   SPELL_FAIL_ALLOCATION=N  the N-th call (from 1, counted from the start of
//                            the process) of malloc, calloc or realloc
//                            returns null with errno ENOMEM;
//   SPELL_FAIL_ALLOCATIONS_FROM=N  so do the N-th call and every one after
//                            it, as when the address space is full for good;
//   SPELL_FAIL_OPEN=N        the N-th fopen returns null with errno ENOMEM,
//                            as when the C library cannot allocate the file's
//                            structure;
//   SPELL_FAIL_CLOSE=N       the fclose of the file that the N-th fopen opened
//                            closes it but returns EOF with errno EIO, as on
//                            a network file system that writes the data back
//                            only when the file is closed, and fails then;
//   SPELL_FAIL_READ=N        the reading of the file that the N-th fopen
//   SPELL_FAIL_READ_AFTER=K  opened gives its first K bytes and then fails
//                            with errno EIO, as on a failing disk: the fread
//                            that reaches byte K returns the bytes before it
//                            and sets the file's error indicator, which stays
//                            set, and every later fread returns nothing;
//   SPELL_SWAP_AT_OPEN=N     as the N-th fopen begins, the file named by
//   SPELL_SWAP_WITH=PATH     PATH (a symbolic link, say) is renamed to the
//                            name being opened, replacing what was there:
//                            what a name swapped between any look at it and
//                            its opening leads to, without timing;
//   SPELL_KILL_AT_WRITE=N    the process is killed (SIGKILL) as it makes its
//                            N-th call of write or writev, before that call
//                            writes anything: what a kill leaves, at each
//                            point between two writes, without timing;
//   SPELL_COUNT_ALLOCATIONS=FILE  at exit, the number of allocation calls made
//                            is written to FILE.
//
// Every other call is served by the C library itself.
// This library defines the C library's fread itself, which the fortified
// headers would define inline.
#undef _FORTIFY_SOURCE
#include <dlfcn.h>
#include <sys/types.h>
#include <sys/uio.h>

#include <csignal>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

// The C library's own allocator, under the names it exports for this use.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

long numberFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? 0 : std::strtol(value, nullptr, 10);
}

// Read at the first call, which may come before this library's own
// initialisation: the C++ runtime allocates as it starts.
bool settingsRead = false;
long failingAllocation = 0;
long failingFrom = 0;
long failingOpen = 0;
long failingClose = 0;
long failingRead = 0;
long failingReadAfter = 0;
long killingWrite = 0;
long swappingOpen = 0;
const char* swapWith = nullptr;
long allocations = 0;
long writes = 0;
long opens = 0;
// The file whose closing must fail, once it is open.
std::FILE* failingCloseFile = nullptr;
// The file whose reading must fail, once it is open, the bytes read from it
// so far, and whether its reading has failed.
std::FILE* failingReadFile = nullptr;
long bytesRead = 0;
bool readFailed = false;

void readSettings() {
  if (settingsRead) return;
  settingsRead = true;
  failingAllocation = numberFromEnvironment("SPELL_FAIL_ALLOCATION");
  failingFrom = numberFromEnvironment("SPELL_FAIL_ALLOCATIONS_FROM");
  failingOpen = numberFromEnvironment("SPELL_FAIL_OPEN");
  failingClose = numberFromEnvironment("SPELL_FAIL_CLOSE");
  failingRead = numberFromEnvironment("SPELL_FAIL_READ");
  failingReadAfter = numberFromEnvironment("SPELL_FAIL_READ_AFTER");
  killingWrite = numberFromEnvironment("SPELL_KILL_AT_WRITE");
  swappingOpen = numberFromEnvironment("SPELL_SWAP_AT_OPEN");
  swapWith = std::getenv("SPELL_SWAP_WITH");
}

// Kills the process when this call of write or writev is the chosen one.
void killAtTheChosenWrite() {
  readSettings();
  if (++writes == killingWrite) std::raise(SIGKILL);
}

// True when this call is one that must fail.
bool allocationFails() {
  readSettings();
  ++allocations;
  return allocations == failingAllocation || (failingFrom > 0 && allocations >= failingFrom);
}

// Writes the number of allocation calls made to the file that
// SPELL_COUNT_ALLOCATIONS names, if it names one.
void writeAllocationCount() {
  const char* countFile = std::getenv("SPELL_COUNT_ALLOCATIONS");
  if (countFile == nullptr) return;
  const long count = allocations;
  if (std::FILE* out = std::fopen(countFile, "w")) {
    std::fprintf(out, "%ld\n", count);
    std::fclose(out);
  }
}

// Reads the settings as the library is loaded, unless a call came first,
// and has the count written at exit.
bool readSettingsAndCountAtExit() {
  readSettings();
  return std::atexit(writeAllocationCount) == 0;
}

[[maybe_unused]] const bool countsAtExit = readSettingsAndCountAtExit();

using Open = std::FILE* (*)(const char*, const char*);
using Close = int (*)(std::FILE*);
using Read = std::size_t (*)(void*, std::size_t, std::size_t, std::FILE*);
using Error = int (*)(std::FILE*);
using Write = ssize_t (*)(int, const void*, std::size_t);
using WriteVector = ssize_t (*)(int, const struct iovec*, int);

// The C library's function of that name, unless this call is the one that
// must fail.
std::FILE* openOrFail(const char* symbol, const char* name, const char* mode) {
  readSettings();
  if (++opens == failingOpen) {
    errno = ENOMEM;
    return nullptr;
  }
  if (opens == swappingOpen && swapWith != nullptr) std::rename(swapWith, name);
  std::FILE* const file = reinterpret_cast<Open>(dlsym(RTLD_NEXT, symbol))(name, mode);
  if (opens == failingClose) failingCloseFile = file;
  if (opens == failingRead) failingReadFile = file;
  return file;
}

// Reads count items of size bytes through the C library, but from the file
// whose reading must fail only up to its K-th byte, and then nothing.
std::size_t readOrFail(void* to, std::size_t size, std::size_t count, std::FILE* file) {
  const auto read = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "fread"));
  if (failingReadFile == nullptr || file != failingReadFile || size == 0) {
    return read(to, size, count, file);
  }
  if (readFailed) {
    errno = EIO;
    return 0;
  }
  const auto left = static_cast<std::size_t>(failingReadAfter - bytesRead);
  if (count <= left / size) {
    const std::size_t got = read(to, size, count, file);
    bytesRead += static_cast<long>(got * size);
    return got;
  }
  const std::size_t got = read(to, size, left / size, file);
  bytesRead += static_cast<long>(got * size);
  // Short of the K-th byte, the file itself ended or failed.
  if (got == left / size) {
    readFailed = true;
    errno = EIO;
  }
  return got;
}

}  // namespace

// The C library's declarations name the parameters with reserved names.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

void* malloc(std::size_t size) {
  if (allocationFails()) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) {
  if (allocationFails()) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) {
  if (allocationFails()) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_realloc(block, size);
}

std::FILE* fopen(const char* name, const char* mode) { return openOrFail("fopen", name, mode); }

std::FILE* fopen64(const char* name, const char* mode) { return openOrFail("fopen64", name, mode); }

std::size_t fread(void* to, std::size_t size, std::size_t count, std::FILE* file) {
  return readOrFail(to, size, count, file);
}

// The checked read that glibc's fortified headers call where the size of the
// buffer is known.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
std::size_t __fread_chk(void* to, std::size_t /*room*/, std::size_t size, std::size_t count,
                        std::FILE* file) {
  return readOrFail(to, size, count, file);
}

int ferror(std::FILE* file) noexcept {
  if (failingReadFile != nullptr && file == failingReadFile && readFailed) return 1;
  return reinterpret_cast<Error>(dlsym(RTLD_NEXT, "ferror"))(file);
}

int fclose(std::FILE* file) {
  if (failingReadFile != nullptr && file == failingReadFile) failingReadFile = nullptr;
  const int closed = reinterpret_cast<Close>(dlsym(RTLD_NEXT, "fclose"))(file);
  // fclose's argument is never null (the C library declares it so): it is
  // the chosen file only once that file has been opened.
  if (failingCloseFile == nullptr || file != failingCloseFile) return closed;
  failingCloseFile = nullptr;
  errno = EIO;
  return EOF;
}

ssize_t write(int descriptor, const void* bytes, std::size_t count) {
  killAtTheChosenWrite();
  return reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"))(descriptor, bytes, count);
}

ssize_t writev(int descriptor, const struct iovec* pieces, int count) {
  killAtTheChosenWrite();
  return reinterpret_cast<WriteVector>(dlsym(RTLD_NEXT, "writev"))(descriptor, pieces, count);
}

}  // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
