// SPDX-License-Identifier: MIT
// The loader's second step: the sorted, distinct entries of a text's lines.
//
// The loader holds the file's text, in pieces of whole lines, and, while it
// sorts, two pointers for each line that has a letter, up to a limit past
// which repeated lines are dropped (see sortedEntryKeys); then one pointer
// for each distinct entry beside the finished list. A line without letters
// costs nothing but one flag, however many there are. Where entries are too
// long to be held inside their strings, each piece of the text (or, for a
// text of many pieces, such as one of unknown size, each group of a few
// pieces) is released as soon as its entries are built, so that the text and
// the entries' copies of it are never held whole at once: the peak is the
// text and the copies of one group's entries, a quarter more than the text
// for a file of four pieces, a thirty-second part more for a large one.
#include "entries.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "sort_words.h"
#include "spellcore/dictionary.h"

namespace {

// After upper-casing the only letters left are 'A' to 'Z'.
bool isUpperCaseLetter(char c) { return static_cast<unsigned char>(c - 'A') < 26; }

const char* lineFeedAt(const char* from, const char* end) {
  return static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
}

// The first letter of the line [from, lineEnd), or lineEnd when it has none.
const char* firstLetter(const char* from, const char* lineEnd) {
  return std::find_if(from, lineEnd, isUpperCaseLetter);
}

// Marks the end of each line's entry in the upper-cased text, and returns the
// number of lines that have a letter.
//
// The text ends with a line feed. Where a line goes on after its last letter,
// a line feed replaces the first byte after that letter: the entry then ends
// at the next line feed, and the bytes cut off after it form a line without
// letters. Sets hasEmptyWord when a line has no letter. Nothing moves, so
// marking costs no copy of the text.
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
// sorted by their entries (see sortAndRemoveDuplicates).
//
// The text holds entries entries in its size bytes. A file of many repeated
// lines would need far more keys than distinct entries, so the keys are
// sorted and freed of repeats whenever they reach a limit that grows with the
// file's size and with the distinct entries found so far: the keys and the
// sort's second buffer then stay within half the file's size, 48 bytes for
// each distinct entry, and 8 MB. Most dictionaries never reach it. The keys
// sorted at a limit stay so: only those collected after it are sorted, then
// merged with them.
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

// The end of the entry at key when it has at most room bytes, else null.
//
// The search stops at the line feed that ends the entry.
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

// Appends the entries of the sorted keys to the list, in the keys' order.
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

// The keys are walked once for each group of pieces whose entries are built
// together, and there are at most this many groups, however many pieces the
// text has: a file of known size is cut into about this many pieces (more
// only where lines of many megabytes carry a piece's end on), but a text of
// unknown size (a named pipe's) has one for every 8 MiB, and a walk for each
// would make the load grow with the square of the text.
constexpr std::size_t kMostGroups = 32;

// One piece of a group: where its bytes begin and end, and the piece that
// holds them.
using PieceBytes = std::tuple<const char*, const char*, std::string*>;

// The first byte of the piece.
const char* startOf(const PieceBytes& piece) {
  const auto& [start, end, text] = piece;
  return start;
}

// The place right after the last byte of the piece.
const char* endOf(const PieceBytes& piece) {
  const auto& [start, end, text] = piece;
  return end;
}

// The pieces [from, to), ordered by address so that the piece that holds a
// key is found by a binary search.
std::vector<PieceBytes> piecesByAddress(TextPieces::iterator from, TextPieces::iterator to) {
  std::vector<PieceBytes> pieces;
  pieces.reserve(static_cast<std::size_t>(to - from));
  for (auto piece = from; piece != to; ++piece) {
    pieces.emplace_back(piece->data(), piece->data() + piece->size(), &*piece);
  }
  const std::less<const char*> before;
  std::sort(pieces.begin(), pieces.end(), [&](const PieceBytes& a, const PieceBytes& b) {
    return before(startOf(a), startOf(b));
  });
  return pieces;
}

// The piece that holds key, or null when none does.
const PieceBytes* pieceHolding(const std::vector<PieceBytes>& pieces, const char* key) {
  const std::less<const char*> before;
  if (before(key, startOf(pieces.front())) || !before(key, endOf(pieces.back()))) return nullptr;
  const auto after = std::upper_bound(
      pieces.begin(), pieces.end(), key,
      [&](const char* k, const PieceBytes& piece) { return before(k, startOf(piece)); });
  const PieceBytes& piece = after[-1];
  return before(key, endOf(piece)) ? &piece : nullptr;
}

// The group of a key whose entry is built already.
constexpr std::uint8_t kNoGroup = 0xFF;
static_assert(kMostGroups < kNoGroup, "every group has a number of its own");

// The first piece of the group, the pieces shared out among the groups as
// evenly as they go.
//
// A file cut into one piece more than kMostGroups (the last, short one) so
// has only its last two pieces built together.
std::size_t firstPieceOfGroup(std::size_t group, std::size_t pieces, std::size_t groups) {
  return group * pieces / groups;
}

// The group of pieces that holds each key's entry, or kNoGroup for a key
// already built (null).
//
// Found once for every key where groups have several pieces, so that the
// walk of a group passes over the keys of other groups at the cost of one
// byte each, however many pieces its group has; a group of one piece tells
// its keys by their address alone, at no cost in memory.
std::vector<std::uint8_t> groupOfEachKey(const std::vector<const char*>& keys, TextPieces& text,
                                         std::size_t groups) {
  std::vector<std::uint8_t> groupOfPiece(text.size());
  for (std::size_t group = 0; group < groups; ++group) {
    const std::size_t end = firstPieceOfGroup(group + 1, text.size(), groups);
    for (std::size_t piece = firstPieceOfGroup(group, text.size(), groups); piece < end; ++piece) {
      groupOfPiece[piece] = static_cast<std::uint8_t>(group);
    }
  }
  const std::vector<PieceBytes> pieces = piecesByAddress(text.begin(), text.end());
  std::vector<std::uint8_t> groupOf(keys.size(), kNoGroup);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == nullptr) continue;
    const PieceBytes* const holding = pieceHolding(pieces, keys[i]);
    if (holding == nullptr) continue;
    const auto& [start, end, piece] = *holding;
    groupOf[i] = groupOfPiece[static_cast<std::size_t>(piece - text.data())];
  }
  return groupOf;
}

