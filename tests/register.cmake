# How every test is registered. When a test runs is stated once, where it is
# registered, in words of two closed sets:
#
#   NEEDS TOOL...    the tools that it runs, each one that cmake/tools.cmake
#                    finds (RFCALC_TOOLS); as its command's program, the
#                    word stands for the tool's path
#   NOT_IN KIND...   the kinds of build that it cannot run in
#   ONLY_IN KIND...  the kinds of build that it needs, every one of them
#
# The kinds are those of RFCALC_KINDS, below. Any other word stops the
# configure, in every build, so that a misspelled condition cannot leave a
# test out unseen. A test whose tool is missing is left out, and the
# configure names the tool with the tests that it leaves out; a strict build
# stops there instead (cmake/tools.cmake).
include_guard(GLOBAL)
include(CheckCXXSourceCompiles)

# The one time limit of every test, in seconds. It catches a hang and is no
# claim about speed: the slowest test, HostileInputTest's thousands of
# screens under Debian 13's qemu-aarch64, took 42 s in a run of tools/check,
# and a machine busy with other work slows it down several times over.
set(RFCALC_HANG_LIMIT 600)

# The kinds of build, each with what makes a build one of that kind.
set(RFCALC_KINDS cross windows libcxx sanitize plain strict package deb tgz
  zip arm32)
function(rfcalc_is_kind var kind)
  if(kind STREQUAL "cross")
    # built for another system, its programs run under an emulator
    set(is ${CMAKE_CROSSCOMPILING})
  elseif(kind STREQUAL "windows")
    set(is ${WIN32})
  elseif(kind STREQUAL "libcxx")
    check_cxx_source_compiles([[
#include <ciso646>
#ifndef _LIBCPP_VERSION
#error libstdc++
#endif
int main() {}
]] RFCALC_LIBCXX)
    set(is ${RFCALC_LIBCXX})
  elseif(kind STREQUAL "sanitize")
    # under AddressSanitizer
    string(REGEX MATCH "-fsanitize=[^ ]*address" is "${CMAKE_CXX_FLAGS}")
  elseif(kind STREQUAL "plain")
    # configured without a preset, so without compile commands
    set(is OFF)
    if(NOT RFCALC_PRESET)
      set(is ON)
    endif()
  elseif(kind STREQUAL "strict")
    set(is ${RFCALC_STRICT})
  elseif(kind STREQUAL "package")
    set(is ${RFCALC_PACKAGE})
  elseif(kind MATCHES "^(deb|tgz|zip)$")
    set(is OFF)
    if(RFCALC_PACKAGE AND RFCALC_PACKAGE_KIND STREQUAL kind)
      set(is ON)
    endif()
  elseif(kind STREQUAL "arm32")
    # for 32-bit ARM
    string(REGEX MATCH "^arm" is "${RFCALC_TARGET}")
  endif()
  if(is)
    set(${var} ON PARENT_SCOPE)
  else()
    set(${var} OFF PARENT_SCOPE)
  endif()
endfunction()

# Into VAR, whether the test NAME runs in this build, given the words of its
# conditions (NEEDS, NOT_IN, ONLY_IN), and into VAR_TOOLS the paths of the
# tools that it needs, in their order.
function(rfcalc_runs_here var name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "NEEDS;NOT_IN;ONLY_IN")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "the test ${name}: '${arg_UNPARSED_ARGUMENTS}' is no "
      "condition; the conditions are NEEDS, NOT_IN and ONLY_IN")
  endif()
  foreach(kind IN LISTS arg_NOT_IN arg_ONLY_IN)
    if(NOT kind IN_LIST RFCALC_KINDS)
      list(JOIN RFCALC_KINDS ", " kinds)
      message(FATAL_ERROR "the test ${name}: no kind of build is called "
        "'${kind}'; the kinds are ${kinds} (tests/register.cmake)")
    endif()
  endforeach()
  foreach(tool IN LISTS arg_NEEDS)
    if(NOT tool IN_LIST RFCALC_TOOLS)
      list(JOIN RFCALC_TOOLS ", " tools)
      message(FATAL_ERROR "the test ${name}: no tool is called '${tool}'; "
        "the tools are ${tools} (cmake/tools.cmake)")
    endif()
  endforeach()
  set(${var} OFF PARENT_SCOPE)
  foreach(kind IN LISTS arg_NOT_IN)
    rfcalc_is_kind(is ${kind})
    if(is)
      return()
    endif()
  endforeach()
  foreach(kind IN LISTS arg_ONLY_IN)
    rfcalc_is_kind(is ${kind})
    if(NOT is)
      return()
    endif()
  endforeach()
  set(found ON)
  set(paths "")
  foreach(tool IN LISTS arg_NEEDS)
    rfcalc_tool(path ${tool} ${name})
    if(NOT path)
      set(found OFF)
    endif()
    list(APPEND paths "${path}")
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
  set(${var}_TOOLS "${paths}" PARENT_SCOPE)
