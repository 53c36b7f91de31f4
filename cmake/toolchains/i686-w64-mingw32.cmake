# Cross-compiles for the 32-bit Windows console with Debian's MinGW-w64 and
# runs the built programs (tests included) under Wine.
#
#   cmake --preset windows-x86   (or -DCMAKE_TOOLCHAIN_FILE=<this file>)

set(CMAKE_SYSTEM_PROCESSOR x86)
set(hello_triple i686-w64-mingw32)
set(hello_wine_arch win32)
set(hello_wine_loader wine)
set(hello_toolchain_packages g++-mingw-w64-i686 wine wine32:i386)
set(HELLO_TOOLCHAIN_HEADER pe PE32 pei-i386)
include("${CMAKE_CURRENT_LIST_DIR}/windows-cross.cmake")
