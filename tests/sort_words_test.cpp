// SPDX-License-Identifier: MIT
// The loader's sort on its own, against the plain model of an ordered set of
// strings, where the sort takes its short cuts: bytes that every key of a
// bucket shares skipped at once, keys that end inside or right after those
// bytes, equal entries, the bytes around the line feed, and a run of keys
// already sorted by an earlier call merged with the others.
#include "sort_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace std::string_literals;

// A key to each entry, in the entries' order, with the entries written into
// text, each ended by a line feed as the loader marks them.
//
// The keys point into text, which must not change while they are used.
std::vector<const char*> keysOf(const std::vector<std::string>& entries, std::string& text) {
  std::vector<std::size_t> starts;
  starts.reserve(entries.size());
  for (const std::string& entry : entries) {
    starts.push_back(text.size());
    text += entry + '\n';
  }
  // The text no longer grows: its bytes stay where the keys point.
  std::vector<const char*> keys;
  keys.reserve(starts.size());
  for (const std::size_t start : starts) keys.push_back(text.data() + start);
  return keys;
}

std::string entryAt(const char* key) {
  std::string entry;
  while (*key != '\n') entry += *key++;
  return entry;
}

std::vector<std::string> entriesOf(const std::vector<const char*>& keys) {
  std::vector<std::string> entries;
  entries.reserve(keys.size());
  for (const char* key : keys) entries.push_back(entryAt(key));
  return entries;
}

// The order of std::string, byte-wise with a prefix first, without repeats.
std::vector<std::string> modelOf(const std::vector<std::string>& entries) {
  const std::set<std::string> sorted(entries.begin(), entries.end());
  return {sorted.begin(), sorted.end()};
}

// Sorts the entries in the given order and in shuffled ones, since the first
// key of a bucket is the one the others are compared with for their shared
// bytes: the one that ends or differs first may stand anywhere.
void expectSortedAsTheModel(const std::vector<std::string>& entries, const std::string& name) {
  std::mt19937 random(7);
  std::vector<std::string> order = entries;
  for (int round = 0; round < 4; ++round) {
    std::string text;
    std::vector<const char*> keys = keysOf(order, text);
    sortAndRemoveDuplicates(keys);
    EXPECT_EQ(entriesOf(keys), modelOf(entries)) << name << ", order " << round;
    std::shuffle(order.begin(), order.end(), random);
  }
}

std::string randomLetters(std::mt19937& random, std::size_t length) {
  std::string letters;
  for (std::size_t i = 0; i < length; ++i) letters += static_cast<char>('A' + random() % 26);
  return letters;
}

// Keys alike for a long start, in buckets large enough for the radix sort
// (300 keys) and in small ones (20): each case's entries also hold the
// shared start alone, the start cut short, entries that end right after it
// or one byte later, and repeats.
TEST(SortWords, LongSharedStartsAgreeWithTheModel) {
  std::mt19937 random(11);
  const std::string start = randomLetters(random, 10'000);
  for (const std::size_t count : {20u, 300u}) {
    // A case's name, the shared start, and the entries beside those that
    // begin with it.
    const std::tuple<const char*, std::string, std::vector<std::string>> cases[] = {
        {"a 10,000-byte start", start, {}},
        {"with the start alone", start, {start, start}},
        {"with the start one byte short", start, {start.substr(0, start.size() - 1)}},
        {"with one byte more after it", start, {start + "A", start + "\t", start + "\0"s}},
        {"with its first half", start, {start.substr(0, 5'000), start.substr(0, 4'999) + "Z"}},
        {"a 10-byte start", start.substr(0, 10), {start.substr(0, 10)}},
    };
    for (const auto& [name, shared, extra] : cases) {
      std::vector<std::string> entries = extra;
      for (std::size_t i = 0; i < count; ++i) {
        entries.push_back(shared + randomLetters(random, random() % 4));
      }
      entries.push_back(entries.back());  // a repeat
      expectSortedAsTheModel(entries, std::string(name) + ", " + std::to_string(count));
    }
  }
}

// The shared bytes are compared eight at a time: the first difference, or
// the end of one entry, at each place in such a block and just past the
// first ones, whatever byte stands there, in a key first, second, third (the
// first one compared with the first after those two) or last.
TEST(SortWords, FirstDifferenceAtEveryPlaceOfASharedStart) {
  const std::string oddBytes = "\0\001\t\013\r A`Z\177\200\377"s;
  const std::string start = "QRSTUVWXYZQRSTUVWXYZ";
  for (std::size_t place = 0; place < start.size(); ++place) {
    std::vector<std::string> odd;
    for (const char byte : oddBytes) {
      std::string differs = start;
      differs[place] = byte;
      odd.push_back(differs);
    }
    odd.push_back(start.substr(0, place));  // ends there
    for (const std::string& limiting : odd) {
      for (const std::size_t at : {0u, 1u, 2u, 60u}) {
        std::vector<std::string> entries;
        entries.reserve(61);
        for (std::size_t i = 0; i < 60; ++i) {
          entries.push_back(start + static_cast<char>('A' + i % 26));
        }
        entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(at), limiting);
        std::string text;
        std::vector<const char*> keys = keysOf(entries, text);
        sortAndRemoveDuplicates(keys);
        EXPECT_EQ(entriesOf(keys), modelOf(entries))
            << "place " << place << ", byte "
            << int(static_cast<unsigned char>(limiting.size() > place ? limiting[place] : '\n'))
            << ", key " << at;
      }
    }
  }
}

