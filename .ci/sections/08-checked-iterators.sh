#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests with the standard library's checked iterators and
# assertions: every iterator, index and range that the code and the tests
# hand to the standard library is checked; the containers' iterators become
# classes.
. "$(dirname "$0")/../common.sh"
suite_built_with build-debug-containers "$checked_compiler" CXXFLAGS="-O2 -D_GLIBCXX_DEBUG -D_GLIBCXX_ASSERTIONS"
