# Installing rfcalc, and the packages cpack makes of it.
#
# `cmake --install`, from any build, puts the program in bin, the manual in
# share/man/man1 and README.md and LICENSE in share/doc/rfcalc, and nothing
# else. The packages take these components, and two that only they install:
#   the normal Linux build: a Debian package, with Debian's copyright file in
#     place of LICENSE and the changelog in share/doc/rfcalc (component
#     "debian");
#   RFCALC_STATIC: rfcalc-VERSION-Linux-ARCH.tar.gz for any Linux, with
#     README.md and LICENSE at its top (component "archive");
#   Windows: rfcalc-VERSION-win64.zip, with README.md, LICENSE and the manual
#     as a web page at its top (component "archive").
include(GNUInstallDirs)

# What the compiler makes code for (its GNU triplet), and Debian's name for
# it, which the .deb takes and its checks expect.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -dumpmachine
  OUTPUT_VARIABLE RFCALC_TARGET OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${CMAKE_CXX_COMPILER} -dumpmachine: ${failed}")
endif()
set(RFCALC_DEB_ARCH "")
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  find_program(RFCALC_DPKG_ARCHITECTURE dpkg-architecture)
  mark_as_advanced(RFCALC_DPKG_ARCHITECTURE)
  if(RFCALC_DPKG_ARCHITECTURE)
    execute_process(COMMAND ${RFCALC_DPKG_ARCHITECTURE} -t ${RFCALC_TARGET}
                            -qDEB_HOST_ARCH
      OUTPUT_VARIABLE RFCALC_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE
      ERROR_QUIET)
  elseif(RFCALC_PACKAGE AND NOT RFCALC_STATIC)
    rfcalc_missing(dpkg-architecture "the Debian architecture of the .deb")
  endif()
endif()

