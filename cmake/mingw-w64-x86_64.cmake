# Cross-builds the Windows console program rfcalc.exe with Debian's
# g++-mingw-w64-x86-64. Its tests run under wine; without wine the build goes
# on and its tests are left out.
include(${CMAKE_CURRENT_LIST_DIR}/tools.cmake)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
rfcalc_require_compiler(${CMAKE_CXX_COMPILER})

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(rfcalc_emulator wine)
find_program(RFCALC_EMULATOR ${rfcalc_emulator})
if(RFCALC_EMULATOR)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${RFCALC_EMULATOR})
endif()
