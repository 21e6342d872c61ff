// SPDX-License-Identifier: MIT
// The console conventions that both programs share: prompts, answers, the
// dictionary question and the suggestion block of a report.
#ifndef CONSOLE_CONSOLE_H
#define CONSOLE_CONSOLE_H

#include <iosfwd>
#include <string>
#include <string_view>

#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"

// Writes the text and flushes it at once: a prompt is then visible while the
// program waits for its answer, and a line has reached its destination. A
// stream that has failed is not written again; one that takes only part of
// the text, or fails to flush it, is marked bad.
void writeNow(std::ostream& out, std::string_view text);

// Reads one whole line into answer, without its line feed and without one
// carriage return just before that line feed; nothing else is trimmed. A last
// line without a line feed is read whole. Returns false, with answer empty,
// when the input holds no further line; a read error (std::ios_base::failure
// from the stream's buffer) counts as the end of the input, and the line it
// interrupted is dropped. Running out of memory throws std::bad_alloc, however
// long the line.
bool readAnswer(std::istream& in, std::string& answer);

// The line that either program writes on standard output, in place of the
// rest of its dialogue, when memory runs out.
inline constexpr std::string_view kOutOfMemoryLine = "Error: Not enough memory.\n";

// Runs a program's whole dialogue, with the standard streams reading and
// writing through buffers of their own rather than through the C library's,
// and standard input read as the bytes it holds on every platform.
// When memory runs out, at any point from the making of those buffers on, the
// dialogue ends there and the memory line follows the whole lines written so
// far. Returns 0, the exit status of every run. For that it installs a new
// handler and a terminate handler of its own, which stay; every termination
// but one for a lack of memory still goes on to the runtime's handler.
int runDialogue(void (&dialogue)());

// To be called when a file stream has failed to open: throws std::bad_alloc
// when the reason was a lack of memory (the C library could not allocate the
// file's structure, or the system had none left), which the stream reports as
// a file that cannot be opened.
void throwIfOpenRanOutOfMemory();

// Asks for the dictionary file's name on standard output, reads it from
// standard input into dictionaryFilename and loads that file into the empty
// dictionary. An unreadable file leaves it empty after its error line.
void askForDictionary(std::string& dictionaryFilename, WordList& dictionary);

// The two lines that head a list of suggestions: "Suggestions" and a line of
// eleven hyphens, each ended by a line feed.
inline constexpr std::string_view kSuggestionHeading = "Suggestions\n-----------\n";

// The line that stands for the suggestions when there are none.
inline constexpr std::string_view kNoSuggestionLine = "None\n";

// Appends the heading, one line for each suggestion (or "None" when there is
// none) and an empty line, each ended by a line feed; text grows at most once.
void appendSuggestionBlock(std::string& text, const SuggestionList& suggestions);

#endif  // CONSOLE_CONSOLE_H
