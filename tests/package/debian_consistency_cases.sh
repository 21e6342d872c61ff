#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# debian_consistency.sh on copies of SOURCE_DIR's packaging files, each with
# one change, against the project version 1.1.1 of a NEWS.md of its own (its
# releases numbered so that text, octal and numbers order them apart): each
# case must pass, or fail with the reason given. Skipped (status 77), saying
# why, without dpkg-dev.
# Usage: debian_consistency_cases.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
for tool in dpkg dpkg-parsechangelog; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool here (dpkg-dev)"; exit 77; }
done
[[ -d $source/debian ]] ||
  { echo "skipped: no debian/ in $source, as in the upstream tarball"; exit 77; }
check=$(dirname "$(readlink -f "$0")")/debian_consistency.sh
a=$(printf 'a%.0s' {1..40})
b=$(printf 'b%.0s' {1..40})

# top VERSION: an entry of VERSION on top of the copy's changelog.
top() {
  { printf 'spellcheckers (%s) unstable; urgency=medium\n\n  * A later upload.\n\n' "$1"
    printf ' -- Tests <tests@example.org>  Sat, 26 Dec 2026 12:00:00 +0000\n\n'
    cat debian/changelog; } >changelog.new
  mv changelog.new debian/changelog
}
# record LINE...: the copy's packaging/releases, one line each.
record() { printf '%s\n' '# The releases.' "$@" >packaging/releases; }

