# SPDX-License-Identifier: MIT
# spell_compress(TARGET VARIABLE FILE...): where gzip is found, a target built
# by default that writes FILE.gz beside each FILE with gzip -n -9, so that the
# result holds no name or time stamp and is the same on every build; VARIABLE
# is set to the files to install, FILE.gz each, or else the FILEs as they are
# (a build on a system without gzip, such as Windows).
find_program(GZIP_PROGRAM gzip)

function(spell_compress target variable)
  if(NOT GZIP_PROGRAM)
    set(${variable} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(outputs)
  foreach(file IN LISTS ARGN)
    add_custom_command(OUTPUT ${file}.gz COMMAND ${GZIP_PROGRAM} -n -9 -f -k ${file}
                       DEPENDS ${file} VERBATIM)
    list(APPEND outputs ${file}.gz)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
  set(${variable} ${outputs} PARENT_SCOPE)
endfunction()
