# SPDX-License-Identifier: MIT
# The dialogues of both programs, each a test run by check_dialogue.cmake.
# Each needs only bytes in and bytes out, so that every build runs them all,
# under its emulator where it has one. The cases are the files of cases/: for
# a case NAME, NAME.in holds the answers, NAME.out what standard output must
# hold, and NAME.report, where there is one, what report.txt must hold. The
# files that the runs put in their folders are in files/. The installed
# package's tests (debian/tests/check-dialogue) run some of these cases too,
# and doccheck-words and wordcheck-words, which need a real word list, only
# there.
#
# spell_dialogue(NAME PROGRAM TARGET ANSWERS FILE EXPECTED FILE [REPORT FILE]
#                [STANDARD_OUTPUT NAME] [REPEAT N] [FILES SOURCE NAME...]
#                [FOLDERS NAME...] [LINKS NAME TARGET...]): runs the target's
# program with the answers piped in, in a fresh folder that holds each SOURCE
# under its NAME, an empty folder of each NAME of FOLDERS, and for each pair of
# LINKS a hard link NAME to the file TARGET there (standard output's file
# among them). Standard output (or the file NAME in the folder that it is
# redirected to) must hold the bytes of EXPECTED, and report.txt those of
# REPORT, or not exist; every file put in the folder but report.txt must hold
# afterwards what it held before. With REPEAT, document.txt is its SOURCE N
# times over, and the report comes N times after the prompts. The expected
# files are the bytes that the program writes on Linux: where text files end
# their lines with a carriage return and a line feed (Windows), each of their
# line feeds is that. A file named that does not exist is an error of the
# configuration.
function(spell_dialogue name)
  cmake_parse_arguments(PARSE_ARGV 1 dialogue ""
                        "PROGRAM;ANSWERS;EXPECTED;REPORT;STANDARD_OUTPUT;REPEAT"
                        "FILES;FOLDERS;LINKS")
  set(sources)
  set(names)
  set(files ${dialogue_FILES})
  while(files)
    list(POP_FRONT files source file)
    list(APPEND sources ${source})
    list(APPEND names ${file})
  endwhile()
  foreach(file IN LISTS dialogue_ANSWERS dialogue_EXPECTED dialogue_REPORT sources)
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "The dialogue ${name} needs ${file}, which does not exist.")
    endif()
  endforeach()
  set(crlf OFF)
  if(WIN32)
    set(crlf ON)
  endif()
  # Lists go through the command line with their items separated by "|".
  string(REPLACE ";" "|" emulator "${CMAKE_CROSSCOMPILING_EMULATOR}")
  string(REPLACE ";" "|" sources "${sources}")
  string(REPLACE ";" "|" names "${names}")
  string(REPLACE ";" "|" folders "${dialogue_FOLDERS}")
  string(REPLACE ";" "|" links "${dialogue_LINKS}")
  add_test(NAME Dialogue.${name}
           COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${dialogue_PROGRAM}>
                   "-DEMULATOR=${emulator}" -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/dialogue-${name}
                   -DINPUT=${dialogue_ANSWERS} -DEXPECTED=${dialogue_EXPECTED}
                   -DREPORT=${dialogue_REPORT} -DSTANDARD_OUTPUT=${dialogue_STANDARD_OUTPUT}
                   "-DFILES=${sources}" "-DNAMES=${names}" "-DFOLDERS=${folders}"
                   "-DLINKS=${links}" -DCRLF=${crlf}
                   -DREPEAT=${dialogue_REPEAT}
                   -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_dialogue.cmake)
endfunction()

