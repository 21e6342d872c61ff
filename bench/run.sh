#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the benchmarks and runs them on the real word lists:
#   - micro-benchmarks of loading, lookup and suggestions (Google Benchmark);
#   - whole runs of doccheck against doccheck_reference, the same program
#     built on the straightforward model of the core (hyperfine), with ratios;
#   - peak memory on a large document and time on long tokens and entries;
#   - loading's checks, which fail the script: each loading shape's peak
#     memory against its bound, short entries against long ones, entries
#     with long shared starts against `sort -u` of the same file, each shape
#     at two sizes, and a named pipe beside a file (bench/load_costs.sh and
#     bench/load_scaling.sh, in both modes);
#   - today's tree against an earlier REVISION, built from its own sources in
#     a folder of its own: one missing word's cost, loading speed, loading's
#     peak memory and whole runs of doccheck, the two in turns and side by
#     side, after checking that both give the same suggestions for every
#     typo, the same loaded lists and byte-identical reports;
#   - today's tree built as Debian builds its package (type None, the flags
#     of dpkg-buildflags with the options that debian/rules sets: -O2)
#     against the Release build (-O3), checked and compared the same way;
#   - the report to both destinations against the file alone and the
#     screen alone, on the large list: a document of typos, the King James
#     Bible and a document of long suggestion blocks, the report file a
#     regular file; fails unless both take exactly the write calls of the
#     screen and of the file alone (strace), and without --quick, when both
#     take more than 1.35 times the file's time on the typos or the KJV;
#   - passes over the same missing words against the large list, of two
#     builds loaded side by side and timed in turns: without --quick, fails
#     when the Debian build's searches are below 0.95 of the Release build's
#     speed; and fails when the prefetch no longer makes a miss 1.15 times
#     faster, against today's tree built without it (SPELLCORE_NO_PREFETCH).
#
# Usage: bench/run.sh [--quick] [--builds-only] [--tokens N] [REVISION]
#   REVISION    any commit git knows: a hash, a tag, HEAD~3. By default the
#               last release, as bench/last_release.sh finds it: the newest
#               release that HEAD's packaging/releases records, the file
#               that packaging/make-deb reads too, whose upstream files are
#               not the tree's; a tree that is itself a release is compared
#               with the release before it.
#   --quick     small inputs and one round: every section and every check
#               that the builds agree, in a few minutes; of the figures only
#               the prefetch's gain, both destinations' write calls and
#               loading's checks are judged, the others mean nothing. CI
#               runs this.
#   --builds-only  builds what the comparisons run, and stops: a later run
#               finds it built (CI builds beside other work, and measures
#               alone).
#   --tokens N  tokens in each generated document (default 50000; 2000 with
#               --quick).
# The revision is built once into build-bench/revisions/COMMIT and kept;
# today's tree also into build-bench/debian and build-bench/unprefetched.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "$0")/.."
export LC_ALL=C

quick=0
builds_only=0
tokens=
revision=
while (($#)); do
  case $1 in
    --quick) quick=1 ;;
    --builds-only) builds_only=1 ;;
    --tokens) tokens=${2:?--tokens needs a number}; shift ;;
    -h | --help) sed -n '/^# Usage/,/^# The revision is built/p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "bench/run.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    *) revision=$1 ;;
  esac
  shift
done
if ((quick)); then
  tokens=${tokens:-2000} rounds=1 typos=200 loads=1 runs=1 big_document=2000000 blocks=30
  paired_words=5000 paired_turns=9
else
  tokens=${tokens:-50000} rounds=11 typos=2000 loads=3 runs=3 big_document=200000000 blocks=10000
  paired_words=20000 paired_turns=21
fi

packages=(cmake g++ git libbenchmark-dev hyperfine wamerican wamerican-large wamerican-huge
  wamerican-insane bible-kjv time dpkg-dev strace valgrind)
missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == 'install ok installed' ]] ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=$( ((EUID == 0)) || echo sudo)
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

revision=${revision:-$(bench/last_release.sh)}
commit=$(git rev-parse --verify "$revision^{commit}")
name=$(git log -1 --format=%h "$commit")
bin=build-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
small=/usr/share/dict/american-english
large=/usr/share/dict/american-english-insane

