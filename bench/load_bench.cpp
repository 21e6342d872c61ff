// SPDX-License-Identifier: MIT
// The dictionary loader against the previous one, side by side in one run, on
// the two real word lists and on a list of 5,000,000 entries made from the
// larger one (each of its lines with each of the letters Q J X Z K V W F
// appended), which is written to a temporary file for the run. Before the
// timing, both loaders' lists are compared entry for entry.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "previous.h"
#include "spellcore/dictionary.h"
#include "word_lists.h"

namespace {

const std::string& listPath(int list) {
  static const std::string paths[] = {kWordLists[0], kWordLists[1],
                                      writeEightfoldList(kWordLists[1])};
  return paths[list];
}

template <void (*Load)(WordList&, const std::string&)>
void loadList(benchmark::State& state) {
  const std::string& path = listPath(static_cast<int>(state.range(0)));
  WordList loaded;
  if (!path.empty()) Load(loaded, path);
  if (loaded.empty()) {
    state.SkipWithError("word list missing: install wamerican and wamerican-insane");
    return;
  }
  WordList before;
  previous::loadDictionary(before, path);
  if (loaded != before) {
    state.SkipWithError("the two loaders disagree");
    return;
  }
  for (auto _ : state) {
    WordList dictionary;
    Load(dictionary, path);
    benchmark::DoNotOptimize(dictionary.data());
  }
  state.counters["entries"] = static_cast<double>(loaded.size());
}

void BM_Load(benchmark::State& state) { loadList<loadDictionary>(state); }
void BM_PreviousLoad(benchmark::State& state) { loadList<previous::loadDictionary>(state); }

// 0: 102,480 entries, 1: 631,969 entries, 2: 5,056,360 entries.
BENCHMARK(BM_Load)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreviousLoad)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!listPath(2).empty()) std::filesystem::remove(listPath(2));
  return 0;
}
