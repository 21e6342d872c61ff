#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# packaging/make-deb's source package of the last commit of SOURCE_DIR, made
# twice: with xz's option variables unset, and with XZ_OPT=-e and a block
# size in XZ_DEFAULTS, both of which xz would follow. The .dsc and both
# tarballs must be the same bytes. Skipped (status 77), saying why, without
# git, dpkg-source or xz, where SOURCE_DIR is not a git checkout of its own
# (an unpacked source package) and in a shallow clone, which may lack the
# releases' commits.
# Usage: make_deb_xz_options.sh SOURCE_DIR WORK_DIR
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
[[ -d $source/debian ]] ||
  { echo "skipped: no debian/ in $source, as in the upstream tarball"; exit 77; }
top=$(git -C "$source" rev-parse --show-toplevel 2>/dev/null) || skip "the sources are not in git"
[[ $top -ef $source ]] || skip "the sources are not a git checkout of their own"
[[ $(git -C "$source" rev-parse --is-shallow-repository) == false ]] ||
  skip "a shallow clone, which may lack the releases' commits"

rm -rf "$work"
mkdir -p "$work"
env -u XZ_OPT -u XZ_DEFAULTS "$source/packaging/make-deb" -o "$work/plain" --tarballs >/dev/null
XZ_OPT=-e XZ_DEFAULTS=--block-size=65536 \
  "$source/packaging/make-deb" -o "$work/xz-options" --tarballs >/dev/null
files=$(cd "$work/plain" && ls)
[[ $(wc -l <<<"$files") == 3 && $files == "$(cd "$work/xz-options" && ls)" ]] ||
  { echo "not the same three files: $(ls "$work"/*)"; exit 1; }
status=0
for file in $files; do
  cmp "$work/plain/$file" "$work/xz-options/$file" ||
    { echo "$file differs with XZ_OPT=-e"; status=1; }
done
rm -rf "$work"
exit "$status"
