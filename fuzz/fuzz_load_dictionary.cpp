// SPDX-License-Identifier: MIT
// Dictionary loading from arbitrary file bytes: every entry normalised, the
// list strictly ascending, and the same entries as the straightforward model.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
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

const std::string& scratchFile() {
  static const std::string path = "/tmp/fuzz-dictionary-" + std::to_string(::getpid());
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::ofstream(scratchFile(), std::ios::binary) << text;
  WordList dictionary;
  loadDictionary(dictionary, scratchFile());
  for (std::size_t i = 0; i < dictionary.size(); ++i) {
    if (!isNormalised(dictionary[i])) std::abort();
    if (i > 0 && !(dictionary[i - 1] < dictionary[i])) std::abort();
  }
  if (dictionary != reference::dictionaryFromText(text)) std::abort();
  return 0;
}
