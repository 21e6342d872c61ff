# SPDX-License-Identifier: MIT
# spell_record_new_folders(COMPONENT [EXCLUDE_FROM_ALL] FOLDERS FOLDER...):
# when the component is installed, before any of its files, each FOLDER
# (relative to the prefix), each folder above it up to the prefix, and the
# prefix itself, that does not exist yet is added to install_folders.txt in the
# build folder. install_manifest.txt lists the files only; removing those and
# then the empty folders of this list, deepest first, leaves the prefix as it
# was before the first install into it.
function(spell_record_new_folders component)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXCLUDE_FROM_ALL" "" "FOLDERS")
  set(exclude)
  if(arg_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  string(CONFIGURE [[
    set(list_file "@PROJECT_BINARY_DIR@/install_folders.txt")
    cmake_path(SET prefix NORMALIZE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
    string(REGEX REPLACE "(.)/$" "\\1" prefix "${prefix}")
    # As install_manifest.txt, the list is of the last prefix installed into:
    # the folders it made earlier are kept, those of other prefixes dropped.
    set(folders)
    if(EXISTS "${list_file}")
      file(STRINGS "${list_file}" earlier)
      foreach(path IN LISTS earlier)
        cmake_path(IS_PREFIX prefix "${path}" NORMALIZE under_prefix)
        if(under_prefix AND EXISTS "${path}")
          list(APPEND folders "${path}")
        endif()
      endforeach()
    endif()
    foreach(folder IN ITEMS @arg_FOLDERS@)
      if(IS_ABSOLUTE "${folder}")
        set(path "$ENV{DESTDIR}${folder}")
      else()
        set(path "${prefix}/${folder}")
      endif()
      while(NOT EXISTS "${path}")
        list(APPEND folders "${path}")
        if(path STREQUAL prefix)
          break()
        endif()
        cmake_path(GET path PARENT_PATH path)
      endwhile()
    endforeach()
    list(REMOVE_DUPLICATES folders)
    set(lines "")
    foreach(path IN LISTS folders)
      string(APPEND lines "${path}\n")
    endforeach()
    file(WRITE "${list_file}" "${lines}")
  ]] record @ONLY)
  install(CODE "${record}" COMPONENT ${component} ${exclude})
endfunction()
