// SPDX-License-Identifier: MIT
#include "spellcore/dictionary.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <iterator>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "entries.h"
#include "platform.h"
#include "read_text.h"
#include "sort_words.h"

// The loader holds the file's text, in pieces of whole lines, and, while it
// sorts, two pointers for each line that has a letter, up to a limit past
// which repeated lines are dropped (see sortedEntryKeys); then one pointer for each
// distinct entry beside the finished list. A line without letters costs
// nothing but one flag, however many there are. Where entries are too long to
// be held inside their strings, each piece of the text (or, for a text of
// many pieces, such as one of unknown size, each run of a few pieces) is
// released as soon as its entries are built, so that the text and the
// entries' copies of it are never held whole at once: the peak is the text
// and the copies of one group's entries, a quarter more than the text for a
// file of four pieces, a thirty-second part more for a large one.

namespace {

// Reports a lack of memory that the C library found as operator new reports
// its own: the installed new handler, when there is one, is called first, so
// that a program that watches for a lack of memory through it sees this one
// too; the handler may throw in its own way.
[[noreturn]] void reportLackOfMemoryAsNewDoes() {
  if (const std::new_handler handler = std::get_new_handler()) handler();
  throw std::bad_alloc();
}

bool isLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// After upper-casing the only letters left are 'A' to 'Z'.
bool isUpperCaseLetter(char c) { return static_cast<unsigned char>(c - 'A') < 26; }

// The part of text from its first letter to its last; empty when text has no
// letter.
std::string_view lettersOf(std::string_view text) {
  const auto first = std::find_if(text.begin(), text.end(), isLetter);
  if (first == text.end()) return {};
  const auto last = std::find_if(text.rbegin(), text.rend(), isLetter).base();
  return text.substr(static_cast<std::size_t>(first - text.begin()),
                     static_cast<std::size_t>(last - first));
}

// Eight bytes at once, each 'a' to 'z' among them mapped to 'A' to 'Z'. Each
// byte's low seven bits are offset so that bit 7 says whether they are at
// least 'a', or more than 'z'; no sum reaches the next byte. Bytes of 128 or
// more are left alone.
std::uint64_t upperCased(std::uint64_t bytes) {
  constexpr std::uint64_t kEach = 0x0101010101010101U;
  const std::uint64_t low = bytes & (0x7F * kEach);
  const std::uint64_t atLeastA = low + (0x80 - 'a') * kEach;
  const std::uint64_t beyondZ = low + (0x7F - 'z') * kEach;
  const std::uint64_t lower = atLeastA & ~beyondZ & ~bytes & (0x80 * kEach);
  return bytes ^ (lower >> 2);  // bit 5 of each lower-case letter
}

const char* lineFeedAt(const char* from, const char* end) {
  return static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
}

// The first letter of the line [from, lineEnd), or lineEnd when it has none.
const char* firstLetter(const char* from, const char* lineEnd) {
  return std::find_if(from, lineEnd, isUpperCaseLetter);
}

// Marks the end of each line's entry in the upper-cased text, which ends with
// a line feed: where the line goes on after its last letter, a line feed
// replaces the first byte after that letter. The entry then ends at the next
// line feed, and the bytes cut off after it form a line without letters. Sets
// hasEmptyWord when a line has no letter, and returns the number of lines
// that have one. Nothing moves, so marking costs no copy of the text.
std::size_t markEntryEnds(std::string& text, bool& hasEmptyWord) {
  char* const begin = text.data();
  const char* const end = begin + text.size();
  std::size_t entries = 0;
  for (char* line = begin; line < end;) {
    char* const lineEnd = line + (lineFeedAt(line, end) - line);
    if (firstLetter(line, lineEnd) == lineEnd) {
      hasEmptyWord = true;
    } else {
      char* last = lineEnd;
      while (!isUpperCaseLetter(last[-1])) --last;
      *last = '\n';
      ++entries;
    }
    line = lineEnd + 1;
  }
  return entries;
}

// Keys that may always be held before repeated ones are dropped: 4 MB, and
// as much again for the sort's second buffer.
constexpr std::size_t kKeysAlways = std::size_t{1} << 19;

// A pointer to the first letter of each distinct entry of the marked text,
// of which there are entries in its size bytes, sorted by their entries (see
// sortAndRemoveDuplicates). A file of many repeated lines would need far more
// keys than distinct entries, so the keys are sorted and freed of repeats
// whenever they reach a limit that grows with the file's size and with the
// distinct entries found so far: the keys and the sort's second buffer then
// stay within half the file's size, 48 bytes for each distinct entry, and
// 8 MB. Most dictionaries never reach it. The keys sorted at a limit stay so:
// only those collected after it are sorted, then merged with them.
std::vector<const char*> sortedEntryKeys(const TextPieces& marked, std::size_t size,
                                         std::size_t entries) {
  const auto limitFor = [&](std::size_t distinct) {
    return std::min(entries, size / 32 + 3 * distinct + kKeysAlways);
  };
  std::vector<const char*> keys;
  keys.reserve(limitFor(0));
  std::size_t sorted = 0;
  for (const std::string& piece : marked) {
    const char* const end = piece.data() + piece.size();
    for (const char* line = piece.data(); line < end;) {
      const char* const lineEnd = lineFeedAt(line, end);
      const char* const first = firstLetter(line, lineEnd);
      if (first != lineEnd) {
        if (keys.size() == keys.capacity()) {
          sortAndRemoveDuplicates(keys, sorted);
          sorted = keys.size();
          keys.reserve(limitFor(sorted));
        }
        keys.push_back(first);
      }
      line = lineEnd + 1;
    }
  }
  sortAndRemoveDuplicates(keys, sorted);
  return keys;
}

// The longest entry that a string holds without memory of its own.
std::size_t shortEntryRoom() { return std::string().capacity(); }

// The end of the entry at key when it has at most room bytes, else null. The
// search stops at the line feed that ends the entry.
const char* shortEntryEnd(const char* key, std::size_t room) {
  return static_cast<const char*>(std::memchr(key, '\n', room + 1));
}

// The line feed that ends the entry at key.
const char* entryEnd(const char* key, std::size_t room) {
  if (const char* end = shortEntryEnd(key, room)) return end;
  const char* end = key + room + 1;
  while (*end != '\n') ++end;
  return end;
}

// The entries of the sorted keys, built in their order.
void buildInOrder(const std::vector<const char*>& keys, WordList& list) {
  const std::size_t room = shortEntryRoom();
  for (const char* key : keys) list.emplace_back(key, entryEnd(key, room));
}

// The piece, cut down to the entry of length bytes at start, keeping its room.
std::string pieceAsEntry(std::string piece, std::size_t start, std::size_t length) {
  piece.erase(start + length);
  piece.erase(0, start);
  return piece;
}

// The keys are walked at most this many times, however many pieces the text
// has: a file of known size is cut into about this many pieces (more only
// where lines of many megabytes carry a piece's end on), but a text of
// unknown size (a named pipe's) has one for every 8 MiB, and a walk for each
// would make the load grow with the square of the text.
constexpr std::size_t kKeyWalks = 32;

// One piece of a group that a walk of the keys builds: its bytes, and the
// key whose entry takes the piece's buffer, if any.
struct PieceInWalk {
  std::string* piece;
  const char* begin;
  const char* end;
  std::size_t taker;
  std::size_t takerLength;
};

// The pieces of the group, ordered by address so that a key's piece is found
// by a binary search.
std::vector<PieceInWalk> piecesByAddress(TextPieces::iterator from, TextPieces::iterator to,
                                         std::size_t noKey) {
  std::vector<PieceInWalk> pieces;
  pieces.reserve(static_cast<std::size_t>(to - from));
  for (auto piece = from; piece != to; ++piece) {
    const char* const begin = piece->data();
    pieces.push_back({&*piece, begin, begin + piece->size(), noKey, 0});
  }
  std::sort(pieces.begin(), pieces.end(), [](const PieceInWalk& a, const PieceInWalk& b) {
    return std::less<const char*>()(a.begin, b.begin);
  });
  return pieces;
}

// The piece of the group that holds key, or null.
PieceInWalk* pieceHolding(std::vector<PieceInWalk>& pieces, const char* key) {
  const std::less<const char*> before;
  if (before(key, pieces.front().begin) || !before(key, pieces.back().end)) return nullptr;
  const auto after = std::upper_bound(
      pieces.begin(), pieces.end(), key,
      [&](const char* k, const PieceInWalk& piece) { return before(k, piece.begin); });
  PieceInWalk& piece = after[-1];
  return before(key, piece.end) ? &piece : nullptr;
}

// The walk of the keys that builds each key's entry: the one whose group of
// pieces holds the key, or kNoWalk for a key already built (null). Found once
// for every key where groups have several pieces, so that a walk passes over
// the keys of other walks at the cost of one byte each, however many pieces
// its group has; a group of one piece tells its keys by their address alone,
// at no cost in memory.
constexpr std::uint8_t kNoWalk = 0xFF;
static_assert(kKeyWalks < kNoWalk, "every walk has a number of its own");

// The first piece of the walk's group, the pieces shared out among the walks
// as evenly as they go, so that a file cut into one piece more than kKeyWalks
// (the last, short one) has only its last two pieces built together.
std::size_t firstPieceOf(std::size_t walk, std::size_t pieces, std::size_t walks) {
  return walk * pieces / walks;
}

std::vector<std::uint8_t> walksOfKeys(const std::vector<const char*>& keys, TextPieces& text,
                                      std::size_t walks) {
  std::vector<std::uint8_t> walkOfPiece(text.size());
  for (std::size_t walk = 0; walk < walks; ++walk) {
    const std::size_t end = firstPieceOf(walk + 1, text.size(), walks);
    for (std::size_t piece = firstPieceOf(walk, text.size(), walks); piece < end; ++piece) {
      walkOfPiece[piece] = static_cast<std::uint8_t>(walk);
    }
  }
  std::vector<PieceInWalk> pieces = piecesByAddress(text.begin(), text.end(), keys.size());
  std::vector<std::uint8_t> walkOf(keys.size(), kNoWalk);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == nullptr) continue;
    if (const PieceInWalk* piece = pieceHolding(pieces, keys[i])) {
      walkOf[i] = walkOfPiece[static_cast<std::size_t>(piece->piece - text.data())];
    }
  }
  return walkOf;
}

