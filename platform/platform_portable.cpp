// SPDX-License-Identifier: MIT
// The platform unit where the platform is not known: only what ISO C++ says.
#include "platform.h"

// ISO C++ gives no way to learn which file standard output is.
bool isStandardOutputFile(const std::string&) { return false; }

// Text mode is taken to write a line feed as it is.
std::uintmax_t bytesInTextFile(std::string_view text) { return text.size(); }

// ISO C++ gives no way to change how standard input is read.
void readStandardInputAsBytes() {}
