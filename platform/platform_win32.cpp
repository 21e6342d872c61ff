// SPDX-License-Identifier: MIT
// The platform unit on Windows.
#include <windows.h>

#include <algorithm>

#include "platform.h"

namespace {

// The volume and the number within it that identify a file, or false when the
// handle's file has none (a console, a pipe).
bool fileIdentity(HANDLE file, BY_HANDLE_FILE_INFORMATION& identity) {
  return GetFileInformationByHandle(file, &identity) != 0;
}

bool isSameIdentity(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

}  // namespace

bool isStandardOutputFile(const std::string& filename) {
  const HANDLE standardOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  BY_HANDLE_FILE_INFORMATION outputIdentity;
  if (standardOutput == nullptr || standardOutput == INVALID_HANDLE_VALUE ||
      GetFileType(standardOutput) != FILE_TYPE_DISK ||
      !fileIdentity(standardOutput, outputIdentity) ||
      (outputIdentity.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return false;
  }
  // Opened for no access at all, only to be identified: the name is taken as
  // the narrow file functions take it, in the process's code page, as the
  // report file would be opened. Backup semantics let a folder open too.
  const HANDLE named =
      CreateFileA(filename.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (named == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION namedIdentity;
  const bool same =
      fileIdentity(named, namedIdentity) && isSameIdentity(namedIdentity, outputIdentity);
  CloseHandle(named);
  return same;
}

// Text mode writes each line feed as a carriage return and a line feed.
std::uintmax_t bytesInTextFile(std::string_view text) {
  return text.size() + static_cast<std::uintmax_t>(std::count(text.begin(), text.end(), '\n'));
}
