# The same source gives the same bytes wherever and whenever it is built:
# source and build paths are mapped out of the binaries, and every time stamp
# in the packages is SOURCE_DATE_EPOCH. Its value is the one passed in, else
# the date of the newest entry of doc/changelog, as Debian takes it: a git
# checkout and a source tarball of the same commit give the same packages.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(RFCALC_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  # " -- Name <mail>  Wed, 16 Dec 2026 12:00:00 +0000", read without any
  # tool, so that no platform's date(1) is needed.
  file(STRINGS "${PROJECT_SOURCE_DIR}/doc/changelog" signed
    REGEX "^ -- .*  " LIMIT_COUNT 1)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  if(signed MATCHES "  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ([0-9]+):([0-9]+):([0-9]+) ([-+])([0-9][0-9])([0-9][0-9])$")
    set(day ${CMAKE_MATCH_1})
    list(FIND months ${CMAKE_MATCH_2} month)
    set(year ${CMAKE_MATCH_3})
    set(clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}")
    set(offset "${CMAKE_MATCH_7}(${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
    # Days since 1970-01-01 of a date in the proleptic Gregorian calendar,
    # counted from March so that the leap day comes last (years after 0).
    math(EXPR march_year "${year} - (11 - ${month}) / 10")
    math(EXPR march_month "(${month} + 10) % 12")
    math(EXPR days "${march_year} * 365 + ${march_year} / 4 - ${march_year} / 100 + ${march_year} / 400 + (153 * ${march_month} + 2) / 5 + ${day} - 1 - 719468")
    math(EXPR RFCALC_SOURCE_DATE_EPOCH "${days} * 86400 + ${clock} - ${offset}")
  endif()
endif()
if(RFCALC_SOURCE_DATE_EPOCH)
  message(STATUS "SOURCE_DATE_EPOCH: ${RFCALC_SOURCE_DATE_EPOCH}")
else()
  message(STATUS "SOURCE_DATE_EPOCH: none (no dated entry in doc/changelog); "
                 "the packages take the files' own times")
endif()

# The source tree first: a build tree inside it then also reads "./build/...".
foreach(dir "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
  add_compile_options("-ffile-prefix-map=${dir}=.")
endforeach()
if(MINGW)
  # No link time in the PE header.
  add_link_options(-Wl,--no-insert-timestamp)
endif()
