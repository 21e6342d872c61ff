#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
. "$(dirname "$0")/../common.sh"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize >/dev/null
ctest --preset sanitize -LE "$new_compiler"
