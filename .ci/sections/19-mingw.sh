#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The whole test suite built for Windows with MinGW-w64 and run under wine;
# then, under wine, a full disk leaves the report file's whole lines, CR LF
# each.
#
# GoogleTest has no package for this target: it is built from Debian's
# sources with the same toolchain into a prefix in the build folder. wine
# runs in a prefix of its own, made once here, as its first start is slow,
# with one wine server kept for the whole section, so that no program starts
# while a server that has become idle ends. The tests that need a POSIX
# shell are not built; the dialogues run under wine, compared with the Linux
# build's bytes with CR LF line ends.
. "$(dirname "$0")/../common.sh"
mingw=$PWD/cmake/toolchains/x86_64-w64-mingw32.cmake
WINEPREFIX=$(mktemp -d) WINEDEBUG=-all
export WINEPREFIX WINEDEBUG
disk=$(mktemp -d)
work=$(mktemp -d)
finish() {
  mountpoint -q "$disk" && $sudo umount "$disk"
  rm -rf "$work"
  rmdir "$disk" || true
  wineserver -k || true
  wineserver -w || true
  rm -rf "$WINEPREFIX"
}
trap finish EXIT
wineserver -p
wineboot -i >/dev/null 2>&1
rm -rf build-mingw
cmake -S /usr/src/googletest -B build-mingw/googletest-build --toolchain "$mingw" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$PWD/build-mingw/googletest" >/dev/null
cmake --build build-mingw/googletest-build >/dev/null
cmake --install build-mingw/googletest-build >/dev/null
cross_suite build-mingw/project "$mingw" -DCMAKE_PREFIX_PATH="$PWD/build-mingw/googletest"

echo "== under wine, a full disk leaves the report file's whole lines, CR LF each"
# A file system of 64 KiB takes the report, where one can be mounted here;
# the report cut back must be a beginning of the whole report that ends
# where a record ends.
if $sudo mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
  printf 'cat\nact\ncart\ncats\ndog\nthe\n' >"$work/words.txt"
  for ((i = 0; i < 3000; ++i)); do echo "the ca dgo cat"; done >"$work/document.txt"
  program=$PWD/build-mingw/project/doccheck/doccheck.exe
  (cd "$work" && printf 'words.txt\ndocument.txt\nF\nwhole.txt\n' | wine "$program" >/dev/null)
  screen=$(cd "$work" && printf 'words.txt\ndocument.txt\nF\nZ:%s/report.txt\n' "$disk" | wine "$program")
  cp "$disk/report.txt" "$work/cut.txt"
  $sudo umount "$disk"
  cut=$(stat -c %s "$work/cut.txt")
  [[ $screen == *"Error: Failed to write report file."$'\r' ]] || { echo "no write error: $screen"; exit 1; }
  cmp -s -n "$cut" "$work/cut.txt" "$work/whole.txt" ||
    { echo "the report cut back is no beginning of the whole report"; exit 1; }
  [[ $(tail -c 4 "$work/cut.txt" | od -An -c | tr -d ' ') == '\r\n\r\n' ]] ||
    { echo "the report cut back at $cut bytes ends inside a record"; exit 1; }
  echo "cut back to $cut bytes, at a record's end"
else
  echo "no file system can be mounted here: the full disk is not tried"
fi
