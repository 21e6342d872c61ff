#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Whether the Debian packaging agrees with the project: NEWS.md's newest
# release is PROJECT_VERSION; the newest entry of debian/changelog is of that
# upstream version (or of a snapshot of it, as packaging/make-deb writes in
# its build tree), whatever its epoch, revision or binary-only rebuild, and
# each release of NEWS.md is newer than the one below it; debian/copyright gives
# LICENSE's holder and text; and each release of packaging/releases, where
# the tree has it, is a release of NEWS.md. Versions are read and compared by
# dpkg. Prints every disagreement and fails; skipped (status 77), saying why,
# in a tree without debian/ (the upstream tarball) or without dpkg-dev.
# Usage: debian_consistency.sh SOURCE_DIR PROJECT_VERSION
set -euo pipefail
source=$1
project=$2
skip() {
  echo "skipped: $*"
  exit 77
}
[[ -d $source/debian ]] || skip "no debian/ in $source, as in the upstream tarball"
for tool in dpkg dpkg-parsechangelog; do
  command -v "$tool" >/dev/null || skip "no $tool here (dpkg-dev)"
done
# shellcheck source=packaging/releases.sh
. "$source/packaging/releases.sh"
status=0
fail() {
  echo "$*"
  status=1
}

# NEWS.md: a heading "## X.Y.Z (YYYY-MM-DD)" for each release, newest first.
news=$(sed -n 's/^## \([0-9]*\.[0-9]*\.[0-9]*\) ([0-9]\{4\}-[0-9][0-9]-[0-9][0-9])$/\1/p' \
  "$source/NEWS.md")
[[ ${news%%$'\n'*} == "$project" ]] ||
  fail "the project's version is $project, but NEWS.md's newest release is '${news%%$'\n'*}'"
while read -r older; do
  [[ -z ${newer-} ]] || dpkg --compare-versions "$newer" gt "$older" ||
    fail "NEWS.md: $newer is not newer than the release below it, $older"
  newer=$older
done <<<"$news"

# The upstream version is the Debian version without its epoch and revision;
# a native version's binary-only rebuild appends "+bN" instead.
version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
upstream=${version#*:}
if [[ $upstream == *-* ]]; then
  upstream=${upstream%-*}
elif [[ $upstream =~ ^(.*)\+b[0-9]+$ ]]; then
  upstream=${BASH_REMATCH[1]}
fi
snapshot=${upstream#"$project"}
if ! dpkg --validate-version "$version" 2>/dev/null; then
  fail "debian/changelog: '$version' is not a Debian version"
elif [[ $upstream != "$project" && ($snapshot == "$upstream" ||
  ! $snapshot =~ ^[+~]git[0-9]+\.[0-9]{8}\.[0-9]{6}\.[0-9a-f]{7}$) ]]; then
  fail "the project's version is $project, but the newest entry of debian/changelog," \
    "'$version', is of the upstream version '$upstream'"
fi

# debian/copyright: LICENSE's holder for the upstream files, and its text in
# the Expat paragraph, each line indented by a space, "." for an empty line.
{
  read -r title
  read -r
  read -r copyright_line
} <"$source/LICENSE"
holder=${copyright_line#Copyright (c) }
text=$(sed '1,4d' "$source/LICENSE")
text=$(sed -e 's/^$/./' -e 's/^/ /' <<<"$text")
copyright=$(<"$source/debian/copyright")
if [[ $title != "MIT License" || $holder == "$copyright_line" ]]; then
  fail "LICENSE is not the MIT licence text that debian/copyright repeats"
elif [[ $copyright != *$'\n\nFiles: *\nCopyright: '"$holder"$'\nLicense: Expat\n\n'* ||
  $copyright$'\n' != *$'\n\nLicense: Expat\n'"$text"$'\n'* ]]; then
  fail "debian/copyright does not give LICENSE's holder for its files and LICENSE's text" \
    "for the Expat licence"
fi

# packaging/releases, which only a clone has: every release one of NEWS.md.
if [[ -e $source/packaging/releases ]]; then
  records=$(check_releases <"$source/packaging/releases") || status=1
  while read -r released _; do
    [[ -z $released ]] || grep -qxF "$released" <<<"$news" ||
      fail "packaging/releases records the release $released, which NEWS.md does not have"
  done <<<"$records"
fi
exit "$status"
