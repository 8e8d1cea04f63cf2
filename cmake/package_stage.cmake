# Run by cpack on the staged files, before it packs them. The archives carry
# LICENSE and README.md at their top rather than under share/doc; the .deb
# has its copyright file, which holds the licence, and its program loses the
# compiler's version notes, as dh_strip does for Debian's own packages.
if(CPACK_GENERATOR STREQUAL "DEB")
  file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
  foreach(program IN LISTS programs)
    execute_process(
      COMMAND "${CPACK_RFCALC_STRIP}" --remove-section=.comment
              --remove-section=.note "${program}"
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
endif()
file(GLOB_RECURSE docs "${CPACK_TEMPORARY_DIRECTORY}/LICENSE")
list(FILTER docs INCLUDE REGEX "/share/doc/rfcalc/LICENSE$")
foreach(license IN LISTS docs)
  get_filename_component(doc_dir "${license}" DIRECTORY)
  if(CPACK_GENERATOR STREQUAL "DEB")
    file(REMOVE "${license}")
  else()
    file(RENAME "${license}" "${CPACK_TEMPORARY_DIRECTORY}/LICENSE")
    file(RENAME "${doc_dir}/README.md" "${CPACK_TEMPORARY_DIRECTORY}/README.md")
    get_filename_component(share "${doc_dir}/../.." ABSOLUTE)
    file(REMOVE_RECURSE "${share}/doc")
    file(GLOB left "${share}/*")
    if(NOT left)
      file(REMOVE_RECURSE "${share}")
    endif()
  endif()
endforeach()
