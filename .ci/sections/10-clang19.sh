#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests built with clang-19, the newest clang of Debian 12, and its
# clang-tidy over the sources.
. "$(dirname "$0")/../common.sh"
suite_built_with build-clang19 "$new_compiler" CXX=clang++-19 CXXFLAGS=-O2
# As with clang-tidy's own section: only the findings are shown, and any
# fails. This run-clang-tidy also numbers each file's command line and
# counts the files.
run-clang-tidy-19 -quiet -clang-tidy-binary clang-tidy-19 -j "$CMAKE_BUILD_PARALLEL_LEVEL" \
  -p build-clang19 "$PWD/(platform|spellcore|console|doccheck|wordcheck|tests)/" 2>&1 |
  { grep -vE $'^((\\[ *[0-9]+/[0-9]+\\]\\[[0-9.]+s\\] )?clang-tidy-19 .*|Running clang-tidy for [0-9]+ files .*|(\e\\[[0-9;]*m)*[0-9]+ warnings? generated\\.)$' || true; }
