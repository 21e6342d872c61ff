# SPDX-License-Identifier: MIT
# The hardening defaults of optimised builds, each added only where the
# compiler, the linker and the object format take it, and only when the
# caller's flags do not already say something about it.
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)

# A program that needs what each flag brings: a buffer on the stack for the
# stack protector, a copy into it for the fortified C library, and a function
# that does not return, on which MinGW-w64's g++ 12 crashes when it protects
# against stack clashes.
set(spell_hardening_probe [=[
#include <cstdio>
#include <cstdlib>
#include <cstring>
[[noreturn]] void leave(const char* text) {
  std::puts(text);
  std::exit(0);
}
int main(int argc, char** argv) {
  char buffer[64];
  std::strcpy(buffer, argc > 1 ? argv[1] : "x");
  leave(buffer);
}
]=])

# spell_add_hardening(TARGET CONDITION): adds, under the generator expression
# CONDITION, the flags that Debian builds its own C++ packages with: fortified
# C library calls, stack protector and stack clash protection, control-flow
# protection on 64-bit and 32-bit x86, format checks. A flag that the caller
# gave, a distribution's -D_FORTIFY_SOURCE=3 or -fno-stack-protector, is the
# caller's choice: each default is added only when the caller's flags do not
# mention what it sets. Each is tried first on a probe program, compiled
# optimised and linked with the flags kept so far: the stack protector needs
# its flag on the link line too where its run-time checks live in a library of
# their own (MinGW-w64's libssp, which the fortified calls then use as well),
# and a flag that the toolchain rejects or crashes on is left out. Sets
# SPELL_HARDENING_LINK_FLAGS to the flags that a program linking the code so
# built needs on its link line, which a user of the installed library needs
# too: none where the C library has those checks.
function(spell_add_hardening target condition)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
  set(caller_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
  # Each default: what a caller's flag that sets it mentions, the compile
  # flags, and whether they go on the link line too. -U first: a compiler
  # that defines its own level would otherwise warn.
  set(defaults
      "-f(no-)?stack-protector" "-fstack-protector-strong" link
      "_FORTIFY_SOURCE" "-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2" compile
      "-f(no-)?stack-clash-protection" "-fstack-clash-protection" compile
      "-Wformat|format-security" "-Wformat -Werror=format-security" compile)
  # Control-flow protection is x86's, decided by what the compiler targets:
  # CMAKE_SYSTEM_PROCESSOR of a native build is the machine's personality,
  # which a 32-bit build on a 64-bit kernel shares.
  unset(CMAKE_REQUIRED_FLAGS)
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([=[
#if !defined(__x86_64__) && !defined(__i386__)
#error not x86
#endif
int main() {}
]=] SPELL_TARGETS_X86)
  if(SPELL_TARGETS_X86)
    list(APPEND defaults "-fcf-protection" "-fcf-protection" compile)
  endif()
  set(link_flags "")
  set(needed_link_flags "")
  while(defaults)
    list(POP_FRONT defaults mention flags where)
    if(caller_flags MATCHES "${mention}")
      continue()
    endif()
    separate_arguments(flag_list UNIX_COMMAND "${flags}")
    string(MAKE_C_IDENTIFIER "SPELL_TAKES_${flags}" taken)
    set(CMAKE_REQUIRED_FLAGS "-O2 ${flags}")
    set(CMAKE_REQUIRED_LINK_OPTIONS ${link_flags})
    if(where STREQUAL "link")
      list(APPEND CMAKE_REQUIRED_LINK_OPTIONS ${flag_list})
    endif()
    set(CMAKE_REQUIRED_QUIET ON)
    check_cxx_source_compiles("${spell_hardening_probe}" ${taken})
    if(NOT ${taken})
      message(STATUS "Hardening: ${flags} left out, the toolchain does not take it")
      continue()
    endif()
    target_compile_options(${target} INTERFACE "$<${condition}:${flag_list}>")
    if(where STREQUAL "link")
      target_link_options(${target} INTERFACE "$<${condition}:${flag_list}>")
      list(APPEND link_flags ${flag_list})
      # Compiled with the flag and linked without it.
      unset(CMAKE_REQUIRED_FLAGS)
      set(CMAKE_REQUIRED_DEFINITIONS -O2 ${flag_list})
      set(CMAKE_REQUIRED_LINK_OPTIONS "")
      check_cxx_source_compiles("${spell_hardening_probe}" ${taken}_WITHOUT_LINKING)
      unset(CMAKE_REQUIRED_DEFINITIONS)
      if(NOT ${taken}_WITHOUT_LINKING)
        list(APPEND needed_link_flags ${flag_list})
      endif()
    endif()
  endwhile()
  set(SPELL_HARDENING_LINK_FLAGS ${needed_link_flags} PARENT_SCOPE)
endfunction()

# spell_bind_now(TARGET...): the programs resolve every symbol at start-up,
# so that all of their relocations can be made read-only: an ELF linker's
# -z now, unless the caller's linker flags choose (-z now or -z lazy). A
# linker that does not take it (a Windows program's imports are bound when it
# loads; Apple's linker has no -z) gets nothing.
function(spell_bind_now)
  if("${CMAKE_EXE_LINKER_FLAGS}" MATCHES "-z[, ]*(now|lazy)")
    return()
  endif()
  check_linker_flag(CXX LINKER:-z,now SPELL_LINKER_TAKES_Z_NOW)
  if(SPELL_LINKER_TAKES_Z_NOW)
    foreach(program IN LISTS ARGN)
      target_link_options(${program} PRIVATE LINKER:-z,now)
    endforeach()
  endif()
endfunction()
