#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The package installs, its programs are hardened and run, and it removes.
# The objects and programs checked beside it are the default section's and
# the _FORTIFY_SOURCE=3 section's.
. "$(dirname "$0")/../common.sh"
version=$(deb_version)
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall \
  "./build-deb/spellcheckers_${version}_$arch.deb"
# Two of the checks cannot pass on Debian 12, whatever the flags. Control-flow
# protection: the C library's start files (Scrt1.o, crti.o, crtn.o) carry no
# IBT and SHSTK marks, so the linker drops them from every program, Debian's
# own too; the objects of our own code carry them, which is checked instead.
# Fortified functions: the only candidates in the programs are memcpy,
# memmove and memset, which the compiler and the standard library's inline
# code call as built-ins on buffers whose size is not known when compiling,
# and those _FORTIFY_SOURCE leaves as they are.
hardening-check --nofortify --nocfprotection /usr/bin/doccheck /usr/bin/wordcheck
hardening-check --nofortify --nocfprotection build-fortify3/doccheck/doccheck \
  build-fortify3/wordcheck/wordcheck
if [[ $arch == amd64 ]]; then
  for file in build/doccheck/CMakeFiles/doccheck.dir/main.cpp.o \
    build/wordcheck/CMakeFiles/wordcheck.dir/main.cpp.o build/doccheck/libdoccheck_core.a \
    build/console/libconsole.a build/spellcore/libspellcore.a; do
    objects=1
    [[ $file == *.a ]] && objects=$(ar t "$file" | wc -l)
    marked=$(readelf -n "$file" | grep -c 'Properties: x86 feature: IBT, SHSTK' || true)
    ((marked == objects)) ||
      { echo "$file: $marked of $objects objects have control-flow protection"; exit 1; }
  done
fi
report=$(/usr/bin/doccheck <<'END'
examples/dictionary.txt
examples/document.txt
S
END
)
grep -qx 'NIHGT is not in the dictionary.' <<<"$report"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get remove -y spellcheckers
for path in /usr/bin/doccheck /usr/bin/wordcheck /usr/share/doc/spellcheckers \
  /usr/share/man/man1/doccheck.1.gz; do
  [[ ! -e $path ]] || { echo "$path is left after the removal"; exit 1; }
done
