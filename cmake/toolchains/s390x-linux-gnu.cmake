# SPDX-License-Identifier: MIT
# Builds for 64-bit big-endian IBM Z with Debian's cross compiler
# (crossbuild-essential-s390x) and the s390x libraries of a multiarch system
# (libgtest-dev:s390x). The tests run under qemu-user (qemu-user-static), which
# finds the s390x loader and C library under the cross compiler's folder.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(CMAKE_CXX_COMPILER s390x-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE s390x-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-s390x-static -L /usr/s390x-linux-gnu)
