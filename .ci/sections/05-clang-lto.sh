#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests built with clang and -flto.
. "$(dirname "$0")/../common.sh"
suite_built_with build-clang-lto "$checked_compiler" CXX=clang++ CXXFLAGS="-O2 -flto" LDFLAGS=-flto