# Builds the benchmarks that run once for each core into DIR, against the
# core's static LIBRARY and the folder of its public headers.
build_per_core() {
  cmake -S bench/per_core -B "$1" -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DSPELLCORE_LIBRARY="$2" -DSPELLCORE_INCLUDE_DIR="$3"
  cmake --build "$1"
}

# Builds the revision's core and doccheck from its own sources, as a Release
# build, into a folder of its own that later runs reuse; then today's
# per-core benchmarks against that core.
build_revision() {
  local dir=$bin/revisions/$commit
  if [[ ! -e $dir/built ]]; then
    rm -rf "$dir"
    mkdir -p "$dir/src"
    git archive "$commit" | tar -x -C "$dir/src"
    cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$dir/build" --target spellcore doccheck
    touch "$dir/built"
  fi
  build_per_core "$dir/per_core" "$PWD/$dir/build/spellcore/libspellcore.a" "$PWD/$dir/src/spellcore/include"
}

# Builds today's core and doccheck into DIR as the Debian package builds
# them: debhelper's build type None, every flag from dpkg-buildflags, given
# the DEB_* variables that debian/rules exports, and the preprocessor's flags
# added to the compiler's, as debhelper adds them for CMake. Then today's
# per-core benchmarks against that core.
build_debian() {
  local dir=$1 settings cxxflags ldflags
  mapfile -t settings < <(sed -n 's/^export \(DEB_[A-Z_]*\) *= *\(.*\)$/\1=\2/p' debian/rules)
  cxxflags="$(env "${settings[@]}" dpkg-buildflags --get CXXFLAGS) $(env "${settings[@]}" dpkg-buildflags --get CPPFLAGS)"
  ldflags=$(env "${settings[@]}" dpkg-buildflags --get LDFLAGS)
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$cxxflags" \
    -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build "$dir" --target spellcore doccheck
  build_per_core "$dir/per_core" "$PWD/$dir/spellcore/libspellcore.a" "$PWD/spellcore/include"
}

# Builds today's core as the Release build does, with the prefetch turned
# off, into DIR; then today's per-core benchmarks against it.
build_unprefetched() {
  local dir=$1
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-DSPELLCORE_NO_PREFETCH \
    -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  cmake --build "$dir" --target spellcore
  build_per_core "$dir/per_core" "$PWD/$dir/spellcore/libspellcore.a" "$PWD/spellcore/include"
}

echo "== building today's tree, and beside it $(git log -1 --format="%h (%ad, %s)" --date=short "$commit")"
cmake --workflow --preset bench
build_per_core "$bin/per_core" "$PWD/$bin/spellcore/libspellcore.a" "$PWD/spellcore/include"
build_revision
echo "== building today's tree with the Debian package's flags, and with the prefetch turned off"
build_debian "$bin/debian"
build_unprefetched "$bin/unprefetched"
if ((builds_only)); then
  echo "== built"
  exit 0
fi
# The builds that the comparisons run, and how each is named in them.
declare -A per_core=([today]=$bin/per_core [revision]=$bin/revisions/$commit/per_core
  [debian]=$bin/debian/per_core [unprefetched]=$bin/unprefetched/per_core)
declare -A doccheck=([today]=$bin/doccheck/doccheck [revision]=$bin/revisions/$commit/build/doccheck/doccheck
  [debian]=$bin/debian/doccheck/doccheck)
declare -A label=([today]=today [revision]=$name [debian]="Debian flags" [unprefetched]="no prefetch"
  [S]=S [F]=F [B]=B)

echo "== machine"
echo "$(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)," \
  "$(free -g | awk '/Mem:/ {print $2}') GiB"

echo "== the inputs: $tokens tokens of common words (30 % with one edit, and none), and of Bible verses (30 %)"
"$bin/bench/make_document" "$small" "$tokens" 30 1 >"$work/typos.txt"
"$bin/bench/make_document" "$small" "$tokens" 0 2 >"$work/clean.txt"
bible "Gen1:1-Rev22:21" >"$work/bible.txt"
"$bin/bench/make_document" --text "$work/bible.txt" "$tokens" 30 1 >"$work/verses.txt"
# The whole King James Bible as it is, one token for each of its words: the
# verse numbers, without a letter, left out (with --quick, its first words).
if ((quick)); then
  bible_tokens=$tokens
