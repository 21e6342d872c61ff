#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# clang-tidy over the programs, the library, the tests (build/, from the
# default section) and the fuzzers (build-fuzz/, from the fuzzing section):
# any finding fails. For every file, run-clang-tidy prints its command line
# and clang-tidy the number of warnings it kept quiet (those in system
# headers), after a colour code when a finding came before: neither is a
# finding, so only the findings are shown. The status stays run-clang-tidy's.
. "$(dirname "$0")/../common.sh"
tidy() {
  run-clang-tidy -quiet -j "$CMAKE_BUILD_PARALLEL_LEVEL" "$@" 2>&1 |
    { grep -vE $'^(clang-tidy(-[0-9]+)? .*|(\e\\[[0-9;]*m)*[0-9]+ warnings? generated\\.)$' || true; }
}
tidy -p build "$PWD/(platform|spellcore|console|doccheck|wordcheck|tests)/"
tidy -p build-fuzz "$PWD/fuzz/"
