# The same source gives the same bytes wherever and whenever it is built:
# source and build paths are mapped out of the binaries, and every time stamp
# in the packages is SOURCE_DATE_EPOCH. Its value is the one passed in, else
# the date of the newest entry of doc/changelog as Debian reads it
# (dpkg-parsechangelog), so that a git checkout and a source tarball of the
# same commit give the same packages. Without dpkg-parsechangelog (not a
# Debian system) there is no fixed date, and a status line says so.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/doc/changelog")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(RFCALC_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
  set(rfcalc_date_from "passed in")
else()
  unset(RFCALC_SOURCE_DATE_EPOCH)
  find_program(RFCALC_DPKG_PARSECHANGELOG dpkg-parsechangelog)
  mark_as_advanced(RFCALC_DPKG_PARSECHANGELOG)
  if(RFCALC_DPKG_PARSECHANGELOG)
    execute_process(
      COMMAND "${RFCALC_DPKG_PARSECHANGELOG}" -l "${PROJECT_SOURCE_DIR}/doc/changelog"
              -STimestamp
      OUTPUT_VARIABLE RFCALC_SOURCE_DATE_EPOCH
      OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE failed
      ERROR_QUIET)
    if(failed OR NOT RFCALC_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
      unset(RFCALC_SOURCE_DATE_EPOCH)
    endif()
    set(rfcalc_date_from "doc/changelog, as dpkg-parsechangelog reads it")
  endif()
endif()
if(DEFINED RFCALC_SOURCE_DATE_EPOCH)
  message(STATUS "SOURCE_DATE_EPOCH: ${RFCALC_SOURCE_DATE_EPOCH} (${rfcalc_date_from})")
elseif(RFCALC_DPKG_PARSECHANGELOG)
  message(STATUS "SOURCE_DATE_EPOCH: none, as dpkg-parsechangelog could not "
                 "read doc/changelog; the packages take the files' own times")
else()
  message(STATUS "SOURCE_DATE_EPOCH: none, as dpkg-parsechangelog is not "
                 "installed; the packages take the files' own times")
endif()

# The source tree first: a build tree inside it then also reads "./build/...".
foreach(dir "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
  add_compile_options("-ffile-prefix-map=${dir}=.")
endforeach()
if(MINGW)
  # No link time in the PE header.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
