# Cross-compiles for the 64-bit Windows console with Debian's MinGW-w64 and
# runs the built programs (tests included) under Wine.
#
#   cmake --preset windows-x64   (or -DCMAKE_TOOLCHAIN_FILE=<this file>)

set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(hello_triple x86_64-w64-mingw32)
set(hello_wine_arch win64)
set(hello_wine_loader wine64)
set(hello_toolchain_packages g++-mingw-w64-x86-64 wine wine64)
set(HELLO_TOOLCHAIN_HEADER pe PE32+ pei-x86-64)
include("${CMAKE_CURRENT_LIST_DIR}/windows-cross.cmake")
