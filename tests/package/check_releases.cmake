# SPDX-License-Identifier: MIT
# The configuration's check of the record of the releases on its own. Run
# with -DRECORD=FILE -DNEWS=FILE: fails as the configuration would.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/Releases.cmake)
spell_check_releases(${RECORD} ${NEWS})
