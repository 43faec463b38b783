# The Windows program: the zip (cpack -G ZIP); and, built with MinGW-w64,
# one .exe that runs on a Windows PC that has only Windows' own DLLs, with
# what Explorer shows of it, and the Windows Installer package beside the
# zip.
if(MINGW)
  # rsvg-convert draws the icon, icotool packs it, wixl makes the installer.
  legnagyobb_find_tools(windows rsvg-convert:librsvg2-bin icotool:icoutils wixl:wixl)
  # The C++ runtime linked in; a release .exe without its symbols.
  target_link_options(legnagyobb PRIVATE -static $<$<CONFIG:Release,MinSizeRel>:-s>)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-resources.cmake)
endif()

# The zip: the program, the licence and a short read-me, side by side,
# with the CR LF line ends that Notepad shows well. The read-me's source
# begins with a UTF-8 byte-order mark, by which every Notepad knows its
# accented letters. configure_file makes them again whenever their sources
# change.
install(TARGETS legnagyobb RUNTIME DESTINATION . COMPONENT program)
configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(cmake/windows-readme.txt OLVASSEL.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt ${CMAKE_CURRENT_BINARY_DIR}/OLVASSEL.txt
        DESTINATION . COMPONENT program)

if(MINGW)
  # The Windows Installer package, beside the zip: the same three files, for
  # every user, and for a school's IT to push to its PCs silently
  # (cmake/legnagyobb.wxs). Its product code comes from the upgrade code and
  # the version, read at each configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/legnagyobb.wxs)
  file(STRINGS cmake/legnagyobb.wxs upgrade_code REGEX "UpgradeCode=")
  string(REGEX REPLACE ".*UpgradeCode=\"([^\"]*)\".*" "\\1" upgrade_code "${upgrade_code}")
  string(UUID product_code NAMESPACE ${upgrade_code} NAME ${PROJECT_VERSION} TYPE SHA1 UPPER)
  set(msi_file ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb-${PROJECT_VERSION}-win64.msi)
  add_custom_command(
    OUTPUT ${msi_file}
    COMMAND ${WIXL_PATH} -a x64 -D Version=${PROJECT_VERSION} -D ProductCode={${product_code}}
            -o ${msi_file} ${PROJECT_SOURCE_DIR}/cmake/legnagyobb.wxs
    DEPENDS legnagyobb cmake/legnagyobb.wxs ${icon_file} ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
            ${CMAKE_CURRENT_BINARY_DIR}/OLVASSEL.txt
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    VERBATIM)
  add_custom_target(msi ALL DEPENDS ${msi_file})
endif()
