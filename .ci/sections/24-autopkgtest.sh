#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# autopkgtest: the installed programs on the sample data. It installs the
# packages on this machine, so that .ci/run orders it with the other
# section that does.
. "$(dirname "$0")/../common.sh"
$sudo autopkgtest "build-deb/spellcheckers_$(deb_version)_$arch.changes" -- null
