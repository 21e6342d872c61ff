// SPDX-License-Identifier: MIT
// load_only FILE [previous]: loads the dictionary file, with the previous
// loader when asked, and writes the number of entries; nothing else, so that
// GNU time's peak memory is the load's.
#include <iostream>
#include <string>

#include "previous.h"
#include "spellcore/dictionary.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "previous")) {
    std::cerr << "usage: load_only FILE [previous]\n";
    return 2;
  }
  WordList dictionary;
  if (argc == 3) {
    previous::loadDictionary(dictionary, argv[1]);
  } else {
    loadDictionary(dictionary, argv[1]);
  }
  std::cout << dictionary.size() << " entries\n";
  return 0;
}
