# SPDX-License-Identifier: MIT
# The sections of CI (.ci/sections/NN-NAME.sh), one target each, which
# .ci/run runs in two lanes (make -j2 -k). A section comes after another only
# where it needs what that one leaves behind (a build folder, the packages)
# or where both change the same state of the machine (the installed
# packages); make starts the others in the order of this list, the longest
# first, so that no lane is left with a long one at its end. A section that
# make reaches while what it needs is still running waits until make has
# gone through the list: each such section stands a few places after what
# it needs, which two short ones lead. The benchmarks' section judges
# ratios of times and runs alone, after the lanes, on what the benchmarks'
# builds section built in them.
lanes := 06-libcxx 21-debian-package 29-unstable 10-clang19 01-default 11-fuzz \
  07-libcxx-sanitize 27-reprotest 24-autopkgtest 13-clang-tidy 18-s390x 28-trixie 17-i386 \
  08-checked-iterators 02-sanitize 09-cxx20 12-bench-builds 22-orig-tarball 03-lto 05-clang-lto \
  04-clang 19-mingw 16-fortify3 26-installed-package 23-lintian 25-debug-symbols \
  20-changelog-entries 14-manual-pages 15-install-from-source
alone := 30-bench

.PHONY: lanes alone $(lanes) $(alone)
lanes: $(lanes)
alone: $(alone)
$(lanes) $(alone):
	@.ci/section $@

# The default build (build/): its compile commands, manual pages, install
# and objects.
13-clang-tidy 14-manual-pages 15-install-from-source 26-installed-package: 01-default
# The fuzzers' build (build-fuzz/) for clang-tidy.
13-clang-tidy: 11-fuzz
# The GoogleTest built with libc++.
07-libcxx-sanitize: 06-libcxx
# The packages in build-deb/.
22-orig-tarball 23-lintian 24-autopkgtest 25-debug-symbols 26-installed-package 27-reprotest: \
  21-debian-package
# The programs built with -D_FORTIFY_SOURCE=3, whose hardening is checked.
26-installed-package: 16-fortify3
# Both install and remove packages on this machine.
26-installed-package: 24-autopkgtest
