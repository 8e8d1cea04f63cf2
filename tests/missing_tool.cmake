# A strict configure stops at a missing tool: cmake/tools.cmake, with
# RFCALC_STRICT on, is asked for a program that cannot exist, and must end
# the run in an error that names it. Run as `cmake -P missing_tool.cmake`;
# it runs itself again, with PROBE set, as the configure that must fail.
if(PROBE)
  set(RFCALC_STRICT ON)
  include(${CMAKE_CURRENT_LIST_DIR}/../cmake/tools.cmake)
  rfcalc_find_tool(RFCALC_NO_SUCH_TOOL rfcalc-no-such-tool "this probe")
  return()
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DPROBE=ON -P ${CMAKE_CURRENT_LIST_FILE}
  RESULT_VARIABLE status ERROR_VARIABLE said OUTPUT_VARIABLE said_too)
if(status EQUAL 0)
  message(FATAL_ERROR "a strict configure went on without rfcalc-no-such-tool:"
                      " ${said}${said_too}")
endif()
if(NOT said MATCHES "missing tool: rfcalc-no-such-tool ")
  message(FATAL_ERROR "a strict configure failed, but not naming the tool: ${said}")
endif()
message("passed: 1 strict configure stopped at a missing tool, naming it")
