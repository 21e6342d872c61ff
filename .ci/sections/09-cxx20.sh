#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests built as C++20, optimised as in Release: -O3 inlines the
# most, and g++ warns of what it then sees.
. "$(dirname "$0")/../common.sh"
rm -rf build-cxx20
cmake --preset default -B build-cxx20 -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_STANDARD=20 >/dev/null
cmake --build build-cxx20 >/dev/null
ctest --test-dir build-cxx20 --output-on-failure -LE "$checked_compiler"
