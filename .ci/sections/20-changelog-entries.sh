#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A binNMU and a later Debian revision on top of debian/changelog. The
# commit's tree in a fresh folder; each entry is added on top of the
# changelog, must be what dpkg reads as its newest version, and must still
# agree with the project, as the packaging's consistency test reads it.
. "$(dirname "$0")/../common.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree" "$tree.log"' EXIT
git archive HEAD | tar -x -C "$tree"
version=$(dpkg-parsechangelog -S Version)
project=$(sed -n 's/^project(spellcheck VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
[[ -n $project ]] || { echo "no project version in CMakeLists.txt"; exit 1; }
for entry in "$version+b1) unstable; urgency=low, binary-only=yes" \
  "${version%-*}-$((${version##*-} + 1))) unstable; urgency=medium"; do
  { printf 'spellcheckers (%s\n\n  * A later upload.\n\n' "$entry"
    printf ' -- spellcheckers maintainers <maintainers@example.org>  %s\n\n' "$(date -R)"
    cat "$tree/debian/changelog"; } >"$tree/changelog"
  mv "$tree/changelog" "$tree/debian/changelog"
  newest=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
  [[ "$newest) ${entry#*) }" == "$entry" ]] || { echo "the entry '$entry' reads as $newest"; exit 1; }
  bash tests/package/debian_consistency.sh "$tree" "$project" >"$tree.log" 2>&1 ||
    { cat "$tree.log"; echo "the packaging disagrees with the project at $newest"; exit 1; }
  echo "$newest agrees with the project"
done
