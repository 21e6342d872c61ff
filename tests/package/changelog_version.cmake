# SPDX-License-Identifier: MIT
# The configuration's check of the Debian changelog with the entry VERSION on
# top of a changelog of the release 1.1.1. Run with -DVERSION=...
# -DEXPECTED=... -DWORK_DIR=...; EXPECTED is "pass" when the check must
# accept the entry, "invalid" when it must refuse VERSION as no Debian
# version at all, and otherwise the upstream version that the check must name
# when it refuses the entry.
set(project_version 1.1.1)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(changelog ${WORK_DIR}/changelog)
file(WRITE ${changelog} [[
spellcheckers (@VERSION@) unstable; urgency=medium

  * A later upload.

 -- spellcheckers maintainers <maintainers@example.org>  Sat, 26 Dec 2026 12:00:00 +0000

spellcheckers (1.1.1-1) unstable; urgency=medium

  * The release.

 -- spellcheckers maintainers <maintainers@example.org>  Fri, 25 Dec 2026 12:00:00 +0000
]])
file(READ ${changelog} text)
string(CONFIGURE "${text}" text @ONLY)
file(WRITE ${changelog} "${text}")

execute_process(COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${changelog} -DPACKAGE=spellcheckers
                        -DPROJECT_VERSION=${project_version}
                        -P ${CMAKE_CURRENT_LIST_DIR}/check_changelog.cmake
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# CMake wraps the text of an error at the spaces between words.
string(REGEX REPLACE "[ \n]+" " " errors_on_one_line "${errors}")
if(EXPECTED STREQUAL "pass")
  if(NOT status EQUAL 0 OR NOT "${output}${errors}" STREQUAL "")
    message(FATAL_ERROR "'${VERSION}' was refused (status ${status}):\n${output}${errors}")
  endif()
else()
  if(EXPECTED STREQUAL "invalid")
    set(reason "'${VERSION}' is not a Debian version")
  else()
    set(reason "the project's version is ${project_version}, but the newest entry of "
               "${changelog}, '${VERSION}', is of the upstream version '${EXPECTED}'")
    string(CONCAT reason ${reason})
  endif()
  string(FIND "${errors_on_one_line}" "${reason}" at)
  if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "'${VERSION}' was not refused with \"${reason}\" (status ${status}):\n"
                        "${output}${errors}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