// Builds list[first + i] for each key i of the walk (as walkOf says, or, when
// walkOf is empty, each key that points into the pieces [from, to)), then
// releases those pieces. An entry longer than half its piece's room takes the
// piece's own buffer instead of a copy of it, since it wastes less than half;
// at most one entry of a piece is that long.
void buildFromPieces(TextPieces::iterator from, TextPieces::iterator to,
                     const std::vector<const char*>& keys, const std::vector<std::uint8_t>& walkOf,
                     std::uint8_t walk, WordList& list, std::size_t first) {
  std::vector<PieceInWalk> pieces = piecesByAddress(from, to, keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (walkOf.empty() ? keys[i] == nullptr : walkOf[i] != walk) continue;
    const char* const key = keys[i];
    PieceInWalk* const piece = pieceHolding(pieces, key);
    if (piece == nullptr) continue;
    const auto length = static_cast<std::size_t>(lineFeedAt(key, piece->end) - key);
    if (length > piece->piece->capacity() / 2) {
      piece->taker = i;
      piece->takerLength = length;
    } else {
      list[first + i] = std::string(key, length);
    }
  }
  for (PieceInWalk& piece : pieces) {
    if (piece.taker < keys.size()) {
      const auto start = static_cast<std::size_t>(keys[piece.taker] - piece.begin);
      list[first + piece.taker] = pieceAsEntry(std::move(*piece.piece), start, piece.takerLength);
    }
    std::string().swap(*piece.piece);  // assigning an empty string would keep the buffer
  }
}

