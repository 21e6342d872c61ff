#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's release steps, the first "sh" block after "These are the
# release steps", run as typed in a clone of their own whose NEWS.md has
# changes under "## Unreleased": afterwards the packaging must agree with the
# new version (debian_consistency.sh), and the steps' last command, make-deb
# --print-version, must have printed the Debian version of the release.
# Skipped (status 77), saying why, without git, dpkg-dev or dch.
# Usage: release_steps.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$1
work=$2
for tool in git dpkg-parsechangelog dch; do
  command -v "$tool" >/dev/null || { echo "skipped: no $tool here"; exit 77; }
done
[[ -d $source/debian ]] ||
  { echo "skipped: no debian/ in $source, as in the upstream tarball"; exit 77; }
steps=$(awk '/These are the release steps/ { found = 1 }
  found && /^```/ { if (inside) exit; inside = 1; next }
  inside' "$source/README.md")
[[ -n $steps ]] || { echo "no release steps in the README"; exit 1; }

rm -rf "$work"
repo=$work/repo
mkdir -p "$repo/packaging" "$repo/tests"
cp -r "$source/CMakeLists.txt" "$source/LICENSE" "$source/debian" "$repo"
cp "$source/packaging/make-deb" "$source/packaging/releases.sh" "$repo/packaging"
# A source package's tree has no record, which a clone always has: the
# release is then its first.
if [[ -e $source/packaging/releases ]]; then
  cp "$source/packaging/releases" "$repo/packaging"
else
  echo '# The releases.' >"$repo/packaging/releases"
fi
if grep -qx '## Unreleased' "$source/NEWS.md"; then
  cp "$source/NEWS.md" "$repo/NEWS.md"
else
  sed 's/^## [0-9]/## Unreleased\n\n- A change.\n\n&/;T;:a;n;ba' "$source/NEWS.md" >"$repo/NEWS.md"
fi
cd "$repo"
git init -q
git add -A
git -c user.name=Tests -c user.email=tests@example.org commit -q -m "Before the release"
export DEBFULLNAME=Tests DEBEMAIL=tests@example.org GIT_AUTHOR_NAME=Tests \
  GIT_AUTHOR_EMAIL=tests@example.org GIT_COMMITTER_NAME=Tests GIT_COMMITTER_EMAIL=tests@example.org
printed=$(bash -euo pipefail -c "$steps" 2>"$work/errors") ||
  { cat "$work/errors"; echo "$printed"; echo "the release steps failed"; exit 1; }
# dch may warn on standard output first (without libdistro-info-perl).
printed=${printed##*$'\n'}
version=$(sed -n 's/^version=//p' <<<"$steps")
status=0
grep -q "^project(spellcheck VERSION $version " CMakeLists.txt ||
  { echo "CMakeLists.txt is not of the version $version"; status=1; }
[[ $printed == "$version-1" ]] ||
  { echo "the release steps printed '$printed', not $version-1"; status=1; }
bash "$source/tests/package/debian_consistency.sh" "$repo" "$version" || status=1
[[ $(git log -1 --format=%s) == "Record the release $version" ]] ||
  { echo "the last commit is not the record"; status=1; }
cd /
rm -rf "$work"
exit "$status"
