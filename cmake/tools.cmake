# Finding the programs that the build and its tests run. A build that a user
# makes leaves out what a missing program is for, and says so in one status
# line. A strict build (RFCALC_STRICT: CI and tools/check) stops instead, so
# that no test is left out unseen; its error starts with "missing tool: NAME",
# which tools/check reads to name the package that brings NAME. Every
# missing tool is reported before the configure fails.
include_guard(GLOBAL)

# The command that brings the program or locale NAME on Debian: its package
# as tools/install-deps, the one list of them, names it; for the locale, the
# command that makes it too, as installing its package alone does not.
function(rfcalc_how_to_get name var)
  execute_process(
    COMMAND "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../tools/install-deps"
            --package-of ${name}
    OUTPUT_VARIABLE package OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT package)
    set(${var} "tools/install-deps installs it" PARENT_SCOPE)
  elseif(name MATCHES "^([a-z][a-z]_[A-Z][A-Z])\\.UTF-8$")
    set(make "sudo localedef -i ${CMAKE_MATCH_1} -f UTF-8 ${name}")
    set(${var} "sudo apt-get install ${package} && ${make}" PARENT_SCOPE)
  else()
    set(${var} "sudo apt-get install ${package}" PARENT_SCOPE)
  endif()
endfunction()

# Says that the program or locale NAME, for PURPOSE, is missing, and how to
# get it. What is left out comes back only when the build is configured
# again, which looks for NAME afresh: the line says so.
function(rfcalc_missing name purpose)
  rfcalc_how_to_get(${name} how)
  if(RFCALC_STRICT)
    message(SEND_ERROR "missing tool: ${name} (for ${purpose}): ${how}, "
                       "then configure again")
  else()
    message(STATUS "${name} not found: ${purpose} left out (${how}, then "
                   "configure again: cmake --preset default, or the "
                   "configure command that made this build)")
  endif()
endfunction()

# Finds the program NAME, for PURPOSE, into the cache variable VAR, and says
# so when it is missing. VAR is false then.
function(rfcalc_find_tool var name purpose)
  find_program(${var} ${name})
  if(NOT ${var})
    rfcalc_missing(${name} "${purpose}")
  endif()
endfunction()

# The tools that a test may need (NEEDS in tests/register.cmake): the
# programs, found on the PATH, and the locale pl_PL.UTF-8.
set(RFCALC_TOOLS python3 tmux strace script man mandoc groff col wineserver
  tar readelf dpkg-deb dpkg-shlibdeps dpkg-parsechangelog hardening-check
  lintian pl_PL.UTF-8)

# Into VAR, the path of the tool NAME that the test TEST needs (the locale's
# own name for a locale), or nothing where it is missing: then a strict
# build fails, naming it once, and a user's build leaves the test out, which
# rfcalc_report_left_out names.
function(rfcalc_tool var name test)
  string(MAKE_C_IDENTIFIER "RFCALC_TOOL_${name}" cached)
  if(name MATCHES "^[a-z][a-z]_[A-Z][A-Z]\\.UTF-8$")
    # Looked for afresh at each configure, once.
    get_property(looked GLOBAL PROPERTY ${cached} SET)
    if(NOT looked)
      execute_process(COMMAND locale -a OUTPUT_VARIABLE locales ERROR_QUIET
                      RESULT_VARIABLE failed)
      string(TOLOWER "${locales}" locales)
      string(TOLOWER "${name}" wanted)
      string(REPLACE "utf-8" "utf-?8" wanted "${wanted}")
      set(there "")
      if(NOT failed AND locales MATCHES "(^|\n)${wanted}(\n|$)")
        set(there ${name})
      endif()
      set_property(GLOBAL PROPERTY ${cached} "${there}")
    endif()
    get_property(${cached} GLOBAL PROPERTY ${cached})
  else()
    find_program(${cached} ${name})
  endif()
  if(${cached})
    set(${var} "${${cached}}" PARENT_SCOPE)
    return()
  endif()
  set(${var} "" PARENT_SCOPE)
  get_property(left GLOBAL PROPERTY rfcalc_left_out_${cached})
  if(NOT left)
    set_property(GLOBAL APPEND PROPERTY rfcalc_missing_tools ${name})
    if(RFCALC_STRICT)
      rfcalc_missing(${name} "the test ${test} and any other that needs it")
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY rfcalc_left_out_${cached} ${test})
endfunction()

# One status line for each tool that is missing, naming the tests that it
# leaves out.
function(rfcalc_report_left_out)
  get_property(missing GLOBAL PROPERTY rfcalc_missing_tools)
  if(RFCALC_STRICT)
    return()
  endif()
  foreach(name IN LISTS missing)
    string(MAKE_C_IDENTIFIER "RFCALC_TOOL_${name}" cached)
    get_property(tests GLOBAL PROPERTY rfcalc_left_out_${cached})
    list(REMOVE_DUPLICATES tests)
    list(JOIN tests ", " tests)
    rfcalc_missing(${name} "${tests}")
  endforeach()
endfunction()

# Finds a compiler NAME that a toolchain file or a preset names, and stops
# with its name when it is missing: nothing can be built without it.
function(rfcalc_require_compiler name)
  if(IS_ABSOLUTE "${name}")
    return()
  endif()
  # Looked for afresh each time, as CMake 3.18 has no NO_CACHE.
  unset(rfcalc_compiler_path CACHE)
  find_program(rfcalc_compiler_path ${name})
  set(found "${rfcalc_compiler_path}")
  unset(rfcalc_compiler_path CACHE)
  if(NOT found)
    message(FATAL_ERROR "missing tool: ${name} (the compiler); "
                        "tools/install-deps installs it")
  endif()
endfunction()