# spell_case(NAME [LIKE CASE] [ANSWERS_OF CASE] ...): the dialogue NAME of the
# program that its name starts with, answering cases/NAME.in, or the answers of
# the case that ANSWERS_OF names. It must give the bytes of cases/CASE.out, and
# of cases/CASE.report where that exists; CASE is NAME unless LIKE names
# another case that the run must show the same as. The other arguments go to
# spell_dialogue.
function(spell_case name)
  cmake_parse_arguments(PARSE_ARGV 1 case "" "LIKE;ANSWERS_OF" "")
  set(cases ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/cases)
  set(like ${name})
  if(case_LIKE)
    set(like ${case_LIKE})
  endif()
  set(answers ${name})
  if(case_ANSWERS_OF)
    set(answers ${case_ANSWERS_OF})
  endif()
  string(REGEX MATCH "^[a-z]+" program ${name})
  set(report)
  if(EXISTS ${cases}/${like}.report)
    set(report REPORT ${cases}/${like}.report)
  endif()
  spell_dialogue(${name} PROGRAM ${program} ANSWERS ${cases}/${answers}.in
                 EXPECTED ${cases}/${like}.out ${report} ${case_UNPARSED_ARGUMENTS})
endfunction()

# spell_cases(PROGRAM [CASES NAME...] [ALIKE NAME CASE...]
#             [STANDARD_OUTPUT NAME] [FILES SOURCE NAME...] [FOLDERS NAME...]
#             [LINKS NAME TARGET...]):
# the cases PROGRAM-NAME, each with its own expected files, and then, for each
# pair of ALIKE, the case PROGRAM-NAME that must show what PROGRAM-CASE shows;
# each run as spell_dialogue runs it, in a folder made as the other arguments
# say.
function(spell_cases program)
  cmake_parse_arguments(PARSE_ARGV 1 group "" "STANDARD_OUTPUT" "CASES;ALIKE;FILES;FOLDERS;LINKS")
  set(folder FILES ${group_FILES} FOLDERS ${group_FOLDERS} LINKS ${group_LINKS})
  if(group_STANDARD_OUTPUT)
    list(APPEND folder STANDARD_OUTPUT ${group_STANDARD_OUTPUT})
  endif()
  foreach(name IN LISTS group_CASES)
    spell_case(${program}-${name} ${folder})
  endforeach()
  set(pairs ${group_ALIKE})
  while(pairs)
    list(POP_FRONT pairs name like)
    spell_case(${program}-${name} LIKE ${program}-${like} ${folder})
  endwhile()
endfunction()

set(files ${CMAKE_CURRENT_LIST_DIR}/files)
set(samples ${PROJECT_SOURCE_DIR}/examples/dictionary.txt dictionary.txt
            ${PROJECT_SOURCE_DIR}/examples/document.txt document.txt)

# The sample data: doccheck's report on the screen, in a file and both; a
# dictionary and a document that cannot be opened; a report file that is the
# document. A session of wordcheck with found and missing words; a dictionary
# that cannot be opened.
spell_cases(doccheck CASES screen file both no-dictionary no-document report-is-document
            FILES ${samples})
spell_cases(wordcheck CASES session no-dictionary FILES ${samples})
# The sample document 1,700 times over, 52,700 words, to the screen and to
# both.
foreach(name doccheck-screen doccheck-both)
  spell_case(${name}-long ANSWERS_OF ${name} LIKE ${name} REPEAT 1700 FILES ${samples})
endforeach()
# A file name of UTF-8 bytes, typed or piped in, opens.
spell_case(wordcheck-utf8-name LIKE wordcheck-session
           FILES ${PROJECT_SOURCE_DIR}/examples/dictionary.txt "café.txt")

