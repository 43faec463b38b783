# Run by cpack when it has put together what a package holds, before it
# packs it (CPACK_PRE_BUILD_SCRIPTS): every folder and file readable by all
# and writable by its owner only, whatever the umask of the build; the
# install gives its files their modes, but its folders, and the source
# archive's copies of the sources, take the umask's.
execute_process(COMMAND chmod -R u+rwX,go+rX,go-w ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
