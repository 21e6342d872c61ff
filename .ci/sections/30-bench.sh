#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The benchmarks, quick: every section runs, and today's tree agrees with
# the last release. Small inputs and one round; the figures judged are what
# the prefetch gains, on paired passes, far above their noise, both
# destinations' write calls, and loading's peaks and growth, with margins
# for a busy machine. .ci/run runs this section alone, after the lanes, on
# the builds of the benchmarks' builds section.
. "$(dirname "$0")/../common.sh"
export CMAKE_BUILD_PARALLEL_LEVEL=$(nproc)
bench/run.sh --quick
