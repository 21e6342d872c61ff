#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks and runs them on the real word lists:
#   - micro-benchmarks of loading, lookup and suggestions (Google Benchmark);
#   - whole runs of doccheck against doccheck_reference, the same program
#     built on the straightforward model of the core (hyperfine), with ratios;
#   - peak memory on a large document and time on one very long token;
#   - one missing word's cost, today's generator against the previous one in
#     one process, and whole runs on Bible verses against doccheck_previous,
#     doccheck built on the previous core;
#   - loading, today's loader against the previous one, speed and peak memory.
# Usage: bench/run.sh [TOKENS]   (default 50000 tokens per document)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ libbenchmark-dev hyperfine wamerican wamerican-large wamerican-huge
  wamerican-insane bible-kjv time)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=$( ((EUID == 0)) || echo sudo)
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

tokens=${1:-50000}
cmake --workflow --preset bench
bin=build-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
small=/usr/share/dict/american-english
large=/usr/share/dict/american-english-insane

echo "== machine"
echo "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)," \
  "$(free -g | awk '/Mem:/ {print $2}') GiB"

echo "== micro-benchmarks"
"$bin/bench/core_bench" --benchmark_min_time=0.5

echo "== whole runs: $tokens tokens of common words, 30 % with one edit, and a clean document"
"$bin/bench/make_document" "$small" "$tokens" 30 1 >"$work/typos.txt"
"$bin/bench/make_document" "$small" "$tokens" 0 2 >"$work/clean.txt"

# The command line of a whole run: PROGRAM, its report on the screen sent to
# /dev/null, answering its prompts from a here-document with the ANSWERS.
run() {
  local program=$1
  shift
  printf '%s >/dev/null <<END\n' "$program"
  printf '%s\n' "$@"
  printf 'END'
}

for dictionary in "$small" "$large"; do
  for document in typos clean; do
    for destination in S F; do
      answers=("$dictionary" "$work/$document.txt" "$destination")
      [[ $destination == F ]] && answers+=("$work/report.txt")
      echo "-- $(basename "$dictionary"), $document document, answer $destination"
      hyperfine --shell bash --warmup 1 --runs 3 --style basic \
        -n doccheck "$(run "$bin/doccheck/doccheck" "${answers[@]}")" \
        -n reference "$(run "$bin/bench/doccheck_reference" "${answers[@]}")" 2>&1 |
        grep -vE '^\s*$'
    done
  done
done

# Runs both programs with the same answers and fails unless their outputs are
# the same bytes.
same_output() {
  local answers=$1 first=$2 second=$3
  cmp <(printf '%s' "$answers" | "$first") <(printf '%s' "$answers" | "$second") ||
    { echo "$first and $second disagree"; exit 1; }
  echo "$(basename "$first") and $(basename "$second") agree byte for byte"
}

echo "== the reports agree byte for byte"
same_output "$large"$'\n'"$work/typos.txt"$'\nS\n' "$bin/doccheck/doccheck" \
  "$bin/bench/doccheck_reference"

echo "== one missing word: the generator against the previous one, in one process"
"$bin/bench/miss_bench" 11

echo "== whole runs: $tokens tokens of Bible verses, 30 % with one edit, against the previous core"
bible "Gen1:1-Rev22:21" >"$work/bible.txt"
"$bin/bench/make_document" --text "$work/bible.txt" "$tokens" 30 1 >"$work/verses.txt"
answers=("$large" "$work/verses.txt" S)
hyperfine --shell bash --warmup 1 --runs 9 --style basic \
  -n doccheck "$(run "$bin/doccheck/doccheck" "${answers[@]}")" \
  -n previous "$(run "$bin/bench/doccheck_previous" "${answers[@]}")" 2>&1 | grep -vE '^\s*$'
same_output "$(printf '%s\n' "${answers[@]}")"$'\n' "$bin/doccheck/doccheck" \
  "$bin/bench/doccheck_previous"

echo "== one token of 1,000,000 bytes, and peak memory"
head -c 1000000 /dev/zero | tr '\0' 'e' >"$work/long.txt"
command time -f '1,000,000-byte token: %e s, peak %M KiB' \
  "$bin/doccheck/doccheck" >/dev/null <<<"$large"$'\n'"$work/long.txt"$'\nS'
# A word as long as the dictionary's one entry and close to it: a run of one
# letter against the same run one longer, and random letters against the same
# with one letter replaced 10 bytes from the end. Both programs, checking one
# such word.
head -c 1000000 /dev/zero | tr '\0' 'a' >"$work/run.dict"
{ cat "$work/run.dict"; echo a; } >"$work/run.word"
tr -dc 'a-z' </dev/urandom | head -c 1000000 >"$work/random.dict"
{ head -c 999990 "$work/random.dict"; [[ $(tail -c 10 "$work/random.dict" | head -c 1) == q ]] && printf x || printf q
  tail -c 9 "$work/random.dict"; echo; } >"$work/random.word"
for shape in run random; do
  command time -f "doccheck, 1,000,000-byte entry and word ($shape): %e s, peak %M KiB" \
    "$bin/doccheck/doccheck" >/dev/null <<<"$work/$shape.dict"$'\n'"$work/$shape.word"$'\nS'
  { echo "$work/$shape.dict"; cat "$work/$shape.word"; echo n; } >"$work/$shape.answers"
  command time -f "wordcheck, 1,000,000-byte entry and word ($shape): %e s, peak %M KiB" \
    "$bin/wordcheck/wordcheck" >/dev/null <"$work/$shape.answers"
done
command time -f 'dictionary alone (empty document): %e s, peak %M KiB' \
  "$bin/doccheck/doccheck" >/dev/null <<<"$large"$'\n/dev/null\nS'
cp "$work/clean.txt" "$work/big.txt"
while [[ $(stat -c %s "$work/big.txt") -lt 200000000 ]]; do
  cat "$work/big.txt" "$work/big.txt" >"$work/bigger.txt" && mv "$work/bigger.txt" "$work/big.txt"
done
command time -f "$(($(stat -c %s "$work/big.txt") / 1000000)) MB document, report to a file: %e s, peak %M KiB" \
  "$bin/doccheck/doccheck" >/dev/null <<<"$large"$'\n'"$work/big.txt"$'\nF\n'"$work/report.txt"

echo "== loading: the loader against the previous one, side by side (Google Benchmark)"
"$bin/bench/load_bench" --benchmark_min_time=0.5 --benchmark_repetitions=5 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

echo "== loading: peak memory of each shape, the loader and the previous one (GNU time)"
inputs=$(bench/make_load_inputs.sh "$work/load")
for file in "$inputs"/lf100.txt "$inputs"/words40.txt "$inputs"/words94.txt "$large" \
  "$inputs"/list5m.txt; do
  for loader in new previous; do
    command time -f "$(basename "$file") ($(stat -c %s "$file") bytes), $loader: %e s, peak %M KiB" \
      "$bin/bench/load_only" "$file" $([[ $loader == previous ]] && echo previous)
  done
done
