# The packages that CPack makes: the Debian package (cpack -G DEB) on
# Linux, the zip on Windows (cmake/windows.cmake puts in its files), and
# the source archive (cpack --config CPackSourceConfig.cmake).
if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()

# Debian keeps manual pages and changelogs compressed, so the package takes
# gzipped copies, made here, in place of the plain pages that cmake
# --install puts in, and the licence as a machine-readable copyright file.
if(UNIX AND NOT APPLE AND NOT CMAKE_CROSSCOMPILING)
  find_program(GZIP_PATH gzip)
endif()
if(GZIP_PATH)
  set(gzipped ${CMAKE_CURRENT_BINARY_DIR}/gzipped)
  set(gzipped_files ${gzipped}/legnagyobb.1.gz ${gzipped}/hu/legnagyobb.1.gz ${gzipped}/changelog.gz)
  add_custom_command(
    OUTPUT ${gzipped_files}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${gzipped}/hu
    COMMAND ${GZIP_PATH} -9n -c ${PROJECT_SOURCE_DIR}/legnagyobb.1 > ${gzipped}/legnagyobb.1.gz
    COMMAND ${GZIP_PATH} -9n -c ${PROJECT_SOURCE_DIR}/legnagyobb.hu.1 > ${gzipped}/hu/legnagyobb.1.gz
    COMMAND ${GZIP_PATH} -9n -c ${PROJECT_SOURCE_DIR}/cmake/changelog > ${gzipped}/changelog.gz
    DEPENDS legnagyobb.1 legnagyobb.hu.1 cmake/changelog
    VERBATIM)
  add_custom_target(gzipped_docs ALL DEPENDS ${gzipped_files})
  install(FILES ${gzipped}/legnagyobb.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${gzipped}/hu/legnagyobb.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/hu/man1
          COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${gzipped}/changelog.gz cmake/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
          COMPONENT debian EXCLUDE_FROM_ALL)
endif()

set(CPACK_PACKAGE_NAME legnagyobb)
set(CPACK_PACKAGE_VENDOR "the legnagyobb authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random lists and the largest listed value, at a console")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "legnagyobb asks for two sizes, n and m, fills a list X with n random
values from -100 to 99 and a list Y with m random positions into X,
writes both lists, and last the largest value that X holds at the
positions that Y lists. Its texts are Hungarian.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER
    "Seed b2ee3825 maintainers <maintainers@users.noreply.c-seed-b2ee3825.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(WIN32)
  # The .exe is linked without its symbols; stripped again for the zip, its
  # header's time stamp would set it apart from the .msi's copy.
  set(CPACK_SYSTEM_NAME win64)
  set(CPACK_COMPONENTS_ALL program)
else()
  set(CPACK_STRIP_FILES ON)
  # The package's prefix is DEB's own, /usr; the source archive has none.
  set(CPACK_COMPONENTS_ALL program debian)
endif()
# The source archive, legnagyobb-1.0-Source.tar.gz, holds the source tree
# less what .gitignore keeps out of the repository (the build folders, the
# npm packages, memcheck's log) and git's own files, so the same files as a
# clone; .ci/run checks that.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_VERBATIM_VARIABLES YES)  # the patterns reach CPack as written here
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" source_dir_pattern "${PROJECT_SOURCE_DIR}")
set(CPACK_SOURCE_IGNORE_FILES
    "^${source_dir_pattern}/\\.git(/|$)" "^${source_dir_pattern}/build(-[^/]*)?/"
    "^${source_dir_pattern}/web/node_modules/" "^${source_dir_pattern}/memcheck\\.log$")
# The time of the last commit for each run of cpack, the modes of what it
# packs fixed, and the zip and the source archive made again in a fixed
# form (cmake/reproducible.cmake).
configure_file(${PROJECT_SOURCE_DIR}/cmake/cpack-options.cmake.in cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/cpack-options.cmake)
if(CMAKE_HOST_UNIX)
  set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/cpack-modes.cmake)
  set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/repack.cmake)
endif()
include(CPack)
