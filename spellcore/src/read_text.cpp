// SPDX-License-Identifier: MIT
#include "read_text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ios>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// Pieces of the text hold at least this much, and a thirty-second part of a
// larger file, so that one piece more or less is a small part of the peak.
constexpr std::size_t kPieceBytes = std::size_t{8} << 20;
constexpr std::uintmax_t kPiecesOfALargeFile = 32;

// The position of the last line feed among the count bytes of piece from
// from on, or npos.
std::size_t lastLineFeedIn(const std::string& piece, std::size_t from, std::size_t count) {
  const std::size_t found = std::string_view(piece.data() + from, count).rfind('\n');
  return found == std::string_view::npos ? std::string::npos : from + found;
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

void reserveForFile(TextPieces& text, const std::string& filename) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(filename, error);
  const std::uintmax_t piece =
      std::min(size, std::max<std::uintmax_t>(kPieceBytes, size / kPiecesOfALargeFile));
  if (error || piece >= std::string().max_size()) return;
  text.assign(1, std::string());
  text.front().reserve(static_cast<std::size_t>(piece) + 1);
}

bool readWholeText(std::istream& in, TextPieces& text) {
  std::string first = text.empty() ? std::string() : std::move(text.front());
  first.clear();
  const std::size_t pieceBytes =
      std::max(kPieceBytes, first.capacity() > 0 ? first.capacity() - 1 : 0);
  text.clear();
  text.push_back(std::move(first));
  std::size_t full = pieceBytes;                 // the size at which the last piece is cut
  std::size_t lastLineFeed = std::string::npos;  // in the last piece
  bool readSomething = false;
  bool readable = true;
  std::streambuf& bytes = *in.rdbuf();
  try {
    // Each copy takes only what the buffer already holds, so that a failed
    // refill loses no byte that was read before it.
    while (bytes.sgetc() != std::char_traits<char>::eof()) {
      if (text.back().size() == full && lastLineFeed == std::string::npos) {
        full *= 2;
        text.back().reserve(full + 1);
      } else if (text.back().size() == full) {
        startNextPiece(text, lastLineFeed, pieceBytes);
        // What a long line left over may already be more than a piece: it
        // grows from there as a long line does.
        full = std::max(pieceBytes, text.back().size());
        lastLineFeed = std::string::npos;
      }
      std::string& piece = text.back();
      const std::size_t held = piece.size();
      piece.resize(held + std::min(static_cast<std::size_t>(bytes.in_avail()), full - held));
      const auto copied = static_cast<std::size_t>(
          bytes.sgetn(piece.data() + held, static_cast<std::streamsize>(piece.size() - held)));
      piece.resize(held + copied);
      readSomething = readSomething || copied > 0;
      const std::size_t found = lastLineFeedIn(piece, held, copied);
      if (found != std::string::npos) lastLineFeed = found;
    }
  } catch (const std::ios_base::failure&) {
    // A file stream reports a failed read by throwing this from its buffer.
    // Running out of memory is no read error and goes on to the caller.
    in.setstate(std::ios::badbit);
    text.back().resize(lastLineFeed == std::string::npos ? 0 : lastLineFeed + 1);
    readable = readSomething;
  }
  if (text.back().empty()) text.pop_back();
  return readable;
}
