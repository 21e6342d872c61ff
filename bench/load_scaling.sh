#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Loads each loading shape at two sizes, the larger ten times the smaller,
# and fails when the larger costs more than 30 times the smaller: loading
# must grow about in step with the file, and a ratio with this wide a margin
# holds on a busy machine where no absolute time would.
#
# Then loads distinct lines of 200 bytes at 1, 2.5 and 10 times PIPE_MB, each
# from the file and through a named pipe, whose size is not known before it
# is read, and counts the instructions of each load (valgrind's callgrind):
# the pipe must execute at most 1.03 times the file's instructions at the
# two larger sizes, and their growth from the smallest size to the largest
# must be at most 1.02 times the file's. A count is the same on a busy machine,
# where a small load's time is not; the least user CPU time of each in
# rounds taken in turns is shown beside it. At the largest size, the two
# lists loaded must be the same.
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
# ratio; then one line for each size of the pipe's shape, with its times and
# instructions. Exit status 0 when every ratio is within its bound, 1 when
# one is not, 2 on a usage error. A run of the larger load is stopped once
# it has taken 90 times the smaller's best, so that a shape gone quadratic
# fails without running for hours; the ratio judged is that of the best
# times.
set -euo pipefail
# A load that fails inside a command substitution fails the script too,
# instead of giving a figure.
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
. bench/input_source.sh
load_only=${1:-build-bench/per_core/load_bench}
small_mb=${2:-10}
pipe_mb=${3:-$((small_mb * 16))}
[[ -x $load_only && $small_mb =~ ^[1-9][0-9]*$ && $pipe_mb =~ ^[1-9][0-9]*$ ]] &&
  command -v valgrind >/dev/null || {
  echo "usage: bench/load_scaling.sh [LOAD_ONLY] [MB] [PIPE_MB] (valgrind must be installed)" >&2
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
  # One run disturbed by other work must not stop the larger load: only one
  # past three times the limit, which a quadratic shape soon is.
  large_time=$(best_time "$large" "$(awk -v s="$small_time" -v l="$limit" 'BEGIN {print s * l * 3}')")
  if [[ $large_time == stopped ]]; then
    printf '%-28s %11d B %8s s %11d B  stopped after %s times: FAILED\n' "$name" \
      "$(stat -c %s "$small")" "$small_time" "$(stat -c %s "$large")" $((limit * 3))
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
# The instructions that one load of FILE executes, through a named pipe when
# VIA is "pipe", counted by valgrind's callgrind over the whole process (the
# cat that fills the pipe is a process of its own, not counted). The same
# load executes the same instructions on a quiet or a busy machine.
instructions() {
  local input
  input_source "$1" "$2"
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$load_only" "$input" \
    >/dev/null 2>"$work/callgrind"
  wait
  sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$work/callgrind"
}

# The pipe is judged by its instructions, and its times are shown: a small
# load's time is too short for a ratio (at 32 MB it takes 24 to 36 ms, and
# its growth once failed in ten quick runs of an unchanged tree). Today the
# pipe executes 1.5 % more instructions than the file at 32 MB and 0.5 % at
# 320 MB, and grows as the file does (x13.8 against x13.9). A count moves
# only with the code, so that its bounds are close: 1.03 for the pipe
# against the file at the two larger sizes, and 1.02 for its growth against
# the file's. A walk of all the keys for each piece of 8 MiB (39 walks at
# 320 MB, where 32 are enough) already gives 1.049 and 1.034 there.
pipe_limit=1.03
growth_limit=1.02
pipe_rounds=5
declare -A file_time pipe_time file_count pipe_count
echo
echo "200-byte lines          bytes  file user s  pipe user s   (least of $pipe_rounds rounds in turns)" \
  "   file instructions    pipe instructions  pipe/file"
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
  file_count[$times]=$(instructions "$work/pipe_shape.txt" file)
  pipe_count[$times]=$(instructions "$work/pipe_shape.txt" pipe)
  [[ -n ${file_count[$times]} && -n ${pipe_count[$times]} ]] ||
    { echo "callgrind counted no instructions: $(cat "$work/callgrind")"; exit 1; }
  ratio=$(awk -v f="${file_count[$times]}" -v p="${pipe_count[$times]}" 'BEGIN {printf "%.3f", p / f}')
  verdict=
  if ((times > 2)); then
    verdict=ok
    awk -v r="$ratio" -v l="$pipe_limit" 'BEGIN {exit !(r > l)}' && { verdict=FAILED; failed=1; }
  fi
  printf '%-14s %14d B %10s %12s %33d %20d %8s  %s\n' "" "$(stat -c %s "$work/pipe_shape.txt")" \
    "${file_time[$times]}" "${pipe_time[$times]}" "${file_count[$times]}" "${pipe_count[$times]}" \
    "x$ratio" "$verdict"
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
file_growth=$(awk -v s="${file_count[2]}" -v l="${file_count[20]}" 'BEGIN {printf "%.2f", l / s}')
pipe_growth=$(awk -v s="${pipe_count[2]}" -v l="${pipe_count[20]}" 'BEGIN {printf "%.2f", l / s}')
verdict=ok
awk -v p="$pipe_growth" -v f="$file_growth" -v l="$growth_limit" 'BEGIN {exit !(p > f * l)}' &&
  { verdict=FAILED; failed=1; }
echo "instructions' growth from the smallest to the largest: file x$file_growth, pipe x$pipe_growth" \
  "(at most x$growth_limit the file's)  $verdict"
exit "$failed"
