// SPDX-License-Identifier: MIT
// make_document WORDLIST TOKENS PERCENT SEED
// make_document --text FILE TOKENS PERCENT SEED
//
// Writes to standard output a document of TOKENS words, PERCENT of them given
// one random edit, in lines of ten words. The words are drawn at random from
// the dictionary WORDLIST and written in lower case, or, with --text, taken
// in order from the text FILE (from its start again when it runs out),
// skipping its tokens without a letter, such as verse numbers. The same
// arguments give the same bytes.
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "word_lists.h"

namespace {

bool hasLetter(const std::string& token) {
  for (const char c : token) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

std::vector<std::string> tokensOf(const char* path) {
  std::ifstream in(path);
  std::vector<std::string> tokens;
  std::string token;
  while (in >> token) {
    if (hasLetter(token)) tokens.push_back(token);
  }
  return tokens;
}

void toLowerCase(std::string& word) {
  for (char& c : word) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool fromText = argc == 6 && std::strcmp(argv[1], "--text") == 0;
  if (argc != 5 && !fromText) {
    std::cerr << "usage: make_document WORDLIST TOKENS PERCENT SEED\n"
                 "       make_document --text FILE TOKENS PERCENT SEED\n";
    return 2;
  }
  char** args = fromText ? argv + 2 : argv + 1;
  const std::vector<std::string> words = fromText ? tokensOf(args[0]) : loadQuietly(args[0]);
  const unsigned long tokens = std::stoul(args[1]);
  const unsigned long percent = std::stoul(args[2]);
  std::mt19937 random(static_cast<std::uint32_t>(std::stoul(args[3])));
  if (words.empty()) return 1;
  std::string document;
  for (unsigned long i = 0; i < tokens; ++i) {
    std::string word = fromText ? words[i % words.size()] : words[random() % words.size()];
    if (random() % 100 < percent) word = withOneEdit(word, random);
    if (!fromText) toLowerCase(word);
    document += word;
    document += (i % 10 == 9) ? '\n' : ' ';
  }
  std::cout << document;
  return 0;
}
