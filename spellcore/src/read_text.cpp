// SPDX-License-Identifier: MIT
#include "read_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform.h"

namespace {

// Pieces of the text hold at least this much, and a thirty-second part of a
// larger file, so that one piece more or less is a small part of the peak.
constexpr std::size_t kPieceBytes = std::size_t{8} << 20;
constexpr std::uintmax_t kPiecesOfALargeFile = 32;
// The first read into a piece of unknown size, as from a pipe, and the most
// that one read asks for.
constexpr std::size_t kFirstReadBytes = std::size_t{64} << 10;
constexpr std::size_t kReadBytes = std::size_t{1} << 20;

// The position of the last line feed among the count bytes of piece from
// from on, or npos.
std::size_t lastLineFeedIn(const std::string& piece, std::size_t from, std::size_t count) {
  const std::size_t found = std::string_view(piece.data() + from, count).rfind('\n');
  return found == std::string_view::npos ? std::string::npos : from + found;
}

// The line feed after which a piece read past its size full is cut: the last
// one within that size, so that no piece grows past it, or else lastLineFeed,
// the end of a line longer than that.
std::size_t cutAfter(const std::string& piece, std::size_t lastLineFeed, std::size_t full) {
  if (lastLineFeed < full) return lastLineFeed;
  const std::size_t within = piece.rfind('\n', full - 1);
  return within == std::string::npos ? lastLineFeed : within;
}

// Starts a new last piece with the bytes of the last one after its line feed
// at lastLineFeed, with room for pieceBytes and one more byte.
void startNextPiece(TextPieces& text, std::size_t lastLineFeed, std::size_t pieceBytes) {
  std::string next;
  next.reserve(pieceBytes + 1);
  next.assign(text.back(), lastLineFeed + 1);
  text.back().resize(lastLineFeed + 1);
  text.push_back(std::move(next));
}

}  // namespace

void reserveForFile(TextPieces& text, std::FILE& in) {
  const std::optional<std::uintmax_t> size = sizeOfOpenFile(in);
  if (!size) return;
  const std::uintmax_t piece =
      std::min(*size, std::max<std::uintmax_t>(kPieceBytes, *size / kPiecesOfALargeFile));
  if (piece >= std::string().max_size()) return;
  text.assign(1, std::string());
  text.front().reserve(static_cast<std::size_t>(piece) + 1);
}

bool readWholeText(std::FILE& in, TextPieces& text) {
  std::string first = text.empty() ? std::string() : std::move(text.front());
  first.clear();
  const std::size_t pieceBytes =
      std::max(kPieceBytes, first.capacity() > 0 ? first.capacity() - 1 : 0);
  text.clear();
  text.push_back(std::move(first));
  std::size_t full = pieceBytes;                 // the size at which the last piece is cut
  std::size_t lastLineFeed = std::string::npos;  // in the last piece
  for (;;) {
    // Each read may fill the piece's room, one byte past its size at the cut
    // included, so that a read that comes short finds the end, and a file
    // that fits into the room reserved for it never moves. A piece without
    // room left grows as a string does, at most to that byte.
    if (text.back().size() > full && lastLineFeed == std::string::npos) {
      full *= 2;
      text.back().reserve(full + 1);
    } else if (text.back().size() > full) {
      startNextPiece(text, cutAfter(text.back(), lastLineFeed, full), pieceBytes);
      // What a long line left over may already be more than a piece: it
      // grows from there as a long line does.
      full = std::max(pieceBytes, text.back().size());
      lastLineFeed = text.back().rfind('\n');
    }
    std::string& piece = text.back();
    const std::size_t held = piece.size();
    const std::size_t room = piece.capacity() > held
                                 ? piece.capacity()
                                 : std::min(full + 1, std::max(2 * held, kFirstReadBytes));
    // The room is made ready as the bytes arrive, so that the end of a
    // piece's room that the text never reaches is never touched.
    const std::size_t wanted = std::min(room - held, kReadBytes);
    piece.resize(held + wanted);
    // The C library's read tells an error from the end by the file's error
    // indicator, on every platform; a folder opened as a file fails here too.
    const std::size_t copied = std::fread(piece.data() + held, 1, wanted, &in);
    piece.resize(held + copied);
    const std::size_t found = lastLineFeedIn(piece, held, copied);
    if (found != std::string::npos) lastLineFeed = found;
    if (copied < wanted) break;
  }
  const bool failed = std::ferror(&in) != 0;
  if (failed) {
    // The line that the error interrupted is dropped: its end was never read.
    text.back().resize(lastLineFeed == std::string::npos ? 0 : lastLineFeed + 1);
  }
  if (text.back().empty()) text.pop_back();
  return !failed;
}
