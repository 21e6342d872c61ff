#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Loads each loading shape at two sizes, the larger ten times the smaller,
# and fails when the larger costs more than 30 times the smaller: loading
# must grow about in step with the file, and a ratio with this wide a margin
# holds on a busy machine where no absolute time would.
#
# Then loads distinct lines of 200 bytes at 1, 2.5 and 10 times PIPE_MB, each
# from the file and through a named pipe, whose size is not known before it
# is read: the pipe must cost at most 1.2 times the file at the two larger
# sizes, and its growth from the smallest size to the largest at most 1.3
# times the file's (1.5 for both when PIPE_MB is below 160). The figure of
# each is its least user CPU time in rounds taken in turns, since a busy
# machine only ever adds to it. At the largest size, the two lists loaded
# must be the same.
#
# Usage: bench/load_scaling.sh [LOAD_ONLY] [MB] [PIPE_MB]
#   LOAD_ONLY  the program that loads one file and nothing else
#              (default build-bench/per_core/load_bench, which bench/run.sh
#              builds)
#   MB         the smaller size of the shapes that are made to a size, in
#              MB (default 10); the larger is ten times that
#   PIPE_MB    the smallest size of the named pipe's shape, in MB (default
#              16 times MB)
# Prints one line for each shape: its two sizes, their best times and the
# ratio; then one line for each size of the pipe's shape. Exit status 0 when
# every ratio is within its bound, 1 when one is not, 2 on a usage error. The
# larger load is stopped once it has taken 30 times the smaller, so that a
# shape gone quadratic fails without running for hours.
set -euo pipefail
# A load that fails inside a command substitution fails the script too,
# instead of giving a figure.
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
. bench/input_source.sh
load_only=${1:-build-bench/per_core/load_bench}
small_mb=${2:-10}
pipe_mb=${3:-$((small_mb * 16))}
[[ -x $load_only && $small_mb =~ ^[1-9][0-9]*$ && $pipe_mb =~ ^[1-9][0-9]*$ ]] || {
  echo "usage: bench/load_scaling.sh [LOAD_ONLY] [MB] [PIPE_MB]" >&2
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
start100() { shared_start "$1" 100; }
start10000() { shared_start "$1" 10000; }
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
for shape in line_feeds short_words long200 random16 one_line prefix990 start100 start10000; do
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

# The user CPU seconds of one load of FILE, through a named pipe when VIA is
# "pipe", to the millisecond (bash's own timing of a command). The system's
# share, the kernel's copying and the first touch of each page, is left out:
# it is what a busy machine varies most, and no build of the entries is in
# it.
cpu_seconds() {
  local input TIMEFORMAT=%3U
  input_source "$1" "$2"
  { time "$load_only" "$input" >/dev/null; } 2>"$work/time"
  wait
  cat "$work/time"
}
least() { printf '%s\n' "$@" | sort -g | sed -n 1p; }

# Below 160 MB, as in a quick run, a busy machine moves the pipe's figure
# by a fifth: there the bound is 1.5, which still fails a build far from
# linear (a walk of the keys for each 8 KiB piece, say), though not one that
# loses only a few tenths.
pipe_limit=$( ((pipe_mb >= 160)) && echo 1.2 || echo 1.5)
# A growth divides by the smallest size's times, the noisiest: its bound is
# 1.3 (the build with a walk of the keys for each piece grows 1.4 times the
# file's), 1.5 in a quick run.
growth_limit=$( ((pipe_mb >= 160)) && echo 1.3 || echo 1.5)
pipe_rounds=5
declare -A file_time pipe_time
echo
echo "200-byte lines          bytes  file user s  pipe user s   pipe/file (least of $pipe_rounds rounds in turns)"
for times in 2 5 20; do
  long200 $((pipe_mb * 1000000 * times / 2)) >"$work/pipe_shape.txt"
  files=()
  pipes=()
  for ((round = 0; round < pipe_rounds; ++round)); do
    if ((round % 2 == 0)); then
      files+=("$(cpu_seconds "$work/pipe_shape.txt" file)")
      pipes+=("$(cpu_seconds "$work/pipe_shape.txt" pipe)")
    else
      pipes+=("$(cpu_seconds "$work/pipe_shape.txt" pipe)")
      files+=("$(cpu_seconds "$work/pipe_shape.txt" file)")
    fi
  done
  file_time[$times]=$(least "${files[@]}")
  pipe_time[$times]=$(least "${pipes[@]}")
  ratio=$(awk -v f="${file_time[$times]}" -v p="${pipe_time[$times]}" 'BEGIN {printf "%.2f", p / f}')
  verdict=
  if ((times > 2)); then
    verdict=ok
    awk -v r="$ratio" -v l="$pipe_limit" 'BEGIN {exit !(r > l)}' && { verdict=FAILED; failed=1; }
  fi
  printf '%-14s %14d B %10s %12s %8s  %s\n' "" "$(stat -c %s "$work/pipe_shape.txt")" \
    "${file_time[$times]}" "${pipe_time[$times]}" "x$ratio" "$verdict"
done
# At the largest size the pipe's text has more pieces than the keys are
# walked times, so that pieces are built a few at a time: the list must be
# the file's, byte for byte.
listed() {
  local input
  input_source "$1" "$2"
  "$load_only" list "$input" | cksum
  wait
}
if [[ $(listed "$work/pipe_shape.txt" pipe) == "$(listed "$work/pipe_shape.txt" file)" ]]; then
  echo "the list loaded through the pipe at the largest size is the file's"
else
  echo "the list loaded through the pipe at the largest size differs from the file's: FAILED"
  failed=1
fi
file_growth=$(awk -v s="${file_time[2]}" -v l="${file_time[20]}" 'BEGIN {printf "%.2f", l / s}')
pipe_growth=$(awk -v s="${pipe_time[2]}" -v l="${pipe_time[20]}" 'BEGIN {printf "%.2f", l / s}')
verdict=ok
awk -v p="$pipe_growth" -v f="$file_growth" -v l="$growth_limit" 'BEGIN {exit !(p > f * l)}' &&
  { verdict=FAILED; failed=1; }
echo "growth from the smallest to the largest: file x$file_growth, pipe x$pipe_growth" \
  "(at most x$growth_limit the file's)  $verdict"
exit "$failed"
