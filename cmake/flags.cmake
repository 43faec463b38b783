# The compilers' settings that every target of the project links to:
# warnings in each compiler's own spelling (legnagyobb_warnings), and with
# them C++20 and the sanitizers where asked for (legnagyobb_flags).

# CI (CI=true in the environment, as .ci/run sets it) treats every warning
# as an error; a user's newer compiler should not break the build over a new
# warning.
if("$ENV{CI}" STREQUAL "true")
  set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

add_library(legnagyobb_warnings INTERFACE)
add_library(legnagyobb_flags INTERFACE)
target_link_libraries(legnagyobb_flags INTERFACE legnagyobb_warnings)
target_compile_features(legnagyobb_flags INTERFACE cxx_std_20)
if(MSVC)
  # /utf-8: the source and its texts are UTF-8, whatever the code page.
  # strerror is standard C; MSVC's suggested replacement is not.
  target_compile_options(legnagyobb_warnings INTERFACE /W4 /permissive- /utf-8)
  target_compile_definitions(legnagyobb_warnings INTERFACE _CRT_SECURE_NO_WARNINGS)
else()
  target_compile_options(legnagyobb_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
  # GCC's -Wconversion is quiet on this code; clang's takes in sign
  # conversions of every index, which it is not.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(legnagyobb_warnings INTERFACE -Wconversion)
  endif()
endif()
if(LEGNAGYOBB_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(legnagyobb_flags INTERFACE ${sanitize_flags})
  target_link_options(legnagyobb_flags INTERFACE ${sanitize_flags})
endif()
