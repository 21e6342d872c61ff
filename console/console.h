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
// program waits for its answer, and a line has reached its destination.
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

// Asks for the dictionary file's name on standard output, reads it from
// standard input into dictionaryFilename and loads that file into the empty
// dictionary. An unreadable file leaves it empty after its error line.
void askForDictionary(std::string& dictionaryFilename, WordList& dictionary);

// The two lines that head a list of suggestions: "Suggestions" and a line of
// eleven hyphens, each ended by a line feed.
inline constexpr std::string_view kSuggestionHeading = "Suggestions\n-----------\n";

// The heading, one line for each suggestion (or "None" when there is none)
// and an empty line, each ended by a line feed.
std::string suggestionBlock(const SuggestionList& suggestions);

#endif  // CONSOLE_CONSOLE_H
