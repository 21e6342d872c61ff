#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Unstable (sid) in a clean chroot: the README's two commands, then lintian
# and the autopkgtests.
#
# The source package is the one that packaging/make-deb makes here, in a
# folder of its own; unstable builds its binary packages with every test,
# and its lintian checks them all, on every level, overrides aside, as a
# sponsor does. The autopkgtests then install the packages there and run on
# unstable's own packages, the real word list among them.
. "$(dirname "$0")/../common.sh"
. .ci/clean_chroot.sh
chroots=$(mktemp -d)
trap 'rm -rf "$chroots"' EXIT
packaging/make-deb -o "$chroots/source" -S -d >"$chroots/source.log" 2>&1 ||
  { cat "$chroots/source.log"; echo "the source package could not be made"; exit 1; }
# A snapshot's changelog entry brings the three tags that the lintian
# section explains, and none other.
snapshot_tags=none
if [[ $(packaging/make-deb --print-version) == *[+~]git[0-9]* ]]; then
  snapshot_tags='unreleased-changelog-distribution|update-debian-copyright|unused-override odd-historical-debian-changelog-version'
fi
unstable_package='cd /root
strict_lintian() {
  local hints
  hints=$(lintian -I -E --pedantic --fail-on none "$@" 2>&1 | grep -E "^[EWIPX]: " |
    grep -vE "^[EWIPX]: [^:]+: ('"$snapshot_tags"') " || true)
  [[ -z $hints ]] || { echo "$hints"; echo "unstable'"'"'s lintian has more to say"; exit 1; }
}
echo "== (unstable) lintian on the source package"
strict_lintian ./*.dsc
echo "== (unstable) the binary packages built from it, with every test"
dpkg-source -x ./*.dsc package >/dev/null
(cd package && DEB_BUILD_OPTIONS="parallel=$CMAKE_BUILD_PARALLEL_LEVEL" dpkg-buildpackage -us -uc) \
  >build.log 2>&1 ||
  { tail -n 80 build.log; echo "the build failed"; exit 1; }
grep -q "100% tests passed" build.log || { echo "the build ran no tests or failed some"; exit 1; }
echo "== (unstable) lintian on the source and binary packages"
changes=$(echo ./*_"$(dpkg --print-architecture)".changes)
strict_lintian "$changes"
echo "== (unstable) autopkgtest: the installed programs on the sample data and on the real word list"
# Status 0 only: 2 would say a test was skipped, and none may be here.
autopkgtest "$changes" -- null'
in_clean_chroot sid \
  cmake,g++,make,libgtest-dev,wamerican,build-essential,debhelper,dpkg-dev,lintian,autopkgtest \
  "$readme_commands
$unstable_package" "$chroots"/source/*.{dsc,orig.tar.xz,debian.tar.xz}
