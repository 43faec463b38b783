# What cmake --install puts in place on a POSIX system, and the Debian
# package with it: the program and its manual pages, English and
# Hungarian.
install(TARGETS legnagyobb RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
install(FILES legnagyobb.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT manual)
install(FILES legnagyobb.hu.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/hu/man1
        RENAME legnagyobb.1 COMPONENT manual)