endfunction()

# Adds the test NAME with LABELS, its conditions and the command that
# follows COMMAND, where it runs in this build, with the one time limit;
# TIMEOUT SECONDS adds to it for a test that runs long by design. The
# command's program may be the word of a tool that it NEEDS, which stands
# for the tool's path; THROUGH gives the words that run the command (a
# shell and a script). Into VAR, whether the test was added. Every test of
# the build is added here.
function(rfcalc_add_test var name labels)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "TIMEOUT"
    "NEEDS;NOT_IN;ONLY_IN;THROUGH;COMMAND")
  rfcalc_runs_here(here ${name} NEEDS ${arg_NEEDS} NOT_IN ${arg_NOT_IN}
    ONLY_IN ${arg_ONLY_IN})
  set(${var} ${here} PARENT_SCOPE)
  if(NOT here)
    return()
  endif()
  list(GET arg_COMMAND 0 program)
  list(FIND arg_NEEDS "${program}" tool)
  if(tool GREATER -1)
    list(GET here_TOOLS ${tool} program)
    list(REMOVE_AT arg_COMMAND 0)
    list(INSERT arg_COMMAND 0 "${program}")
  endif()
  set(limit ${RFCALC_HANG_LIMIT})
  if(arg_TIMEOUT)
    math(EXPR limit "${limit} + ${arg_TIMEOUT}")
  endif()
  add_test(NAME ${name} COMMAND ${arg_THROUGH} ${arg_COMMAND})
  set_tests_properties(${name} PROPERTIES
    LABELS "${labels}" TIMEOUT ${limit} ENVIRONMENT LC_ALL=C)
endfunction()

# Adds the check NAME with LABELS and its conditions, as rfcalc_add_test
# does, running the command that follows COMMAND (after the words of
# THROUGH, where it has them) through tests/with_status.sh. It passes
# only where the command ends with status 0 and its last line says what it
# looked at, with a count that is not 0 ("passed: N ..."): a check that
# stops before it looks fails. With REJECTS TEXT it is a check's must-reject
# run instead, which passes only where the command fails, saying TEXT.
# ENVIRONMENT adds to the environment that it runs in. Into rfcalc_added,
# whether it was added.
function(rfcalc_add_check name labels)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "REJECTS;TIMEOUT"
    "NEEDS;NOT_IN;ONLY_IN;ENVIRONMENT;THROUGH;COMMAND")
  rfcalc_add_test(added ${name} "${labels}" NEEDS ${arg_NEEDS}
    NOT_IN ${arg_NOT_IN} ONLY_IN ${arg_ONLY_IN} TIMEOUT ${arg_TIMEOUT}
    THROUGH ${RFCALC_BASH} ${PROJECT_SOURCE_DIR}/tests/with_status.sh
            ${arg_THROUGH}
    COMMAND ${arg_COMMAND})
  set(rfcalc_added ${added} PARENT_SCOPE)
  if(NOT added)
    return()
  endif()
  if(arg_ENVIRONMENT)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${arg_ENVIRONMENT})
  endif()
  if(DEFINED arg_REJECTS)
    set(said "${arg_REJECTS}.*\nexit status [1-9][0-9]*\n$")
  else()
    set(said "(^|\n)passed: [1-9][0-9]*[^\n]*\nexit status 0\n$")
  endif()
  set_tests_properties(${name} PROPERTIES PASS_REGULAR_EXPRESSION "${said}")
endfunction()
