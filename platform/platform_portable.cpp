// SPDX-License-Identifier: MIT
// The platform unit where the platform is not known: only what ISO C++ says.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform.h"

// ISO C++ cannot open a file for writing without emptying it, nor tell
// which file an open one is: the file is emptied as it is opened.
OutputFile openOutputFile(const std::string& name) {
  return OutputFile(std::fopen(name.c_str(), "wb"), closeFileUnchecked);
}

bool emptyFile(std::FILE&) { return true; }

bool writeWhole(std::FILE& file, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), &file) == text.size() && std::fflush(&file) == 0;
}

// ISO C++ can tell a file's size only by its name, which may lead elsewhere
// by now.
std::optional<std::uintmax_t> sizeOfOpenFile(std::FILE&) { return std::nullopt; }

// Text mode is taken to write a line feed as it is.
std::uintmax_t bytesInTextFile(std::string_view text) { return text.size(); }

// ISO C++ gives no way to change how standard input is read.
void readStandardInputAsBytes() {}

// ISO C++ cannot tell a regular file from another, nor cut one back.
bool isRegularFile(std::FILE&) { return false; }

bool cutBack(std::FILE&, std::uintmax_t) { return false; }

// ISO C++ gives no way to tell which file a name or an open file is, nor
// which file standard output is.
FileIdentity identityOfNamedFile(const std::string&) { return std::nullopt; }

FileIdentity identityOfOpenFile(std::FILE&) { return std::nullopt; }

bool isSameFile(const FileIdentity&, const FileIdentity&) { return false; }

FileIdentity identityOfStandardOutputFile() { return std::nullopt; }
