#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The upstream tarball that the package build made, without debian/, is a
# tree of its own: extracted into a fresh folder, the README's test command
# passes there.
. "$(dirname "$0")/../common.sh"
tarballs=(build-deb/spellcheckers_*.orig.tar.xz)
((${#tarballs[@]} == 1)) && [[ -e ${tarballs[0]} ]] ||
  { echo "not one upstream tarball in build-deb/: ${tarballs[*]}"; exit 1; }
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
tar -xf "${tarballs[0]}" -C "$tree"
folders=("$tree"/*)
((${#folders[@]} == 1)) && [[ -d ${folders[0]} ]] ||
  { echo "the upstream tarball holds more than one folder"; exit 1; }
[[ ! -e ${folders[0]}/debian ]] || { echo "the upstream tarball holds debian/"; exit 1; }
echo "${tarballs[0]}: $(find "${folders[0]}" -type f | wc -l) files"
cd "${folders[0]}"
cmake --workflow --preset default
