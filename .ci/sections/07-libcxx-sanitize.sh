#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests with clang and libc++ under the sanitizers, against the
# GoogleTest that the libc++ section built.
. "$(dirname "$0")/../common.sh"
rm -rf build-libcxx-sanitize
cmake --preset sanitize -B build-libcxx-sanitize -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_PREFIX_PATH="$PWD/build-gtest-libcxx/installed" >/dev/null
cmake --build build-libcxx-sanitize >/dev/null
ctest --test-dir build-libcxx-sanitize --output-on-failure -LE "$new_compiler"
