#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite built for s390x and run under qemu-user: big-endian
# bytes. The emulator's own translation buffer takes more address space than
# any useful limit, so the tests that limit it are skipped, and say why.
. "$(dirname "$0")/../common.sh"
rm -rf build-s390x
cmake --preset default -B build-s390x --toolchain cmake/toolchains/s390x-linux-gnu.cmake \
  "$cross_discovery" >/dev/null
cmake --build build-s390x >/dev/null
ctest --test-dir build-s390x --output-on-failure -LE "$new_compiler"
