#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite built for i386 and run natively: 32-bit sizes and
# address space; then a document past 2 GiB, which a 32-bit build reads only
# with 64-bit file offsets.
. "$(dirname "$0")/../common.sh"
rm -rf build-i386
cmake --preset default -B build-i386 --toolchain cmake/toolchains/i386-linux-gnu.cmake \
  "$cross_discovery" >/dev/null
cmake --build build-i386 >/dev/null
ctest --test-dir build-i386 --output-on-failure -LE packaging

# Real bytes, words and white space, not a sparse file: a hole reads as
# NULs, one token of 2 GiB. Lines of 1 KiB, each two words of the sample
# dictionary and spaces, to 2 GiB and 64 MiB, then a word that the
# dictionary lacks: its record must be the report's last, as in the report
# of a small document that ends the same way.
big=$(mktemp -d "$PWD/build-i386/large-file.XXXXXX")
trap 'rm -rf "$big"' EXIT
size=$(((2 << 30) + (64 << 20)))
free=$(df --output=avail -B1 "$big" | tail -n 1)
if ((free < size + (256 << 20))); then
  echo "only $free bytes free in $big: the document past 2 GiB is not tried"
  exit 0
fi
line="the boat$(printf '%1015s' '')"
{ yes "$line" | head -c "$size"; echo nihgt; } >"$big/document.txt"
printf '%s\n' "$line" nihgt >"$big/small.txt"
doccheck=build-i386/doccheck/doccheck
printf '%s\n' examples/dictionary.txt "$big/document.txt" S | "$doccheck" | tail -c 200 >"$big/large.tail"
printf '%s\n' examples/dictionary.txt "$big/small.txt" S | "$doccheck" | tail -c 200 >"$big/small.tail"
cmp "$big/small.tail" "$big/large.tail" ||
  { cat "$big/large.tail"; echo; echo "the last word of a $(stat -c %s "$big/document.txt")-byte document got no record"; exit 1; }
echo "the last word of a $(stat -c %s "$big/document.txt")-byte document got its record"
