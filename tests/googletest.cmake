# The GoogleTest suite (every tests/*_test.cc), included by
# tests/CMakeLists.txt in a native build and in a cross-build for Linux,
# whose suite runs under its emulator as the program does. The x86-64
# package presets build without GoogleTest on purpose; CI's presets require
# it, and so do the Raspberry Pi package presets.
if(CMAKE_CROSSCOMPILING)
  # The host's library cannot link into the target's program: the suite
  # builds GoogleTest for the target from Debian's source of it
  # (/usr/src/googletest, which libgtest-dev brings).
  if(CMAKE_DISABLE_FIND_PACKAGE_GTest)
    return()
  endif()
  find_file(RFCALC_GTEST_SOURCE CMakeLists.txt
    PATHS /usr/src/googletest/googletest NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT RFCALC_GTEST_SOURCE)
    rfcalc_missing(/usr/src/googletest "the GoogleTest suite under the emulator")
    return()
  endif()
  # Every test of this folder then runs under the emulator, or checks what
  # the build made for it: all carry the emulator's label. (gtest's
  # discovered cases cannot be given a list of labels of their own.)
  set_property(DIRECTORY APPEND PROPERTY LABELS ${rfcalc_platform_labels})
  get_filename_component(source ${RFCALC_GTEST_SOURCE} DIRECTORY)
  set(BUILD_GMOCK OFF)
  set(INSTALL_GTEST OFF)
  add_subdirectory(${source} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its own code is not held to the project's warnings.
  set_target_properties(gtest PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
else()
  # The x86-64 package builds leave it out on purpose
  # (CMAKE_DISABLE_FIND_PACKAGE_GTest); anywhere else a missing GoogleTest
  # is named as every missing tool is, with its package.
  find_package(GTest QUIET)
  if(NOT GTest_FOUND)
    if(NOT CMAKE_DISABLE_FIND_PACKAGE_GTest)
      rfcalc_missing(GoogleTest "the unit, slow and strace tests")
    endif()
    return()
  endif()
endif()

include(GoogleTest)

# Every *_test.cc is part of the suite.
file(GLOB rfcalc_test_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cc)
add_executable(rfcalc_tests ${rfcalc_test_sources} process.cc test_main.cc)
target_include_directories(rfcalc_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# CMake before 3.20 names GoogleTest's library GTest::GTest.
set(gtest GTest::gtest)
if(NOT TARGET GTest::gtest)
  set(gtest GTest::GTest)
endif()
target_link_libraries(rfcalc_tests PRIVATE rfcalc_console ${gtest} rfcalc_warnings)
target_compile_definitions(rfcalc_tests PRIVATE
  RFCALC_BINARY="$<TARGET_FILE:rfcalc>"
  RFCALC_TESTS_BINARY="$<TARGET_FILE:rfcalc_tests>"
  RFCALC_SESSIONS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/sessions"
  RFCALC_TESTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
  $<$<BOOL:${RFCALC_STRICT}>:RFCALC_STRICT>)
add_dependencies(rfcalc_tests rfcalc)
# How the suite runs this build's rfcalc, its emulator first where it has
# one (RfcalcCommand in process.h).
set(command ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:rfcalc>)
list(JOIN command "\", \"" command)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/rfcalc_command.h
  CONTENT "// Written by the configure: how the suite runs rfcalc.\n#define RFCALC_COMMAND \"${command}\"\n")
target_include_directories(rfcalc_tests PRIVATE ${CMAKE_CURRENT_BINARY_DIR})

# Registers the cases of the suite that FILTER selects, as the group NAME,
# with LABEL and the conditions that follow (register.cmake): one test a
# case, found in rfcalc_tests once it is built. CMake before 3.22 cannot
# select the cases that it finds, so there the cases of the group run
# together as one test, rfcalc_tests.NAME.
# Into rfcalc_gtests_TOOLS, the paths of the tools that it needs.
function(rfcalc_add_gtests name filter label)
  rfcalc_runs_here(here rfcalc_tests.${name} ${ARGN})
  set(rfcalc_gtests_TOOLS "${here_TOOLS}" PARENT_SCOPE)
  if(NOT here)
    return()
  endif()
  if(CMAKE_VERSION VERSION_LESS 3.22)
    rfcalc_add_test(added rfcalc_tests.${name} ${label}
      COMMAND rfcalc_tests --gtest_filter=${filter})
  else()
    gtest_discover_tests(rfcalc_tests
      TEST_FILTER "${filter}"
      PROPERTIES LABELS ${label} TIMEOUT ${RFCALC_HANG_LIMIT}
                 ENVIRONMENT LC_ALL=C)
  endif()
endfunction()
rfcalc_add_gtests(unit
  "-SystemFailureTest.*:HostileInputTest.*:StrictBuildTest.*" unit)
rfcalc_add_gtests(slow
  "HostileInputTest.*:-HostileInputTest.EndlessWordLeavesMemoryFlat" slow)
# AddressSanitizer, and an emulator, map more memory than any data limit
# allows.
rfcalc_add_gtests(memory "HostileInputTest.EndlessWordLeavesMemoryFlat" slow
  NOT_IN sanitize cross)
# strace fails the program's writes, one run per write, as the suite finds
# it in RFCALC_STRACE (empty where the cases are not registered). Under an
# emulator strace would see the emulator's system calls and its threads,
# not the program's alone: the strace cases run in native builds.
rfcalc_add_gtests(strace "SystemFailureTest.*" strace NEEDS strace
  NOT_IN cross)
target_compile_definitions(rfcalc_tests PRIVATE
  RFCALC_STRACE="${rfcalc_gtests_TOOLS}")
rfcalc_add_test(added StrictBuild.SkipFails build ONLY_IN strict
  COMMAND rfcalc_tests --gtest_filter=StrictBuildTest.SkipFails)
if(added)
  set_tests_properties(StrictBuild.SkipFails PROPERTIES WILL_FAIL ON)
endif()
