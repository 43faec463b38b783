# Builds the program to WebAssembly with Debian's emscripten (package
# emscripten), as one self-contained page, build-web/legnagyobb.html:
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten.cmake -DCMAKE_BUILD_TYPE=Release
# The page's terminal comes from npm: npm ci --prefix web first.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

# Debian's emscripten runs its JavaScript tools at link time with the
# system's Node.js, which finds their modules (acorn) only in Debian's
# folder for them.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
