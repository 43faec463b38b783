# The functions that Asyncify instruments in the page (cmake/web.cmake).
# A read or a write of the page (web/io.js) waits by putting the program's
# stack aside, and only an instrumented function can be on that stack.
# Left to itself, Asyncify instruments every function that makes an
# indirect call, as it cannot tell where one goes: most of the C++
# library's locale (the wchar_t streams, money, time and number output,
# printf and scanf), 120 KB of the 396 KB WebAssembly. Only these can be
# on the stack when the program waits:
# - main and its lambdas, which read the sizes and write through
#   write_out and write_message (platform.cpp), and C's write under them
#   (write_message, called from one place, is inlined into main's message
#   lambda, and main::* names it there);
# - std::cin: its peek, get, read and operator>>(int&), their sentry, the
#   streambuf and its istreambuf_iterator, and std::num_get<char>'s
#   do_get for a long, through which the standard has operator>>(int&)
#   read; __stdinbuf<char>, which reads with getc, and musl's read path
#   under it;
# - the flush of std::cout that each read of std::cin makes first (tie),
#   and musl's write path under it: the program never writes through
#   std::cout or stdio, so that flush finds nothing to write, but it stays
#   instrumented so that it could.
# std::wcin and std::wcout are never used, nor any other facet that reads
# or writes a stream. A function left out here that a wait passes through
# would end the run wrongly. Linked with -sASSERTIONS=1, Asyncify traps
# there instead: the build links the program so once more
# (legnagyobb-checked.js), and web/test/asyncify_test.mjs runs it over
# input of every kind that the sizes' reading tells apart, fed to it one
# to five bytes at a time, a line at a time and whole; each of those runs
# gave the same output as with every function instrumented.
# Emscripten reads the list from a file, one name per line, with * for any
# text; it warns of a name that matches nothing.
set(traits "std::__2::char_traits<char> >")
set(iterator "std::__2::istreambuf_iterator<char, ${traits}")
set(asyncify_only
    "main"
    "main::*"
    "write_out*"
    "write"
    "std::__2::basic_istream<char, ${traits}::*"
    "std::__2::basic_streambuf<char, ${traits}::*"
    "${iterator}::*"
    "bool std::__2::operator==<char, ${traits}*"
    "bool std::__2::operator!=<char, ${traits}*"
    "std::__2::num_get<char, ${iterator} >::do_get(${iterator}, ${iterator}, std::__2::ios_base&, unsigned int&, long&) const"
    "std::__2::__stdinbuf<char>::*"
    "getc"
    "__uflow"
    "__toread"
    "__stdio_read"
    "std::__2::basic_ostream<char, ${traits}::*"
    "std::__2::__stdoutbuf<char>::*"
    "fflush"
    "fwrite"
    "__fwritex"
    "__towrite"
    "__stdio_write")
list(JOIN asyncify_only "\n" asyncify_only)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/asyncify-only.txt CONTENT "${asyncify_only}\n")
