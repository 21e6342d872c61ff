# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the loading benchmarks, which set work to a folder of their own.
#
# input_source FILE VIA: sets the caller's input to FILE or, when VIA is
# "pipe", to the named pipe $work/pipe, which a cat in the background fills
# with FILE's bytes, so that the reader cannot know their size beforehand.
# The caller reads input, then waits for the cat.
input_source() {
  input=$1
  [[ $2 == pipe ]] || return 0
  # shellcheck disable=SC2154 # work is the caller's
  input=$work/pipe
  rm -f "$input"
  mkfifo "$input"
  cat "$1" >"$input" &
}

# shared_start BYTES START: lines that share a start of START bytes, each
# followed by eight random letters (the same ones for one START), to about
# BYTES in all.
shared_start() {
  awk -v lines="$(($1 / ($2 + 9)))" -v start="$2" 'BEGIN {
    srand(start)
    for (i = 0; i < start; ++i) run = run sprintf("%c", 97 + i % 26)
    for (n = 0; n < lines; ++n) {
      word = ""
      for (i = 0; i < 8; ++i) word = word sprintf("%c", 97 + int(rand() * 26))
      print run word
    }
  }'
}
