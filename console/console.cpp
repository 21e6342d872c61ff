// SPDX-License-Identifier: MIT
#include "console.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <ios>
#include <iostream>
#include <istream>
#include <new>
#include <ostream>
#include <streambuf>

#include "platform.h"

namespace {

std::terminate_handler defaultTerminate = nullptr;

// True only while a lack of memory is being reported and the std::bad_alloc
// that reports it is being made. The terminate handler takes no argument, so
// this one sign has to be where it can look: when the runtime cannot even
// make that exception (the address space was so full from the start that it
// got no reserve for exceptions), it calls std::terminate with no exception
// in flight from within the throw, while the sign is still set. Nothing else
// may read as a lack of memory: a throw that the compiler turned into a
// direct call of std::terminate (as link-time optimisation does with one that
// can only reach a noexcept function) ends with no exception in flight too.
// The programs run on one thread, so a plain flag is enough.
bool makingOutOfMemoryException = false;

// The new handler: throws std::bad_alloc.
//
// Operator new calls it when it finds no memory, and so do the callers that
// learn of a lack of memory from the C library. The sign is cleared as soon
// as the exception exists, so that a lack of memory caught and survived
// leaves nothing behind.
[[noreturn]] void throwOutOfMemory() {
  makingOutOfMemoryException = true;
  try {
    throw std::bad_alloc();
  } catch (...) {
    makingOutOfMemoryException = false;
    throw;
  }
}

// Any termination but the one of a lack of memory whose exception could not
// be made goes on to the runtime's own handler.
[[noreturn]] void endOutOfMemory() {
  if (!makingOutOfMemoryException) defaultTerminate();
  // The lines written so far have all reached the screen: nothing waits in
  // a buffer.
  writeNow(kOutOfMemoryLine);
  std::_Exit(0);
}

}  // namespace

void writeNow(std::string_view text) {
  // Standard output's state is std::cout's, which the core's own error line
  // goes through too.
  if (!std::cout.good()) return;
  if (!writeWhole(*stdout, text)) std::cout.setstate(std::ios::badbit);
}

bool readAnswer(std::istream& in, std::string& answer) {
  answer.clear();
  // The line is taken from the stream's buffer rather than through
  // std::getline, which would turn running out of memory into the end of the
  // input. The sentry flushes the output tied to the input, and finds an input
  // that has already ended.
  const std::istream::sentry ready(in, true);
  if (!ready) return false;
  std::streambuf& bytes = *in.rdbuf();
  constexpr int kEnd = std::char_traits<char>::eof();
  try {
    int c = bytes.sgetc();
    if (c == kEnd) {
      in.setstate(std::ios::eofbit | std::ios::failbit);
      return false;
    }
    while (c != kEnd && c != '\n') {
      answer.push_back(static_cast<char>(c));
      c = bytes.snextc();
    }
    if (c == kEnd) {
      // A last line without a line feed is whole; the next read finds the end.
      in.setstate(std::ios::eofbit);
      return true;
    }
    bytes.sbumpc();
  } catch (const std::ios_base::failure&) {
    in.setstate(std::ios::badbit);
    answer.clear();
    return false;
  }
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  return true;
}

void askForDictionary(std::string& dictionaryFilename, WordList& dictionary) {
  writeNow("Input dictionary filename: ");
  readAnswer(std::cin, dictionaryFilename);
  loadDictionary(dictionary, dictionaryFilename);
}

int runDialogue(void (&dialogue)()) {
  readStandardInputAsBytes();
  std::set_new_handler(throwOutOfMemory);
  defaultTerminate = std::set_terminate(endOutOfMemory);
  try {
    std::ios::sync_with_stdio(false);
  } catch (const std::bad_alloc&) {
    // Nothing has been written yet.
    writeNow(kOutOfMemoryLine);
    return 0;
  }
  // The dialogue has a try block of its own: sharing one with the streams'
  // set-up, g++'s link-time optimisation made a throw of any other exception
  // out of the dialogue a direct call of std::terminate, with no exception
  // left for the runtime's handler to name.
  try {
    dialogue();
  } catch (const std::bad_alloc&) {
    // Every line written so far is whole: each goes out in one piece, made
    // before it is written. The memory of the dialogue is free again here,
    // and its files are closed.
    writeNow(kOutOfMemoryLine);
  }
  return 0;
}

void throwIfOpenRanOutOfMemory() {
  if (errno == ENOMEM) throwOutOfMemory();
}

void appendSuggestionBlock(std::string& text, const SuggestionList& suggestions) {
  std::size_t size = kSuggestionHeading.size() + 1;
  if (suggestions.empty()) size += kNoSuggestionLine.size();
  for (const std::string& suggestion : suggestions) size += suggestion.size() + 1;
  text.reserve(text.size() + size);
  text += kSuggestionHeading;
  if (suggestions.empty()) text += kNoSuggestionLine;
  for (const std::string& suggestion : suggestions) {
    text += suggestion;
    text += '\n';
  }
  text += '\n';
}
