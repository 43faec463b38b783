# Makes the page's web site for a school's own server, in one folder to
# copy as it is:
#   cmake -DPAGE=legnagyobb.html -DSOURCE=web -DSITE=site -P site.cmake
# SITE holds the icons already (CMakeLists.txt draws them). The page goes in
# as index.html, with the manifest and the service worker's registration
# added; the worker keeps the site's files in a cache named by a hash of
# them, so that each version has a cache of its own and a changed file
# makes a changed worker, by which browsers notice a new version.
set(icons icon-192.png icon-512.png icon-maskable-512.png)
foreach(icon IN LISTS icons)
  if(NOT EXISTS "${SITE}/${icon}")
    message(FATAL_ERROR "site: ${SITE} has no ${icon}")
  endif()
endforeach()

file(READ "${PAGE}" page)
# The page's own icon, a data: address, gives way to the site's icon file,
# which site-head.html names.
string(REGEX REPLACE "<link rel=\"icon\" type=\"image/svg\\+xml\" href=\"data:[^\"]*\">\n" "" site_page "${page}")
if(site_page STREQUAL page)
  message(FATAL_ERROR "site: ${PAGE} names no icon of its own")
endif()
set(page "${site_page}")
file(READ "${SOURCE}/site-head.html" head)
file(READ "${SOURCE}/site.js" registration)
# The page's own </head> is its first; its own </body> is its last, after
# the scripts written into it.
string(FIND "${page}" "</head>" head_end)
string(FIND "${page}" "</body>" body_end REVERSE)
if(head_end EQUAL -1 OR body_end EQUAL -1)
  message(FATAL_ERROR "site: ${PAGE} has no </head> or no </body>")
endif()
string(SUBSTRING "${page}" 0 ${head_end} before_head_end)
math(EXPR body_length "${body_end} - ${head_end}")
string(SUBSTRING "${page}" ${head_end} ${body_length} head_end_to_body_end)
string(SUBSTRING "${page}" ${body_end} -1 from_body_end)
file(WRITE "${SITE}/index.html"
     "${before_head_end}${head}${head_end_to_body_end}<script>\n${registration}</script>\n${from_body_end}")
configure_file("${SOURCE}/manifest.webmanifest" "${SITE}/manifest.webmanifest" COPYONLY)

set(files index.html manifest.webmanifest ${icons})
set(hashes "")
foreach(file IN LISTS files)
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${hash} ${file}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 version)
list(TRANSFORM files PREPEND "'" )
list(TRANSFORM files APPEND "'")
list(JOIN files ", " site_files)
configure_file("${SOURCE}/sw.js" "${SITE}/sw.js" @ONLY)