else
  bible_tokens=$(tr -s ' \t' '\n' <"$work/bible.txt" | grep -c '[A-Za-z]')
fi
"$bin/bench/make_document" --text "$work/bible.txt" "$bible_tokens" 0 1 >"$work/kjv.txt"
echo "   and the King James Bible's first $bible_tokens words, unedited"
# Words that are no entry of the large list but begin thousands of its
# entries each: OVE 5,050, UND 3,125, INTE 2,774. Their records are long
# blocks of suggestions, 3,680 lines each on average.
awk -v n="$blocks" 'BEGIN { split("ove und inte", p, " ")
  for (i = 0; i < n; ++i) printf "%s%s", p[i % 3 + 1], (i % 10 == 9 || i == n - 1) ? "\n" : " " }' \
  >"$work/blocks.txt"
echo "   and $blocks words that begin thousands of the large list's entries each"
if ((quick)); then
  miss_lists=("$small" "$large")
  load_lists=("$small" "$large")
  memory_lists=("$small" "$large")
else
  # list5m.txt is each line of the large list with each of eight letters
  # appended: 5,056,360 entries.
  inputs=$(bench/make_load_inputs.sh "$work/load")
  miss_lists=("$small" "$small-large" "$small-huge" "$large" "$inputs/list5m.txt")
  load_lists=("$small" "$large" "$inputs/list5m.txt" "$inputs/words40.txt")
  memory_lists=("$inputs/lf100.txt" "$inputs/words40.txt" "$inputs/words94.txt" "$large"
    "$inputs/list5m.txt" "$inputs/long200.txt")
  # Entries that share long starts (start100.txt: 300,000 entries alike for
  # 100 bytes). Timed for two of them only: a revision whose sort steps a
  # byte a level loads start10.txt in about 10 s.
  load_lists+=("$inputs/start100.txt" "$inputs/start10000.txt")
  memory_lists+=("$inputs/start10.txt" "$inputs/start100.txt" "$inputs/start1000.txt"
    "$inputs/start10000.txt")
fi

# Writes the answers to doccheck's questions into a file named after them and
# prints its path: the dictionary, the document, the destination, and for F
# and B the report file.
answers() {
  local file
  file=$work/answers-$(basename "$1")-$(basename "$2")-$3
  printf '%s\n' "$@" >"$file"
  [[ $3 == S ]] || echo "$work/report.txt" >>"$file"
  echo "$file"
}

# Runs PROGRAM on the ANSWERS, keeping what it writes to the screen, and its
# report file, under NAME in the work folder.
keep_run() {
  rm -f "$work/report.txt"
  "$1" <"$2" >"$work/$3.screen"
  if [[ -e $work/report.txt ]]; then mv "$work/report.txt" "$work/$3.report"; else : >"$work/$3.report"; fi
}

# Fails unless the two programs write the same bytes, on the screen and in the
# report file, for the ANSWERS.
same_reports() {
  local answers=$1 first=$2 second=$3
  keep_run "$first" "$answers" first
  keep_run "$second" "$answers" second
  if ! cmp "$work/first.screen" "$work/second.screen" ||
    ! cmp "$work/first.report" "$work/second.report"; then
    echo "$first and $second disagree on $(xargs <"$answers")"
    exit 1
  fi
  echo "the same screen and report file: $(xargs <"$answers" | sed "s|$work/||g")"
}

# Fails unless COMMAND, run with the build FIRST and then with SECOND (today,
# revision or debian) before its ARGS, writes the same bytes for both.
same_output() {
  local what=$1 command=$2 first=$3 second=$4
  shift 4
  "$command" "$first" "$@" >"$work/first.out"
  "$command" "$second" "$@" >"$work/second.out"
  cmp "$work/first.out" "$work/second.out" ||
    { echo "${label[$first]} and ${label[$second]} disagree: $what"; exit 1; }
  echo "the same $what ($(wc -l <"$work/first.out") lines)"
}

