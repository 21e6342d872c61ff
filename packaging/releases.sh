# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by packaging/make-deb and bench/last_release.sh, so that both read
# the releases alike: from a commit's packaging/releases, a line "VERSION
# COMMIT" for each release, oldest first. The configuration checks the same
# file (cmake/Releases.cmake).

# The files of an upstream tarball: a commit's tree without debian/, which is
# Debian's own, and without the record of the releases, which is written
# after a release and so is no part of it.
upstream_files=(. ':(exclude)debian' ':(exclude)packaging/releases')

# version_before A B: whether the version X.Y.Z A comes before B.
version_before() {
  local -a a b
  local i
  IFS=. read -ra a <<<"$1"
  IFS=. read -ra b <<<"$2"
  for i in 0 1 2; do
    ((10#${a[i]} < 10#${b[i]})) && return 0
    ((10#${a[i]} > 10#${b[i]})) && return 1
  done
  return 1
}

# releases_at SOURCE REV: prints the releases of REV's packaging/releases,
# "VERSION COMMIT" a line, oldest first, without its comments and empty
# lines; nothing when REV has no such file. Fails, saying why, on a line of
# another shape or a version that does not come after the one above it.
releases_at() {
  local source=$1 rev=$2 line version previous=""
  local -i number=0
  git -C "$source" cat-file -e "$rev:packaging/releases" 2>/dev/null || return 0
  while IFS= read -r line; do
    number+=1
    [[ -z $line || $line == '#'* ]] && continue
    if [[ ! $line =~ ^([0-9]+\.[0-9]+\.[0-9]+)\ [0-9a-f]{40}$ ]]; then
      echo "packaging/releases:$number: '$line' is not a version X.Y.Z and a whole commit hash" >&2
      return 1
    fi
    version=${BASH_REMATCH[1]}
    if [[ -n $previous ]] && ! version_before "$previous" "$version"; then
      echo "packaging/releases:$number: $version does not come after $previous" >&2
      return 1
    fi
    previous=$version
    echo "$line"
  done < <(git -C "$source" show "$rev:packaging/releases")
}

# release_commit SOURCE REV VERSION: prints the commit that released VERSION
# as REV records it, or nothing when REV records no such release.
release_commit() {
  local records
  records=$(releases_at "$1" "$2") || return
  awk -v version="$3" '$1 == version { print $2 }' <<<"$records"
}

# require_commit SOURCE COMMIT VERSION: fails, saying why, unless the clone
# holds COMMIT, the release VERSION.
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
