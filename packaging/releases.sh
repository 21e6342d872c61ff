# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# packaging/releases as make-deb, bench/last_release.sh and the packaging
# tests read it: a line "VERSION COMMIT" for each release, oldest first.

# The files of an upstream tarball: all but debian/, which is Debian's own,
# and the record, which is written after a release and so is no part of it.
upstream_files=(. ':(exclude)debian' ':(exclude)packaging/releases')

# check_releases: prints the record on standard input without its comments.
#
# Fails, saying why, on a line that is not "X.Y.Z HASH" or whose version does
# not come after the one above it (in dpkg's order).
check_releases() {
  local line previous="" number=0
  while IFS= read -r line; do
    number=$((number + 1))
    [[ -z $line || $line == '#'* ]] && continue
    if [[ ! $line =~ ^([0-9]+\.[0-9]+\.[0-9]+)\ [0-9a-f]{40}$ ]]; then
      echo "packaging/releases:$number: '$line' is not a version X.Y.Z and a whole commit hash" >&2
      return 1
    fi
    if [[ -n $previous ]] && ! dpkg --compare-versions "$previous" lt "${BASH_REMATCH[1]}"; then
      echo "packaging/releases:$number: ${BASH_REMATCH[1]} does not come after $previous" >&2
      return 1
    fi
    previous=${BASH_REMATCH[1]}
    echo "$line"
  done
}

# releases_at SOURCE REV: prints REV's record as check_releases does.
#
# Prints nothing when REV has none.
releases_at() {
  git -C "$1" cat-file -e "$2:packaging/releases" 2>/dev/null || return 0
  git -C "$1" show "$2:packaging/releases" | check_releases
}

# require_commit SOURCE COMMIT VERSION: fails, saying why, unless the clone
# holds COMMIT, the release VERSION (a shallow clone may lack it).
require_commit() {
  git -C "$1" cat-file -e "$2^{commit}" 2>/dev/null && return 0
  echo "the release $3, commit $2, is not in this clone; a shallow clone needs" \
    "'git fetch --unshallow'" >&2
  return 1
}

# same_upstream_files SOURCE COMMIT [REV]: whether REV's upstream files, or
# else the working tree's, are COMMIT's.
same_upstream_files() {
  git -C "$1" diff --quiet "$2" ${3:+"$3"} -- "${upstream_files[@]}"
}
