#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests built with clang.
. "$(dirname "$0")/../common.sh"
suite_built_with build-clang "$new_compiler" CXX=clang++ CXXFLAGS=-O2
