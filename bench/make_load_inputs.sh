#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Writes the inputs of the loading measurements into DIR (default a fresh
# directory under /tmp, whose name is printed). The same command writes the
# same bytes.
#   lf100.txt      100 MB of line feeds: one entry, the empty word
#   words40.txt    40 MB of random lower-case words of 1 to 10 letters
#   words94.txt    94 MB of the same
#   list5m.txt     every line of american-english-insane with each of the
#                  letters Q J X Z K V W F appended: 5,000,000 entries
#   long200.txt    600,000 distinct words of 200 letters, 120 MB
#   start10.txt, start100.txt, start1000.txt, start10000.txt
#                  lines that share a start of 10, 100, 1,000 or 10,000
#                  bytes, each followed by eight random letters: 32.7 MB each
# A load timed through wordcheck needs a word after the file's name: at the
# end of its input wordcheck runs one cycle with the empty word, whose
# suggestions are every entry, held once in the list of suggestions and once
# in the report, and that, not the load, is then the peak.
# Usage: bench/make_load_inputs.sh [DIR]
set -euo pipefail
. "$(dirname "$0")/input_source.sh"
dir=${1:-$(mktemp -d /tmp/load-inputs.XXXXXX)}
mkdir -p "$dir"
insane=/usr/share/dict/american-english-insane

head -c 100000000 /dev/zero | tr '\0' '\n' >"$dir/lf100.txt"

# Random words until the file holds BYTES bytes, from SEED.
random_words() {
  awk -v bytes="$1" -v seed="$2" 'BEGIN {
    srand(seed)
    for (i = 0; i < 26; ++i) letter[i] = sprintf("%c", 97 + i)
    while (written < bytes) {
      n = 1 + int(rand() * 10)
      if (written + n + 1 > bytes) n = bytes - written - 1
      word = ""
      for (i = 0; i < n; ++i) word = word letter[int(rand() * 26)]
      print word
      written += n + 1
    }
  }'
}
random_words 40000000 40 >"$dir/words40.txt"
random_words 94000000 94 >"$dir/words94.txt"

awk '{for(i=1;i<=8;i++) print $0 substr("QJXZKVWF",i,1)}' "$insane" >"$dir/list5m.txt"

# Distinct because each word starts with its own number in five letters.
awk 'BEGIN {
  for (i = 0; i < 26; ++i) letter[i] = sprintf("%c", 97 + i)
  tail = ""
  for (i = 0; i < 200; ++i) tail = tail letter[i % 26]
  for (n = 0; n < 600000; ++n) {
    head = ""
    for (m = n; length(head) < 5; m = int(m / 26)) head = head letter[m % 26]
    print head substr(tail, 6)
  }
}' >"$dir/long200.txt"

for start in 10 100 1000 10000; do
  shared_start 32700000 "$start" >"$dir/start$start.txt"
done

echo "$dir"
