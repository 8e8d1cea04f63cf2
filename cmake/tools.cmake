# Finding the programs that the build and its tests run. A build that a user
# makes leaves out what a missing program is for, and says so in one status
# line. A strict build (RFCALC_STRICT: CI and tools/check) stops instead, so
# that no test is left out unseen; its error starts with "missing tool: NAME",
# which tools/check reads to name the package that brings NAME. Every
# missing tool is reported before the configure fails.
include_guard(GLOBAL)

# Says that the program or locale NAME, for PURPOSE, is missing.
function(rfcalc_missing name purpose)
  if(RFCALC_STRICT)
    message(SEND_ERROR "missing tool: ${name} (for ${purpose}); "
                       "tools/install-deps installs it")
  else()
    message(STATUS "${name} not found: ${purpose} left out")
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
