# SPDX-License-Identifier: MIT
# Configures a copy of the project's sources in which one of the files that
# the configuration checks against the project's version or licence is
# changed, and expects the configuration to stop, saying why; the case
# Unchanged expects it to pass. Run with -DSOURCE_DIR=... -DWORK_DIR=...
# -DCASE=... -DPROJECT_VERSION=X.Y.Z -DGENERATOR=...
#
# The copy is a tree of links to the sources, but for the folders that hold
# the changed file, which are folders of links, and the file itself, which is
# written anew: cheap, and blind to the build folders inside the sources.
file(REMOVE_RECURSE ${WORK_DIR})
set(tree ${WORK_DIR}/src)

# Makes RELATIVE, a folder of the copy, a real folder of links to the
# entries of the sources' folder.
function(unlink_folder relative)
  file(REMOVE ${tree}/${relative})
  file(MAKE_DIRECTORY ${tree}/${relative})
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/${relative}
       ${SOURCE_DIR}/${relative}/*)
  foreach(entry IN LISTS entries)
    file(CREATE_LINK ${SOURCE_DIR}/${relative}/${entry} ${tree}/${relative}/${entry} SYMBOLIC)
  endforeach()
endfunction()

# Sets OUT_VAR to the sources' file RELATIVE with the regular expression
# PATTERN replaced by REPLACEMENT, and stops unless that changed it.
function(changed_file relative pattern replacement out_var)
  file(READ ${SOURCE_DIR}/${relative} text)
  string(REGEX REPLACE "${pattern}" "${replacement}" changed "${text}")
  if(changed STREQUAL text)
    message(FATAL_ERROR "'${pattern}' is not in ${relative}: the case ${CASE} changes nothing")
  endif()
  set(${out_var} "${changed}" PARENT_SCOPE)
endfunction()

# Writes TEXT as the copy's file RELATIVE, in a folder of links.
function(write_file relative text)
  get_filename_component(folder ${relative} DIRECTORY)
  if(folder)
    unlink_folder(${folder})
  endif()
  file(REMOVE ${tree}/${relative})
  file(WRITE ${tree}/${relative} "${text}")
endfunction()

file(MAKE_DIRECTORY ${tree})
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry IN LISTS entries)
  file(CREATE_LINK ${SOURCE_DIR}/${entry} ${tree}/${entry} SYMBOLIC)
endforeach()

# A version of another release than the project's.
string(REGEX MATCH "^[0-9]+" major "${PROJECT_VERSION}")
math(EXPR major "${major} + 1")
set(other "${major}.0.0")

if(CASE STREQUAL "Unchanged")
  set(reason "")
elseif(CASE STREQUAL "ChangelogOfAnotherRelease")
  file(READ ${SOURCE_DIR}/debian/changelog changelog)
  write_file(debian/changelog "spellcheckers (${other}-1) unstable; urgency=medium

  * Another release.

 -- spellcheckers maintainers <maintainers@example.org>  Sat, 01 Jan 2100 00:00:00 +0000

${changelog}")
  set(reason "'${other}-1', is of the upstream version '${other}'")
elseif(CASE STREQUAL "CopyrightOfAnotherHolder")
  changed_file(debian/copyright "(\n\nFiles: \\*\nCopyright: )[^\n]+" "\\1Someone Else" text)
  write_file(debian/copyright "${text}")
  set(reason "debian/copyright does not give LICENSE's holder for its files")
elseif(CASE STREQUAL "CopyrightOfAnotherLicenceText")
  changed_file(debian/copyright "WITHOUT WARRANTY" "WITH WARRANTY" text)
  write_file(debian/copyright "${text}")
  set(reason "debian/copyright does not give LICENSE's holder for its files")
elseif(CASE STREQUAL "NewsOfAnotherRelease")
  changed_file(NEWS.md "\n## [0-9]+\\.[0-9]+\\.[0-9]+ \\(" "\n## ${other} (" text)
  write_file(NEWS.md "${text}")
  set(reason "NEWS.md's newest release is '${other}'")
elseif(CASE STREQUAL "RecordOfAnUnknownRelease")
  # An unpacked source package has no record: this one is then the first.
  set(record "")
  if(EXISTS ${SOURCE_DIR}/packaging/releases)
    file(READ ${SOURCE_DIR}/packaging/releases record)
  endif()
  string(REPEAT "0" 40 commit)
  write_file(packaging/releases "${record}${other} ${commit}\n")
  set(reason "records the release ${other}, which")
else()
  message(FATAL_ERROR "no case ${CASE}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/build -G ${GENERATOR}
                        -DBUILD_TESTING=OFF
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
# CMake wraps the text of an error at the spaces between words.
string(REGEX REPLACE "[ \n]+" " " errors_on_one_line "${errors}")
if(reason STREQUAL "")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the unchanged sources do not configure (status ${status}):\n${errors}")
  endif()
else()
  string(FIND "${errors_on_one_line}" "${reason}" at)
  if(status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR "the case ${CASE} was not refused with \"${reason}\" (status "
                        "${status}):\n${output}${errors}")
  endif()
endif()
file(REMOVE_RECURSE ${WORK_DIR})
