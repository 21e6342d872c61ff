#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The debug symbols package holds the programs' debug information.
. "$(dirname "$0")/../common.sh"
version=$(deb_version)
symbols=$(mktemp -d)
programs=$(mktemp -d)
trap 'rm -rf "$symbols" "$programs"' EXIT
dpkg-deb -x "build-deb/spellcheckers-dbgsym_${version}_$arch.deb" "$symbols"
dpkg-deb -x "build-deb/spellcheckers_${version}_$arch.deb" "$programs"
for program in doccheck wordcheck; do
  id=$(readelf -n "$programs/usr/bin/$program" | sed -n 's/.*Build ID: //p')
  debug=$symbols/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  readelf -S "$debug" | grep -q '\.debug_info' || { echo "no debug information for $program"; exit 1; }
done
echo "the debug information of doccheck and wordcheck is there"
