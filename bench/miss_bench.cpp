// SPDX-License-Identifier: MIT
// miss_bench [ROUNDS [SEED]]: the cost of one missing word, the suggestion
// generator of today against the one before it, in one process and in turns.
//
// For each word list: 2,000 common words (from the smallest list) with one
// random edit that the list lacks, drawn from SEED (default 2026); both generators must give the
// same suggestions for every one of them. Then ROUNDS rounds (default 7), each timing all the words
// with one generator and then the other, the order alternating from round to round. Printed: the
// median time per missing word of each, and the median of the rounds' ratios (before / now).
//
// The lists are the Debian word lists wamerican, -large, -huge and -insane,
// and a list of about 5,000,000 entries made from -insane by appending each
// of the letters Q J X Z K V W F to each of its lines.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "previous.h"
#include "spellcore/dictionary.h"
#include "spellcore/suggestions.h"
#include "word_lists.h"

namespace {

using Suggest = void (*)(const WordList&, SuggestionList&, std::string&);

// The list of each line of the file with each of eight letters appended,
// loaded through a temporary file; empty when the file is missing.
WordList eightfold(const std::string& path) {
  const std::string made = writeEightfoldList(path);
  if (made.empty()) return {};
  WordList dictionary;
  loadDictionary(dictionary, made);
  std::filesystem::remove(made);
  return dictionary;
}

// Seconds to suggest for every typo; the suggestions' sizes go to sink.
double timeAll(Suggest suggest, const WordList& dictionary, std::vector<std::string>& typos,
               std::size_t& sink) {
  const auto start = std::chrono::steady_clock::now();
  for (std::string& typo : typos) {
    SuggestionList suggestions;
    suggest(dictionary, suggestions, typo);
    sink += suggestions.size();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool sameSuggestions(const WordList& dictionary, std::vector<std::string>& typos) {
  for (std::string& typo : typos) {
    SuggestionList before;
    SuggestionList now;
    previous::suggestWords(dictionary, before, typo);
    suggestWords(dictionary, now, typo);
    if (before != now) {
      std::printf("  suggestions differ for %s\n", typo.c_str());
      return false;
    }
  }
  return true;
}

void compare(const char* name, const WordList& dictionary, const WordList& source, int rounds,
             std::uint32_t seed) {
  if (dictionary.empty() || source.empty()) {
    std::printf("%-28s missing\n", name);
    return;
  }
  std::vector<std::string> typos = oneEditTypos(source, dictionary, 2000, seed);
  double bytes = 0;
  for (const std::string& typo : typos) bytes += static_cast<double>(typo.size());
  if (!sameSuggestions(dictionary, typos)) return;
  std::vector<double> before;
  std::vector<double> now;
  std::vector<double> ratios;
  std::size_t sink = 0;
  for (int round = 0; round < rounds; ++round) {
    double b = 0;
    double n = 0;
    if (round % 2 == 0) {
      b = timeAll(previous::suggestWords, dictionary, typos, sink);
      n = timeAll(suggestWords, dictionary, typos, sink);
    } else {
      n = timeAll(suggestWords, dictionary, typos, sink);
      b = timeAll(previous::suggestWords, dictionary, typos, sink);
    }
    before.push_back(b);
    now.push_back(n);
    ratios.push_back(b / n);
  }
  const double perWord = 1e6 / static_cast<double>(typos.size());
  std::printf(
      "%-28s %9zu entries, %zu typos of %.1f bytes: before %6.1f us, now %6.1f us, "
      "ratio %.2f, %.1f suggestions each\n",
      name, dictionary.size(), typos.size(), bytes / static_cast<double>(typos.size()),
      median(before) * perWord, median(now) * perWord, median(ratios),
      static_cast<double>(sink) / (2.0 * rounds * static_cast<double>(typos.size())));
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::stoi(argv[1])) : 7;
  const auto seed = static_cast<std::uint32_t>(argc > 2 ? std::stoul(argv[2]) : 2026);
  const WordList source = loadQuietly("/usr/share/dict/american-english");
  for (const char* path :
       {"/usr/share/dict/american-english", "/usr/share/dict/american-english-large",
        "/usr/share/dict/american-english-huge", "/usr/share/dict/american-english-insane"}) {
    compare(std::filesystem::path(path).filename().c_str(), loadQuietly(path), source, rounds,
            seed);
  }
  compare("american-english-insane x8", eightfold("/usr/share/dict/american-english-insane"),
          source, rounds, seed);
  return 0;
}
