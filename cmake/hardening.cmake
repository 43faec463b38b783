# The hardening that Debian's own packages get (dpkg-buildflags), for a
# Linux build with GCC or clang: stack protector, checked string and memory
# calls, a read-only relocation table bound at start, and a
# position-independent program.
target_compile_options(legnagyobb PRIVATE -fstack-protector-strong -fstack-clash-protection
                       $<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2>)
target_link_options(legnagyobb PRIVATE -Wl,-z,relro -Wl,-z,now)
set_target_properties(legnagyobb PROPERTIES POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
