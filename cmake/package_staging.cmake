# Run by cpack once it has installed what it packs, before it packs it. The
# folders that cpack and the install make there take the umask of the build
# (0700 under umask 077, whatever CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
# says), and the packages record them: give each the usual 755, so that a
# package is the same under any umask and its folders readable by all.
file(GLOB_RECURSE folders LIST_DIRECTORIES true
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(folder IN ITEMS "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" LISTS folders)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    file(CHMOD "${folder}" DIRECTORY_PERMISSIONS
      OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
