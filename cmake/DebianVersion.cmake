# SPDX-License-Identifier: MIT
# The Debian package's version against the project's. A Debian version is
# [EPOCH:]UPSTREAM[-REVISION]: the epoch and the revision are Debian's own,
# and only UPSTREAM names the release that the package was made from. Later
# revisions, non-maintainer uploads, stable and security updates, backports
# and binary-only rebuilds all change the revision alone, so they build the
# same release and must configure as it does.

# spell_debian_upstream_version(VERSION OUT_VAR): sets OUT_VAR to the upstream
# part of the Debian version VERSION: without the epoch (the digits before the
# first colon) and without the revision (what follows the last hyphen). A
# version without a hyphen is a native one, all upstream but for the "+bN"
# that a binary-only rebuild appends, which is Debian's own. Stops with an
# error when VERSION is not a Debian version: an epoch that is not a number,
# an upstream part that does not begin with a digit, an empty revision, or a
# character that neither part may hold.
function(spell_debian_upstream_version version out_var)
  set(rest "${version}")
  set(has_epoch FALSE)
  if(rest MATCHES "^([^:]*):(.*)$")
    set(epoch "${CMAKE_MATCH_1}")
    set(rest "${CMAKE_MATCH_2}")
    set(has_epoch TRUE)
    if(NOT epoch MATCHES "^[0-9]+$")
      message(FATAL_ERROR "'${version}' is not a Debian version: its epoch is not a number")
    endif()
  endif()
  # The greedy first group leaves the revision what follows the last hyphen.
  if(rest MATCHES "^(.*)-([^-]*)$")
    set(upstream "${CMAKE_MATCH_1}")
    set(revision "${CMAKE_MATCH_2}")
    if(NOT revision MATCHES "^[A-Za-z0-9+.~]+$")
      message(FATAL_ERROR "'${version}' is not a Debian version: its revision '${revision}' "
                          "is empty or holds a character other than letters, digits, plus "
                          "signs, full stops and tildes")
    endif()
    set(has_revision TRUE)
  else()
    string(REGEX REPLACE "\\+b[0-9]+$" "" upstream "${rest}")
    set(has_revision FALSE)
  endif()
  # A colon in the upstream part needs an epoch before it, and a hyphen a
  # revision after it, or they would be read as the ends of those. The hyphen
  # comes last, where a bracket expression takes it as itself.
  set(upstream_characters "A-Za-z0-9+.~")
  if(has_epoch)
    string(APPEND upstream_characters ":")
  endif()
  if(has_revision)
    string(APPEND upstream_characters "-")
  endif()
  if(NOT upstream MATCHES "^[0-9][${upstream_characters}]*$")
    message(FATAL_ERROR "'${version}' is not a Debian version: its upstream part '${upstream}' "
                        "does not begin with a digit or holds a character it may not hold")
  endif()
  set(${out_var} "${upstream}" PARENT_SCOPE)
endfunction()

# spell_debian_snapshot_base(UPSTREAM OUT_VAR): sets OUT_VAR to the version
# that the upstream version UPSTREAM is a snapshot of, as packaging/make-deb
# names a commit that is no release: X.Y.Z+gitYYYYMMDD.HHMMSS.HASH after the
# release X.Y.Z, X.Y.Z~git... before it, HASH seven hexadecimal digits. Sets
# it to UPSTREAM itself when UPSTREAM is no such snapshot.
function(spell_debian_snapshot_base upstream out_var)
  string(REPEAT "[0-9]" 8 date)
  string(REPEAT "[0-9]" 6 time)
  string(REPEAT "[0-9a-f]" 7 hash)
  string(REGEX REPLACE "[+~]git${date}\\.${time}\\.${hash}$" "" base "${upstream}")
  set(${out_var} "${base}" PARENT_SCOPE)
endfunction()

# spell_check_debian_changelog(CHANGELOG PACKAGE PROJECT_VERSION): stops with
# an error unless the file CHANGELOG begins with an entry of PACKAGE, its first
# line "PACKAGE (VERSION) ...", whose VERSION has PROJECT_VERSION as its
# upstream part (spell_debian_upstream_version), or a snapshot of it
# (spell_debian_snapshot_base).
function(spell_check_debian_changelog changelog package project_version)
  file(STRINGS "${changelog}" entry_line LIMIT_COUNT 1)
  if(NOT entry_line MATCHES "^${package} \\(([^)]+)\\) ")
    message(FATAL_ERROR "${changelog} does not begin with an entry of ${package}")
  endif()
  set(debian_version "${CMAKE_MATCH_1}")
  spell_debian_upstream_version("${debian_version}" upstream)
  spell_debian_snapshot_base("${upstream}" base)
  if(NOT base STREQUAL project_version)
    message(FATAL_ERROR "the project's version is ${project_version}, but the newest entry of "
                        "${changelog}, '${debian_version}', is of the upstream version "
                        "'${upstream}'")
  endif()
endfunction()
