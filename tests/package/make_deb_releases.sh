#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# packaging/make-deb and bench/last_release.sh of SOURCE_DIR in a history of
# their own, dated: a release, the commit that records it, a change of
# debian/ alone, a change of an upstream file and records that are none.
# Skipped (status 77), saying why, without git, dpkg-source or xz.
# Usage: make_deb_releases.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
skip() {
  echo "skipped: $*"
  exit 77
}
for tool in git dpkg-source dpkg-parsechangelog xz; do
  command -v "$tool" >/dev/null || skip "no $tool here"
done
declare -i failures=0
fail() {
  echo "$*"
  failures+=1
}
# expect WHAT EXPECTED ACTUAL
expect() {
  [[ $3 == "$2" ]] || fail "$1: '$3', not '$2'"
}

rm -rf "$work"
repo=$work/repo
mkdir -p "$repo/packaging" "$repo/bench"
cd "$repo"
git init -q
cp "$source/packaging/make-deb" "$source/packaging/releases.sh" packaging/
cp "$source/bench/last_release.sh" bench/
cp -r "$source/debian" .
cat >debian/changelog <<'END'
spellcheckers (2.0.0-1) unstable; urgency=medium

  * The release.

 -- spellcheckers maintainers <maintainers@example.org>  Wed, 01 Jan 2020 00:00:00 +0000
END
# commit DAY MESSAGE: commits everything at noon UTC of that day of January
# 2020, and prints the commit.
commit() {
  git add -A
  GIT_AUTHOR_DATE=2020-01-$1T12:00:00Z GIT_COMMITTER_DATE=2020-01-$1T12:00:00Z \
    git -c user.name=Tests -c user.email=tests@example.org commit -q -m "$2"
  git rev-parse HEAD
}
# make_source NAME: the source package of HEAD in $work/NAME.
make_source() {
  packaging/make-deb -o "$work/$1" --tarballs >/dev/null
}

echo first >README
older=$(commit 01 "1.9.0")
echo second >README
release=$(commit 02 "2.0.0")
expect "the release's commit before its record" \
  "2.0.0~git20200102.120000.${release:0:7}-1" "$(packaging/make-deb --print-version)"

printf '# The releases.\n1.9.0 %s\n2.0.0 %s\n' "$older" "$release" >packaging/releases
commit 03 "Record 2.0.0" >/dev/null
expect "the record's commit" 2.0.0-1 "$(packaging/make-deb --print-version)"
make_source recorded
expect "the last release before the record's commit" "$older" "$(bench/last_release.sh)"

echo '# A comment.' >>debian/rules
commit 04 "debian/ alone" >/dev/null
expect "a change of debian/ alone" 2.0.0-1 "$(packaging/make-deb --print-version)"
make_source debian-only
cmp "$work/recorded/spellcheckers_2.0.0.orig.tar.xz" \
  "$work/debian-only/spellcheckers_2.0.0.orig.tar.xz" ||
  fail "a change of debian/ alone gives another upstream tarball"
expect "the release's upstream files" second \
  "$(tar -xOJf "$work/debian-only/spellcheckers_2.0.0.orig.tar.xz" spellcheckers-2.0.0/README)"
expect "the last release before a change of debian/ alone" "$older" "$(bench/last_release.sh)"

echo third >README
snapshot=$(commit 05 "An upstream change")
upstream=2.0.0+git20200105.120000.${snapshot:0:7}
expect "an upstream change" "$upstream-1" "$(packaging/make-deb --print-version)"
make_source snapshot
orig=$work/snapshot/spellcheckers_$upstream.orig.tar.xz
expect "the snapshot's upstream files" third \
  "$(tar -xOJf "$orig" "spellcheckers-$upstream/README" 2>&1)"
changelog=$(tar -xOJf "$work/snapshot/spellcheckers_$upstream-1.debian.tar.xz" debian/changelog)
for field in Version:"$upstream-1" Distribution:UNRELEASED \
  Date:"Sun, 05 Jan 2020 12:00:00 +0000" \
  Maintainer:"spellcheckers maintainers <maintainers@example.org>"; do
  expect "the snapshot's entry's ${field%%:*}" "${field#*:}" \
    "$(dpkg-parsechangelog -l - -S "${field%%:*}" <<<"$changelog")"
done
expect "the entries below the snapshot's" 2.0.0-1 \
  "$(dpkg-parsechangelog -l - --offset 1 --count 1 -S Version <<<"$changelog")"
expect "the last release before an upstream change" "$release" "$(bench/last_release.sh)"

# Records that are none: each is the one above with a line added.
good=$(cat packaging/releases)
declare -i day=6
for bad in "2.1 $release:'2.1 $release' is not a version X.Y.Z and a whole commit hash" \
  "1.9.1 $older:1.9.1 does not come after 2.0.0"; do
  printf '%s\n%s\n' "$good" "${bad%%:*}" >packaging/releases
  commit "0$day" "Not a record" >/dev/null
  day+=1
  if message=$(packaging/make-deb --print-version 2>&1); then
    fail "the record with the line '${bad%%:*}' was read: $message"
  fi
  expect "the complaint of the line '${bad%%:*}'" "packaging/releases:4: ${bad#*:}" "$message"
done

cd /
rm -rf "$work"
((failures == 0))