suggestions_of() { "${per_core[$1]}/miss_bench" suggestions "$2" "$small" "$typos" 2026; }
list_of() { "${per_core[$1]}/load_bench" list "$2"; }
miss_microseconds() { "${per_core[$1]}/miss_bench" time "$2" "$small" "$typos" 2026; }
load_milliseconds() { "${per_core[$1]}/load_bench" time "$2" "$loads"; }
run_seconds() {
  local start=$EPOCHREALTIME
  "${doccheck[$1]}" <"$2" >/dev/null
  awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", end - start }'
}

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The figures' first and third quartiles, as "Q1 to Q3".
quartiles() {
  printf '%s\n' "$@" | sort -g |
    awk '{ v[NR] = $1 } END { print v[int((NR + 3) / 4)] " to " v[int((3 * NR + 3) / 4)] }'
}

# Times passes of the miss benchmarks of the builds FIRST and SECOND over the
# same missing words (ARGS: the dictionary, the source list, the count and
# the seed), in turns, TURNS times, after a pass of each that is not counted.
# Both programs load once and stay loaded, each waiting for its next pass, so
# that the two passes of a turn run a moment apart and whatever else the
# machine does slows them alike: far steadier than whole processes in turns.
# Writes the median of each side and the median of the turns' ratios, SECOND
# / FIRST (above 1, FIRST is faster), with its quartiles, and leaves that
# median in paired_ratio.
paired_passes() {
  local what=$1 first=$2 second=$3 turns=$4 first_in first_out second_in second_out one other
  shift 4
  local ones=() others=() ratios=()
  mkfifo "$work/passes-first.in" "$work/passes-first.out" "$work/passes-second.in" "$work/passes-second.out"
  "${per_core[$first]}/miss_bench" passes "$@" <"$work/passes-first.in" >"$work/passes-first.out" &
  exec {first_in}>"$work/passes-first.in" {first_out}<"$work/passes-first.out"
  "${per_core[$second]}/miss_bench" passes "$@" <"$work/passes-second.in" >"$work/passes-second.out" &
  exec {second_in}>"$work/passes-second.in" {second_out}<"$work/passes-second.out"
  # One pass of the program behind the two descriptors: its figure.
  pass() {
    local figure
    echo >&"$1"
    read -r figure <&"$2" || { echo "a miss benchmark stopped before its pass" >&2; exit 1; }
    echo "$figure"
  }
  pass "$first_in" "$first_out" >/dev/null
  pass "$second_in" "$second_out" >/dev/null
  for ((round = 0; round < turns; ++round)); do
    if ((round % 2 == 0)); then
      one=$(pass "$first_in" "$first_out")
      other=$(pass "$second_in" "$second_out")
    else
      other=$(pass "$second_in" "$second_out")
      one=$(pass "$first_in" "$first_out")
    fi
    ones+=("$one")
    others+=("$other")
    ratios+=("$(awk -v t="$one" -v r="$other" 'BEGIN { printf "%.3f\n", r / t }')")
  done
  exec {first_in}>&- {second_in}>&-
  wait
  exec {first_out}<&- {second_out}<&-
  rm "$work/passes-first.in" "$work/passes-first.out" "$work/passes-second.in" "$work/passes-second.out"
  paired_ratio=$(median "${ratios[@]}")
  printf '%-44s %s %9s us, %s %9s us, ratio %s (quartiles %s)\n' "$what" "${label[$first]}" \
    "$(median "${ones[@]}")" "${label[$second]}" "$(median "${others[@]}")" "$paired_ratio" \
    "$(quartiles "${ratios[@]}")"
}

# Runs MEASURE for the builds FIRST and SECOND (today, revision, debian or
# unprefetched), in turns, ROUNDS times (FIRST first in even rounds, SECOND
# first in odd ones); each run prints one figure in UNIT. Writes the median
# of each side, and the median and the range of the rounds' ratios, SECOND /
# FIRST: above 1, FIRST is faster; and the ratio of the two sides' best
# figures: other work on the machine only ever slows a run down, so the best
# run of each side is the one it disturbed least. Leaves the median ratio in
# side_ratio.
side_by_side() {
  local what=$1 unit=$2 measure=$3 first=$4 second=$5 turns=$6 one other best_ratio
  shift 6
  local ones=() others=() ratios=()
  for ((round = 0; round < turns; ++round)); do
    if ((round % 2 == 0)); then
      one=$("$measure" "$first" "$@")
      other=$("$measure" "$second" "$@")
    else
      other=$("$measure" "$second" "$@")
      one=$("$measure" "$first" "$@")
    fi
    ones+=("$one")
    others+=("$other")
    ratios+=("$(awk -v t="$one" -v r="$other" 'BEGIN { printf "%.3f\n", r / t }')")
  done
  side_ratio=$(median "${ratios[@]}")
  best_ratio=$(awk -v t="$(printf '%s\n' "${ones[@]}" | sort -g | sed -n 1p)" \
    -v r="$(printf '%s\n' "${others[@]}" | sort -g | sed -n 1p)" 'BEGIN { printf "%.3f\n", r / t }')
  printf '%-44s %s %9s %s, %s %9s %s, ratio %s (%s to %s; best %s)\n' "$what" "${label[$first]}" \
    "$(median "${ones[@]}")" "$unit" "${label[$second]}" "$(median "${others[@]}")" "$unit" \
    "$side_ratio" "$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n 1p)" \
    "$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n '$p')" "$best_ratio"
}

