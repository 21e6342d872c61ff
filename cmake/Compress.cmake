# SPDX-License-Identifier: MIT
# spell_compress(TARGET FILE...): a target built by default that writes
# FILE.gz beside each FILE with gzip -n -9, so that the result holds no name
# or time stamp and is the same on every build.
find_program(GZIP_PROGRAM gzip REQUIRED)

function(spell_compress target)
  set(outputs)
  foreach(file IN LISTS ARGN)
    add_custom_command(OUTPUT ${file}.gz COMMAND ${GZIP_PROGRAM} -n -9 -f -k ${file}
                       DEPENDS ${file} VERBATIM)
    list(APPEND outputs ${file}.gz)
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
