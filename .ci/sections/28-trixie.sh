#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's two commands in a clean Debian 13 (trixie) chroot.
. "$(dirname "$0")/../common.sh"
. .ci/clean_chroot.sh
chroots=$(mktemp -d)
trap 'rm -rf "$chroots"' EXIT
in_clean_chroot trixie cmake,g++,make,libgtest-dev,wamerican "$readme_commands"
