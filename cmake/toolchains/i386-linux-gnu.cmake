# SPDX-License-Identifier: MIT
# Builds for 32-bit x86 with Debian's cross compiler (crossbuild-essential-i386)
# and the i386 libraries of a multiarch system (libgtest-dev:i386). An x86-64
# machine runs the result natively.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
