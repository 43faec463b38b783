# What makes every package the same to the byte when it is built again from
# the same commit, in another folder, at another time, by another user:
#
# - one time for every time stamp, the last commit's: SOURCE_DATE_EPOCH if
#   the environment sets it, else git's time of HEAD, else the time of
#   CMakeLists.txt, which the source archive sets to that commit's time.
#   CPack takes it from the environment, which cmake/cpack-options.cmake.in
#   sets for each run of cpack (cmake/packages.cmake); the Windows Installer package takes it in
#   cmake/msi.cmake;
# - no path of the source folder in the program (its release builds map it
#   to "." for __FILE__ and the like);
# - archives with fixed modes (cmake/cpack-modes.cmake, before CPack packs)
#   and made again in a fixed order, with fixed owners (cmake/repack.cmake,
#   after CPack).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(source_date_epoch $ENV{SOURCE_DATE_EPOCH})
else()
  # git's HEAD only where the source folder is the top of its own clone,
  # not a source archive unpacked inside another repository.
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --show-toplevel
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE git_top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_dir)
  if(git_top)
    file(REAL_PATH "${git_top}" git_top)
  endif()
  if(git_top STREQUAL source_dir)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE source_date_epoch OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_failed ERROR_QUIET)
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    # A new commit, or another one checked out, moves HEAD and so
    # configures again, for that commit's time.
    if(NOT git_failed AND EXISTS "${git_dir}/logs/HEAD")
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/logs/HEAD")
    endif()
  endif()
  if(NOT source_date_epoch MATCHES "^[0-9]+$")
    file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt source_date_epoch "%s" UTC)
  endif()
endif()
if(NOT source_date_epoch MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is not a number of seconds: ${source_date_epoch}")
endif()

# What the packaged programs link to (legnagyobb_reproducible); the tests
# keep their whole paths, for their failures' file names.
add_library(legnagyobb_reproducible INTERFACE)
if(NOT MSVC)
  target_compile_options(legnagyobb_reproducible INTERFACE
                         $<$<CONFIG:Release,MinSizeRel>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.>)
endif()
