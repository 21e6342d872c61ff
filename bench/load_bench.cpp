// SPDX-License-Identifier: MIT
// load_bench FILE
// load_bench list FILE
// load_bench time FILE LOADS
// load_bench share FILE OTHER PAIRS
//
// Loading, for the core this program is linked against. With FILE alone,
// loads it once and writes the number of entries, and nothing else, so that
// GNU time's peak memory is the load's. With `list`, writes every entry of
// the loaded list, one a line, so that two cores can be compared byte for
// byte. With `time`, loads the file LOADS times and writes the median time of
// one load in milliseconds. With `share`, loads FILE and OTHER in turns,
// PAIRS times each, and writes the median over the pairs of FILE's processor
// time (user and system) divided by OTHER's: two loads a moment apart see
// the same machine, so that a busy one changes their ratio far less than
// their times. bench/run.sh builds this program once for each core and runs
// the two in turns.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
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

// The processor time this process has used so far, in milliseconds.
double processorMilliseconds() {
  return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double processorMillisecondsOfLoad(const std::string& path) {
  const double start = processorMilliseconds();
  WordList dictionary;
  loadDictionary(dictionary, path);
  return processorMilliseconds() - start;
}

double medianShareOfProcessorTime(const std::string& path, const std::string& other, int pairs) {
  std::vector<double> shares;
  for (int pair = 0; pair < pairs; ++pair) {
    const double first = processorMillisecondsOfLoad(path);
    shares.push_back(first / processorMillisecondsOfLoad(other));
  }
  std::sort(shares.begin(), shares.end());
  return shares[shares.size() / 2];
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
  } else if (argc == 5 && mode == "share") {
    std::printf("%.3f\n",
                medianShareOfProcessorTime(argv[2], argv[3], std::max(1, std::stoi(argv[4]))));
  } else {
    std::cerr << "usage: load_bench FILE\n"
                 "       load_bench list FILE\n"
                 "       load_bench time FILE LOADS\n"
                 "       load_bench share FILE OTHER PAIRS\n";
    return 2;
  }
  return 0;
}
