#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Loads each loading shape once and fails when its peak memory (GNU time's
# largest resident set) passes its bound: FACTOR x (the file's bytes + 32
# bytes for each distinct entry) + 16 MB. No shape may take more than 1.5 for
# FACTOR; each takes the least that holds today's peak with about a tenth to
# spare, so that a loader grown by a fifth fails. A peak is the same from one
# run to the next, so one load of each shape is enough.
#
# Then loads 100 KB of the real word list from the file and through a named
# pipe, and fails when the pipe's peak is more than 512 KiB above the
# file's: a small list read through a pipe must not start from a large
# buffer.
#
# Then times the one cost that no peak shows: short entries at the start of
# long lines. Their strings are built in the keys' order and need no memory
# of their own; the same lines with letters for digits make entries that each
# need their own. Loading the short ones must take at most 0.85 of the time
# of the long ones: the median over 11 pairs of loads, one of each a moment
# apart, of their processor times' ratio. Today's share is about 0.72; an
# entry built twice (once in order, once again from its piece) brings it to
# about 1.0.
#
# Last, compares loading with `LC_ALL=C sort -u --parallel=1` of the same
# file, which also reads every line and sorts them without repeats. Each
# figure is the least processor time (user and system) of 5 rounds of the
# two in turns, as a busy machine only ever adds to it. Entries that share a
# start of 10 or 100 bytes load in about the sort's time, and must take at
# most 1.3 times it; those of 1,000 and 10,000 bytes, which also pay for a
# copy of each entry in memory of its own, 1.1 to 1.4 times, and must take at
# most 1.7; 200-letter words at most 1.5, and the real word list 0.9. A sort
# that steps one byte a level through a shared start loads them in 4 to 6
# times the sort's time.
#
# Usage: bench/load_costs.sh [LOAD_ONLY]
#   LOAD_ONLY  the loading benchmark, which loads one file and prints its
#              number of entries, or times two in turns (default
#              build-bench/per_core/load_bench, which bench/run.sh builds)
# Prints one line for each shape, one for the timed pair and one for each
# comparison with the sort. Exit status 0
# when every figure is within its bound, 1 when one is not, 2 on a usage
# error. Needs GNU time (/usr/bin/time) and awk.
set -euo pipefail
# A load that fails inside a command substitution fails the script too,
# instead of giving a figure.
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
. bench/input_source.sh
load_only=${1:-build-bench/per_core/load_bench}
[[ -x $load_only && -x /usr/bin/time ]] || {
  echo "usage: bench/load_costs.sh [LOAD_ONLY] (GNU time must be installed)" >&2
  exit 2
}
work=$(mktemp -d /tmp/load-costs.XXXXXX)
trap 'rm -rf "$work"' EXIT
insane=/usr/share/dict/american-english-insane
short_share=0.85
pairs=11

