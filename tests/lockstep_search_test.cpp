// SPDX-License-Identifier: MIT
// The searches of sorted runs on their own, against std::lower_bound over the
// same runs.
#include "lockstep_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::string_literals;

// A case's name, a dictionary, and the prefixes whose runs are searched in
// it; each run's offset is its prefix's length.
using RunsCase = std::tuple<const char*, WordList, std::vector<std::string>>;

// Every text over the bytes of `alphabet` of at most `length` bytes, each
// after the prefix, sorted.
WordList everyText(const std::string& prefix, const std::string& alphabet, std::size_t length) {
  WordList texts = {prefix};
  for (std::size_t from = 0; length > 0; --length) {
    const std::size_t to = texts.size();
    for (std::size_t t = from; t < to; ++t) {
      for (const char byte : alphabet) texts.push_back(texts[t] + byte);
    }
    from = to;
  }
  std::sort(texts.begin(), texts.end());
  return texts;
}

WordList sorted(WordList words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

// Hundreds of entries after one prefix, with bytes just before and after the
// letters, letters that no entry holds, the null byte and 255, and every
// entry's shorter forms, among neighbours before and after the prefix.
WordList largeDictionary() {
  WordList dictionary = everyText("Q", "\0@AMZ[\xFF"s, 4);
  dictionary.insert(dictionary.end(), {"P", "PZZZ", "R", "RA"});
  return sorted(dictionary);
}

const RunsCase kCases[] = {
    {"the whole list, the empty entry first",
     sorted({"", "\0"s, "\0A"s, "A", "A\0"s, "A\0B"s, "AB", "ABC", "B", "\x7F", "\x80", "\xFF",
             "\xFF\xFF", "\xFF\xFF\xFF\xFF"}),
     {"", "A", "\xFF"}},
    {"entries that end at the offset, or one to three bytes after it",
     sorted({"AA", "AB", "AB\0"s, "AB\0\0"s, "ABA", "ABAB", "ABABAB", "ABB", "AB\x7F", "AB\x80",
             "AB\xFF", "AB\xFF\xFF", "AB\xFF\xFF\xFF", "AB\xFF\xFF\xFF\xFF", "AC"}),
     {"", "A", "AB", "ABA", "AB\xFF"}},
    {"the first three bytes after the offset alike, the rest not",
     sorted({"XAAA", "XAAAA", "XAAAB", "XAAA\xFF", "XAAB", "XAAB\0"s, "XAABA", "XAA\xFF",
             "XAA\xFF\xFF", "XAA\xFF\xFF\xFF", "XA\xFF\xFF", "XA\xFF\xFF\0"s, "X\xFF\xFF\xFF"}),
     {"", "X", "XA", "XAA"}},
    // A text past the end of the run's entries is not the entry after the run,
    // though the two have the same bytes after the offset.
    {"an entry after the run alike after the offset", {"AB", "BC"}, {"A"}},
    {"runs far longer than the searches in flight",
     largeDictionary(),
     {"", "Q", "QA", "QAA", "Q\0"s, "Q\xFF", "Q\xFF\xFF", "QM[", "R"}},
};

// Each entry's bytes from offset on, and texts near them that are not
// entries: one byte more or less, or the last byte raised or lowered.
std::vector<std::string> probesOf(Span run, std::size_t offset) {
  std::vector<std::string> probes = {"", "\0"s, "A", "\xFF", "\xFF\xFF\xFF\xFF\xFF"};
  for (Entry e = run.first; e != run.second; ++e) {
    const std::string text = e->substr(offset);
    probes.push_back(text);
    for (const char byte : "\0A\x80\xFF"s) probes.push_back(text + byte);
    if (text.empty()) continue;
    probes.push_back(text.substr(0, text.size() - 1));
    std::string raised = text;
    raised.back() = static_cast<char>(raised.back() + 1);
    probes.push_back(raised);
    std::string lowered = text;
    lowered.back() = static_cast<char>(lowered.back() - 1);
    probes.push_back(lowered);
  }
  return probes;
}

// The entries of the dictionary that begin with the prefix.
Span runOfPrefix(const WordList& dictionary, const std::string& prefix) {
  const Entry first = std::lower_bound(dictionary.begin(), dictionary.end(), prefix);
  const Entry last = std::partition_point(first, dictionary.end(), [&](const std::string& e) {
    return e.compare(0, prefix.size(), prefix) == 0;
  });
  return {first, last};
}

// Where std::lower_bound finds the candidate's whole text in its run, when it
// is an entry there.
std::vector<std::size_t> expectedPositions(const WordList& dictionary,
                                           const std::vector<Candidate>& candidates) {
  std::vector<std::size_t> positions;
  for (const auto& [run, offset, middle, tail] : candidates) {
    const std::string text = run.first->substr(0, offset) + std::string(middle) + std::string(tail);
    const Entry e = std::lower_bound(run.first, run.second, text);
    if (e != run.second && *e == text) {
      positions.push_back(static_cast<std::size_t>(e - dictionary.begin()));
    }
  }
  std::sort(positions.begin(), positions.end());
  return positions;
}

TEST(FindEntriesInLockstep, FindsWhatLowerBoundFinds) {
  std::size_t mostCandidates = 0;
  for (const auto& [name, dictionary, prefixes] : kCases) {
    // The probes of every run of the case go into one call, so that searches
    // of different offsets and runs share the slots. Each probe is split
    // into middle and tail at a few places.
    // The candidates view the probes' bytes, which stay where they are.
    std::vector<std::vector<std::string>> probes;
    probes.reserve(prefixes.size());
    std::vector<Candidate> candidates;
    for (const std::string& prefix : prefixes) {
      const Span run = runOfPrefix(dictionary, prefix);
      ASSERT_NE(run.first, run.second) << name << ": no entry begins with " << prefix;
      probes.push_back(probesOf(run, prefix.size()));
      for (const std::string& probe : probes.back()) {
        for (const std::size_t split : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
          const std::string_view whole = probe;
          const std::size_t at = std::min(split, whole.size());
          candidates.emplace_back(run, prefix.size(), whole.substr(0, at), whole.substr(at));
        }
      }
    }
    // Neighbouring slots, and a slot and the one that takes its place when
    // its search ends, get candidates of different runs and offsets.
    std::shuffle(candidates.begin(), candidates.end(), std::mt19937(7));
    mostCandidates = std::max(mostCandidates, candidates.size());
    std::vector<std::size_t> found;
    for (const Entry& e : findEntriesInLockstep(candidates)) {
      found.push_back(static_cast<std::size_t>(e - dictionary.begin()));
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expectedPositions(dictionary, candidates)) << name;
  }
  // Slots are refilled many times over.
  EXPECT_GT(mostCandidates, 10 * kSearchesInFlight);
}

TEST(FindEntriesInLockstep, FindsNothingForNoCandidates) {
  EXPECT_TRUE(findEntriesInLockstep({}).empty());
}

// The first entry of the span whose byte at offset is at least `byte`.
Entry firstFrom(Span span, std::size_t offset, int byte) {
  return std::lower_bound(span.first, span.second, byte,
                          [&](const std::string& e, int b) { return byteAt(e, offset) < b; });
}

TEST(LetterRunsOf, BeginsEachLetterWhereLowerBoundDoes) {
  // The longer spans are searched together, the shorter ones in turn: both
  // kinds are among the cases.
  bool together = false;
  bool inTurn = false;
  for (const auto& [name, dictionary, prefixes] : kCases) {
    for (const std::string& prefix : prefixes) {
      const Span span = runOfPrefix(dictionary, prefix);
      (span.second - span.first > kSmallSpan ? together : inTurn) = true;
      const LetterRuns runs = letterRunsOf(span, prefix.size());
      for (std::size_t l = 0; l < runs.size(); ++l) {
        EXPECT_EQ(runs[l], firstFrom(span, prefix.size(), static_cast<int>('A' + l)))
            << name << ", prefix " << prefix << " (" << span.second - span.first
            << " entries), run " << l;
      }
    }
  }
  EXPECT_TRUE(together && inTurn);
}

TEST(LetterRunsOf, EmptySpanGivesEmptyRuns) {
  const WordList dictionary = {"A", "B"};
  const Entry at = dictionary.begin() + 1;
  for (const Entry& e : letterRunsOf({at, at}, 0)) EXPECT_EQ(e, at);
}

TEST(RunWithByteAt, KeepsTheEntriesWithTheByte) {
  for (const auto& [name, dictionary, prefixes] : kCases) {
    for (const std::string& prefix : prefixes) {
      const Span span = runOfPrefix(dictionary, prefix);
      for (const int byte :
           {-1, 0, int{'@'}, int{'A'}, int{'B'}, int{'M'}, int{'Z'}, int{'['}, 0x7F, 0x80, 0xFF}) {
        const Span expected = {firstFrom(span, prefix.size(), byte),
                               firstFrom(span, prefix.size(), byte + 1)};
        EXPECT_EQ(runWithByteAt(span, prefix.size(), byte), expected)
            << name << ", prefix " << prefix << ", byte " << byte;
      }
    }
  }
}

}  // namespace