// Many copies of one entry only, long or short, and the empty entry among
// others: all of a bucket end together.
TEST(SortWords, EqualEntriesLeaveOneKey) {
  const std::string line(10'000, 'W');
  // A case's name, and its entries.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"one long entry 100 times", std::vector<std::string>(100, line)},
      {"one short entry 100 times", std::vector<std::string>(100, "W")},
      {"the empty entry 100 times", std::vector<std::string>(100, "")},
      {"the empty entry among others", {"", "B", "", "A", "BA", ""}},
  };
  for (const auto& [name, entries] : cases) expectSortedAsTheModel(entries, name);
  std::vector<std::string> mixed(100, line);
  for (std::size_t i = 0; i < 100; ++i) mixed.push_back(line + static_cast<char>('A' + i % 3));
  expectSortedAsTheModel(mixed, "a long entry, and three one byte longer, 100 times each");
}

// Each entry a prefix of the next: every level of the radix sort splits off
// one key, so that after a few dozen levels the rest go to the comparison
// sort; a recursion for each of them would exhaust the stack.
TEST(SortWords, EntriesThatArePrefixesOfOneAnother) {
  std::vector<std::string> entries;
  for (std::size_t length = 1; length <= 5'000; ++length) {
    entries.push_back(std::string(length, 'A'));
    if (length % 100 == 0) entries.push_back(std::string(length, 'A') + "\377");
  }
  entries.push_back(entries[3'000]);
  std::string text;
  std::vector<const char*> keys = keysOf(entries, text);
  sortAndRemoveDuplicates(keys);
  EXPECT_EQ(entriesOf(keys), modelOf(entries));
}

// The same chain with every entry twice: past the radix sort's levels the
// comparison sort meets repeats, the last of them the two longest entries,
// and keeps one key of each.
TEST(SortWords, RepeatsPastTheLevelsOfBucketsLeaveOneKey) {
  std::vector<std::string> entries;
  for (std::size_t length = 1; length <= 200; ++length) {
    entries.push_back(std::string(length, 'A'));
    entries.push_back(std::string(length, 'A'));
  }
  expectSortedAsTheModel(entries, "a chain of 200 prefixes, each twice");
}

// Keys sorted by an earlier call, then more keys after them: the two runs
// merge, the entries both hold once.
TEST(SortWords, KeysSortedBeforeMergeWithTheOthers) {
  std::mt19937 random(5);
  const std::string start(100, 'S');
  std::vector<std::string> first;
  std::vector<std::string> later;
  for (std::size_t i = 0; i < 2'000; ++i) {
    first.push_back(start + randomLetters(random, 1 + random() % 2));
    later.push_back(start + randomLetters(random, 1 + random() % 2));
  }
  // A case's name, the entries sorted first, and those sorted after them.
  const std::tuple<const char*, std::vector<std::string>, std::vector<std::string>> cases[] = {
      {"both with shared entries and repeats", first, later},
      {"the same entries again", first, first},
      {"nothing after", first, {}},
      {"nothing before", {}, later},
      {"all after the last before", {"A", "B"}, {"C", "C", "D"}},
      {"all before the first before", {"X", "Y"}, {"", "A", "WW"}},
      {"bytes around the line feed and of 128 or more",
       {"A\t", "A\377", "B"},
       {"A\200", "A", "A\001", "A\0"s, "A\377", "A\t\t"}},
  };
  for (const auto& [name, before, after] : cases) {
    std::vector<std::string> all = before;
    all.insert(all.end(), after.begin(), after.end());
    std::string text;
    const std::vector<const char*> allKeys = keysOf(all, text);
    const auto split = allKeys.begin() + static_cast<std::ptrdiff_t>(before.size());
    std::vector<const char*> keys(allKeys.begin(), split);
    sortAndRemoveDuplicates(keys);
    const std::size_t sorted = keys.size();
    keys.insert(keys.end(), split, allKeys.end());
    sortAndRemoveDuplicates(keys, sorted);
    EXPECT_EQ(entriesOf(keys), modelOf(all)) << name;
  }
}

}  // namespace
