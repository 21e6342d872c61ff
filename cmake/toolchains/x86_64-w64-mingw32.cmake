# SPDX-License-Identifier: MIT
# Builds for 64-bit Windows with Debian's MinGW-w64 cross compiler
# (g++-mingw-w64-x86-64-posix: the threads of its posix flavour, which
# std::thread needs) and links the C++ runtime into each program, so that a
# program runs on its own, without the compiler's DLLs beside it. The tests
# run under wine (wine, wine64). GoogleTest is not packaged for this target:
# build it from /usr/src/googletest with this same file and give its prefix
# in CMAKE_PREFIX_PATH, as the README shows.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
# The target's own libraries and headers only, never the build machine's:
# those of the cross compiler, and the prefixes given in CMAKE_PREFIX_PATH
# (such as GoogleTest's), which are searched as they are.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
