#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite built for s390x and run under qemu-user: big-endian
# bytes. The emulator's own translation buffer takes more address space than
# any useful limit, so the tests that limit it are skipped, and say why.
. "$(dirname "$0")/../common.sh"
cross_suite build-s390x cmake/toolchains/s390x-linux-gnu.cmake
