// SPDX-License-Identifier: MIT
// The dictionary's loading, from the named file into the list, and its lookup.
#include "spellcore/dictionary.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <new>
#include <string>
#include <utility>

#include "entries.h"
#include "platform.h"
#include "read_text.h"

namespace {

// Reports a lack of memory that the C library found as operator new reports
// its own.
//
// The installed new handler, when there is one, is called first, so that a
// program that watches for a lack of memory through it sees this one too; the
// handler may throw in its own way.
[[noreturn]] void reportLackOfMemoryAsNewDoes() {
  if (const std::new_handler handler = std::get_new_handler()) handler();
  throw std::bad_alloc();
}

// The two sorted lists as one, sorted and free of duplicates.
//
// The entries that the caller's list held are sorted and freed of theirs
// first; loaded is sorted and distinct already.
WordList mergedWith(WordList loaded, WordList earlier) {
  std::sort(earlier.begin(), earlier.end());
  earlier.erase(std::unique(earlier.begin(), earlier.end()), earlier.end());
  WordList merged;
  merged.reserve(loaded.size() + earlier.size());
  std::set_union(std::make_move_iterator(loaded.begin()), std::make_move_iterator(loaded.end()),
                 std::make_move_iterator(earlier.begin()), std::make_move_iterator(earlier.end()),
                 std::back_inserter(merged));
  return merged;
}

}  // namespace

void loadDictionary(WordList& dictionary, const std::string& dictionaryFilename) {
  const auto writeError = [&] {
    std::cout << "Error: Failed to open dictionary file " + dictionaryFilename + '\n' << std::flush;
  };
  InputFile inFile = openInputFile(dictionaryFilename);
  // The C library reports a lack of memory for the file's structure as a
  // failed open: the error number tells the two apart.
  if (!inFile && errno == ENOMEM) reportLackOfMemoryAsNewDoes();
  if (!inFile) {
    writeError();
    return;
  }
  TextPieces text;
  reserveForFile(text, *inFile);
  const bool whole = readWholeText(*inFile, text);
  inFile.reset();
  if (!whole) writeError();
  // A read error before the first line ended leaves the list as it was, as a
  // file that cannot be opened does.
  if (!whole && text.empty()) return;
  WordList loaded = entriesOf(text);
  // The text and the keys are gone before any further copy is made.
  text = TextPieces();
  if (!dictionary.empty()) loaded = mergedWith(std::move(loaded), dictionary);
  dictionary.swap(loaded);
}

bool isInDictionary(const WordList& dictionary, const std::string& word) {
  std::ptrdiff_t lo = 0;
  std::ptrdiff_t hi = static_cast<std::ptrdiff_t>(dictionary.size()) - 1;
  while (lo <= hi) {
    const std::ptrdiff_t mid = lo + (hi - lo) / 2;
    const int order = word.compare(dictionary[static_cast<std::size_t>(mid)]);
    if (order < 0) {
      hi = mid - 1;
    } else if (order > 0) {
      lo = mid + 1;
    } else {
      return true;
    }
  }
  return false;
}
