# The Windows program: the zip (cpack -G ZIP); and, built with MinGW-w64,
# one .exe that runs on a Windows PC that has only Windows' own DLLs, with
# what Explorer shows of it, and the Windows Installer package beside the
# zip.
if(MINGW)
  # rsvg-convert draws the icon, icotool packs it, wixl makes the installer
  # and msitools give it its package code; faketime stops wixl's clock at
  # the commit's time, and zip makes the zip again in a fixed form.
  legnagyobb_find_tools(windows rsvg-convert:librsvg2-bin icotool:icoutils wixl:wixl
                        msibuild:msitools msiinfo:msitools faketime:faketime zip:zip)
  # The C++ runtime linked in; a release .exe without its symbols, and
  # without the time of its link in its header.
  target_link_options(legnagyobb PRIVATE -static $<$<CONFIG:Release,MinSizeRel>:-s>
                      -Wl,--no-insert-timestamp)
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
  # (cmake/legnagyobb.wxs, made by cmake/msi.cmake). Its product code comes
  # from the upgrade code and the version, read at each configure.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS cmake/legnagyobb.wxs)
  file(STRINGS cmake/legnagyobb.wxs upgrade_code REGEX "UpgradeCode=")
  string(REGEX REPLACE ".*UpgradeCode=\"([^\"]*)\".*" "\\1" upgrade_code "${upgrade_code}")
  string(UUID product_code NAMESPACE ${upgrade_code} NAME ${PROJECT_VERSION} TYPE SHA1 UPPER)
  set(msi_file ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb-${PROJECT_VERSION}-win64.msi)
  set(msi_inputs $<TARGET_FILE:legnagyobb> ${icon_file} ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
                 ${CMAKE_CURRENT_BINARY_DIR}/OLVASSEL.txt)
  add_custom_command(
    OUTPUT ${msi_file}
    COMMAND ${CMAKE_COMMAND} -DWIXL=${WIXL_PATH} -DMSIBUILD=${MSIBUILD_PATH} -DMSIINFO=${MSIINFO_PATH}
            -DFAKETIME=${FAKETIME_PATH}
            -DEPOCH=${source_date_epoch} -DVERSION=${PROJECT_VERSION} -DPRODUCT_CODE=${product_code}
            -DUPGRADE_CODE=${upgrade_code} -DSOURCE=${PROJECT_SOURCE_DIR}/cmake/legnagyobb.wxs
            "-DINPUTS=${msi_inputs}" -DSTAGE=${CMAKE_CURRENT_BINARY_DIR}/msi -DOUTPUT=${msi_file}
            -P ${PROJECT_SOURCE_DIR}/cmake/msi.cmake
    DEPENDS legnagyobb cmake/legnagyobb.wxs cmake/msi.cmake ${msi_inputs}
    VERBATIM)
  add_custom_target(msi ALL DEPENDS ${msi_file})
endif()
