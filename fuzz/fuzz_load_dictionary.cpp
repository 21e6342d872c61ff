// SPDX-License-Identifier: MIT
// Dictionary loading from arbitrary file bytes: every entry normalised, the
// list strictly ascending, and the same entries as the straightforward model.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "reference.h"
#include "spellcore/dictionary.h"

namespace {

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool isNormalised(const std::string& entry) {
  for (char c : entry) {
    if ((c >= 'a' && c <= 'z') || c == '\n') return false;
  }
  return entry.empty() || (isLetter(entry.front()) && isLetter(entry.back()));
}

// A new, empty file of its own in the system's temporary folder, so that
// fuzzers running side by side never share one.
std::string newScratchFile() {
  std::string path = (std::filesystem::temp_directory_path() / "fuzz-dictionary-XXXXXX").string();
  const int descriptor = ::mkstemp(path.data());
  if (descriptor < 0) std::abort();
  ::close(descriptor);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string path = newScratchFile();
  std::ofstream(path, std::ios::binary) << text;
  WordList dictionary;
  loadDictionary(dictionary, path);
  std::filesystem::remove(path);
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    if (!isNormalised(dictionary[i])) std::abort();
    if (i > 0 && !(dictionary[i - 1] < dictionary[i])) std::abort();
  }
  if (dictionary != reference::dictionaryFromText(text)) std::abort();
  return 0;
}