# Each case: NAME, what the check must say ("pass": nothing, with status 0;
# "skipped: ...", with status 77; otherwise a part of the reason for its
# status 1) and the change, a command run in the copy.
cases=(
  Unchanged pass :
  Revision pass "top 1.1.1-2"
  BinaryOnlyRebuild pass "top 1.1.1-1+b1"
  NonMaintainerUpload pass "top 1.1.1-1.1"
  StableUpdate pass "top 1.1.1-1+deb12u1"
  Backport pass "top 1.1.1-1~bpo12+1"
  Epoch pass "top 1:1.1.1-1"
  NativeBinaryOnlyRebuild pass "top 1.1.1+b1"
  TenthBinaryOnlyRebuild pass "top 1.1.1-1+b10"
  NativeTenthBinaryOnlyRebuild pass "top 1.1.1+b10"
  Native pass "top 1.1.1"
  SnapshotAfterRelease pass "top 1.1.1+git3.20261225.070440.efa7d07-1"
  SnapshotBeforeRelease pass "top 1.1.1~git3.20261225.070440.efa7d07-1"
  DebianSnapshot pass "top 1.1.1-1+git2.20261225.070440.efa7d07"
  SnapshotOfAnotherRelease "is of the upstream version '1.1.2+git3.20261225.070440.efa7d07'"
  "top 1.1.2+git3.20261225.070440.efa7d07-1"
  SnapshotWithoutCount "is of the upstream version '1.1.1+git20261225.070440.efa7d07'"
  "top 1.1.1+git20261225.070440.efa7d07-1"
  SnapshotWithAnyDigits "is of the upstream version '1.1.1+git3x20261225.070440.efa7d07'"
  "top 1.1.1+git3x20261225.070440.efa7d07-1"
  NextRelease "is of the upstream version '1.1.2'" "top 1.1.2-1"
  ReleaseWithTheSameStart "is of the upstream version '1.1.10'" "top 1.1.10-1"
  ReleaseWithTheSameEnd "is of the upstream version '11.1.1'" "top 11.1.1-1"
  ShorterRelease "is of the upstream version '1.1'" "top 1.1-1"
  RevisionOnTheUpstreamPart "is of the upstream version '1.1.1-1'" "top 1.1.1-1-1"
  RepackedRelease "is of the upstream version '1.1.1+dfsg'" "top 1.1.1+dfsg-1"
  NativeOtherRebuild "is of the upstream version '1.1.1+c1'" "top 1.1.1+c1"
  OtherReleaseWithEpoch "is of the upstream version '1.1.2'" "top 2:1.1.2-1"
  ColonAfterEpoch "is of the upstream version '1.1:1'" "top 1:1.1:1-1"
  EpochNotANumber "is not a Debian version" "top x:1.1.1-1"
  EmptyRevision "is not a Debian version" "top 1.1.1-"
  UpstreamNotADigitFirst "is not a Debian version" "top v1.1.1-1"
  ColonWithoutEpoch "is not a Debian version" "top 1.1:1"
  NewsOfAnotherRelease "NEWS.md's newest release is '2.0.0'"
  "sed -i 's/^## 1.1.1 (/## 2.0.0 (/' NEWS.md"
  NewsOutOfOrder "NEWS.md: 1.1.0 is not newer than the release below it, 1.1.0"
  "sed -i 's/^## 1.0.10 (/## 1.1.0 (/' NEWS.md"
  CopyrightOfAnotherHolder "debian/copyright does not give LICENSE's holder"
  "sed -i '0,/^Copyright: /s/^Copyright: .*/Copyright: Someone Else/' debian/copyright"
  CopyrightOfAnotherLicenceText "debian/copyright does not give LICENSE's holder"
  "sed -i 's/WITHOUT WARRANTY/WITH WARRANTY/' debian/copyright"
  CopyrightWithoutTheLicencesEnd "debian/copyright does not give LICENSE's holder"
  "sed -i '\$d' debian/copyright"
  LicenceOfAnotherKind "LICENSE is not the MIT licence text" "sed -i 1s/MIT/BSD/ LICENSE"
  RecordOfReleases pass "record '1.0.0 $a' '1.1.1 $b'"
  RecordEmpty pass "record"
  RecordInNumericOrder pass "record '1.0.9 $a' '1.0.10 $b'"
  RecordWithLeadingZeros pass "record '1.0.08 $a' '1.0.9 $b'"
  WithoutDebian "skipped: no debian/" "rm -r debian"
  RecordOfAnUnknownRelease "records the release 1.0.1, which NEWS.md does not have"
  "record '1.0.0 $a' '1.0.1 $b'"
  RecordAbbreviated "packaging/releases:2: '1.1.1 aaaaaaa' is not a version X.Y.Z and a whole"
  "record '1.1.1 aaaaaaa'"
  RecordOfTwoParts "packaging/releases:2: '1.1 $a' is not a version" "record '1.1 $a'"
  RecordOfUpperCase "is not a version" "record '1.1.1 ${a^^}'"
  RecordWithATrailingBlank "is not a version" "record '1.1.1 $a '"
  RecordWithALongerHash "is not a version" "record '1.1.1 ${a}a'"
  RecordOutOfOrder "packaging/releases:3: 1.0.0 does not come after 1.1.0"
  "record '1.1.0 $b' '1.0.0 $a'"
  RecordTwice "packaging/releases:3: 1.1.0 does not come after 1.1.0"
  "record '1.1.0 $b' '1.1.0 $a'"
)
failures=0
while ((${#cases[@]})); do
  name=${cases[0]} expected=${cases[1]} change=${cases[2]}
  cases=("${cases[@]:3}")
  copy=$work/$name
  rm -rf "$copy"
  mkdir -p "$copy/packaging"
  cp -r "$source/debian" "$source/LICENSE" "$copy"
  cp "$source/packaging/releases.sh" "$copy/packaging"
  printf '# News\n\n## Unreleased\n\n- Next.\n\n' >"$copy/NEWS.md"
  for release in 1.1.1:2026-12-25 1.1.0:2026-12-24 1.0.10:2026-12-23 1.0.9:2026-12-23 \
    1.0.08:2026-12-23 1.0.0:2026-12-22; do
    printf '## %s (%s)\n\n- A release.\n\n' "${release%:*}" "${release#*:}" >>"$copy/NEWS.md"
  done
  printf 'spellcheckers (1.1.1-1) unstable; urgency=medium\n\n  * The release.\n\n -- %s\n' \
    'Tests <tests@example.org>  Fri, 25 Dec 2026 12:00:00 +0000' >"$copy/debian/changelog"
  (cd "$copy" && eval "$change")
  status=0
  output=$(bash "$check" "$copy" 1.1.1 2>&1) || status=$?
  want=1
  [[ $expected == pass ]] && want=0
  [[ $expected == skipped:* ]] && want=77
  if [[ $status != "$want" || ($want == 0 && -n $output) || $output != *"${expected#pass}"* ]]
  then
    echo "$name: status $status, not $want with \"${expected#pass}\": $output"
    failures=$((failures + 1))
  fi
done
rm -rf "$work"
((failures == 0))
