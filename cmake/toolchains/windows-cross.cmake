# The part that both Windows toolchain files share: Debian's MinGW-w64 cross
# compiler for hello_triple, and Wine's loader hello_wine_loader (wine or
# wine64), which runs the built programs (tests included) in a prefix of the
# build's own, of architecture hello_wine_arch (win32 or win64). The including
# file sets those, hello_toolchain_packages, the Debian packages to install
# (a name ending :<arch> is of a foreign architecture, which dpkg is told of
# first), and HELLO_TOOLCHAIN_HEADER, what its programs' PE header says.

# The compiler that the named-modules presets give (HELLO_WINDOWS_CXX, below)
# comes from its own packages; its packages are made with NSIS and Info-ZIP's
# zip (which repacks the .zip reproducibly), and CI lists the .zip with unzip.
if(HELLO_WINDOWS_CXX)
    include("${CMAKE_CURRENT_LIST_DIR}/../../tools/package-names.cmake")
    set(hello_compiler_packages "hello_packages_HELLO_WINDOWS_CXX=${HELLO_WINDOWS_CXX}")
    list(APPEND hello_toolchain_packages ${${hello_compiler_packages}})
endif()
set(hello_toolchain_cpack_packages nsis zip unzip)
# Wine's DLL overrides wherever hello runs under it (the tests, and the
# release checks: tools/matrix.cmake -D WINE=ON prints them): no menu
# builder (it would write into the home), Mono or Gecko.
set(hello_wine_dll_overrides "mscoree,mshtml,winemenubuilder.exe=")
# tools/install-deps and tools/matrix.cmake read the above, and no further.
if(HELLO_PACKAGES_ONLY)
    return()
endif()

set(CMAKE_SYSTEM_NAME Windows)

# HELLO_WINDOWS_CXX: the compiler, MinGW-w64's g++ unless set. Clang (the
# named-modules presets) is told the target and takes MinGW-w64's headers,
# libraries and GNU binutils, which the tests read the binaries with.
set(HELLO_WINDOWS_CXX "" CACHE STRING "Compiler for ${hello_triple}: empty for MinGW-w64's g++, or clang++-<version>")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HELLO_WINDOWS_CXX)
if(HELLO_WINDOWS_CXX)
    find_program(HELLO_MINGW_CXX NAMES ${HELLO_WINDOWS_CXX})
else()
    find_program(HELLO_MINGW_CXX NAMES ${hello_triple}-g++)
endif()
# Debian splits Wine: each architecture's loader, in /usr/lib/wine, comes in a
# package of its own, and /usr/bin/wine starts the 32-bit one first, which
# hands a 64-bit program on to the other. The programs run under their own.
if(IS_DIRECTORY /usr/lib/wine)
    find_program(HELLO_WINE NAMES ${hello_wine_loader} PATHS /usr/lib/wine NO_DEFAULT_PATH)
else()
    find_program(HELLO_WINE NAMES wine)
endif()
find_program(HELLO_WINESERVER NAMES wineserver)
find_program(HELLO_ENV NAMES env)
list(JOIN hello_toolchain_packages " " hello_packages)
if(NOT HELLO_MINGW_CXX)
    set(hello_compiler "${hello_triple}-g++")
    if(HELLO_WINDOWS_CXX)
        set(hello_compiler "${HELLO_WINDOWS_CXX} with MinGW-w64's headers and libraries")
    endif()
    message(FATAL_ERROR
        "The ${hello_triple} build needs ${hello_compiler}. On Debian, install: ${hello_packages} "
        "(tools/install-deps installs them, with dpkg --add-architecture for a name:<arch>)")
endif()
# Only the tests need Wine: without it the build makes the programs alone.
if(NOT HELLO_WINE OR NOT HELLO_WINESERVER OR NOT HELLO_ENV)
    set(HELLO_TOOLCHAIN_EMULATOR_MISSING
        "The ${hello_triple} tests run under Wine (${hello_wine_arch}), which is not here. On Debian, install: ${hello_packages} (tools/install-deps installs them)")
endif()

set(CMAKE_CXX_COMPILER "${HELLO_MINGW_CXX}")
if(HELLO_WINDOWS_CXX)
    set(CMAKE_CXX_COMPILER_TARGET ${hello_triple})
    foreach(tool IN ITEMS AR:ar RANLIB:ranlib NM:nm OBJDUMP:objdump OBJCOPY:objcopy
                          READELF:readelf STRIP:strip)
        string(REPLACE ":" ";" tool "${tool}")
        list(GET tool 0 variable)
        list(GET tool 1 name)
        find_program(CMAKE_${variable} NAMES ${hello_triple}-${name})
    endforeach()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/HelloFindRoot.cmake")
hello_find_root(/usr/${hello_triple})

if(HELLO_TOOLCHAIN_EMULATOR_MISSING)
    return()
endif()
# Wine runs each program in a prefix of the build's own, with its error
# channel on (a program that Wine cannot start says why: "err:module:...",
# "err:seh:..." on standard error, which the cases show) and its fixme noise
# off; no offer to install Mono or Gecko, which console programs do not need,
# and no menu builder, which would write into $HOME. WINEARCH makes the
# prefix of the program's architecture when it is created, and makes Wine
# refuse a prefix of the other one. The tests create the prefix once, before
# the first program runs.
# Handed on (HelloToolchainContract): the prefix and its server.
set(HELLO_TOOLCHAIN_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix")

# Wine keeps its server's socket in $TMPDIR (/tmp if unset), in a folder
# named after the prefix's device and inode, which keeps every build's
# server apart. Wine and its server run without TMPDIR, whatever the case
# sets: a case that changes the environment (hello.env-empty: env -i) would
# otherwise find no server where the others do and start a second one on the
# same prefix, with a session of its own (seen with Wine 8: wineboot's
# messages in that case's standard error). Wine 10 also crashes at start
# (wineboot --init too) whenever TMPDIR is set, to any folder.
set(hello_wine_environment -u TMPDIR)
list(APPEND hello_wine_environment
    WINEPREFIX=${HELLO_TOOLCHAIN_WINEPREFIX} WINEARCH=${hello_wine_arch}
    WINEDLLOVERRIDES=${hello_wine_dll_overrides})
set(HELLO_TOOLCHAIN_WINESERVER "${HELLO_ENV};${hello_wine_environment};${HELLO_WINESERVER}")
set(CMAKE_CROSSCOMPILING_EMULATOR "${HELLO_ENV};${hello_wine_environment};WINEDEBUG=fixme-all;${HELLO_WINE}")