// Builds list[first + i] for each key i of the group, then releases the
// group's pieces [from, to).
//
// The group's keys are those that groupOf gives the group, or, when groupOf
// is empty, every key not yet built (not null) that points into the pieces.
// An entry longer than half its piece's room takes the piece's own buffer
// instead of a copy of it, since it wastes less than half; at most one entry
// of a piece is that long.
void buildGroup(TextPieces::iterator from, TextPieces::iterator to,
                const std::vector<const char*>& keys, const std::vector<std::uint8_t>& groupOf,
                std::uint8_t group, WordList& list, std::size_t first) {
  const std::vector<PieceBytes> pieces = piecesByAddress(from, to);
  // For each piece, the key whose entry takes the piece's own buffer, and
  // that entry's length; the key is keys.size() while no entry takes it.
  std::vector<std::pair<std::size_t, std::size_t>> bufferEntryOf(pieces.size(), {keys.size(), 0});
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (groupOf.empty() ? keys[i] == nullptr : groupOf[i] != group) continue;
    const char* const key = keys[i];
    const PieceBytes* const holding = pieceHolding(pieces, key);
    if (holding == nullptr) continue;
    const auto& [start, end, piece] = *holding;
    const auto length = static_cast<std::size_t>(lineFeedAt(key, end) - key);
    if (length > piece->capacity() / 2) {
      bufferEntryOf[static_cast<std::size_t>(holding - pieces.data())] = {i, length};
    } else {
      list[first + i] = std::string(key, length);
    }
  }
  for (std::size_t at = 0; at < pieces.size(); ++at) {
    const auto& [start, end, piece] = pieces[at];
    const auto& [key, length] = bufferEntryOf[at];
    if (key < keys.size()) {
      const auto offset = static_cast<std::size_t>(keys[key] - start);
      list[first + key] = pieceAsEntry(std::move(*piece), offset, length);
    }
    std::string().swap(*piece);  // assigning an empty string would keep the buffer
  }
}

// Appends the entries of the sorted keys to the list: the short ones in the
// keys' order, then the others a group of pieces at a time.
//
// Each group is released once its entries are built. A group is one piece
// while there are at most kMostGroups, and otherwise as many consecutive
// pieces as keep the walks of the keys within kMostGroups.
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
  const std::size_t groups = std::min(text.size(), kMostGroups);
  const auto pieceAt = [&](std::size_t group) {
    return text.begin() +
           static_cast<std::ptrdiff_t>(firstPieceOfGroup(group, text.size(), groups));
  };
  const std::vector<std::uint8_t> groupOf =
      text.size() > groups ? groupOfEachKey(keys, text, groups) : std::vector<std::uint8_t>();
  for (std::size_t group = 0; group < groups; ++group) {
    buildGroup(pieceAt(group), pieceAt(group + 1), keys, groupOf, static_cast<std::uint8_t>(group),
               list, first);
  }
}

}  // namespace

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
  // The empty word first when a line had no letter, then the entry of each
  // key.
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
