#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite built for i386 and run natively: 32-bit sizes and
# address space, with control-flow protection; then a document past 2 GiB,
# which a 32-bit build reads only with 64-bit file offsets.
. "$(dirname "$0")/../common.sh"
cross_suite build-i386 cmake/toolchains/i386-linux-gnu.cmake
# The compiler targets x86, so control-flow protection is on every compile
# of the programs and the library, whatever the machine's personality.
compiles=$(grep -E '"command": .*/(spellcore/src|platform|console|doccheck|wordcheck)/[^/]*\.cpp"' \
  build-i386/compile_commands.json)
[[ -n $compiles ]] || { echo "no compile commands of the project's sources"; exit 1; }
if grep -v -q -e ' -fcf-protection ' <<<"$compiles"; then
  echo "a compile command of the i386 build lacks -fcf-protection"
  exit 1
fi

# Real bytes, words and white space, not a sparse file: a hole reads as
# NULs, one token of 2 GiB. Lines of 1 KiB, each two words of the sample
# dictionary and spaces, to 2 GiB and 64 MiB, then a word that the
# dictionary lacks: the report's last 200 bytes, its record among them, must
# be those of the report of ten such lines and the same word.
big=$(mktemp -d "$PWD/build-i386/large-file.XXXXXX")
trap 'rm -rf "$big"' EXIT
size=$(((2 << 30) + (64 << 20)))
free=$(df --output=avail -B1 "$big" | tail -n 1)
if ((free < size + (256 << 20))); then
  echo "only $free bytes free in $big: the document past 2 GiB is not tried"
  exit 0
fi
line="the boat$(printf '%1015s' '')"
# yes ends on the broken pipe when head has its bytes: not a failure.
{ head -c "$size" < <(yes "$line"); echo nihgt; } >"$big/document.txt"
for _ in {1..10}; do echo "$line"; done >"$big/small.txt"
echo nihgt >>"$big/small.txt"
bytes=$(stat -c %s "$big/document.txt")
((bytes > size)) || { echo "the document holds $bytes bytes, not more than $size"; exit 1; }
# The last 200 bytes of doccheck's report of the DOCUMENT on the screen.
report_end() {
  printf '%s\n' examples/dictionary.txt "$1" S | build-i386/doccheck/doccheck | tail -c 200
}
small=$(report_end "$big/small.txt")
large=$(report_end "$big/document.txt") || { echo "$large"; echo "doccheck failed on $bytes bytes"; exit 1; }
[[ $large == "$small" ]] ||
  { echo "$large"; echo "the last word of a $bytes-byte document got no record"; exit 1; }
echo "the last word of a $bytes-byte document got its record"
