#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the commit of the last release before the tree, as HEAD's
# packaging/releases records it, which packaging/make-deb reads too: the
# newest recorded release whose upstream files are not the working tree's.
# A tree that is a release, or differs from one only in debian/ or in the
# record, is so compared with the release before it, never with itself.
# Fails when no such release is recorded, or when the clone lacks its commit.
# Usage: bench/last_release.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=packaging/releases.sh
. packaging/releases.sh

records=$(releases_at . HEAD)
while read -r version commit; do
  [[ -n $version ]] || continue
  require_commit . "$commit" "$version"
  if ! same_upstream_files . "$commit"; then
    echo "$commit"
    exit 0
  fi
done < <(tac <<<"$records")

echo "bench/last_release.sh: packaging/releases of HEAD records no release before the tree" >&2
exit 1
