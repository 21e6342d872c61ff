#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian packages: source and binary packages of the commit, with the
# tests, in build-deb/, which the sections after read. The version is the
# release's where packaging/releases names the commit of the changelog's
# version and the upstream files are that commit's, and otherwise a
# snapshot's, whose changelog entry only the build's tree holds.
. "$(dirname "$0")/../common.sh"
packaging/make-deb >/dev/null
version=$(deb_version)
log=build-deb/spellcheckers_${version}_$arch.build
grep -q '100% tests passed' "$log" || { echo "the package's build ran no tests or failed some"; exit 1; }
# Every compile line of the project's own sources carries the hardening that
# Debian 12's dpkg-buildflags lacks.
hardening=(-fstack-protector-strong -fstack-clash-protection -D_FORTIFY_SOURCE=2)
[[ $arch == amd64 ]] && hardening+=(-fcf-protection)
compiles=$(grep -E '^(cd .* && )?/usr/bin/c\+\+ .* -c .*/spellcheckers-[^/]*/(spellcore|console|doccheck|wordcheck)/' "$log")
[[ -n $compiles ]] || { echo "no compile lines in $log"; exit 1; }
for flag in "${hardening[@]}"; do
  if grep -v -q -e " $flag " <<<"$compiles"; then
    echo "a compile line of the package's build lacks $flag"
    exit 1
  fi
done
