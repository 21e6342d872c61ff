// SPDX-License-Identifier: MIT
// make_document WORDLIST TOKENS PERCENT SEED: writes to standard output a
// document of TOKENS words drawn from WORDLIST, PERCENT of them given one
// edit, in lower case and in lines of ten words. The same arguments give the
// same bytes.
#include <iostream>
#include <random>
#include <string>

#include "word_lists.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_document WORDLIST TOKENS PERCENT SEED\n";
    return 2;
  }
  const WordList dictionary = loadQuietly(argv[1]);
  const unsigned long tokens = std::stoul(argv[2]);
  const unsigned long percent = std::stoul(argv[3]);
  std::mt19937 random(static_cast<std::uint32_t>(std::stoul(argv[4])));
  if (dictionary.empty()) return 1;
  std::string document;
  for (unsigned long i = 0; i < tokens; ++i) {
    std::string word = dictionary[random() % dictionary.size()];
    if (random() % 100 < percent) word = withOneEdit(word, random);
    for (char& c : word) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    }
    document += word;
    document += (i % 10 == 9) ? '\n' : ' ';
  }
  std::cout << document;
  return 0;
}