# Each shape writes its bytes to standard output; random ones from a fixed
# seed, so that the same command writes the same bytes.
line_feeds() { head -c 30000000 /dev/zero | tr '\0' '\n'; }
# 20 MB of random lower-case words of 1 to 10 letters.
short_words() {
  awk 'BEGIN {
    srand(40)
    for (i = 0; i < 26; ++i) letter[i] = sprintf("%c", 97 + i)
    while (written < 20000000) {
      n = 1 + int(rand() * 10); word = ""
      for (i = 0; i < n; ++i) word = word letter[int(rand() * 26)]
      print word; written += n + 1
    }
  }'
}
# LINES distinct lines of LENGTH bytes, each its own number in five letters
# followed by a run of 'p'.
numbered() {
  awk -v lines="$1" -v length_="$2" 'BEGIN {
    for (i = 0; i < length_ - 5; ++i) run = run "p"
    for (n = 0; n < lines; ++n) {
      number = ""
      for (m = n; length(number) < 5; m = int(m / 26)) number = number sprintf("%c", 97 + m % 26)
      print number run
    }
  }'
}
# 600,000 entries of 200 letters, 120 MB.
long200() { numbered 600000 200; }
# 337,000 entries of 99 letters: 33.7 MB, four pieces of 8 MiB and a last
# piece of 145,568 bytes, which alone holds too few bytes for its entries to
# need memory of their own.
entries99() { numbered 337000 99; }
# 1,500,000 entries of 24 letters: more than a string holds in itself, fewer
# than the string's own size.
letters24() { numbered 1500000 24; }
# 1,500,000 random entries of 16 letters.
random16() {
  awk 'BEGIN {
    srand(16)
    for (i = 0; i < 26; ++i) letter[i] = sprintf("%c", 97 + i)
    for (n = 0; n < 1500000; ++n) {
      word = ""
      for (i = 0; i < 16; ++i) word = word letter[int(rand() * 26)]
      print word
    }
  }'
}
# 1,500,000 random words of 1 to 10 letters, each followed by its number in
# 17 digits.
digits17() {
  awk 'BEGIN {
    srand(17)
    for (i = 0; i < 26; ++i) letter[i] = sprintf("%c", 97 + i)
    for (n = 0; n < 1500000; ++n) {
      k = 1 + int(rand() * 10); word = ""
      for (i = 0; i < k; ++i) word = word letter[int(rand() * 26)]
      printf "%s%017d\n", word, n
    }
  }'
}
# The same lines with a 'q' for each digit: the entries are long.
letters17() { digits17 | tr 0-9 q; }
# 200,000 distinct words of six letters, fifty times over.
repeated() {
  awk 'BEGIN {
    for (n = 0; n < 200000; ++n) {
      word = "a"
      for (m = n; length(word) < 6; m = int(m / 26)) word = word sprintf("%c", 97 + m % 26)
      print word
    }
  }' >"$work/words.txt"
  for ((copy = 0; copy < 50; ++copy)); do cat "$work/words.txt"; done
}
# The real word list, each line once with each of eight letters appended:
# 5,056,360 entries.
appended() { awk '{for (i = 1; i <= 8; i++) print $0 substr("QJXZKVWF", i, 1)}' "$insane"; }
insane_list() { cat "$insane"; }

# Lines that share a start of 10 to 10,000 bytes, to about 32.7 MB: from
# 1,721,052 lines for a 10-byte start (more than the keys that the loader
# holds before it first drops repeats) to 3,267 for a 10,000-byte one.
start10() { shared_start 32700000 10; }
start100() { shared_start 32700000 100; }
start1000() { shared_start 32700000 1000; }
start10000() { shared_start 32700000 10000; }
# Two lines of 5,000,000 letters. Each is longer than half the piece of the
# text that holds it, and takes that piece's buffer instead of a copy: a copy
# of each would add 5 MB (a third) to the peak.
megabyte_lines() { for letter in a b; do head -c 5000000 /dev/zero | tr '\0' "$letter"; echo; done; }

failed=0

# Loads FILE, through a named pipe when VIA is "pipe", and prints its number
# of entries and the load's peak in KiB.
entries_and_peak() {
  local input
  input_source "$1" "$2"
  /usr/bin/time -o "$work/time" -f %M "$load_only" "$input" >"$work/entries"
  wait
  echo "$(cut -d' ' -f1 "$work/entries") $(cat "$work/time")"
}

# Checks the peak of loading SHAPE's bytes (through a named pipe when VIA is
# "pipe") against FACTOR x (bytes + 32 B per entry) + 16 MB.
peak_within() {
  local shape=$1 via=$2 factor=$3 entries peak
  "$shape" >"$work/shape.txt"
  # Through a file, not a process substitution, so that a failed load stops
  # the script.
  entries_and_peak "$work/shape.txt" "$via" >"$work/entries_and_peak"
  read -r entries peak <"$work/entries_and_peak"
  local bytes
  bytes=$(stat -c %s "$work/shape.txt")
  local bound
  bound=$(awk -v b="$bytes" -v e="$entries" -v f="$factor" \
    'BEGIN { printf "%d", (b + 32 * e) * f + 16000000 }')
  local verdict=ok
  if ((peak * 1024 > bound)); then
    verdict=FAILED
    failed=1
  fi
  printf '%-22s %-5s %11d B %9d entries  peak %8d KiB  bound %8d KiB (%s)  %5.1f %%  %s\n' \
    "$shape" "$via" "$bytes" "$entries" "$peak" $((bound / 1024)) "$factor" \
    "$(awk -v p="$peak" -v b="$bound" 'BEGIN {print 100 * p * 1024 / b}')" "$verdict"
}