whole_runs=("$large $work/verses.txt S" "$large $work/verses.txt F" "$small $work/typos.txt S"
  "$large $work/clean.txt S" "$large $work/typos.txt S" "$large $work/kjv.txt S"
  "$large $work/typos.txt B" "$large $work/kjv.txt B")

# Checks that today's tree and the OTHER build (revision or debian) agree:
# the same suggestions, the same loaded lists, the same whole runs.
same_as_today() {
  local other=$1 list run
  for list in "${miss_lists[@]}"; do
    same_output "suggestions for $typos typos of common words, on $(basename "$list")" suggestions_of \
      today "$other" "$list"
  done
  for list in "${loaded_lists[@]}"; do
    same_output "list loaded from $(basename "$list")" list_of today "$other" "$list"
  done
  for run in "${whole_runs[@]}"; do
    # shellcheck disable=SC2086 # the run's answers, split at spaces
    same_reports "$(answers $run)" "${doccheck[today]}" "${doccheck[$other]}"
  done
}

# Compares today's tree with the OTHER build (revision or debian), in turns:
# one missing word, loading, whole runs.
against_today() {
  local other=$1 list run dictionary document destination
  echo "== one missing word, against ${label[$other]}, per word: rounds in turns: $rounds"
  for list in "${miss_lists[@]}"; do
    side_by_side "$(basename "$list")" us miss_microseconds today "$other" "$rounds" "$list"
  done
  echo "== loading, against ${label[$other]}, the median of $loads loads: rounds in turns: $rounds"
  for list in "${load_lists[@]}"; do
    side_by_side "$(basename "$list")" ms load_milliseconds today "$other" "$rounds" "$list"
  done
  echo "== whole runs of doccheck, against ${label[$other]}: rounds in turns: $rounds"
  for run in "${whole_runs[@]}"; do
    read -r dictionary document destination <<<"$run"
    side_by_side "$(basename "$dictionary"), $(basename "$document"), $destination" s run_seconds \
      today "$other" "$rounds" "$(answers "$dictionary" "$document" "$destination")"
  done
}

mapfile -t loaded_lists < <(printf '%s\n' "${load_lists[@]}" "${memory_lists[@]}" | sort -u)
echo "== today's tree and $name agree"
same_as_today revision
echo "== today's tree and its build with the Debian package's flags agree"
same_as_today debian

against_today revision
against_today debian

echo "== one missing word on $(basename "$large"), passes in turns: $paired_turns of $paired_words words"
# The Debian build's searches as fast as the Release build's, or nearly: the
# Release build's time at least 0.95 of the Debian build's. The figures of a
# quick run mean nothing, and only a full run judges them.
paired_passes "Debian flags against the Release build" today debian "$paired_turns" \
  "$large" "$small" "$paired_words" 2026
if ((!quick)); then
  awk -v r="$paired_ratio" 'BEGIN { exit !(r * 0.95 <= 1) }' || {
    echo "the Debian build's searches are too slow:" \
      "$(awk -v r="$paired_ratio" 'BEGIN { printf "%.3f", 1 / r }') of the Release build's speed, below 0.95"
    exit 1
  }
  echo "the Debian build's searches at 0.95 of the Release build's speed or more"
fi
# Every step of a search asks for its next probe before the other searches
# take theirs: without that, the misses wait one after another. Far above the
# noise of paired passes, this figure is judged in a quick run too.
paired_passes "the prefetch turned off" today unprefetched "$paired_turns" \
  "$large" "$small" "$paired_words" 2026
