// SPDX-License-Identifier: MIT
// The platform unit on POSIX systems: Linux, macOS, the BSDs.
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform.h"

namespace {

FileIdentity identityOf(const struct stat& status) {
  return std::tuple(static_cast<std::uint64_t>(status.st_dev), std::uint64_t{0},
                    static_cast<std::uint64_t>(status.st_ino));
}

// The open file's status, or false when it cannot be had.
bool statusOf(std::FILE& file, struct stat& status) { return ::fstat(fileno(&file), &status) == 0; }

}  // namespace

OutputFile openOutputFile(const std::string& name) {
  // Appending creates a missing file and empties none; once the file has
  // been emptied, its end is where the report goes on.
  return OutputFile(std::fopen(name.c_str(), "ab"), closeFileUnchecked);
}

bool emptyFile(std::FILE& file) {
  struct stat status {};
  if (!statusOf(file, status)) return false;
  return !S_ISREG(status.st_mode) || ::ftruncate(fileno(&file), 0) == 0;
}

bool writeWhole(std::FILE& file, std::string_view text) {
  const int descriptor = fileno(&file);
  while (!text.empty()) {
    const ssize_t written = ::write(descriptor, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A text file's line ends are line feeds.
std::uintmax_t bytesInTextFile(std::string_view text) { return text.size(); }

// Standard input is read as its bytes already.
void readStandardInputAsBytes() {}

bool isRegularFile(std::FILE& file) {
  struct stat status {};
  return statusOf(file, status) && S_ISREG(status.st_mode);
}

bool cutBack(std::FILE& file, std::uintmax_t size) {
  // A size past what the system's offsets hold would be cut to another.
  if (size > static_cast<std::uintmax_t>(std::numeric_limits<off_t>::max())) return false;
  return isRegularFile(file) && ::ftruncate(fileno(&file), static_cast<off_t>(size)) == 0;
}

std::optional<std::uintmax_t> sizeOfOpenFile(std::FILE& file) {
  struct stat status {};
  if (!statusOf(file, status) || !S_ISREG(status.st_mode) || status.st_size < 0) {
    return std::nullopt;
  }
  return static_cast<std::uintmax_t>(status.st_size);
}

FileIdentity identityOfNamedFile(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return std::nullopt;
  return identityOf(status);
}

FileIdentity identityOfOpenFile(std::FILE& file) {
  struct stat status {};
  if (!statusOf(file, status)) return std::nullopt;
  return identityOf(status);
}

bool isSameFile(const FileIdentity& first, const FileIdentity& second) {
  return first && second && *first == *second;
}

FileIdentity identityOfStandardOutputFile() {
  struct stat standardOutput {};
  if (::fstat(STDOUT_FILENO, &standardOutput) != 0 || !S_ISREG(standardOutput.st_mode)) {
    return std::nullopt;
  }
  return identityOf(standardOutput);
}
