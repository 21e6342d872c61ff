#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The configure step with a binNMU and a later Debian revision on top of
# debian/changelog. The commit's tree in a fresh folder; each entry is added
# on top of the changelog, must be what dpkg reads as its newest version,
# and must configure.
. "$(dirname "$0")/../common.sh"
tree=$(mktemp -d)
trap 'rm -rf "$tree" "$tree.log"' EXIT
git archive HEAD | tar -x -C "$tree"
version=$(dpkg-parsechangelog -S Version)
for entry in "$version+b1) unstable; urgency=low, binary-only=yes" \
  "${version%-*}-$((${version##*-} + 1))) unstable; urgency=medium"; do
  { printf 'spellcheckers (%s\n\n  * A later upload.\n\n' "$entry"
    printf ' -- spellcheckers maintainers <maintainers@example.org>  %s\n\n' "$(date -R)"
    cat "$tree/debian/changelog"; } >"$tree/changelog"
  mv "$tree/changelog" "$tree/debian/changelog"
  newest=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
  [[ "$newest) ${entry#*) }" == "$entry" ]] || { echo "the entry '$entry' reads as $newest"; exit 1; }
  cmake -S "$tree" -B "$tree/build" -DBUILD_TESTING=OFF >"$tree.log" 2>&1 ||
    { cat "$tree.log"; echo "the configure step stops at $newest"; exit 1; }
  echo "$newest configures"
done