awk -v r="$paired_ratio" 'BEGIN { exit !(r >= 1.15) }' ||
  { echo "the prefetch makes a miss only $paired_ratio times faster, not 1.15"; exit 1; }
echo "the prefetch makes a miss $paired_ratio times faster (at least 1.15)"

echo "== the report to both destinations: its writes, and its time against the file alone: rounds in turns: $rounds"
# Every line reaches each destination as soon as it is whole, so B's floor
# is its write calls: each part of a record goes once to the screen, as S
# writes it, and once to the report file, as F writes it. Counted with
# strace, past the prompts (one write each, one for each answer), B's writes
# to the screen must be exactly S's and F's there, and its writes to the
# report file exactly F's: a count, which no busy machine moves, judged in a
# quick run too. Then whole runs of today's doccheck answering F and B in
# turns, the screen sent to /dev/null and the report file a regular file:
# B may take at most 1.35 times F's time on the typos and the KJV (today
# 1.00 to 1.23); the figures of a quick run mean nothing, and only a full
# run judges them. B against S is shown, not judged: the file's own writes
# (F alone takes about 1.45 times S on the KJV) are no cost of writing to
# both. The blocks are shown too: there B writes 474 MB to a file that S
# does not write at all, which no way of writing can lower.
both_seconds() {
  local start=$EPOCHREALTIME
  rm -f "$work/report.txt"
  "${doccheck[today]}" <"$(answers "$2" "$3" "$1")" >/dev/null
  awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN { printf "%.4f\n", end - start }'
}
# The write calls of today's doccheck answering DESTINATION on the
# DICTIONARY and DOCUMENT, past its prompts: those to the screen, then those
# to the report file (any descriptor past standard error).
writes_of() {
  local file
  file=$(answers "$2" "$3" "$1")
  rm -f "$work/report.txt"
  strace -qq -o "$work/writes" -e trace=write,writev "${doccheck[today]}" <"$file" >/dev/null
  sed -n 's/^writev\{0,1\}(\([0-9]*\),.*/\1/p' "$work/writes" |
    awk -v prompts="$(wc -l <"$file")" '$1 == 1 { screen++ } $1 > 2 { report++ }
      END { print screen - prompts, report + 0 }'
}
same_reports "$(answers "$large" "$work/blocks.txt" B)" "${doccheck[today]}" "${doccheck[revision]}"
for document in typos kjv blocks; do
  counts=$(writes_of S "$large" "$work/$document.txt")
  read -r s_screen s_file <<<"$counts"
  counts=$(writes_of F "$large" "$work/$document.txt")
  read -r f_screen f_file <<<"$counts"
  counts=$(writes_of B "$large" "$work/$document.txt")
  read -r b_screen b_file <<<"$counts"
  echo "$document.txt, writes past the prompts to the screen and to the report file:" \
    "S $s_screen and $s_file, F $f_screen and $f_file, B $b_screen and $b_file"
  ((b_screen == s_screen + f_screen && b_file == s_file + f_file)) || {
    echo "both destinations take other writes than the screen's and the file's alone on $document.txt"
    exit 1
  }
