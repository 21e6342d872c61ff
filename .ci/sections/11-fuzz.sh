#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Each libFuzzer target for 60 seconds, side by side.
. "$(dirname "$0")/../common.sh"
fuzz/run.sh 60
