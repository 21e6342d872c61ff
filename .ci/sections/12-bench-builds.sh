#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The builds that the benchmarks' section compares: today's tree, the last
# release from the history, today's tree as the Debian package builds it
# and without the prefetch. The benchmarks then run alone and find them
# built. The last release is built from the history, which the checkout
# must hold: a shallow clone is deepened first.
. "$(dirname "$0")/../common.sh"
if [[ $(git rev-parse --is-shallow-repository) == true ]]; then
  git fetch --quiet --unshallow
fi
bench/run.sh --quick --builds-only
