#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Loads each loading shape at two sizes, the larger ten times the smaller,
# and fails when the larger costs more than 30 times the smaller: loading
# must grow about in step with the file, and a ratio with this wide a margin
# holds on a busy machine where no absolute time would.
#
# Usage: bench/load_scaling.sh [LOAD_ONLY] [MB]
#   LOAD_ONLY  the program that loads one file and nothing else
#              (default build-bench/per_core/load_bench, which bench/run.sh
#              builds)
#   MB         the smaller size of the shapes that are made to a size, in
#              MB (default 10); the larger is ten times that
# Prints one line for each shape: its two sizes, their best times and the
# ratio. Exit status 0 when every ratio is at most 30, 1 when one is larger,
# 2 on a usage error. The larger load is stopped once it has taken 30 times
# the smaller, so that a shape gone quadratic fails without running for hours.
set -euo pipefail
cd "$(dirname "$0")/.."
load_only=${1:-build-bench/per_core/load_bench}
small_mb=${2:-10}
[[ -x $load_only && $small_mb =~ ^[1-9][0-9]*$ ]] || {
  echo "usage: bench/load_scaling.sh [LOAD_ONLY] [MB]" >&2
  exit 2
}
work=$(mktemp -d /tmp/load-scaling.XXXXXX)
trap 'rm -rf "$work"' EXIT
insane=/usr/share/dict/american-english-insane
limit=30

# Each shape writes BYTES bytes (about) to standard output; random ones from
# a fixed seed, so that the same command writes the same bytes.
line_feeds() { head -c "$1" /dev/zero | tr '\0' '\n'; }
one_line() { head -c "$1" /dev/zero | tr '\0' 'q'; }
# Random lower-case words of 1 to 10 letters.
short_words() {
  awk -v bytes="$1" 'BEGIN {
    srand(1)
    while (written < bytes) {
      n = 1 + int(rand() * 10); word = ""
      for (i = 0; i < n; ++i) word = word sprintf("%c", 97 + int(rand() * 26))
      print word; written += n + 1
    }
  }'
}
random16() {
  awk -v lines="$(($1 / 17))" 'BEGIN {
    srand(16)
    for (n = 0; n < lines; ++n) {
      word = ""
      for (i = 0; i < 16; ++i) word = word sprintf("%c", 97 + int(rand() * 26))
      print word
    }
  }'
}
# Distinct lines of LENGTH bytes: each holds its own number in five letters,
# at its start (AT 0) or at its end (AT 1) after a run of 'p' shared by all.
numbered() {
  awk -v lines="$(($1 / ($2 + 1)))" -v length_="$2" -v at="$3" 'BEGIN {
    for (i = 0; i < length_ - 5; ++i) run = run "p"
    for (n = 0; n < lines; ++n) {
      number = ""
      for (m = n; length(number) < 5; m = int(m / 26)) number = number sprintf("%c", 97 + m % 26)
      print at ? run number : number run
    }
  }'
}
long200() { numbered "$1" 200 0; }
prefix990() { numbered "$1" 995 1; }
# The real word list, each line once with each of the LETTERS appended.
appended() {
  awk -v letters="$1" '{for (i = 1; i <= length(letters); i++) print $0 substr(letters, i, 1)}' "$insane"
}
# D distinct lines, then repeats of the first ones: D is two less than the
# keys that the loader holds before it first drops repeated lines (1/32 of
# the file's size and 524,288, for lines of seven bytes), so that a limit
# that forgot the distinct entries found would sort again every few lines.
# The smaller file has 20 repeated lines, the larger ten times its lines.
repeats_after_distinct() {
  local lines=$1
  local distinct=$((lines * 7 / 32 + 524288 - 2))
  awk -v lines="$lines" -v distinct="$distinct" 'BEGIN {
    for (n = 0; n < lines; ++n) {
      word = "a"
      for (m = n % distinct; length(word) < 6; m = int(m / 26)) word = word sprintf("%c", 97 + m % 26)
      print word
    }
  }'
}

# The best of three whole-process times of loading FILE, in seconds, or
# "stopped" when a run takes longer than BOUND seconds.
best_time() {
  local file=$1 bound=$2 best= start end elapsed
  for _ in 1 2 3; do
    start=$(date +%s%N)
    timeout "$bound" "$load_only" "$file" >/dev/null || { echo stopped; return; }
    end=$(date +%s%N)
    elapsed=$(((end - start) / 1000))
    [[ -z $best || $elapsed -lt $best ]] && best=$elapsed
  done
  awk -v us="$best" 'BEGIN {printf "%.3f", us / 1e6}'
}

failed=0
check() {
  local name=$1 small=$2 large=$3
  local small_time large_time
  small_time=$(best_time "$small" 600)
  large_time=$(best_time "$large" "$(awk -v s="$small_time" -v l="$limit" 'BEGIN {print s * l}')")
  if [[ $large_time == stopped ]]; then
    printf '%-28s %11d B %8s s %11d B  stopped after %s times: FAILED\n' "$name" \
      "$(stat -c %s "$small")" "$small_time" "$(stat -c %s "$large")" "$limit"
    failed=1
    return
  fi
  local ratio
  ratio=$(awk -v s="$small_time" -v l="$large_time" 'BEGIN {printf "%.1f", l / s}')
  local verdict=ok
  awk -v r="$ratio" -v l="$limit" 'BEGIN {exit !(r > l)}' && { verdict=FAILED; failed=1; }
  printf '%-28s %11d B %8s s %11d B %8s s  x%-6s %s\n' "$name" "$(stat -c %s "$small")" \
    "$small_time" "$(stat -c %s "$large")" "$large_time" "$ratio" "$verdict"
}

small=$((small_mb * 1000000))
large=$((small * 10))
echo "shape                          smaller        time         larger        time   ratio"
for shape in line_feeds short_words long200 random16 one_line prefix990; do
  "$shape" "$small" >"$work/small.txt"
  "$shape" "$large" >"$work/large.txt"
  check "$shape" "$work/small.txt" "$work/large.txt"
done
if [[ -r $insane ]]; then
  appended Q >"$work/small.txt"
  appended QJXZKVWFBM >"$work/large.txt"
  check "word list, letters appended" "$work/small.txt" "$work/large.txt"
fi
# 20 repeated lines after the distinct ones at the smaller size.
repeated_small=$(((524288 + 18) * 32 / 25 + 1))
repeats_after_distinct "$repeated_small" >"$work/small.txt"
repeats_after_distinct $((repeated_small * 10)) >"$work/large.txt"
check "repeats after distinct lines" "$work/small.txt" "$work/large.txt"
exit "$failed"
