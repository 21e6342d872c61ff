#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# packaging/make-deb and bench/last_release.sh of SOURCE_DIR in a history of
# their own, dated: an older release, a release before and after its record,
# a change of debian/ alone, a later Debian revision, changes of an upstream
# file (several within one second), an UNRELEASED entry of the next version,
# and records that are none. Versions are asked under other time zones and
# locales and with uncommitted edits too, which must change nothing. Skipped (status 77),
# saying why, without git, dpkg-source, xz, dch or a German locale.
# Usage: make_deb_releases.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
skip() {
  echo "skipped: $*"
  exit 77
}
for tool in git dpkg-source dpkg-parsechangelog xz dch; do
  command -v "$tool" >/dev/null || skip "no $tool here"
done
[[ -d $source/debian ]] ||
  { echo "skipped: no debian/ in $source, as in the upstream tarball"; exit 77; }
locale -a | grep -qx de_DE.utf8 || skip "no de_DE.UTF-8 locale here (locales-all)"
failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}
# expect WHAT EXPECTED ACTUAL
expect() {
  [[ $3 == "$2" ]] || fail "$1: '$3', not '$2'"
}
# version [ENV...]: packaging/make-deb --print-version, with the environment
# changed as given: under any zone and locale, the same.
version() {
  env "$@" packaging/make-deb --print-version
}
# expect_version WHAT EXPECTED: the version, also under a zone east and one
# west of UTC, in German, and with an uncommitted edit of an upstream file
# and of debian/.
expect_version() {
  local environment
  expect "$1" "$2" "$(version)"
  for environment in TZ=Pacific/Kiritimati TZ=America/Los_Angeles LC_ALL=de_DE.UTF-8; do
    expect "$1, under $environment" "$2" "$(version "$environment")"
  done
  echo uncommitted >>README
  echo '# uncommitted' >>debian/rules
  expect "$1, with uncommitted edits" "$2" "$(version)"
  git checkout -q README debian/rules
}

rm -rf "$work"
repo=$work/repo
mkdir -p "$repo/packaging" "$repo/bench"
cd "$repo"
git init -q
cp "$source/packaging/make-deb" "$source/packaging/releases.sh" packaging/
cp "$source/bench/last_release.sh" bench/
cp -r "$source/debian" .
export DEBFULLNAME=Tests DEBEMAIL=tests@example.org
# entry VERSION DISTRIBUTION: the changelog begins with that entry alone.
entry() {
  printf 'spellcheckers (%s) %s; urgency=medium\n\n  * A change.\n\n' "$1" "$2" >debian/changelog
  printf ' -- spellcheckers maintainers <maintainers@example.org>  %s\n' \
    'Wed, 01 Jan 2020 00:00:00 +0000' >>debian/changelog
}
# commit TIME MESSAGE: commits everything at that UTC time of January 2020
# ("DDTHH:MM:SS"), and prints the commit.
commit() {
  git add -A
  GIT_AUTHOR_DATE=2020-01-$1Z GIT_COMMITTER_DATE=2020-01-$1Z \
    git -c user.name=Tests -c user.email=tests@example.org commit -q -m "$2"
  git rev-parse HEAD
}
# make_source NAME: the source package of HEAD in $work/NAME.
make_source() {
  packaging/make-deb -o "$work/$1" --tarballs >/dev/null
}

echo first >README
entry 1.9.0-1 unstable
older=$(commit 01T12:00:00 "1.9.0")
echo second >README
entry 2.0.0-1 unstable
release=$(commit 02T23:30:00 "2.0.0")
expect_version "the release's commit before its record" 2.0.0-1

printf '# The releases.\n1.9.0 %s\n2.0.0 %s\n' "$older" "$release" >packaging/releases
commit 03T12:00:00 "Record 2.0.0" >/dev/null
expect_version "the record's commit" 2.0.0-1
make_source recorded
expect "the last release before the record's commit" "$older" "$(bench/last_release.sh)"

echo '# A comment.' >>debian/rules
debian_only=$(commit 04T12:00:00 "debian/ alone")
debian_version=2.0.0-1+git2.20200104.120000.${debian_only:0:7}
expect_version "a change of debian/ alone" "$debian_version"
make_source debian-only
cmp "$work/recorded/spellcheckers_2.0.0.orig.tar.xz" \
  "$work/debian-only/spellcheckers_2.0.0.orig.tar.xz" ||
  fail "a change of debian/ alone gives another upstream tarball"
[[ -e $work/debian-only/spellcheckers_$debian_version.debian.tar.xz ]] ||
  fail "a change of debian/ alone is not packaged under $debian_version: $(ls "$work/debian-only")"
