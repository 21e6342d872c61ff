#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The sources as the upstream tarball holds them, without debian/ and without
# the record of the releases, configure: nothing of the configure step reads
# Debian's files. The copy is a tree of links to the sources (but for
# packaging/, a folder of links), without the build folders inside them.
# Usage: upstream_tree.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
rm -rf "$work"
mkdir -p "$work/src/packaging"
for entry in "$source"/*; do
  case ${entry##*/} in
  debian | packaging | build | build-*) ;;
  *) ln -s "$entry" "$work/src/" ;;
  esac
done
for entry in "$source"/packaging/*; do
  [[ ${entry##*/} == releases ]] || ln -s "$entry" "$work/src/packaging/"
done
cmake -S "$work/src" -B "$work/build" -DBUILD_TESTING=OFF >"$work/log" 2>&1 ||
  { cat "$work/log"; echo "the sources without debian/ do not configure"; exit 1; }
rm -rf "$work"
