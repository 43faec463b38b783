# Run by cpack after it made a package (CPACK_POST_BUILD_SCRIPTS), to fix
# what CPack leaves to the machine. The zip and the source archive are made
# again from the folder that cpack packed: the files in the order of their
# names, owned by no one (uid 0, no names), with the modes that
# cmake/cpack-modes.cmake gave them, every time the last commit's (in UTC,
# as a zip's times are local ones).
# The Debian package's own archives CPack makes in a fixed form; only the
# modes of the three members of its outer ar archive come from the umask,
# and are set to 100644, as dpkg-deb writes them.
set(epoch $ENV{SOURCE_DATE_EPOCH})
get_filename_component(top ${CPACK_TEMPORARY_DIRECTORY} NAME)
get_filename_component(parent ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(package MATCHES "\\.deb$")
    # After the 8 bytes of "!<arch>\n", each member is a header of 60 bytes,
    # its mode at 40 (8 bytes), its size at 48 (10 bytes), and its data,
    # padded to an even length.
    file(SIZE ${package} end)
    set(offset 8)
    while(offset LESS end)
      file(READ ${package} header OFFSET ${offset} LIMIT 60)
      string(SUBSTRING "${header}" 48 10 size)
      string(STRIP "${size}" size)
      math(EXPR mode_at "${offset} + 40")
      execute_process(COMMAND printf "%-8s" 100644
                      COMMAND dd of=${package} bs=1 seek=${mode_at} conv=notrunc status=none
                      COMMAND_ERROR_IS_FATAL ANY)
      math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
    endwhile()
    continue()
  elseif(NOT package MATCHES "\\.(zip|tar\\.gz)$")
    continue()
  endif()
  execute_process(COMMAND find ${CPACK_TEMPORARY_DIRECTORY} -exec touch -h -d @${epoch} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE ${package})
  if(package MATCHES "\\.zip$")
    # zip -X: no owners and no extra times; -D: no entries for folders,
    # as CPack makes none.
    execute_process(COMMAND find ${top} -type f
                    COMMAND env LC_ALL=C sort
                    COMMAND env TZ=UTC ${LEGNAGYOBB_ZIP} -X -D -q -9 -@ ${package}
                    WORKING_DIRECTORY ${parent} COMMAND_ERROR_IS_FATAL ANY)
  else()
    execute_process(COMMAND env LC_ALL=C tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner
                            -cf - ${top}
                    COMMAND gzip -9n
                    WORKING_DIRECTORY ${parent} OUTPUT_FILE ${package} COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
