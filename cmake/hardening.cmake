# Hardening for the Linux builds: what Debian's dpkg-buildflags gives its own
# packages with hardening=+all, taken where the compiler takes it. It goes in
# front of the flags that a packager passes in (CXXFLAGS, LDFLAGS), so that
# theirs come later on the command line and win over it. The build type's
# flags and the targets' options come after both.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(rfcalc_hardening -fstack-protector-strong)
foreach(flag -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "RFCALC_CXX_HAS${flag}" taken)
  check_cxx_compiler_flag(${flag} ${taken})
  if(${taken})
    list(APPEND rfcalc_hardening ${flag})
  endif()
endforeach()
list(JOIN rfcalc_hardening " " rfcalc_hardening)
set(CMAKE_CXX_FLAGS "${rfcalc_hardening} ${CMAKE_CXX_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS "-Wl,-z,relro -Wl,-z,now ${CMAKE_EXE_LINKER_FLAGS}")

# The checked string functions need the optimizer; a packager's own level wins.
if(NOT CMAKE_CXX_FLAGS MATCHES "_FORTIFY_SOURCE")
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
endif()

# A position-independent executable, but for the fully static one.
if(NOT RFCALC_STATIC)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  check_pie_supported()
endif()
