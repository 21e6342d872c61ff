#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The benchmarks, quick: every section runs, and today's tree agrees with
# the last release. Small inputs and one round; the figures judged are what
# the prefetch gains, on paired passes, far above their noise, and loading's
# peaks and growth, with margins for a busy machine. .ci/run runs this
# section alone. The last release is built from the history, which the
# checkout must hold: a shallow clone is deepened first.
. "$(dirname "$0")/../common.sh"
# Alone, the builds may take every core.
export CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
if [[ $(git rev-parse --is-shallow-repository) == true ]]; then
  git fetch --quiet --unshallow
fi
bench/run.sh --quick
