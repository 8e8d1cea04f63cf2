# What the Linux cross-builds share, for the target ${rfcalc_triple}: Debian's
# cross compilers, the target's libraries where multiarch and the cross
# packages put them, and qemu-user (${rfcalc_emulator}) to run the tests.
# Without qemu the build goes on and its tests are left out.
include(${CMAKE_CURRENT_LIST_DIR}/tools.cmake)
set(CMAKE_C_COMPILER ${rfcalc_triple}-gcc)
set(CMAKE_CXX_COMPILER ${rfcalc_triple}-g++)
rfcalc_require_compiler(${CMAKE_CXX_COMPILER})

set(CMAKE_FIND_ROOT_PATH /usr/${rfcalc_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(RFCALC_EMULATOR ${rfcalc_emulator})
if(RFCALC_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RFCALC_EMULATOR} -L /usr/${rfcalc_triple})
endif()