# wordcheck on a list of four words and on one whose first entry is empty.
# The typed word is taken whole, of any bytes: a carriage return inside it,
# a NUL, a Ctrl-Z (0x1A, which ends a file read in Windows' text mode). Only
# Y or y, alone on its line, goes on to another word. CR LF answers give what
# LF answers give; the input may end at any prompt.
spell_cases(wordcheck
            CASES missing-then-found any-case missing-dictionary empty-word-lists-all
                  empty-word-is-blank-entry one-byte-reaches-blank-entry nothing-trimmed
                  two-words-are-one high-bytes-and-nul carriage-return-inside ctrl-z-inside-word
                  folder-as-dictionary end-at-dictionary-prompt end-at-word-prompt
                  end-at-answer-prompt last-answer-keeps-cr
            ALIKE crlf-answers missing-then-found
                  answer-upper-y goes-on
                  answer-lower-y goes-on
                  answer-y-cr goes-on
                  answer-yes stops
                  answer-capital-yes stops
                  answer-upper-n stops
                  answer-lower-n stops
                  answer-empty stops
                  answer-blank-y stops
                  answer-y-blank stops
                  answer-y-cr-cr stops
                  answer-cr-y stops
            FILES ${files}/four-words.txt words.txt ${files}/blank-a-i.txt blank.txt
            FOLDERS folder)

# doccheck on a list of six words and on documents with missing words, none,
# no words at all and odd bytes: the report on the screen, in a file and on
# both; answers that the output question does not take, or that end early; a
# dictionary, a document or a report file that cannot be opened or is a
# folder; a report file that is an input file, however it is named, a hard
# link among the names; the tokens as the records show them.
set(doccheck_files
    ${files}/six-words.txt words.txt ${files}/doc.txt doc.txt ${files}/clean.txt clean.txt
    ${files}/empty.txt empty.txt ${files}/the.txt " doc.txt" ${files}/blank-and-forms.txt
    blank.txt ${files}/forms.txt forms.txt ${files}/bytes-dict.txt bytes-dict.txt
    ${files}/bytes-doc.txt bytes-doc.txt ${files}/ctrl-z-words.txt ctrl-z-words.txt
    ${files}/ctrl-z-doc.txt ctrl-z-doc.txt)
spell_cases(doccheck
            CASES to-screen to-file to-both clean-to-screen clean-to-file empty-document
                  missing-dictionary output-question-asked-again missing-document
                  report-in-missing-folder end-at-dictionary-prompt end-at-output-question
                  end-after-rejected-answer normalised-tokens empty-dictionary-name
                  leading-blank-in-names folder-as-dictionary bom-crlf-nul-high-bytes
                  ctrl-z-inside-tokens
            ALIKE capital-answer to-both
                  crlf-answers to-both
                  folder-as-document missing-document
                  end-at-document-prompt missing-document
                  folder-as-report report-in-missing-folder
                  end-at-report-prompt report-in-missing-folder
                  report-name-without-line-feed to-file
                  report-named-as-document report-is-document
                  report-is-document-by-dot-path report-is-document
                  report-is-document-by-parent-path report-is-document
                  report-is-dictionary report-is-document
                  report-is-document-by-hard-link report-is-document
            FILES ${doccheck_files}
            FOLDERS folder
            LINKS hard.txt doc.txt)
# A report file that exists, longer than the report, is emptied first. It is
# made here rather than kept among the sources.
string(REPEAT "#" 100000 hashes)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/dialogue-files/hashes.txt "${hashes}")
spell_case(doccheck-existing-report-emptied LIKE doccheck-clean-to-file
           FILES ${doccheck_files} ${CMAKE_CURRENT_BINARY_DIR}/dialogue-files/hashes.txt report.txt)
# A byte 0x1A (Ctrl-Z) is a byte like any other, in the dictionary and in
# the document.
spell_case(doccheck-ctrl-z FILES ${files}/ctrl-z-dictionary.txt dictionary.txt
                                 ${files}/ctrl-z-document.txt document.txt)
# Standard output redirected to a file that is then named as the report
# file, however the name is spelled: the file keeps what the screen wrote,
# and only that.
spell_case(doccheck-report-is-standard-output STANDARD_OUTPUT same.out FILES ${samples})
spell_cases(doccheck
            ALIKE report-is-standard-output-file-only report-is-standard-output
                  report-is-standard-output-by-parent-path report-is-standard-output
                  report-is-standard-output-by-hard-link report-is-standard-output
            STANDARD_OUTPUT same.out FILES ${doccheck_files} FOLDERS folder
            LINKS hard.out same.out)
