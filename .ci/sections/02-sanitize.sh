#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The same tests under AddressSanitizer and UndefinedBehaviorSanitizer.
. "$(dirname "$0")/../common.sh"
cmake --workflow --preset sanitize