echo "shape                  via          bytes           entries     peak memory      bound (factor)  of bound"
peak_within line_feeds file 0.70
peak_within short_words file 1.25
peak_within repeated file 1.50
peak_within long200 file 1.25
peak_within entries99 file 1.20
peak_within entries99 pipe 1.20
peak_within letters24 file 1.50
peak_within random16 file 1.50
peak_within digits17 file 1.15
[[ -r $insane ]] && peak_within appended file 1.30
peak_within start10 file 1.50
peak_within start100 file 1.22
peak_within start1000 file 1.03
peak_within start10000 file 1.02
peak_within megabyte_lines file 0.26

# A small list through a named pipe: its text grows from a first read of a
# size that must stay small, as a file's is reserved exactly. 100 KB of the
# real word list, the least peak of three loads each way; today the pipe
# takes 60 to 190 KiB more than the file, and a first read of 64 MiB (whose
# reads then fill more of it) 900 KiB more.
small_pipe_extra=512
least_peak() {
  local peaks=() peak
  for _ in 1 2 3; do
    entries_and_peak "$1" "$2" >"$work/entries_and_peak"
    read -r _ peak <"$work/entries_and_peak"
    peaks+=("$peak")
  done
  printf '%s\n' "${peaks[@]}" | sort -g | sed -n 1p
}
if [[ -r $insane ]]; then
  head -c 100000 "$insane" | sed '$d' >"$work/small_list.txt"
  file_peak=$(least_peak "$work/small_list.txt" file)
  pipe_peak=$(least_peak "$work/small_list.txt" pipe)
  verdict=ok
  ((pipe_peak - file_peak <= small_pipe_extra)) || { verdict=FAILED; failed=1; }
  echo "a $(stat -c %s "$work/small_list.txt")-byte list: peak $file_peak KiB from the file," \
    "$pipe_peak KiB through a named pipe, at most $small_pipe_extra KiB more  $verdict"
fi

digits17 >"$work/short.txt"
letters17 >"$work/long.txt"
share=$("$load_only" share "$work/short.txt" "$work/long.txt" "$pairs")
verdict=ok
awk -v s="$share" -v m="$short_share" 'BEGIN {exit !(s > m)}' && { verdict=FAILED; failed=1; }
echo "short entries in long lines: their load takes $share of the time of the same lines'" \
  "long entries (the median of $pairs pairs), at most $short_share  $verdict"

# The processor seconds, user and system, of one run of the command, to the
# millisecond (bash's own timing of a command).
cpu_seconds() {
  local TIMEFORMAT='%3U %3S'
  { time "$@" >/dev/null; } 2>"$work/time"
  awk '{printf "%.3f", $1 + $2}' "$work/time"
}
sort_unique() { LC_ALL=C sort -u --parallel=1 "$1"; }
least() { printf '%s\n' "$@" | sort -g | sed -n 1p; }
sort_rounds=5

# Checks that loading SHAPE's bytes takes at most BOUND times the processor
# time of sorting them without repeats: the least of each over rounds in
# turns.
within_sort_time() {
  local shape=$1 bound=$2 loads=() sorts=() round
  "$shape" >"$work/shape.txt"
  for ((round = 0; round < sort_rounds; ++round)); do
    if ((round % 2 == 0)); then
      loads+=("$(cpu_seconds "$load_only" "$work/shape.txt")")
      sorts+=("$(cpu_seconds sort_unique "$work/shape.txt")")
    else
      sorts+=("$(cpu_seconds sort_unique "$work/shape.txt")")
      loads+=("$(cpu_seconds "$load_only" "$work/shape.txt")")
    fi
  done
  local load sorted ratio verdict=ok
  load=$(least "${loads[@]}")
  sorted=$(least "${sorts[@]}")
  ratio=$(awk -v l="$load" -v s="$sorted" 'BEGIN {printf "%.2f", l / s}')
  awk -v r="$ratio" -v b="$bound" 'BEGIN {exit !(r > b)}' && { verdict=FAILED; failed=1; }
  printf '%-22s %11d B  load %7s s  sort -u %7s s  load / sort x%-5s at most x%-5s %s\n' \
    "$shape" "$(stat -c %s "$work/shape.txt")" "$load" "$sorted" "$ratio" "$bound" "$verdict"
}

echo "shape                        bytes  processor time, the least of $sort_rounds rounds in turns"
within_sort_time start10 1.30
within_sort_time start100 1.30
within_sort_time start1000 1.70
within_sort_time start10000 1.70
within_sort_time long200 1.50
[[ -r $insane ]] && within_sort_time insane_list 0.90
exit "$failed"
