#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Prints the commit of the last release before the tree, found from the
# history alone (a clone may carry no tags):
#   - a release is a commit on the first-parent line of HEAD, HEAD itself
#     left out, that merges a branch named release ("Merge branch
#     'release'"), that changes the project's version in CMakeLists.txt from
#     its first parent's (the first commit sets it), or that carries a tag
#     named after a version (1.0.0, v1.0.0);
#   - while NEWS.md lists entries under "## Unreleased", the tree holds work
#     after its last release: the newest release is printed;
#   - otherwise the tree is itself a release, and the newest release of
#     another version than the tree's is printed, so that a release is never
#     compared with itself.
# Fails when no release is found.
# Usage: bench/last_release.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# The version in the project() call of a CMakeLists.txt read on standard input.
project_version() {
  sed -n 's/^project([A-Za-z0-9_-]* VERSION \([0-9][0-9.]*\).*/\1/p'
}

version_at() {
  { git show "$1:CMakeLists.txt" 2>/dev/null || true; } | project_version
}

# Whether NEWS.md has an "## Unreleased" section with at least one entry.
has_unreleased_entries() {
  [[ -f NEWS.md ]] && awk '
    /^## / { inside = ($0 ~ /^## Unreleased/) }
    inside && /^- / { found = 1 }
    END { exit !found }' NEWS.md
}

tree_version=$(project_version <CMakeLists.txt)
other_version_only=$(has_unreleased_entries && echo no || echo yes)
tagged=" $(git tag --list '[0-9]*.*' 'v[0-9]*.*' | sed 's/$/^{commit}/' | xargs -r git rev-parse | xargs) "

# Newest first: the commit, its first parent (none for the first commit) and
# its subject, split at a byte that no hash or subject holds.
while IFS=$'\x1f' read -r commit parents subject; do
  parent=${parents%% *}
  version=$(version_at "$commit")
  if [[ $subject == "Merge branch 'release'"* || $tagged == *" $commit "* ||
    -z $parent || $version != "$(version_at "$parent")" ]]; then
    if [[ $other_version_only == no || $version != "$tree_version" ]]; then
      echo "$commit"
      exit 0
    fi
  fi
done < <(git log --first-parent --format='%H%x1f%P%x1f%s' HEAD~1)

echo "bench/last_release.sh: no release found in the history of HEAD" >&2
exit 1
