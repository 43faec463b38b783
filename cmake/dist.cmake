# The release folder (cmake --workflow --preset dist): every package that
# the README describes, built by its own preset in its own folder, as the
# README's lines build them (build-deb, build-windows, build-web, so that
# what they built already is only brought up to date), then gathered by
# cmake/dist-collect.cmake into build-dist/legnagyobb-VERSION/ with a
# SHA256SUMS file.
set(release_dir ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb-${PROJECT_VERSION})
# Each build is a make of its own, not one of this make's jobs.
set(preset_env ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS --unset=MFLAGS --unset=MAKELEVEL)
set(dist_steps "")
foreach(preset deb windows web)
  list(APPEND dist_steps COMMAND ${preset_env} ${CMAKE_COMMAND} --workflow --preset ${preset})
endforeach()
add_custom_target(dist ALL
  ${dist_steps}
  COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DRELEASE=${release_dir} -DVERSION=${PROJECT_VERSION} -DEPOCH=${source_date_epoch}
          -P ${PROJECT_SOURCE_DIR}/cmake/dist-collect.cmake
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  USES_TERMINAL
  VERBATIM)
