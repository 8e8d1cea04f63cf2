# Run by cpack after it has made the packages. cpack writes the members of a
# .deb (debian-binary, control.tar.gz, data.tar.gz) with the modes that the
# umask of the build leaves, and the ar archive records them: set each to the
# usual 644 in place, so that the .deb is the same under any umask. An ar
# member's header is 60 bytes after the 8 of "!<arch>\n"; its mode is the
# 8 characters at 40, its size the 10 at 48, and its data is padded to an
# even length.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  file(SIZE "${package}" end)
  set(header 8)
  while(header LESS end)
    file(READ "${package}" size OFFSET ${header} LIMIT 58)
    string(SUBSTRING "${size}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR mode_at "${header} + 40")
    execute_process(
      COMMAND sh -c "printf '100644  ' | dd of=\"$0\" bs=1 seek=$1 conv=notrunc status=none"
              "${package}" ${mode_at}
      COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
# cpack's tarballs record the user and group of whoever built them (CMake
# before 4.3 has no setting for it), so that root, unpacking one, would get
# files owned by some user of the machine it was made on. Each tarball is
# written again, member for member in cpack's order, with its modes, owned
# by root and dated SOURCE_DATE_EPOCH: the same bytes whoever builds it, and
# whenever (a clock that a build runs under, as faketime's, shows in the
# times that the file system gives back).
set(dated "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(dated "--mtime=@$ENV{SOURCE_DATE_EPOCH}")
endif()
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.tar\\.gz$")
    continue()
  endif()
  set(work "${CPACK_TOPLEVEL_DIRECTORY}/owned-by-root")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND tar -tzf "${package}" OUTPUT_FILE "${work}.list"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND tar -xzpf "${package}" -C "${work}"
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(
    COMMAND tar --create --format=gnu --no-recursion --owner=root:0
            --group=root:0 ${dated} -C "${work}" -T "${work}.list"
    COMMAND gzip -9n
    OUTPUT_FILE "${package}"
    COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE "${work}" "${work}.list")
endforeach()

# What this run of cpack made, for the package checks of the build: they look
# at exactly these, never at a package left by an earlier run.
string(JOIN "\n" made ${CPACK_PACKAGE_FILES})
file(WRITE "${CPACK_RFCALC_MADE}" "${made}\n")
