# SPDX-License-Identifier: MIT
# The configuration's check of packaging/releases on records of several
# shapes beside a NEWS.md of the releases 1.0.0, 1.1.0, 1.1.1, 1.9.0 and
# 1.10.0. Each case is NAME, the record's lines (separated by "|") and the
# reason the check must give for refusing it, or "pass". Run with
# -DWORK_DIR=...
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(news ${WORK_DIR}/NEWS.md)
file(WRITE ${news} "# News

## Unreleased

- Next.

## 1.10.0 (2027-02-01)

- Fifth.

## 1.9.0 (2027-01-01)

- Fourth.

## 1.1.1 (2026-12-25)

- Third.

## 1.1.0 (2026-12-24)

- Second.

## 1.0.0 (2026-12-22)

- First.
")
string(REPEAT "a" 40 a)
string(REPEAT "b" 40 b)
string(REPEAT "c" 40 c)
set(cases
    Recorded "# The releases.||1.0.0 ${a}|1.1.0 ${b}|1.1.1 ${c}" pass
    Empty "# None yet." pass
    Abbreviated "1.1.1 ${a}|1.1.1 aaaaaaa" "'1.1.1 aaaaaaa' is not a version X.Y.Z and a whole commit hash"
    TwoParts "1.1 ${a}" "'1.1 ${a}' is not a version"
    UpperCaseHash "1.1.1 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA" "is not a version"
    TrailingBlank "1.1.1 ${a} " "is not a version"
    OutOfOrder "1.1.0 ${b}|1.0.0 ${a}" "1.0.0 does not come after 1.1.0"
    Twice "1.1.0 ${b}|1.1.0 ${c}" "1.1.0 does not come after 1.1.0"
    NumericOrder "1.9.0 ${a}|1.10.0 ${b}" pass
    NotInNews "1.0.0 ${a}|1.0.1 ${b}" "records the release 1.0.1, which")
set(failures "")
while(cases)
  list(POP_FRONT cases name lines expected)
  string(REPLACE "|" "\n" text "${lines}")
  set(record ${WORK_DIR}/${name})
  file(WRITE ${record} "${text}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DRECORD=${record} -DNEWS=${news}
                          -P ${CMAKE_CURRENT_LIST_DIR}/check_releases.cmake
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(REGEX REPLACE "[ \n]+" " " errors_on_one_line "${errors}")
  if(expected STREQUAL "pass")
    if(NOT status EQUAL 0 OR NOT "${output}${errors}" STREQUAL "")
      string(APPEND failures "${name}: refused (status ${status}):\n${output}${errors}\n")
    endif()
  else()
    string(FIND "${errors_on_one_line}" "${expected}" at)
    if(status EQUAL 0 OR at EQUAL -1)
      string(APPEND failures "${name}: not refused with \"${expected}\" (status ${status}):\n"
                             "${output}${errors}\n")
    endif()
  endif()
endwhile()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
