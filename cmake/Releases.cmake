# SPDX-License-Identifier: MIT
# The record of the releases, packaging/releases: a line "VERSION COMMIT" for
# each release, oldest first, the commit that released VERSION in full.
# packaging/make-deb packages a tree under a release's version only when its
# upstream files are that commit's, and the benchmarks compare with the newest
# release; the shell functions that both use are packaging/releases.sh.

# spell_check_releases(RECORD NEWS): stops with an error unless every line of
# the file RECORD but its comments ("#...") and empty lines is "X.Y.Z COMMIT",
# COMMIT forty hexadecimal digits, each version after the one above it and
# each one a release of the file NEWS (a heading "## X.Y.Z (YYYY-MM-DD)"). A
# tree without RECORD, as an unpacked source package, which leaves it out,
# has nothing to check.
function(spell_check_releases record news)
  if(NOT EXISTS "${record}")
    return()
  endif()
  file(STRINGS "${news}" headings
       REGEX "^## [0-9]+\\.[0-9]+\\.[0-9]+ \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)$")
  set(news_versions "")
  foreach(heading IN LISTS headings)
    string(REGEX REPLACE "^## ([^ ]+) .*" "\\1" version "${heading}")
    list(APPEND news_versions "${version}")
  endforeach()
  string(REPEAT "[0-9a-f]" 40 commit)
  file(STRINGS "${record}" lines)
  set(previous "")
  foreach(line IN LISTS lines)
    if(line STREQUAL "" OR line MATCHES "^#")
      continue()
    endif()
    if(NOT line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) ${commit}$")
      message(FATAL_ERROR "${record}: '${line}' is not a version X.Y.Z and a whole commit hash")
    endif()
    set(version "${CMAKE_MATCH_1}")
    if(previous AND NOT version VERSION_GREATER previous)
      message(FATAL_ERROR "${record}: ${version} does not come after ${previous}")
    endif()
    if(NOT version IN_LIST news_versions)
      message(FATAL_ERROR "${record} records the release ${version}, which ${news} does not "
                          "have")
    endif()
    set(previous "${version}")
  endforeach()
endfunction()