# The folders that `cmake --install` makes get the usual modes whatever the
# umask of whoever installs, so that all can read the manual and the
# documents. A package's folders are set by cmake/package_staging.cmake
# alone: cpack makes some of them itself, and those follow no setting.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)
# CMake hands that mode to mkdir, which still takes the umask away: under
# umask 077 (root's on a hardened system) the folders would be drwx------.
# So the install notes which folders on the way to each of its destinations
# are missing before it starts, and makes each of those 755 once it is done;
# a folder that was there already keeps its mode.
set(rfcalc_destinations
  ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
install(CODE "
  set(rfcalc_made_folders \"\")
  foreach(folder ${rfcalc_destinations})
    set(path \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${folder}\")
    while(NOT EXISTS \"\${path}\")
      list(APPEND rfcalc_made_folders \"\${path}\")
      get_filename_component(path \"\${path}\" DIRECTORY)
    endwhile()
  endforeach()")

install(TARGETS rfcalc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  COMPONENT program)

# Compressed as Debian wants it: best compression, no name or time stamp, so
# the same source gives the same bytes.
set(generated)
function(rfcalc_gzip source name)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
  set(generated ${generated} ${copy}.gz PARENT_SCOPE)
endfunction()

rfcalc_gzip(${PROJECT_SOURCE_DIR}/doc/rfcalc.1 rfcalc.1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/rfcalc.1.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT manual)

install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
  COMPONENT docs)

# The archives: README.md and LICENSE at the top, where a user who unpacks
# one sees them first; the Windows zip also has the manual there as a web
# page, rendered from doc/rfcalc.1 when rfcalc is built.
install(FILES LICENSE README.md DESTINATION .
  COMPONENT archive EXCLUDE_FROM_ALL)
if(WIN32)
  rfcalc_find_tool(RFCALC_MANDOC mandoc "the manual as a web page, rfcalc.html")
endif()
if(WIN32 AND RFCALC_MANDOC)
  set(html ${CMAKE_CURRENT_BINARY_DIR}/rfcalc.html)
  add_custom_command(OUTPUT ${html}
    COMMAND ${CMAKE_COMMAND} -DMANDOC=${RFCALC_MANDOC}
            -DMANUAL=${PROJECT_SOURCE_DIR}/doc/rfcalc.1
            -DSTYLE=${PROJECT_SOURCE_DIR}/doc/rfcalc.css -DOUTPUT=${html}
            -P ${PROJECT_SOURCE_DIR}/cmake/manual_html.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/doc/rfcalc.1 ${PROJECT_SOURCE_DIR}/doc/rfcalc.css
            ${PROJECT_SOURCE_DIR}/cmake/manual_html.cmake
    COMMENT "Rendering the manual as rfcalc.html"
    VERBATIM)
  list(APPEND generated ${html})
  install(FILES ${html} DESTINATION . COMPONENT archive EXCLUDE_FROM_ALL)
endif()

# The .deb: the licence in Debian's machine-readable copyright format (the
# permission text of LICENSE, each line indented, blank lines as " ."), the
# changelog, and the program without the compiler's notes, as dh_strip leaves
# Debian's own.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
# The holder as LICENSE names it, from the line that --version prints too.
string(REGEX REPLACE "^Copyright \\(c\\) " "" holder "${rfcalc_copyright}")
string(REGEX REPLACE "^.*\n\n(Permission)" "\\1" license "${license}")
string(REGEX REPLACE "\n$" "" license "${license}")
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " license " ${license}")
# Who maintains rfcalc: the one who signs the changelog's newest entry
# (" -- NAME <ADDRESS>  DATE"), for the copyright file and the package.
file(STRINGS ${PROJECT_SOURCE_DIR}/doc/changelog signed REGEX "^ -- "
  LIMIT_COUNT 1)
if(NOT signed MATCHES "^ -- (([^<]+) <[^>]+>)  ")
  message(FATAL_ERROR "doc/changelog: the newest entry is not signed "
    "' -- NAME <ADDRESS>  DATE'")
endif()
set(rfcalc_maintainer "${CMAKE_MATCH_1}")
set(rfcalc_maintainer_name "${CMAKE_MATCH_2}")
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: rfcalc
Upstream-Contact: ${rfcalc_maintainer}

Files: *
Copyright: ${holder}
License: Expat
${license}
")
rfcalc_gzip(${PROJECT_SOURCE_DIR}/doc/changelog changelog)
install(FILES README.md
  ${CMAKE_CURRENT_BINARY_DIR}/copyright
  ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
if(CMAKE_STRIP)
  install(CODE "execute_process(
      COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/rfcalc\"
      COMMAND_ERROR_IS_FATAL ANY)"
    COMPONENT debian EXCLUDE_FROM_ALL)
endif()
# The folders that the install made, readable by all whatever the umask.
install(CODE "
  if(rfcalc_made_folders AND CMAKE_HOST_UNIX)
    list(REMOVE_DUPLICATES rfcalc_made_folders)
    execute_process(COMMAND chmod 755 \${rfcalc_made_folders}
      RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"chmod 755 \${rfcalc_made_folders}: \${failed}\")
    endif()
  endif()")
add_custom_target(rfcalc_docs ALL DEPENDS ${generated})

set(CPACK_PACKAGE_NAME rfcalc)
set(CPACK_PACKAGE_VENDOR "${rfcalc_maintainer_name}")
set(CPACK_PACKAGE_CONTACT "${rfcalc_maintainer}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "console calculator for radio amateurs and RF workshops")
set(description
  "rfcalc is a text-console calculator for radio amateurs and RF workshops."
  "It asks for a calculation from a numbered menu, then for its values, and"
  "prints the results: the wavelength with its half and quarter for a"
  "frequency and a shortening factor, the wire spacing of a ladder line, the"
  "impedance of a quarter-wave transformer, feet to metres, inches to"
  "millimetres, wire gauge (AWG) to millimetres, and a level in dBm to power"
  "and to voltage across 50 ohms. The dialogue is in Polish, in plain ASCII.")
if(RFCALC_DEB_ARCH STREQUAL "armhf" AND NOT RFCALC_STATIC)
  list(APPEND description
    "."
    "This build needs an ARMv7 processor: a Raspberry Pi 2 or later. On a"
    "Pi 1, Zero or Zero W (ARMv6) use the static armv6l tarball instead.")
endif()
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION ${description})
set(CPACK_STRIP_FILES ON)
# One package of the components listed, whatever the generator.
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The archives unpack into one folder named after the package. The kind of
# package (RFCALC_PACKAGE_KIND) decides its checks (tests/package); cpack's
# own CPACK_GENERATOR names the source packages once CPack is included.
if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(RFCALC_PACKAGE_KIND zip)
  set(CPACK_COMPONENTS_ALL program archive)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
elseif(RFCALC_STATIC)
  set(CPACK_GENERATOR TGZ)
  set(RFCALC_PACKAGE_KIND tgz)
  set(CPACK_COMPONENT_INCLUDE_TOPLEVEL_DIRECTORY ON)
  set(CPACK_SYSTEM_NAME Linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_COMPONENTS_ALL program manual archive)
else()
  set(CPACK_GENERATOR DEB)
  set(RFCALC_PACKAGE_KIND deb)
  set(CPACK_COMPONENTS_ALL program manual debian)
  # Debian's name for the compiler's target, for every .deb, native or
  # cross-built: dpkg-shlibdeps finds the C and C++ libraries of that
  # architecture where multiarch installs them.
  if(RFCALC_DEB_ARCH)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${RFCALC_DEB_ARCH})
  endif()
endif()
set(CPACK_RFCALC_SOURCE_DATE_EPOCH ${RFCALC_SOURCE_DATE_EPOCH})
set(CPACK_RFCALC_MADE ${CMAKE_BINARY_DIR}/packages-made.txt)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_staging.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package_normalise.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_config.cmake)
include(CPack)
