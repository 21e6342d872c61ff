#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# reprotest: the source package built twice, the second time varied, gives
# the same packages.
#
# reprotest's default variations: environment, build folder, kernel version,
# ASLR, number of CPUs, time, file order (disorderfs), host and domain name,
# home, locale, PATH, time zone and umask. Left out is user_group, which needs
# other user accounts and sudo on the machine, which CI does not create. The
# time is set on purpose, as reprotest fakes it only at random when the
# sources are new. The tests ran in the package build, so these builds skip
# them. File order is varied through a FUSE file system: without /dev/fuse
# (some containers) that one variation is left out, and the log says so.
. "$(dirname "$0")/../common.sh"
variations=(--vary=-user_group --vary=time.faketimes=+400days)
if [[ ! -c /dev/fuse ]]; then
  echo "no /dev/fuse here: the file order is not varied"
  variations+=(--vary=-fileordering)
fi
dsc=spellcheckers_$(deb_version).dsc
store=$(mktemp -d)
trap 'rm -rf "$store" "$store.log"' EXIT
(cd build-deb && DEB_BUILD_OPTIONS=nocheck reprotest "${variations[@]}" --store-dir="$store" \
  "$dsc" -- null) \
  >"$store.log" 2>&1 || { tail -n 60 "$store.log"; echo "reprotest failed"; exit 1; }
tail -n 4 "$store.log"
