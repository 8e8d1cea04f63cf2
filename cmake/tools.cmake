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

# The time limit of a test, into VAR: how long it may run before it counts
# as hung. A limit catches a hang; it is no claim about speed. IDLE is the
# seconds, rounded up, that the test takes on an idle machine in the slowest
# build that runs it (under the sanitizers, under qemu or under wine): the
# limit is twenty times that, and never less than a minute, so that a test
# passes on a machine busy with other work, where each test job may get a
# seventh of a core. Every registration of a test takes its limit from here.
function(rfcalc_time_limit var idle)
  math(EXPR limit "${idle} * 20")
  if(limit LESS 60)
    set(limit 60)
  endif()
  set(${var} ${limit} PARENT_SCOPE)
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
