# What the configure needs before it builds anything, each stopping it with
# one line that says what to use instead: a C++17 compiler, and, for what
# only the presets build, a newer CMake than the plain build's 3.18.
include_guard(GLOBAL)

# The CMake that the presets (CMakePresets.json) and the builds that only
# they make need. CMake 3.18 to 3.24 would make these builds only in part:
# it would ignore CMAKE_COMPILE_WARNING_AS_ERROR and CPack's scripts before
# and after packing, and stop in the bench build's scripts.
set(RFCALC_PRESETS_CMAKE 3.25)

# Stops where the compiler cannot build rfcalc's C++17: a compiler that
# CMake knows to have no C++17 mode, or one whose C++17 mode lacks what the
# program uses (compile-time string_view, inline variables, std::size).
function(rfcalc_require_cxx17)
  set(compiler "${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")
  set(compiler "${compiler} (${CMAKE_CXX_COMPILER})")
  if(NOT "cxx_std_17" IN_LIST CMAKE_CXX_COMPILE_FEATURES)
    message(FATAL_ERROR "rfcalc needs a C++17 compiler; CMake knows of no "
      "C++17 mode of ${compiler}. Name another with CXX=... on a fresh "
      "configure.")
  endif()
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_FLAGS "${CMAKE_CXX17_STANDARD_COMPILE_OPTION}")
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles([[
#include <iterator>
#include <string_view>
inline constexpr const char* kCodes[] = {"1", "99"};
constexpr bool Unique() {
  return std::string_view(kCodes[0]) != kCodes[std::size(kCodes) - 1];
}
static_assert(Unique());
int main() {}
]] RFCALC_CXX17)
  if(NOT RFCALC_CXX17)
    message(FATAL_ERROR "rfcalc needs a C++17 compiler; ${compiler} did not "
      "compile C++17 with '${CMAKE_CXX17_STANDARD_COMPILE_OPTION}'. Name "
      "another with CXX=... on a fresh configure.")
  endif()
endfunction()

# Stops a build that only the presets make where CMake is older than they
# need: a strict build, a package, the fuzz or bench build. It runs before
# project(), so before any compiler is looked at.
function(rfcalc_require_presets_cmake)
  if(NOT CMAKE_VERSION VERSION_LESS RFCALC_PRESETS_CMAKE)
    return()
  endif()
  foreach(option RFCALC_STRICT RFCALC_PACKAGE RFCALC_FUZZ RFCALC_BENCH)
    if(${option})
      message(FATAL_ERROR "${option} is for the presets, which need CMake "
        "${RFCALC_PRESETS_CMAKE} or later; this is CMake ${CMAKE_VERSION}. "
        "Without them, build as README.md shows for an older CMake.")
    endif()
  endforeach()
endfunction()
