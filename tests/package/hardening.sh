#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The hardening that optimised builds get, seen where it lands: the compile
# lines of compile_commands.json, the programs' link lines and the installed
# export of spellcore, each of a fresh configure of SOURCE_DIR with the
# compiler CXX, in RelWithDebInfo without the tests:
# - by default, every compile line has the stack protector, the fortified
#   calls and stack clash protection, and -fcf-protection exactly where the
#   compiler targets x86 (its -dumpmachine), also under a 32-bit personality
#   (setarch i686), which a native build takes its processor from;
# - a caller's -fstack-protector-all is kept, and no line adds another;
# - the installed spellcore target asks its users' link lines for no stack
#   protector where the GNU C library holds its checks;
# - the MinGW-w64 build, where x86_64-w64-mingw32-g++-posix is, keeps
#   -D_FORTIFY_SOURCE=2, and its export asks for the stack protector, whose
#   checks live in libssp there.
# Usage: hardening.sh SOURCE_DIR WORK_DIR CXX
set -euo pipefail
source=$1
work=$2
cxx=$3
failures=0
fail() {
  echo "$*"
  failures=$((failures + 1))
}
# configure NAME [COMMAND PREFIX...] -- [CMAKE ARGUMENT...]: a fresh build
# folder $work/NAME, configured through the prefix (such as setarch), without
# the flags of the environment (a Debian build's dpkg-buildflags).
configure() {
  local name=$1 prefix=()
  shift
  while [[ $1 != -- ]]; do prefix+=("$1"); shift; done
  shift
  "${prefix[@]}" env -u CXXFLAGS -u CPPFLAGS -u LDFLAGS \
    cmake -S "$source" -B "$work/$name" -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" \
    >"$work/$name.log" 2>&1 || { cat "$work/$name.log"; fail "$name does not configure"; return 1; }
}
# compiles NAME: the compile lines of the project's own sources.
compiles() {
  grep '"command":' "$work/$1/compile_commands.json" |
    grep -E '/(spellcore|console|doccheck|wordcheck|platform)/[^/ ]*\.cpp"' ||
    fail "$1: no compile lines"
}
# links NAME: the programs' link lines (of the lines of link.txt, the one
# that writes the program).
links() {
  grep -h -e ' -o ' "$work/$1/doccheck/CMakeFiles/doccheck.dir/link.txt" \
    "$work/$1/wordcheck/CMakeFiles/wordcheck.dir/link.txt"
}
# every NAME WHAT FLAG: every line of WHAT (compiles or links) has FLAG.
every() {
  if grep -v -q -e " $3\( \|\"\|$\)" <<<"$($2 "$1")"; then fail "$1: a line of $2 lacks $3"; fi
}
# none NAME WHAT FLAG: no line of WHAT has FLAG.
none() {
  if grep -q -e " $3\( \|\"\|$\)" <<<"$($2 "$1")"; then fail "$1: a line of $2 has $3"; fi
}
# exported NAME: the installed export of spellcore.
exported() {
  cmake --build "$work/$1" --target spellcore spellplatform >/dev/null &&
    cmake --install "$work/$1" --prefix "$work/$1-prefix" --component Development >/dev/null &&
    cat "$work/$1-prefix"/lib*/cmake/spellcore/spellcoreTargets*.cmake
}

rm -rf "$work"
mkdir -p "$work"
x86=false
[[ $($cxx -dumpmachine) =~ ^(x86_64|i[3-6]86)- ]] && x86=true
personalities=(native)
setarch i686 true 2>/dev/null && personalities+=(32-bit)
for personality in "${personalities[@]}"; do
  prefix=()
  [[ $personality == 32-bit ]] && prefix=(setarch i686)
  configure "$personality" "${prefix[@]}" -- -DCMAKE_CXX_COMPILER="$cxx" || continue
  for flag in -fstack-protector-strong -D_FORTIFY_SOURCE=2 -fstack-clash-protection; do
    every "$personality" compiles "$flag"
  done
  if $x86; then
    every "$personality" compiles -fcf-protection
  else
    none "$personality" compiles -fcf-protection
  fi
done

if configure caller -- -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS=-fstack-protector-all; then
  every caller compiles -fstack-protector-all
  every caller links -fstack-protector-all
  none caller compiles -fstack-protector-strong
  none caller links -fstack-protector-strong
fi

if [[ $($cxx -dumpmachine) == *-gnu* ]]; then
  export=$(exported native) || fail "native: the Development component does not install"
  [[ $export != *stack-protector* ]] ||
    fail "the installed spellcore asks its users for the stack protector:" \
      "$(grep -h stack <<<"$export")"
fi

if command -v x86_64-w64-mingw32-g++-posix >/dev/null &&
  configure mingw -- --toolchain "$source/cmake/toolchains/x86_64-w64-mingw32.cmake"; then
  every mingw compiles -D_FORTIFY_SOURCE=2
  every mingw compiles -fstack-protector-strong
  every mingw links -fstack-protector-strong
  export=$(exported mingw) || fail "mingw: the Development component does not install"
  [[ $export == *INTERFACE_LINK_OPTIONS*-fstack-protector-strong* ]] ||
    fail "the installed spellcore of MinGW-w64 does not ask its users for libssp's stack protector"
fi
rm -rf "$work"
((failures == 0))
