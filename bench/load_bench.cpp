// SPDX-License-Identifier: MIT
// load_bench FILE
// load_bench list FILE
// load_bench time FILE LOADS
//
// Loading, for the core this program is linked against. With FILE alone,
// loads it once and writes the number of entries, and nothing else, so that
// GNU time's peak memory is the load's. With `list`, writes every entry of
// the loaded list, one a line, so that two cores can be compared byte for
// byte. With `time`, loads the file LOADS times and writes the median time of
// one load in milliseconds. bench/run.sh builds this program once for each
// core and runs the two in turns.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "spellcore/dictionary.h"

namespace {

double medianMillisecondsPerLoad(const std::string& path, int loads) {
  std::vector<double> times;
  for (int load = 0; load < loads; ++load) {
    const auto start = std::chrono::steady_clock::now();
    WordList dictionary;
    loadDictionary(dictionary, path);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (argc == 2) {
    WordList dictionary;
    loadDictionary(dictionary, argv[1]);
    std::cout << dictionary.size() << " entries\n";
  } else if (argc == 3 && mode == "list") {
    WordList dictionary;
    loadDictionary(dictionary, argv[2]);
    for (const std::string& entry : dictionary) std::cout << entry << '\n';
  } else if (argc == 4 && mode == "time") {
    std::printf("%.3f\n", medianMillisecondsPerLoad(argv[2], std::max(1, std::stoi(argv[3]))));
  } else {
    std::cerr << "usage: load_bench FILE\n"
                 "       load_bench list FILE\n"
                 "       load_bench time FILE LOADS\n";
    return 2;
  }
  return 0;
}
