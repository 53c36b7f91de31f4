# Cross-compiles for the 32-bit Windows console with Debian's MinGW-w64 and
# runs the built programs (tests included) under Wine.
#
#   cmake --preset windows-x86   (or -DCMAKE_TOOLCHAIN_FILE=<this file>)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(hello_triple i686-w64-mingw32)
set(hello_windows_packages "g++-mingw-w64-i686 wine wine32:i386 (after dpkg --add-architecture i386)")

find_program(HELLO_MINGW_CXX NAMES ${hello_triple}-g++)
find_program(HELLO_WINE NAMES wine)
find_program(HELLO_WINESERVER NAMES wineserver)
find_program(HELLO_ENV NAMES env)
# Debian splits Wine: without wine32:i386 there is no 32-bit loader.
if(HELLO_WINE AND IS_DIRECTORY /usr/lib/wine AND NOT EXISTS /usr/lib/wine/wine)
    set(HELLO_WINE HELLO_WINE-NOTFOUND)
endif()
if(NOT HELLO_MINGW_CXX OR NOT HELLO_WINE OR NOT HELLO_WINESERVER OR NOT HELLO_ENV)
    message(FATAL_ERROR
        "The windows-x86 build needs the MinGW-w64 cross compiler and 32-bit "
        "Wine. On Debian, install: ${hello_windows_packages}")
endif()

set(CMAKE_CXX_COMPILER "${HELLO_MINGW_CXX}")

set(CMAKE_FIND_ROOT_PATH /usr/${hello_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine runs each program in a prefix of the build's own, silent: no debug
# channels, and no offer to install Mono or Gecko, which console programs do
# not need. The tests create the prefix once, before the first program runs.
set(HELLO_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")
set(CMAKE_CROSSCOMPILING_EMULATOR
    "${HELLO_ENV};WINEPREFIX=${HELLO_WINEPREFIX};WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;${HELLO_WINE}")
