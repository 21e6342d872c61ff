#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# An install of the default section's build from source into a fresh
# prefix, and its removal as the README says.
. "$(dirname "$0")/../common.sh"
prefix=$(mktemp -d)
mkdir "$prefix/bin" "$prefix/share"
before=$(cd "$prefix" && find . | sort)
rm -f build/install_folders.txt
cmake --install build --prefix "$prefix" --strip >/dev/null
cmake --install build --prefix "$prefix" --component Development >/dev/null
[[ ! -e $prefix/share/doc/spellcheckers/changelog.gz ]] || { echo "a Debian changelog was installed"; exit 1; }
for manifest in build/install_manifest.txt build/install_manifest_Development.txt; do
  xargs -d '\n' rm -f <"$manifest"
done
sort -ru build/install_folders.txt | xargs -r -d '\n' rmdir --ignore-fail-on-non-empty
after=$(cd "$prefix" && find . | sort)
[[ $after == "$before" ]] ||
  { diff <(echo "$before") <(echo "$after") || true; echo "the removal left the prefix changed"; exit 1; }
rm -rf "$prefix"
