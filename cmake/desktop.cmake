# The program in a Linux desktop's menu and software centre, installed by
# cmake --install and the Debian package: its desktop entry, whose terminal
# window waits for Enter when the run has ended (cmake/legnagyobb.desktop),
# its icon in the hicolor theme, and its AppStream metadata
# (cmake/legnagyobb.metainfo.xml). The desktop entry and the metadata are
# named by the program's component ID, a reverse domain name under the
# maintainers' own.
set(app_id example.c_seed_b2ee3825.legnagyobb)

install(FILES cmake/legnagyobb.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${app_id}.desktop COMPONENT program)

# The release's date, from the newest entry of the Debian changelog.
file(STRINGS cmake/changelog signature REGEX "^ -- " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT signature MATCHES ", ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "cmake/changelog's newest entry has no date: ${signature}")
endif()
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${month}" digits)
if(digits EQUAL 1)
  set(month 0${month})
endif()
set(RELEASE_DATE ${CMAKE_MATCH_3}-${month}-${CMAKE_MATCH_1})
set(APP_ID ${app_id})
configure_file(cmake/legnagyobb.metainfo.xml ${app_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
        COMPONENT program)

# The icon: the drawing itself, which any size takes, and PNGs at the sizes
# that menus, panels and software centres show, drawn by rsvg-convert
# (Debian package librsvg2-bin). Without it, the drawing alone is
# installed, which the desktops of today draw at every size.
set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES cmake/legnagyobb.svg DESTINATION ${hicolor}/scalable/apps COMPONENT program)
find_program(RSVG_CONVERT_PATH rsvg-convert)
if(RSVG_CONVERT_PATH)
  set(icons "")
  foreach(size 16 22 24 32 48 64 128 256)
    set(icon ${CMAKE_CURRENT_BINARY_DIR}/hicolor/${size}x${size}/legnagyobb.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/hicolor/${size}x${size}
      COMMAND ${RSVG_CONVERT_PATH} -w ${size} -h ${size} -o ${icon} ${PROJECT_SOURCE_DIR}/cmake/legnagyobb.svg
      DEPENDS cmake/legnagyobb.svg
      VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${hicolor}/${size}x${size}/apps COMPONENT program)
  endforeach()
  add_custom_target(desktop_icons ALL DEPENDS ${icons})
else()
  message(NOTICE "The desktop icon is installed as its drawing only: rsvg-convert, which draws "
                 "its PNGs, was not found (Debian package librsvg2-bin).")
endif()
