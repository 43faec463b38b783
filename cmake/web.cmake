# The page (emscripten): the same program, with the page's own input and
# output, as one HTML file, and the same page as a web site.
legnagyobb_find_tools(web rsvg-convert:librsvg2-bin)
set(icon_source ${PROJECT_SOURCE_DIR}/cmake/legnagyobb.svg)

# The page's own input and output (web/io.js), whose reads and writes wait
# for the page by Asyncify: a read for the person's typing, a write for the
# page's turn to draw. Memory grows as the arrays need it, up to 2 GiB,
# beyond which an allocation fails as on any platform. Each run is a fresh
# instance (MODULARIZE), and the wasm travels inside the JavaScript
# (SINGLE_FILE). Asyncify instruments only what a wait can pass through
# (web/asyncify.cmake); the page has no file system (io.js answers for its
# three descriptors); the program is compiled once the page has been drawn
# (web/first-paint.js). Every browser that runs the page has TextDecoder,
# so the runtime keeps no decoder of its own. The program allocates twice,
# for its arrays, and a few strings: emscripten's small malloc (emmalloc)
# serves it, 10.5 KB less of the page than its default
# (ls -l build-web/legnagyobb.html).
include(web/asyncify.cmake)
set(web_link_options
  -sASYNCIFY "-sASYNCIFY_IMPORTS=[\"wasi_snapshot_preview1.fd_read\",\"wasi_snapshot_preview1.fd_write\"]"
  -sASYNCIFY_ONLY=@${CMAKE_CURRENT_BINARY_DIR}/asyncify-only.txt -sFILESYSTEM=0
  -sTEXTDECODER=2 -sMALLOC=emmalloc
  -sALLOW_MEMORY_GROWTH -sMAXIMUM_MEMORY=2147483648
  -sMODULARIZE -sEXPORT_NAME=createLegnagyobb "-sEXPORTED_RUNTIME_METHODS=[\"ccall\"]"
  -sSINGLE_FILE -sENVIRONMENT=web
  --js-library ${PROJECT_SOURCE_DIR}/web/io.js)
target_link_options(legnagyobb PRIVATE ${web_link_options}
                    --extern-post-js ${PROJECT_SOURCE_DIR}/web/first-paint.js)
set_property(TARGET legnagyobb APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/web/io.js
                                                            ${PROJECT_SOURCE_DIR}/web/first-paint.js
                                                            ${CMAKE_CURRENT_BINARY_DIR}/asyncify-only.txt)
# The page's icon, written into it as a data: address.
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/icon.url
  COMMAND ${CMAKE_COMMAND} -DSVG=${icon_source} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/icon.url
          -P ${PROJECT_SOURCE_DIR}/web/icon.cmake
  DEPENDS cmake/legnagyobb.svg web/icon.cmake
  VERBATIM)
# The page's script, its files in the order that web/page.js gives.
set(page_scripts page session screen speech console trace trace-view run controls)
list(TRANSFORM page_scripts REPLACE "(.+)" "web/\\1.js")
set(page_parts icon=${CMAKE_CURRENT_BINARY_DIR}/icon.url page.css=${PROJECT_SOURCE_DIR}/web/page.css
               legnagyobb.js=$<TARGET_FILE:legnagyobb>)
foreach(script IN LISTS page_scripts)
  list(APPEND page_parts page.js=${PROJECT_SOURCE_DIR}/${script})
endforeach()
# The trace of a run's result has a style sheet of its own.
list(APPEND page_parts trace.css=${PROJECT_SOURCE_DIR}/web/trace.css)
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.html
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${PROJECT_SOURCE_DIR}/web/legnagyobb.html
          -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.html "-DPARTS=${page_parts}"
          -P ${PROJECT_SOURCE_DIR}/web/inline.cmake
  DEPENDS legnagyobb web/legnagyobb.html web/inline.cmake web/page.css ${page_scripts}
          web/trace.css ${CMAKE_CURRENT_BINARY_DIR}/icon.url
  VERBATIM)

# The same page as a web site for a school's own server (web/site.cmake):
# site/index.html, its manifest and icons, and the service worker that lets
# a pupil install it and use it offline. The icons: 192 and 512 px as
# drawn, and a maskable one whose drawing stands within the middle 80 %,
# which any mask of a launcher leaves whole, on the window's colour.
set(site_dir ${CMAKE_CURRENT_BINARY_DIR}/site)
set(site_files index.html manifest.webmanifest sw.js icon-192.png icon-512.png icon-maskable-512.png)
list(TRANSFORM site_files PREPEND ${site_dir}/)
add_custom_command(
  OUTPUT ${site_files}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site_dir}
  COMMAND ${RSVG_CONVERT_PATH} -w 192 -h 192 -o ${site_dir}/icon-192.png ${icon_source}
  COMMAND ${RSVG_CONVERT_PATH} -w 512 -h 512 -o ${site_dir}/icon-512.png ${icon_source}
  COMMAND ${RSVG_CONVERT_PATH} -w 320 -h 320 --page-width 512 --page-height 512 --left 96 --top 96
          --background-color "#1f2b47" -o ${site_dir}/icon-maskable-512.png ${icon_source}
  COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.html
          -DSOURCE=${PROJECT_SOURCE_DIR}/web -DSITE=${site_dir} -P ${PROJECT_SOURCE_DIR}/web/site.cmake
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.html cmake/legnagyobb.svg web/site.cmake
          web/site-head.html web/site.js web/sw.js web/manifest.webmanifest
  VERBATIM)
# The same program linked for Node.js with emscripten's assertions,
# under which Asyncify traps where a wait passes through a function that
# it left out: web/test/asyncify_test.mjs runs it. No part of the page.
add_custom_command(
  OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb-checked.js
  COMMAND ${CMAKE_CXX_LINKER_LAUNCHER} ${CMAKE_CXX_COMPILER} -O3 ${web_link_options} -sASSERTIONS=1
          -sENVIRONMENT=node $<TARGET_OBJECTS:legnagyobb> -o ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb-checked.js
  DEPENDS $<TARGET_OBJECTS:legnagyobb> web/io.js ${CMAKE_CURRENT_BINARY_DIR}/asyncify-only.txt
  COMMAND_EXPAND_LISTS VERBATIM)
add_custom_target(page ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb.html ${site_files}
                                   ${CMAKE_CURRENT_BINARY_DIR}/legnagyobb-checked.js)
