// SPDX-License-Identifier: MIT
// The platform unit on Windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform.h"

namespace {

// True when the handle is one: neither null nor INVALID_HANDLE_VALUE.
bool isHandle(HANDLE file) { return file != nullptr && file != INVALID_HANDLE_VALUE; }

// The system's handle of the open file, or INVALID_HANDLE_VALUE when it has
// none.
//
// A standard stream that the process was started without has no descriptor,
// or a descriptor whose handle is -2; a closed one has INVALID_HANDLE_VALUE.
HANDLE handleOf(std::FILE& file) {
  const int descriptor = _fileno(&file);
  if (descriptor < 0) return INVALID_HANDLE_VALUE;
  const std::intptr_t handle = _get_osfhandle(descriptor);
  if (handle == -2) return INVALID_HANDLE_VALUE;
  return reinterpret_cast<HANDLE>(handle);
}

bool isDiskFile(HANDLE file) { return isHandle(file) && GetFileType(file) == FILE_TYPE_DISK; }

// The volume and the number within it that identify the handle's file, or
// nothing when it has none (a console, a pipe).
//
// The file system's 128-bit number where it gives one; else, where it or the
// system has none (Windows before 8), the 64-bit file index that every
// Windows file system gives. A file system answers the one way or the other
// for all its files, so that one file is not seen in both forms.
FileIdentity identityOfHandle(HANDLE file) {
  if (!isHandle(file)) return std::nullopt;
  FILE_ID_INFO identity;
  if (GetFileInformationByHandleEx(file, FileIdInfo, &identity, sizeof identity) != 0) {
    std::uint64_t halves[2];
    static_assert(sizeof halves == sizeof identity.FileId.Identifier);
    std::memcpy(halves, identity.FileId.Identifier, sizeof halves);
    return std::tuple(static_cast<std::uint64_t>(identity.VolumeSerialNumber), halves[0],
                      halves[1]);
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (GetFileInformationByHandle(file, &information) == 0) return std::nullopt;
  const std::uint64_t index =
      (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow;
  return std::tuple(std::uint64_t{information.dwVolumeSerialNumber}, index, std::uint64_t{0});
}

// Moves the file's end to size bytes from its start, and its position there.
//
// False, with nothing moved, for a size past what the system's offsets hold.
bool setEnd(HANDLE file, std::uintmax_t size) {
  if (size > static_cast<std::uintmax_t>(std::numeric_limits<LONGLONG>::max())) return false;
  LARGE_INTEGER position;
  position.QuadPart = static_cast<LONGLONG>(size);
  return SetFilePointerEx(file, position, nullptr, FILE_BEGIN) != 0 && SetEndOfFile(file) != 0;
}

}  // namespace

OutputFile openOutputFile(const std::string& name) {
  // Appending creates a missing file and empties none. The writes go
  // straight to the file's handle, from the position that emptyFile leaves.
  return OutputFile(std::fopen(name.c_str(), "ab"), closeFileUnchecked);
}

bool emptyFile(std::FILE& file) {
  const HANDLE handle = handleOf(file);
  return !isDiskFile(handle) || setEnd(handle, 0);
}

bool writeWhole(std::FILE& file, std::string_view text) {
  const HANDLE handle = handleOf(file);
  if (!isHandle(handle)) return false;
  // Text files end their lines with a carriage return and a line feed. The
  // text is made so whole first, so that it goes out in one call: on the
  // stack when it is short, as the line that reports a lack of memory is.
  const auto size = static_cast<std::size_t>(bytesInTextFile(text));
  char shortText[4096];
  std::string longText;
  char* lines = shortText;
  if (size > sizeof shortText) {
    longText.resize(size);
    lines = longText.data();
  }
  char* end = lines;
  for (const char c : text) {
    if (c == '\n') *end++ = '\r';
    *end++ = c;
  }
  std::string_view left(lines, size);
  while (!left.empty()) {
    const auto part = static_cast<DWORD>(std::min<std::size_t>(left.size(), DWORD{1} << 30));
    DWORD written = 0;
    if (WriteFile(handle, left.data(), part, &written, nullptr) == 0 || written == 0) return false;
    left.remove_prefix(written);
  }
  return true;
}

// Text files write each line feed as a carriage return and a line feed.
std::uintmax_t bytesInTextFile(std::string_view text) {
  return text.size() + static_cast<std::uintmax_t>(std::count(text.begin(), text.end(), '\n'));
}

bool isRegularFile(std::FILE& file) { return isDiskFile(handleOf(file)); }

std::optional<std::uintmax_t> sizeOfOpenFile(std::FILE& file) {
  const HANDLE handle = handleOf(file);
  LARGE_INTEGER size;
  if (!isDiskFile(handle) || GetFileSizeEx(handle, &size) == 0 || size.QuadPart < 0) {
    return std::nullopt;
  }
  return static_cast<std::uintmax_t>(size.QuadPart);
}

bool cutBack(std::FILE& file, std::uintmax_t size) {
  const HANDLE handle = handleOf(file);
  return isDiskFile(handle) && setEnd(handle, size);
}

FileIdentity identityOfNamedFile(const std::string& name) {
  // Opened for no access at all, only to be identified: the name is taken as
  // the narrow file functions take it, in the process's code page, as the
  // files are opened. Backup semantics let a folder open too.
  const HANDLE named =
      CreateFileA(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (named == INVALID_HANDLE_VALUE) return std::nullopt;
  const FileIdentity identity = identityOfHandle(named);
  CloseHandle(named);
  return identity;
}

FileIdentity identityOfOpenFile(std::FILE& file) { return identityOfHandle(handleOf(file)); }

// The same file has the same number on the same volume.
//
// A volume's serial number of 0 is one that the system could not tell, as
// wine cannot for a file that standard output inherited from a Unix shell:
// the file's number then decides alone.
bool isSameFile(const FileIdentity& first, const FileIdentity& second) {
  if (!first || !second) return false;
  const auto& [firstVolume, firstHigh, firstLow] = *first;
  const auto& [secondVolume, secondHigh, secondLow] = *second;
  const bool volumeKnown = firstVolume != 0 && secondVolume != 0;
  return (!volumeKnown || firstVolume == secondVolume) && firstHigh == secondHigh &&
         firstLow == secondLow;
}

FileIdentity identityOfStandardOutputFile() {
  const HANDLE standardOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  if (!isDiskFile(standardOutput)) return std::nullopt;
  return identityOfHandle(standardOutput);
}

// A process started without standard input has no descriptor for it (-2),
// which _setmode would take for a fault of the caller's and end the process
// for; its reads end at once, whatever the mode.
void readStandardInputAsBytes() {
  const int descriptor = _fileno(stdin);
  if (descriptor >= 0) _setmode(descriptor, _O_BINARY);
}
