# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by every section of CI (.ci/sections/*.sh): strict mode, the
# sources as the working folder, sudo where the user is not root, and the
# number of jobs of each build and test run.
set -euo pipefail
shopt -s inherit_errexit
cd "$(dirname "${BASH_SOURCE[0]}")/.."

sudo=$( ((EUID == 0)) || echo sudo)

# Two sections run at once, one in each lane (.ci/run). Each builds and
# tests with half of the cores and one more, so that a core left idle by the
# other lane's single-threaded work (a fuzzer, wine, lintian, a download)
# does not stay idle; a lane of its own never waits for the other.
jobs=$(($(nproc) / 2 + 1))
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$jobs}

# The tests that a rebuild leaves out (ctest -LE): the packaging tests, which
# do not depend on the compiler, and the README's test command runs; and with
# a compiler whose hardening another section has checked (g++ in 01-default,
# clang++ in 04-clang), the hardening outcome too, which depends on the
# compiler alone: it configures afresh, without the build's flags.
new_compiler=packaging
checked_compiler='packaging|hardening'

# The whole test suite in a fresh folder DIR, built as a distribution builds
# its packages: build type None, every flag from the environment given (such
# as CXX=clang++ CXXFLAGS=...), warnings errors as in every preset; the tests
# of the labels LEAVE_OUT left out.
# Usage: suite_built_with DIR LEAVE_OUT [VARIABLE=VALUE...]
suite_built_with() {
  local dir=$1 leave_out=$2
  shift 2
  rm -rf "$dir"
  env "$@" cmake --preset default -B "$dir" -DCMAKE_BUILD_TYPE=None >/dev/null
  cmake --build "$dir" >/dev/null
  ctest --test-dir "$dir" --output-on-failure -LE "$leave_out"
}

# The whole test suite in a fresh folder DIR, built for another machine with
# the toolchain file TOOLCHAIN and the further cmake arguments given, and run
# under the emulator that the toolchain names, if any. Test discovery starts
# each test program once, under it too: CMake's 5 s were once too few under
# wine.
# Usage: cross_suite DIR TOOLCHAIN [CMAKE ARGUMENT...]
cross_suite() {
  local dir=$1 toolchain=$2
  shift 2
  rm -rf "$dir"
  cmake --preset default -B "$dir" --toolchain "$toolchain" \
    -DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_TIMEOUT=120 "$@" >/dev/null
  cmake --build "$dir" >/dev/null
  ctest --test-dir "$dir" --output-on-failure -LE "$new_compiler"
}

# The Debian version that packaging/make-deb gives the commit, without its
# epoch, and the machine's architecture: the names of the packages that the
# package build leaves in build-deb/.
deb_version() {
  local version
  version=$(packaging/make-deb --print-version)
  echo "${version#*:}"
}
arch=$(dpkg --print-architecture)
