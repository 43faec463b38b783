# What Explorer shows of the Windows program (cmake/legnagyobb.rc.in): its icon,
# drawn in cmake/legnagyobb.svg and made into an .ico of every size that
# Windows shows, from 16 px in a list to 256 px as a large icon (PNG at
# 256, as Windows takes it there); its version and copyright; and its
# manifest (cmake/legnagyobb.manifest.in).
enable_language(RC)
set(icon_source ${PROJECT_SOURCE_DIR}/cmake/legnagyobb.svg)
set(icon_file ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.ico)
set(icon_steps "")
set(icon_images "")
foreach(size 16 20 24 32 40 48 64 256)
  set(image ${CMAKE_CURRENT_BINARY_DIR}/icon/${size}.png)
  list(APPEND icon_steps COMMAND ${RSVG_CONVERT_PATH} -w ${size} -h ${size} -o ${image} ${icon_source})
  if(size EQUAL 256)
    list(APPEND icon_images --raw=${image})
  else()
    list(APPEND icon_images ${image})
  endif()
endforeach()
add_custom_command(
  OUTPUT ${icon_file}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icon
  ${icon_steps}
  COMMAND ${ICOTOOL_PATH} -c -o ${icon_file} ${icon_images}
  DEPENDS cmake/legnagyobb.svg
  VERBATIM)
set(manifest_file ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.manifest)
configure_file(cmake/legnagyobb.manifest.in ${manifest_file} @ONLY)
file(STRINGS LICENSE legal_copyright REGEX "^Copyright " LIMIT_COUNT 1)
configure_file(cmake/legnagyobb.rc.in legnagyobb.rc @ONLY)
target_sources(legnagyobb PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.rc PROPERTIES
                            OBJECT_DEPENDS "${icon_file};${manifest_file}")
