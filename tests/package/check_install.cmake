# SPDX-License-Identifier: MIT
# Installs the Development component into a fresh prefix, then builds and runs
# a consumer of the exported package there, with the compiler, build type and
# flags of the build that made it. Run with -DBUILD_DIR=... -DWORK_DIR=...
# -DCXX=... and, each of them possibly empty, -DBUILD_TYPE=... -DCXX_FLAGS=...
# -DLINKER_FLAGS=..., and for a build for another machine its
# -DTOOLCHAIN_FILE=... and -DEMULATOR=... (a list: the program and its
# arguments), and for Windows -DEXECUTABLE_SUFFIX=.exe.
file(REMOVE_RECURSE ${WORK_DIR})
set(toolchain "")
if(TOOLCHAIN_FILE)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN_FILE})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix
                        --component Development COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${WORK_DIR}/build
                        -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix -DCMAKE_CXX_COMPILER=${CXX}
                        -DCMAKE_BUILD_TYPE=${BUILD_TYPE} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
                        "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" ${toolchain}
                        COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${EMULATOR} ${WORK_DIR}/build/consumer${EXECUTABLE_SUFFIX}
                OUTPUT_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
# The output comes with the carriage return of each CR LF line end dropped.
if(NOT output STREQUAL "HELD\nHELLO\nHELP\n")
  message(FATAL_ERROR "consumer printed: ${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