expect "the release's upstream files" second \
  "$(tar -xOJf "$work/debian-only/spellcheckers_2.0.0.orig.tar.xz" spellcheckers-2.0.0/README)"
expect "the last release before a change of debian/ alone" "$older" "$(bench/last_release.sh)"

# A later Debian revision on a branch of its own: before its release, a
# snapshot between the two revisions, and then the revision itself.
git checkout -q -b revision
dch --newversion 2.0.0-2 'A Debian change.' >/dev/null 2>&1
revision=$(commit 04T13:00:00 "2.0.0-2 begins")
expect_version "an UNRELEASED Debian revision" "2.0.0-2~git3.20200104.130000.${revision:0:7}"
dpkg --compare-versions "$(version)" gt "$debian_version" ||
  fail "the UNRELEASED revision $(version) does not come after $debian_version"
dch --release --distribution unstable '' >/dev/null 2>&1
commit 04T14:00:00 "2.0.0-2" >/dev/null
expect_version "a later Debian revision" 2.0.0-2
git checkout -q -

# A commit late on the 5th in UTC, which is the 6th east of it; its entry's
# date must be in English and UTC whatever the zone and the language.
echo third >README
snapshot=$(commit 05T23:30:00 "An upstream change")
upstream=2.0.0+git3.20200105.233000.${snapshot:0:7}
expect_version "an upstream change" "$upstream-1"
TZ=Asia/Tokyo LC_ALL=de_DE.UTF-8 make_source snapshot
orig=$work/snapshot/spellcheckers_$upstream.orig.tar.xz
expect "the snapshot's upstream files" third \
  "$(tar -xOJf "$orig" "spellcheckers-$upstream/README" 2>&1)"
changelog=$(tar -xOJf "$work/snapshot/spellcheckers_$upstream-1.debian.tar.xz" debian/changelog)
for field in Version:"$upstream-1" Distribution:UNRELEASED \
  Date:"Sun, 05 Jan 2020 23:30:00 +0000" \
  Maintainer:"spellcheckers maintainers <maintainers@example.org>"; do
  expect "the snapshot's entry's ${field%%:*}" "${field#*:}" \
    "$(dpkg-parsechangelog -l - -S "${field%%:*}" <<<"$changelog")"
done
expect "the entries below the snapshot's" 2.0.0-1 \
  "$(dpkg-parsechangelog -l - --offset 1 --count 1 -S Version <<<"$changelog")"
expect "the last release before an upstream change" "$release" "$(bench/last_release.sh)"

# Commits within one second, as a rebase makes them: each version is later
# than the one before, whatever the hashes.
previous=$upstream-1
for change in fourth fifth sixth seventh; do
  echo "$change" >README
  commit 06T12:00:00 "$change" >/dev/null
  next=$(version)
  dpkg --compare-versions "$next" gt "$previous" ||
    fail "the snapshot $next of one second later does not come after $previous"
  previous=$next
done

# The next version's entry, not released yet: before that release, and after
# the snapshots of the one before.
dch --newversion 2.1.0-1 'The next release.' >/dev/null 2>&1
next=$(commit 07T12:00:00 "2.1.0 begins")
expect_version "an UNRELEASED entry" "2.1.0~git8.20200107.120000.${next:0:7}-1"
dpkg --compare-versions "$(version)" gt "$previous" ||
  fail "$(version), the next release's snapshot, does not come after $previous"
dpkg --compare-versions "$(version)" lt 2.1.0-1 ||
  fail "$(version), the next release's snapshot, does not come before 2.1.0-1"

# A record of another release whose version holds this one's (12.1.0 holds
# 2.1.0): only the line of its own version names a release.
good=$(cat packaging/releases)
printf '%s\n12.1.0 %s\n' "$good" "$release" >packaging/releases
beside=$(commit 07T13:00:00 "12.1.0 recorded")
expect "an UNRELEASED entry beside 12.1.0" "2.1.0~git9.20200107.130000.${beside:0:7}-1" "$(version)"

# Records that are none: each is the one before 12.1.0 with a line added.
for bad in "2.1 $release:'2.1 $release' is not a version X.Y.Z and a whole commit hash" \
  "1.9.1 $older:1.9.1 does not come after 2.0.0"; do
  printf '%s\n%s\n' "$good" "${bad%%:*}" >packaging/releases
  commit 08T12:00:00 "Not a record" >/dev/null
  if message=$(packaging/make-deb --print-version 2>&1); then
    fail "the record with the line '${bad%%:*}' was read: $message"
  fi
  expect "the complaint of the line '${bad%%:*}'" "packaging/releases:4: ${bad#*:}" "$message"
done

cd /
rm -rf "$work"
((failures == 0))
