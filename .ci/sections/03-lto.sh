#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests built with -O2 -flto=auto, as Ubuntu builds its packages.
# Link-time optimisation sees across units: a throw that can only reach a
# noexcept function may become a direct call of std::terminate, and the
# installed archive holds the compiler's own code instead of machine code.
. "$(dirname "$0")/../common.sh"
suite_built_with build-lto "$checked_compiler" CXXFLAGS="-O2 -flto=auto" LDFLAGS="-flto=auto"
