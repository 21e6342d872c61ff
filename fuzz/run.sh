#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzzers and runs each for SECONDS (default 60) on a copy of its
# seed corpus. Fails on any crash, leak or time-out. Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --workflow --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in load_dictionary suggest_words document_check; do
  mkdir -p "$work/$target"
  cp fuzz/corpus/$target/* "$work/$target/"
  echo "== fuzz_$target for $seconds s"
  status=0
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=4096 -artifact_prefix="$work/" -print_final_stats=1 "$work/$target" \
    >"$work/$target.log" 2>&1 || status=$?
  grep -E '^(Done|stat::number_of_executed_units)' "$work/$target.log" || true
  if ((status != 0)); then
    tail -n 60 "$work/$target.log"
    for file in "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-*; do
      [[ -e $file ]] && od -c "$file" | head -20
    done
    echo "fuzz_$target failed (status $status)"
    exit 1
  fi
done
