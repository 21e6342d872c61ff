// SPDX-License-Identifier: MIT
// miss_bench suggestions|time|passes DICTIONARY SOURCE COUNT SEED
//
// The cost of one missing word, for the core this program is linked against.
// COUNT words drawn from the word list SOURCE, each given one random edit
// that DICTIONARY lacks, from SEED. With `suggestions`, writes each of them
// and its suggestions, one word a line, so that two cores can be compared
// byte for byte. With `time`, suggests for all of them five times and writes
// the median time per missing word in microseconds. With `passes`, suggests
// for all of them once for each line read from standard input, and writes
// the time per missing word of that pass, until the input ends: two such
// programs, given lines in turn, time their passes side by side while both
// stay loaded. bench/run.sh builds this program once for each core and runs
// the two in turns.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"
#include "word_lists.h"

namespace {

void writeSuggestions(const WordList& dictionary, std::vector<std::string>& typos) {
  for (std::string& typo : typos) {
    SuggestionList suggestions;
    suggestWords(dictionary, suggestions, typo);
    std::cout << typo << ':';
    for (const std::string& suggestion : suggestions) std::cout << ' ' << suggestion;
    std::cout << '\n';
  }
}

// Seconds to suggest for every typo.
double timeAll(const WordList& dictionary, std::vector<std::string>& typos) {
  const auto start = std::chrono::steady_clock::now();
  for (std::string& typo : typos) {
    SuggestionList suggestions;
    suggestWords(dictionary, suggestions, typo);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double microsecondsPerWord(double seconds, const std::vector<std::string>& typos) {
  return seconds * 1e6 / static_cast<double>(typos.size());
}

double medianMicrosecondsPerWord(const WordList& dictionary, std::vector<std::string>& typos) {
  std::vector<double> passes(5);
  for (double& pass : passes) pass = timeAll(dictionary, typos);
  std::sort(passes.begin(), passes.end());
  return microsecondsPerWord(passes[passes.size() / 2], typos);
}

// One pass for each line of standard input, each one's time per word written
// and flushed before the next line is read.
void passOnEachLine(const WordList& dictionary, std::vector<std::string>& typos) {
  for (std::string line; std::getline(std::cin, line);) {
    std::printf("%.3f\n", microsecondsPerWord(timeAll(dictionary, typos), typos));
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 6 ? argv[1] : "";
  if (mode != "suggestions" && mode != "time" && mode != "passes") {
    std::cerr << "usage: miss_bench suggestions|time|passes DICTIONARY SOURCE COUNT SEED\n";
    return 2;
  }
  const WordList dictionary = loadQuietly(argv[2]);
  const WordList source = loadQuietly(argv[3]);
  std::vector<std::string> typos = oneEditTypos(source, dictionary, std::stoul(argv[4]),
                                                static_cast<std::uint32_t>(std::stoul(argv[5])));
  if (dictionary.empty() || typos.empty()) {
    std::cerr << "miss_bench: no dictionary or no typos from " << argv[2] << " and " << argv[3]
              << '\n';
    return 1;
  }
  if (mode == "suggestions") {
    writeSuggestions(dictionary, typos);
  } else if (mode == "time") {
    std::printf("%.3f\n", medianMicrosecondsPerWord(dictionary, typos));
  } else {
    passOnEachLine(dictionary, typos);
  }
  return 0;
}
