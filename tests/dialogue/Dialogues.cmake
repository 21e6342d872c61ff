# SPDX-License-Identifier: MIT
# The dialogues of both programs, each a test run by check_dialogue.cmake.
#
# spell_dialogue(NAME PROGRAM TARGET ANSWERS FILE EXPECTED FILE [REPORT FILE]
#                [STANDARD_OUTPUT NAME] [REPEAT N] FILES SOURCE NAME...): runs the
# target's program with the answers piped in, in a fresh folder that holds
# each SOURCE under its NAME. Standard output (or the file NAME in the folder
# that it is redirected to) must hold the bytes of EXPECTED, and report.txt
# those of REPORT, or not exist. With REPEAT, document.txt is its SOURCE N
# times over, and the report comes N times after the prompts. The expected files are the bytes that the
# program writes on Linux: where text files end their lines with a carriage
# return and a line feed (Windows), each of their line feeds is that.
function(spell_dialogue name)
  cmake_parse_arguments(PARSE_ARGV 1 dialogue "" "PROGRAM;ANSWERS;EXPECTED;REPORT;STANDARD_OUTPUT;REPEAT"
                        "FILES")
  set(sources)
  set(names)
  set(files ${dialogue_FILES})
  while(files)
    list(POP_FRONT files source file)
    list(APPEND sources ${source})
    list(APPEND names ${file})
  endwhile()
  set(crlf OFF)
  if(WIN32)
    set(crlf ON)
  endif()
  # Lists go through the command line with their items separated by "|".
  string(REPLACE ";" "|" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
  string(REPLACE ";" "|" sources "${sources}")
  string(REPLACE ";" "|" names "${names}")
  add_test(NAME Dialogue.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${dialogue_PROGRAM}>
                   "-DEMULATOR=${emulator}" -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/dialogue-${name}
                   -DINPUT=${dialogue_ANSWERS} -DEXPECTED=${dialogue_EXPECTED}
                   -DREPORT=${dialogue_REPORT} -DSTANDARD_OUTPUT=${dialogue_STANDARD_OUTPUT}
                   "-DFILES=${sources}" "-DNAMES=${names}" -DCRLF=${crlf}
                   -DREPEAT=${dialogue_REPEAT}
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_dialogue.cmake)
endfunction()

set(here ${CMAKE_CURRENT_LIST_DIR})
set(samples ${PROJECT_SOURCE_DIR}/examples/dictionary.txt dictionary.txt
            ${PROJECT_SOURCE_DIR}/examples/document.txt document.txt)
# A byte 0x1A (Ctrl-Z, which ends a file read in Windows' text mode) is a
# byte like any other, in the dictionary and in the document.
spell_dialogue(doccheck-ctrl-z PROGRAM doccheck ANSWERS ${here}/ctrl-z.in
               EXPECTED ${here}/ctrl-z.out
               FILES ${here}/ctrl-z-dictionary.txt dictionary.txt
                     ${here}/ctrl-z-document.txt document.txt)
# Standard output redirected to a file that is then named as the report
# file: the file keeps what the screen wrote, and only that.
spell_dialogue(doccheck-report-is-standard-output PROGRAM doccheck
               ANSWERS ${here}/report-is-standard-output.in
               EXPECTED ${here}/report-is-standard-output.out STANDARD_OUTPUT same.out
               FILES ${samples})

# The cases of the installed package's tests, on the sample data, where the
# sources have them (the upstream tarball has no debian/).
set(cases ${PROJECT_SOURCE_DIR}/debian/tests/cases)
if(NOT EXISTS ${cases})
  return()
endif()
foreach(name doccheck-screen doccheck-file doccheck-both doccheck-no-dictionary
             doccheck-no-document doccheck-report-is-document wordcheck-session
             wordcheck-no-dictionary)
  string(REGEX MATCH "^[a-z]+" program ${name})
  set(report)
  if(EXISTS ${cases}/${name}.report)
    set(report REPORT ${cases}/${name}.report)
  endif()
  spell_dialogue(${name} PROGRAM ${program} ANSWERS ${cases}/${name}.in
                 EXPECTED ${cases}/${name}.out ${report} FILES ${samples})
  # The sample document 1,700 times over, 52,700 words, to the screen and
  # to both.
  if(name MATCHES "^doccheck-(screen|both)$")
    spell_dialogue(${name}-long PROGRAM doccheck ANSWERS ${cases}/${name}.in
                   EXPECTED ${cases}/${name}.out ${report} REPEAT 1700 FILES ${samples})
  endif()
endforeach()
# A file name of UTF-8 bytes, typed or piped in, opens.
spell_dialogue(wordcheck-utf8-name PROGRAM wordcheck ANSWERS ${here}/utf8-name.in
               EXPECTED ${cases}/wordcheck-session.out
               FILES ${PROJECT_SOURCE_DIR}/examples/dictionary.txt "café.txt")
