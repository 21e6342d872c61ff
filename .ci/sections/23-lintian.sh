#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# lintian on the source and binary packages that the package build made: no
# error or warning, and no other tag not overridden.
#
# Debian 12's lintian knows the policy only up to 4.6.2, and the fields and
# the debhelper compat level of its day: the Standards-Version that
# unstable's lintian asks for is newer to it, it asks for the Priority and
# Rules-Requires-Root fields that are now the defaults, and finds nothing for
# the override of the compat level to silence, which it notes whatever it is
# told to suppress. Nor does it know the tag of a Priority field that
# unstable's policy finds redundant, whose override it takes for an alien
# tag: that one error, and only for that tag, is expected of it. Unstable's
# lintian, which reports all of these otherwise, checks the same sources in
# the unstable section.
. "$(dirname "$0")/../common.sh"
version=$(deb_version)
changes=build-deb/spellcheckers_${version}_$arch.changes
older=--suppress-tags=newer-standards-version,recommended-field,silent-on-rules-requiring-root
lintian "$older",alien-tag --fail-on error,warning "$changes"
expected='unused-override package-uses-old-debhelper-compat-version 13|alien-tag redundant-priority-optional-field'
if [[ $version == *[+~]git[0-9]* ]]; then
  # A snapshot's entry on top of debian/changelog is UNRELEASED, as it must
  # be, carries its commit's date, whose year debian/copyright may not name
  # yet, and hides from lintian the older entries that an override is for:
  # those three tags are expected of a snapshot too.
  expected+='|unreleased-changelog-distribution|update-debian-copyright|unused-override odd-historical-debian-changelog-version'
fi
hints=$(lintian "$older" -I -E --pedantic --fail-on none "$changes" 2>&1 | grep -E '^[EWIPX]: ' |
  grep -vE "^[EWIPX]: [^:]+: ($expected) " || true)
[[ -z $hints ]] || { echo "$hints"; echo "lintian has more to say"; exit 1; }
