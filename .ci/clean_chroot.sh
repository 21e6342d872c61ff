# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the sections that work in a clean chroot of a later Debian.
#
# in_clean_chroot SUITE PACKAGES SCRIPT [FILE...]: makes a clean chroot of
# SUITE with PACKAGES that mmdebstrap makes, without root privileges of its
# own (unshare mode), in a temporary folder that it removes after, however
# the run ends. The commit's tree goes in as git archive gives it, with no
# build folder, in /root/tree, and each FILE into /root; SCRIPT runs there
# with bash as root. Unstable's index may be past its Valid-Until date on a
# mirror that is not refreshed: it is read all the same. The caller's
# chroots folder holds what goes in.
in_clean_chroot() {
  local suite=$1 packages=$2 script=$3
  shift 3
  # shellcheck disable=SC2154 # chroots is the caller's
  [[ -e $chroots/tree.tar ]] || git archive --prefix=tree/ HEAD >"$chroots/tree.tar"
  printf '%s\n' "$script" >"$chroots/script"
  local copies=()
  for file in "$@"; do copies+=(--customize-hook="copy-in $file /root"); done
  # shellcheck disable=SC2016 # $1 is mmdebstrap's, in its hook
  $sudo env CMAKE_BUILD_PARALLEL_LEVEL="$CMAKE_BUILD_PARALLEL_LEVEL" \
    CTEST_PARALLEL_LEVEL="$CTEST_PARALLEL_LEVEL" \
    mmdebstrap --quiet --mode=unshare --variant=apt --include="$packages" \
    --aptopt='Acquire::Check-Valid-Until "false"' \
    --customize-hook="tar-in $chroots/tree.tar /root" \
    --customize-hook="copy-in $chroots/script /root" "${copies[@]}" \
    --customize-hook='chroot "$1" bash -euo pipefail /root/script' \
    "$suite" /dev/null
}

# The README's two commands, as a newcomer types them in a clean clone:
# doccheck's report of the sample document, then every test, warnings errors.
# shellcheck disable=SC2034 # the sections' own
readme_commands='cd /root/tree
cmake --preset default && cmake --build --preset default && build/doccheck/doccheck <<END >report
examples/dictionary.txt
examples/document.txt
S
END
grep -qx "NIHGT is not in the dictionary." report || { cat report; echo "doccheck did not report NIHGT"; exit 1; }
cmake --workflow --preset default'