done
echo "both destinations take exactly the writes of the screen and of the file alone"
for document in typos:1.35 kjv:1.35 blocks:none; do
  bound=${document#*:} document=${document%:*}
  side_by_side "$(basename "$large"), $document.txt, B against S" s both_seconds S B "$rounds" \
    "$large" "$work/$document.txt"
  side_by_side "$(basename "$large"), $document.txt, B against F" s both_seconds F B "$rounds" \
    "$large" "$work/$document.txt"
  if ((!quick)) && [[ $bound != none ]]; then
    awk -v r="$side_ratio" -v b="$bound" 'BEGIN { exit !(r <= b) }' ||
      { echo "both destinations take $side_ratio times the file's time on $document.txt, above $bound"; exit 1; }
    echo "both destinations within $bound times the file's time on $document.txt"
  fi
done

echo "== loading: peak memory of each shape, today's tree and $name (GNU time)"
for list in "${memory_lists[@]}"; do
  for side in today revision; do
    command time -o "$work/time" -f '%e s, peak %M KiB' "${per_core[$side]}/load_bench" "$list" \
      >"$work/entries"
    echo "$(basename "$list") ($(stat -c %s "$list") bytes, $(cat "$work/entries")," \
      "$([[ $side == today ]] && echo today || echo "$name")): $(cat "$work/time")"
  done
done

echo "== micro-benchmarks"
"$bin/bench/core_bench" --benchmark_min_time="$( ((quick)) && echo 0.01 || echo 0.5)"

echo "== whole runs: doccheck against the model of the core, $runs runs each"
# The command line of a whole run: PROGRAM, its report on the screen sent to
# /dev/null, answering its prompts from the ANSWERS file.
run() { printf '%s <%s >/dev/null' "$1" "$2"; }
for dictionary in "$small" "$large"; do
  for document in typos clean; do
    for destination in S F; do
      echo "-- $(basename "$dictionary"), $document document, answer $destination"
      file=$(answers "$dictionary" "$work/$document.txt" "$destination")
      hyperfine --shell bash --warmup $((runs > 1)) --runs "$runs" --style basic \
        -n doccheck "$(run "$bin/doccheck/doccheck" "$file")" \
        -n reference "$(run "$bin/bench/doccheck_reference" "$file")" 2>&1 | grep -vE '^\s*$'
    done
  done
done
same_reports "$(answers "$large" "$work/typos.txt" S)" "$bin/doccheck/doccheck" \
  "$bin/bench/doccheck_reference"

echo "== one token of 1,000,000 bytes, and peak memory"
head -c 1000000 /dev/zero | tr '\0' 'e' >"$work/long.txt"
command time -f '1,000,000-byte token: %e s, peak %M KiB' \
  "$bin/doccheck/doccheck" >/dev/null <"$(answers "$large" "$work/long.txt" S)"
# A word as long as the dictionary's one entry and close to it: a run of one
# letter against the same run one longer, and random letters against the same
# with one letter replaced 10 bytes from the end. Both programs, checking one
# such word.
head -c 1000000 /dev/zero | tr '\0' 'a' >"$work/run.dict"
{ cat "$work/run.dict"; echo a; } >"$work/run.word"
awk 'BEGIN { srand(1); for (i = 0; i < 1000000; ++i) printf "%c", 97 + int(rand() * 26) }' \
  >"$work/random.dict"
last=$(tail -c 10 "$work/random.dict")
{ head -c 999990 "$work/random.dict"; [[ ${last:0:1} == q ]] && printf x || printf q
  echo "${last:1}"; } >"$work/random.word"
for shape in run random; do
  command time -f "doccheck, 1,000,000-byte entry and word ($shape): %e s, peak %M KiB" \
    "$bin/doccheck/doccheck" >/dev/null <<<"$work/$shape.dict"$'\n'"$work/$shape.word"$'\nS'
  { echo "$work/$shape.dict"; cat "$work/$shape.word"; echo n; } >"$work/$shape.answers"
  command time -f "wordcheck, 1,000,000-byte entry and word ($shape): %e s, peak %M KiB" \
    "$bin/wordcheck/wordcheck" >/dev/null <"$work/$shape.answers"
done
command time -f 'dictionary alone (empty document): %e s, peak %M KiB' \
  "$bin/doccheck/doccheck" >/dev/null <"$(answers "$large" /dev/null S)"
cp "$work/clean.txt" "$work/big.txt"
while (($(stat -c %s "$work/big.txt") < big_document)); do
  cat "$work/big.txt" "$work/big.txt" >"$work/bigger.txt" && mv "$work/bigger.txt" "$work/big.txt"
done
command time -f "$(($(stat -c %s "$work/big.txt") / 1000000)) MB document, report to a file: %e s, peak %M KiB" \
  "$bin/doccheck/doccheck" >/dev/null <"$(answers "$large" "$work/big.txt" F)"

echo "== loading: each shape's peak memory against its bound, short entries in long lines, and sort -u"
bench/load_costs.sh "$bin/per_core/load_bench"
echo "== loading scales: each shape at two sizes, ten times apart, and a named pipe beside a file"
# Quick: shapes of 1 and 10 MB, and the pipe at 32, 80 and 320 MB, whose
# instructions are counted.
if ((quick)); then
  bench/load_scaling.sh "$bin/per_core/load_bench" 1 32
else
  bench/load_scaling.sh "$bin/per_core/load_bench"
fi
echo "== done"
