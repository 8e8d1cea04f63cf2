# A strict configure stops at a missing tool: cmake/tools.cmake, with
# RFCALC_STRICT on, is asked for a program that cannot exist, and must end
# the run in an error that names it. Run as `cmake -P missing_tool.cmake`;
# it runs itself again, with PROBE set, as the configure that must fail.
# Every tool goes through that one path, so that one configure names every
# missing tool with its package: no find_program, find_file, find_library
# or find_package of the project's own CMake files may stop the configure
# by itself (REQUIRED).
if(PROBE STREQUAL "tool")
  set(RFCALC_STRICT ON)
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/tools.cmake)
  # As a test that needs the tool looks for it.
  rfcalc_tool(path rfcalc-no-such-tool "this probe")
  return()
endif()
# And so does a test's condition that is no word of tests/register.cmake,
# in any build.
if(PROBE STREQUAL "word")
  cmake_policy(VERSION 3.18...3.25)
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/tools.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/register.cmake)
  rfcalc_runs_here(here Probe NEEDS python3 NOT_IN crosss)
  return()
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DPROBE=word -P ${CMAKE_CURRENT_LIST_FILE}
  RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_QUIET)
if(status EQUAL 0 OR NOT said MATCHES "the test Probe: no kind of build is called 'crosss'")
  message(FATAL_ERROR "a test's condition 'crosss' did not stop the configure: ${said}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DPROBE=tool -P ${CMAKE_CURRENT_LIST_FILE}
  RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE said_too)
if(status EQUAL 0)
  message(FATAL_ERROR "a strict configure went on without rfcalc-no-such-tool:"
                      " ${said}${said_too}")
endif()
if(NOT said MATCHES "missing tool: rfcalc-no-such-tool ")
  message(FATAL_ERROR "a strict configure failed, but not naming the tool: ${said}")
endif()
# Named folder by folder: a walk of the whole source would enter the build
# folders, and a wine prefix's link to /.
get_filename_component(source ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
file(GLOB listed RELATIVE ${source}
  ${source}/CMakeLists.txt ${source}/cmake/*.cmake
  ${source}/tests/CMakeLists.txt ${source}/tests/*.cmake
  ${source}/tests/*/CMakeLists.txt ${source}/bench/CMakeLists.txt)
set(read 0)
foreach(file IN LISTS listed)
  file(READ ${source}/${file} text)
  math(EXPR read "${read} + 1")
  # One call may span lines: everything up to its closing parenthesis.
  string(REGEX MATCHALL "find_(program|file|library|package)\\([^)]*REQUIRED[^)]*\\)"
    found "${text}")
  if(found)
    message(FATAL_ERROR "${file}: ${found} stops the configure by itself; "
      "find it with rfcalc_find_tool or rfcalc_missing (cmake/tools.cmake), "
      "which name every missing tool with the package that brings it")
  endif()
endforeach()
if(read LESS 5)
  message(FATAL_ERROR "only ${read} CMake files of the project read")
endif()
message("passed: 1 strict configure stopped at a missing tool and 1 at a "
  "condition that is no word, naming them, "
  "and ${read} CMake files find no tool that stops the configure by itself")
