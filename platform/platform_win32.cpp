// SPDX-License-Identifier: MIT
// The platform unit on Windows.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "platform.h"

namespace {

// The volume and the number within it that identify a file, or false when the
// handle's file has none (a console, a pipe).
bool fileIdentity(HANDLE file, FILE_ID_INFO& identity) {
  return GetFileInformationByHandleEx(file, FileIdInfo, &identity, sizeof identity) != 0;
}

// The same file has the same number on the same volume. A volume's serial
// number of 0 is one that the system could not tell, as wine cannot for a
// file that standard output inherited from a Unix shell: the file's number
// then decides alone.
bool isSameIdentity(const FILE_ID_INFO& a, const FILE_ID_INFO& b) {
  const bool volumeKnown = a.VolumeSerialNumber != 0 && b.VolumeSerialNumber != 0;
  return (!volumeKnown || a.VolumeSerialNumber == b.VolumeSerialNumber) &&
         std::equal(std::begin(a.FileId.Identifier), std::end(a.FileId.Identifier),
                    std::begin(b.FileId.Identifier));
}

}  // namespace

bool isStandardOutputFile(const std::string& filename) {
  const HANDLE standardOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  FILE_ID_INFO outputIdentity;
  if (standardOutput == nullptr || standardOutput == INVALID_HANDLE_VALUE ||
      GetFileType(standardOutput) != FILE_TYPE_DISK ||
      !fileIdentity(standardOutput, outputIdentity)) {
    return false;
  }
  // Opened for no access at all, only to be identified: the name is taken as
  // the narrow file functions take it, in the process's code page, as the
  // report file would be opened. Backup semantics let a folder open too, which
  // then differs from standard output's file.
  const HANDLE named =
      CreateFileA(filename.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (named == INVALID_HANDLE_VALUE) return false;
  FILE_ID_INFO namedIdentity;
  const bool same =
      fileIdentity(named, namedIdentity) && isSameIdentity(namedIdentity, outputIdentity);
  CloseHandle(named);
  return same;
}

// Text mode writes each line feed as a carriage return and a line feed.
std::uintmax_t bytesInTextFile(std::string_view text) {
  return text.size() + static_cast<std::uintmax_t>(std::count(text.begin(), text.end(), '\n'));
}

// A process started without standard input has no descriptor for it (-2),
// which _setmode would take for a fault of the caller's and end the process
// for; its reads end at once, whatever the mode.
void readStandardInputAsBytes() {
  const int descriptor = _fileno(stdin);
  if (descriptor >= 0) _setmode(descriptor, _O_BINARY);
}
