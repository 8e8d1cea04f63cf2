# Installing rfcalc, and the packages cpack makes of it:
#   the normal Linux build: a Debian package (share/doc holds the copyright
#     file and the changelog, as Debian's policy asks);
#   RFCALC_STATIC: rfcalc-VERSION-Linux-ARCH.tar.gz for any Linux;
#   Windows: rfcalc-VERSION-win64.zip.
# An install puts LICENSE and README.md under share/doc/rfcalc; the two
# archives carry them at their top instead, and the .deb has its copyright
# file in place of LICENSE (cmake/package_stage.cmake).
include(GNUInstallDirs)

install(TARGETS rfcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Compressed as Debian wants it: best compression, no name or time stamp, so
# the same source gives the same bytes.
function(rfcalc_gzip source name)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
endfunction()

set(compressed)
if(NOT WIN32)
  rfcalc_gzip(${PROJECT_SOURCE_DIR}/doc/rfcalc.1 rfcalc.1)
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/rfcalc.1.gz)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/rfcalc.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(NOT (WIN32 OR RFCALC_STATIC))
  # The licence in Debian's machine-readable copyright format: the permission
  # text of LICENSE, each line indented, blank lines as " .".
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
  string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" license "${license}")
  string(REGEX REPLACE "\n$" "" license "${license}")
  string(REPLACE "\n\n" "\n.\n" license "${license}")
  string(REPLACE "\n" "\n " license " ${license}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: rfcalc
Upstream-Contact: rfcalc developers <rfcalc@example.org>

Files: *
Copyright: 2026 the rfcalc developers
License: Expat
${license}
")
  rfcalc_gzip(${PROJECT_SOURCE_DIR}/doc/changelog changelog)
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
  install(FILES
    ${CMAKE_CURRENT_BINARY_DIR}/copyright
    ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()
if(compressed)
  add_custom_target(rfcalc_docs ALL DEPENDS ${compressed})
endif()

set(CPACK_PACKAGE_NAME rfcalc)
set(CPACK_PACKAGE_VENDOR "rfcalc developers")
set(CPACK_PACKAGE_CONTACT "rfcalc developers <rfcalc@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "console calculator for radio amateurs and RF workshops")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "rfcalc is a text-console calculator for radio amateurs and RF workshops."
  "It asks for a calculation from a numbered menu, then for its values, and"
  "prints the results: the wavelength with its half and quarter for a"
  "frequency and a shortening factor, the wire spacing of a ladder line, the"
  "impedance of a quarter-wave transformer, feet to metres, inches to"
  "millimetres, wire gauge (AWG) to millimetres, and a level in dBm to power"
  "and to voltage across 50 ohms. The dialogue is in Polish, in plain ASCII.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
elseif(RFCALC_STATIC)
  set(CPACK_GENERATOR TGZ)
  set(CPACK_SYSTEM_NAME Linux-${CMAKE_SYSTEM_PROCESSOR})
else()
  set(CPACK_GENERATOR DEB)
  if(CMAKE_CROSSCOMPILING)
    # Debian's name for the processor. dpkg-shlibdeps finds the C and C++
    # libraries of that architecture where multiarch installs them.
    set(deb_architectures aarch64 arm64 armv7l armhf x86_64 amd64)
    list(FIND deb_architectures ${CMAKE_SYSTEM_PROCESSOR} at)
    if(at LESS 0)
      message(FATAL_ERROR "no Debian architecture for ${CMAKE_SYSTEM_PROCESSOR}")
    endif()
    math(EXPR at "${at} + 1")
    list(GET deb_architectures ${at} CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
  endif()
endif()
set(CPACK_RFCALC_SOURCE_DATE_EPOCH ${RFCALC_SOURCE_DATE_EPOCH})
set(CPACK_RFCALC_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_stage.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_config.cmake)
include(CPack)
