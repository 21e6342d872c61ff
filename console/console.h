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

// Writes the text on standard output at once, in one write where the
// platform can.
//
// A prompt is then visible while the program waits for its answer, and a
// line has reached the screen before the program goes on. Once a write to
// standard output has failed, nothing more is written there, not even what
// the C++ stream std::cout would take: what the screen shows then ends where
// that write stopped.
void writeNow(std::string_view text);

// Reads one whole line into answer; false, with answer empty, when the input
// holds no further line.
//
// The line is read without its line feed and without one carriage return
// just before that line feed; nothing else is trimmed. A last line without a
// line feed is read whole. A read error (std::ios_base::failure from the
// stream's buffer) counts as the end of the input, and the line it
// interrupted is dropped. Running out of memory throws std::bad_alloc,
// however long the line.
bool readAnswer(std::istream& in, std::string& answer);

// The line that either program writes on standard output, in place of the
// rest of its dialogue, when memory runs out.
inline constexpr std::string_view kOutOfMemoryLine = "Error: Not enough memory.\n";

// Runs a program's whole dialogue and returns 0, the exit status of every
// run.
//
// The standard streams read and write through buffers of their own rather
// than through the C library's, and standard input gives the bytes it holds
// on every platform. When memory runs out, at any point, the
// dialogue ends there and the memory line follows the whole lines written so
// far. For that it installs a new handler and a terminate handler of its
// own, which stay; every termination but one for a lack of memory still goes
// on to the runtime's handler.
int runDialogue(void (&dialogue)());

// To be called when a file has failed to open: throws std::bad_alloc when
// the reason was a lack of memory.
//
// The C library could not allocate the file's structure, or the system had
// none left; both are reported as a file that cannot be opened.
void throwIfOpenRanOutOfMemory();

// Asks for the dictionary file's name and loads that file into the empty
// dictionary.
//
// The prompt goes to standard output and the name, read from standard
// input, into dictionaryFilename. An unreadable file leaves the dictionary
// empty after its error line.
void askForDictionary(std::string& dictionaryFilename, WordList& dictionary);

// The two lines that head a list of suggestions: "Suggestions" and a line of
// eleven hyphens, each ended by a line feed.
inline constexpr std::string_view kSuggestionHeading = "Suggestions\n-----------\n";

// The line that stands for the suggestions when there are none.
inline constexpr std::string_view kNoSuggestionLine = "None\n";

// Appends the suggestion block of a record to text.
//
// That is the heading, one line for each suggestion (or "None" when there is
// none) and an empty line, each ended by a line feed; text grows at most
// once.
void appendSuggestionBlock(std::string& text, const SuggestionList& suggestions);

#endif  // CONSOLE_CONSOLE_H