// The entries of the sorted keys: the short ones in the keys' order, then the
// others a group of pieces at a time, each group released once its entries
// are built. A group is one piece while there are at most kKeyWalks, and
// otherwise as many consecutive pieces as keep the walks of the keys within
// kKeyWalks.
void buildPieceByPiece(std::vector<const char*>& keys, TextPieces& text, WordList& list) {
  const std::size_t first = list.size();
  list.resize(first + keys.size());
  const std::size_t room = shortEntryRoom();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (const char* end = shortEntryEnd(keys[i], room)) {
      list[first + i].assign(keys[i], end);
      keys[i] = nullptr;
    }
  }
  const std::size_t walks = std::min(text.size(), kKeyWalks);
  const auto pieceAt = [&](std::size_t walk) {
    return text.begin() + static_cast<std::ptrdiff_t>(firstPieceOf(walk, text.size(), walks));
  };
  const std::vector<std::uint8_t> walkOf =
      text.size() > walks ? walksOfKeys(keys, text, walks) : std::vector<std::uint8_t>();
  for (std::size_t walk = 0; walk < walks; ++walk) {
    buildFromPieces(pieceAt(walk), pieceAt(walk + 1), keys, walkOf, static_cast<std::uint8_t>(walk),
                    list, first);
  }
}

}  // namespace

// The empty word first when a line had no letter, then the entry of each key.
WordList entriesOf(TextPieces& text) {
  if (!text.empty() && text.back().back() != '\n') text.back().push_back('\n');
  bool hasEmptyWord = false;
  std::size_t entries = 0;
  std::size_t size = 0;
  for (std::string& piece : text) {
    toUpperWord(piece);
    entries += markEntryEnds(piece, hasEmptyWord);
    size += piece.size();
  }
  std::vector<const char*> keys = sortedEntryKeys(text, size, entries);
  WordList list;
  list.reserve(keys.size() + (hasEmptyWord ? 1 : 0));
  if (hasEmptyWord) list.emplace_back();
  // Where the file holds more bytes for each entry than a string holds
  // without memory of its own, most entries need that memory.
  if (size > keys.size() * shortEntryRoom()) {
    buildPieceByPiece(keys, text, list);
  } else {
    buildInOrder(keys, list);
  }
  return list;
}

namespace {

// The two sorted lists as one, sorted and free of duplicates, after the
// entries that the caller's list held are sorted and freed of theirs.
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

void toUpperWord(std::string& word) {
  char* const bytes = word.data();
  const std::size_t size = word.size();
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= size; i += sizeof(std::uint64_t)) {
    std::uint64_t block = 0;
    std::memcpy(&block, bytes + i, sizeof block);
    block = upperCased(block);
    std::memcpy(bytes + i, &block, sizeof block);
  }
  for (; i < size; ++i) {
    if (bytes[i] >= 'a' && bytes[i] <= 'z') bytes[i] = static_cast<char>(bytes[i] - ('a' - 'A'));
  }
}

void trimToLetters(std::string& word) {
  const std::string_view kept = lettersOf(word);
  if (kept.empty()) {
    word.clear();
    return;
  }
  const auto first = static_cast<std::size_t>(kept.data() - word.data());
  word.erase(first + kept.size());
  word.erase(0, first);
}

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
  reserveForFile(text, dictionaryFilename);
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
