#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's test command (warnings are errors in every preset).
. "$(dirname "$0")/../common.sh"
cmake --workflow --preset default
