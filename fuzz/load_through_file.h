// SPDX-License-Identifier: MIT
// The dictionary of the fuzzers, loaded as a user's would be: the bytes are
// written to a file and read back through loadDictionary.
#ifndef FUZZ_LOAD_THROUGH_FILE_H
#define FUZZ_LOAD_THROUGH_FILE_H

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "reference.h"
#include "spellcore/dictionary.h"

// The list that loadDictionary makes of a file holding the bytes of text.
// Stops the fuzzer unless it is the list that the straightforward model makes
// of modelText, a text with the same entries: text itself, or a shorter text
// without some of its repeated lines.
inline WordList loadedThroughFile(const std::string& text, const std::string& modelText) {
  // A file of its own in the system's temporary folder, so that fuzzers
  // running side by side never share one.
  std::string path = (std::filesystem::temp_directory_path() / "fuzz-dictionary-XXXXXX").string();
  const int descriptor = ::mkstemp(path.data());
  if (descriptor < 0) std::abort();
  ::close(descriptor);
  std::ofstream(path, std::ios::binary) << text;
  WordList dictionary;
  loadDictionary(dictionary, path);
  std::filesystem::remove(path);
  if (dictionary != reference::dictionaryFromText(modelText)) std::abort();
  return dictionary;
}

inline WordList loadedThroughFile(const std::string& text) { return loadedThroughFile(text, text); }

#endif  // FUZZ_LOAD_THROUGH_FILE_H
