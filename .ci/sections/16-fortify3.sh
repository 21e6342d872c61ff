#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The caller's -D_FORTIFY_SOURCE=3 stays 3: no other level, no warning
# (warnings are errors). The installed package's section checks the
# hardening of these programs.
. "$(dirname "$0")/../common.sh"
rm -rf build-fortify3
CXXFLAGS=-D_FORTIFY_SOURCE=3 cmake --preset default -B build-fortify3 -DBUILD_TESTING=OFF >/dev/null
cmake --build build-fortify3 >/dev/null
levels=$(grep -o -- '-[DU]_FORTIFY_SOURCE[=0-9]*' build-fortify3/compile_commands.json | sort -u)
[[ $levels == -D_FORTIFY_SOURCE=3 ]] || { echo "fortify levels given: $levels"; exit 1; }
