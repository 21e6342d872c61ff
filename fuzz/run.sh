#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the fuzzers and runs them for SECONDS (default 60), side by side,
# each on a copy of its seed corpus. Fails on any crash, leak or time-out.
# Usage: fuzz/run.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
cmake --workflow --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
targets=(load_dictionary suggest_words document_check)
echo "== ${targets[*]/#/fuzz_} for $seconds s, side by side"
for target in "${targets[@]}"; do
  mkdir -p "$work/$target" "$work/$target-artifacts"
  cp fuzz/corpus/$target/* "$work/$target/"
  build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -rss_limit_mb=4096 -artifact_prefix="$work/$target-artifacts/" -print_final_stats=1 \
    "$work/$target" >"$work/$target.log" 2>&1 &
  echo $! >"$work/$target.pid"
done
failed=0
for target in "${targets[@]}"; do
  status=0
  wait "$(cat "$work/$target.pid")" || status=$?
  echo "== fuzz_$target"
  grep -E '^(Done|stat::number_of_executed_units)' "$work/$target.log" || true
  if ((status != 0)); then
    tail -n 60 "$work/$target.log"
    for file in "$work/$target-artifacts"/*; do
      [[ -e $file ]] && od -c "$file" | head -20
    done
    echo "fuzz_$target failed (status $status)"
    failed=1
  fi
done
exit "$failed"
