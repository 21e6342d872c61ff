#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests with clang and libc++, the C++ library of macOS and FreeBSD,
# in Release. GoogleTest is built from its sources with the same library
# first, into a prefix of its own, which the sanitizer build of the next
# section uses too: one built with libstdc++ cannot be linked with libc++.
. "$(dirname "$0")/../common.sh"
rm -rf build-gtest-libcxx build-libcxx
cmake -S /usr/src/googletest -B build-gtest-libcxx -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF \
  -DCMAKE_INSTALL_PREFIX="$PWD/build-gtest-libcxx/installed" >/dev/null
cmake --build build-gtest-libcxx >/dev/null
cmake --install build-gtest-libcxx >/dev/null
cmake --preset default -B build-libcxx -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_PREFIX_PATH="$PWD/build-gtest-libcxx/installed" >/dev/null
cmake --build build-libcxx >/dev/null
ctest --test-dir build-libcxx --output-on-failure -LE "$checked_compiler"
