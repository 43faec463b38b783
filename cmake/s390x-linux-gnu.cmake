# Cross-compiles for Linux on S/390 (64-bit, big-endian) with Debian's cross-compiler
# (package g++-s390x-linux-gnu); the program then runs under qemu-user:
#   cmake -S . -B build-s390x -DCMAKE_TOOLCHAIN_FILE=cmake/s390x-linux-gnu.cmake -DBUILD_TESTING=OFF
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(cross_triple s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
