# The same commit gives the same bytes wherever and whenever it is built:
# source and build paths are mapped out of the binaries, and every time stamp
# in the packages is SOURCE_DATE_EPOCH. Its value is the one passed in, else
# the last commit's time, else the date of the newest changelog entry.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(RFCALC_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  # Only the project's own history counts, not that of a repository that an
  # unpacked source tree happens to sit in.
  execute_process(
    COMMAND git -C "${PROJECT_SOURCE_DIR}" rev-parse --show-toplevel
    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE git_failed ERROR_QUIET)
  if(NOT git_failed)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${PROJECT_SOURCE_DIR}" source)
    if(top STREQUAL source)
      execute_process(
        COMMAND git -C "${PROJECT_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE RFCALC_SOURCE_DATE_EPOCH
        OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE git_failed
        ERROR_QUIET)
    endif()
  endif()
  if(git_failed OR NOT RFCALC_SOURCE_DATE_EPOCH)
    file(STRINGS "${PROJECT_SOURCE_DIR}/doc/changelog" signed
      REGEX "^ -- .*  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*  " "" signed "${signed}")
    execute_process(
      COMMAND date -d "${signed}" +%s
      OUTPUT_VARIABLE RFCALC_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endif()
message(STATUS "SOURCE_DATE_EPOCH: ${RFCALC_SOURCE_DATE_EPOCH}")

# The source tree first: a build tree inside it then also reads "./build/...".
foreach(dir "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
  add_compile_options("-ffile-prefix-map=${dir}=.")
endforeach()
if(MINGW)
  # No link time in the PE header.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
