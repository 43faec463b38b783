# The tests drive the program through POSIX processes and terminals, so they
# build on POSIX systems only; a Windows build, or one for another
# processor, is tested from a Linux build (tests/CMakeLists.txt).
# BUILD_TESTING given on the command line makes the tests required: a
# missing GoogleTest stops the configure. Left to its default, the tests are
# built where GoogleTest is found, and the default stays out of the cache,
# so that it is a default again at the next configure.
set(tests_required OFF)
if(DEFINED CACHE{BUILD_TESTING})
  set(tests_required ${BUILD_TESTING})
endif()
include(CTest)
if(NOT tests_required AND BUILD_TESTING)
  unset(BUILD_TESTING CACHE)
  set(BUILD_TESTING ON)
endif()
# The tests' fixed clock and generator (tests/support/fixed_clock.c), a
# library that they preload into the program: built by every Linux build
# that is tested, a cross-build too, so that the tests of each processor
# find one beside its program. It takes no sanitizer: the program's runtime
# stays its own.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND (BUILD_TESTING OR CMAKE_CROSSCOMPILING))
  enable_language(C)
  add_library(fixed_clock MODULE tests/support/fixed_clock.c)
  target_link_libraries(fixed_clock PRIVATE legnagyobb_warnings ${CMAKE_DL_LIBS})
  set_target_properties(fixed_clock PROPERTIES PREFIX "" C_STANDARD 11 C_EXTENSIONS OFF)
endif()
if(BUILD_TESTING)
  if(WIN32 OR CMAKE_CROSSCOMPILING)
    set(no_tests_because "their driver runs on the build machine; test this build from a Linux build")
  else()
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
      set(no_tests_because "GoogleTest was not found (Debian package libgtest-dev)")
    endif()
  endif()
  if(NOT DEFINED no_tests_because)
    add_subdirectory(tests)
  elseif(tests_required)
    message(FATAL_ERROR "Tests asked for with BUILD_TESTING, but ${no_tests_because}.")
  else()
    message(NOTICE "Tests left out: ${no_tests_because}.")
  endif()
endif()
