// SPDX-License-Identifier: MIT
// The loader's second step on its own: the entries of texts of any number and
// size of pieces, without files of that size.
#include "entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "read_text.h"
#include "reference.h"
#include "spellcore/dictionary.h"

namespace {

// A text of unknown size, as a named pipe gives, may have far more pieces
// than a file's, and the entries are then built from several pieces at a
// time. Small pieces show it without hundreds of megabytes: entries too long
// to be held inside their strings, repeated in other pieces, with short lines
// and lines without letters among them, and pieces that hold one line alone,
// whose buffer that entry takes.
TEST(EntriesOf, TextsOfManyPiecesAgreeWithTheModel) {
  std::mt19937 random(29);
  const std::string alphabet = "abAB";
  for (const std::size_t count : {1u, 32u, 33u, 64u, 100u, 257u, 1'000u}) {
    TextPieces text;
    std::string all;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < count; ++i) {
      std::string piece;
      for (std::size_t k = 1 + random() % 6; k > 0; --k) {
        std::string line;
        if (!lines.empty() && random() % 5 == 0) {
          line = lines[random() % lines.size()];
        } else if (random() % 9 == 0) {
          line = random() % 2 == 0 ? "-- 12" : "ab";
        } else {
          for (std::size_t length = 16 + random() % 300; length-- > 0;) {
            line += alphabet[random() % alphabet.size()];
          }
        }
        lines.push_back(line);
        piece += line + "\n";
      }
      all += piece;
      text.push_back(piece);
    }
    const WordList entries = entriesOf(text);
    EXPECT_EQ(entries, reference::dictionaryFromText(all)) << count << " pieces";
    for (const std::string& entry : entries) {
      EXPECT_LE(entry.capacity(), std::max(std::string().capacity(), 2 * entry.size()))
          << count << " pieces";
    }
  }
}

}  // namespace
