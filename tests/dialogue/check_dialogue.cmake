# SPDX-License-Identifier: MIT
# Runs one dialogue of a real program in a fresh folder and compares every
# byte it writes. Run with -DPROGRAM=... -DWORK_DIR=... -DINPUT=... (the
# answers, piped in) -DEXPECTED=... (what standard output must hold) and,
# each possibly empty:
# - -DEMULATOR=... (the program and its arguments that run the program, for
#   a build for another machine), -DFILES=... and -DNAMES=... (of one length:
#   files copied into the folder first, and the name each gets there) and
#   -DFOLDERS=... (empty folders made there) and -DLINKS=... (pairs of a
#   name and the file of the folder that a hard link of that name is made
#   to), each a list whose items are separated by "|";
# - -DSTANDARD_OUTPUT=... (the name in the folder that standard output is
#   redirected to, "output" by default);
# - -DREPORT=... (what report.txt must hold; without it, the program must
#   write no report.txt); every other file copied in must hold afterwards
#   the bytes it held before;
# - -DCRLF=ON when the program's text files end their lines with a carriage
#   return and a line feed: each line feed of the expected bytes is then one
#   of those;
# - -DREPEAT=N for a long document: document.txt holds its file N times
#   over, standard output must hold the prompts of the expected output's
#   first line followed by the rest of it N times, and report.txt the
#   expected report N times.
foreach(list EMULATOR FILES NAMES FOLDERS LINKS)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "the answers ${INPUT} do not exist")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/run)
set(folder ${WORK_DIR}/run)
if(NOT REPEAT)
  set(REPEAT 1)
endif()
if(NOT STANDARD_OUTPUT)
  set(STANDARD_OUTPUT output)
endif()
set(inputs)
foreach(file name IN ZIP_LISTS FILES NAMES)
  file(COPY_FILE ${file} "${folder}/${name}")
  if(name STREQUAL "document.txt" AND REPEAT GREATER 1)
    file(READ ${file} text)
    string(REPEAT "${text}" ${REPEAT} text)
    file(WRITE "${folder}/${name}" "${text}")
  endif()
  if(NOT name STREQUAL "report.txt" AND NOT name STREQUAL STANDARD_OUTPUT)
    file(SHA256 "${folder}/${name}" digest)
    list(APPEND inputs "${name}" ${digest})
  endif()
endforeach()
foreach(name IN LISTS FOLDERS)
  file(MAKE_DIRECTORY "${folder}/${name}")
endforeach()
# A link to standard output's file needs that file before the run, which
# empties it in place, so that the link still leads to it.
while(LINKS)
  list(POP_FRONT LINKS name target)
  if(target STREQUAL STANDARD_OUTPUT)
    file(TOUCH "${folder}/${target}")
  endif()
  file(CREATE_LINK "${folder}/${target}" "${folder}/${name}")
endwhile()
execute_process(COMMAND ${EMULATOR} ${PROGRAM} WORKING_DIRECTORY ${folder} INPUT_FILE ${INPUT}
                OUTPUT_FILE "${folder}/${STANDARD_OUTPUT}" RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "the program ended with ${status}")
endif()

# The bytes of a file as pairs of hexadecimal digits, each followed by a
# space; read so, every byte stays what it is, on every host.
function(read_bytes file variable)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " pairs "${hex}")
  set(${variable} "${pairs}" PARENT_SCOPE)
endfunction()

# Fails unless the file holds the bytes of the expected file, each line feed
# a carriage return and a line feed where the program's text files are so,
# as text mode writes it there, whatever comes before it. With prompts, the
# expected file's first line starts with the prompts, which come once; the
# rest of it comes REPEAT times, as does the whole of a file without them.
function(expect_same_bytes actual expected what prompts)
  if(NOT EXISTS "${actual}")
    message(SEND_ERROR "the program wrote no ${what}")
    return()
  endif()
  read_bytes(${actual} actual_bytes)
  read_bytes(${expected} expected_bytes)
  set(head "")
  if(prompts)
    # The prompts end with the last ": " before the first line feed.
    string(FIND "${expected_bytes}" "0a " first_line_end)
    string(SUBSTRING "${expected_bytes}" 0 ${first_line_end} first_line)
    string(FIND "${first_line}" "3a 20 " last_prompt_end REVERSE)
    math(EXPR head_size "${last_prompt_end} + 6")
    string(SUBSTRING "${expected_bytes}" 0 ${head_size} head)
    string(SUBSTRING "${expected_bytes}" ${head_size} -1 expected_bytes)
  endif()
  string(REPEAT "${expected_bytes}" ${REPEAT} expected_bytes)
  set(expected_bytes "${head}${expected_bytes}")
  if(CRLF)
    string(REPLACE "0a " "0d 0a " expected_bytes "${expected_bytes}")
  endif()
  if(NOT actual_bytes STREQUAL expected_bytes)
    file(READ ${actual} actual_text LIMIT 4000)
    file(READ ${expected} expected_text)
    message(SEND_ERROR "${what} differs: it begins\n${actual_text}\n"
                       "where this was expected (CRLF: ${CRLF}, ${REPEAT} times)\n"
                       "${expected_text}")
  endif()
endfunction()

expect_same_bytes("${folder}/${STANDARD_OUTPUT}" ${EXPECTED} "standard output" TRUE)
if(REPORT)
  expect_same_bytes("${folder}/report.txt" ${REPORT} "the report file" FALSE)
elseif(EXISTS "${folder}/report.txt")
  message(SEND_ERROR "the program wrote report.txt")
endif()
while(inputs)
  list(POP_FRONT inputs name before)
  if(NOT EXISTS "${folder}/${name}")
    message(SEND_ERROR "${name} is gone")
    continue()
  endif()
  file(SHA256 "${folder}/${name}" after)
  if(NOT after STREQUAL before)
    message(SEND_ERROR "${name} changed")
  endif()
endwhile()
file(REMOVE_RECURSE ${WORK_DIR})
