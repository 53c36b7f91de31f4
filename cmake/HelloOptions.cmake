# Every option of the build, with the checks of the options against each
# other, and the facts that a toolchain file hands on to the build and the
# tests. Included by the top-level CMakeLists.txt after project().

# What a toolchain file (cmake/*.cmake, read before project()) may hand on,
# each a plain variable; a build without one takes the host's defaults below.
#
#   HELLO_TOOLCHAIN_HEADER   what the program's file header must say, read by
#                            the test hello.header: "elf CLASS ORDER MACHINE
#                            [FLAG]", "pe MAGIC FORMAT" or "wasm VERSION"
#                            (tests/binary_header.sh)
#   HELLO_TOOLCHAIN_LIBRARIES  the system's own shared libraries that a
#                            program may load (hello.libraries); WebAssembly:
#                            the modules it may import from
#   HELLO_TOOLCHAIN_IMPORTS  WebAssembly: the command that lists a module's
#                            imports, "MODULE NAME KIND" a line
#   HELLO_TOOLCHAIN_LIBC     the C library: glibc, musl, msvcrt or wasi-libc
#   HELLO_TOOLCHAIN_DEB_ARCH Debian's name for the programs' architecture, the
#                            Architecture of a .deb (natively: dpkg's own;
#                            without one, no .deb is made)
#   HELLO_TOOLCHAIN_STATIC   ON when the toolchain links static programs only
#   HELLO_TOOLCHAIN_STATIC_EMULATOR  the emulator as one static program, which
#                            runs the programs in an empty root too
#                            (tests/empty_root.sh)
#   HELLO_TOOLCHAIN_WINE     Windows builds: the command that runs a program in
#                            the build's own Wine prefix, Wine's messages on;
#                            with HELLO_TOOLCHAIN_WINEPREFIX (the prefix) and
#                            HELLO_TOOLCHAIN_WINESERVER (its server)
#
# linux-cross.cmake and linux-musl.cmake take the Debian triple of the target
# in HELLO_TARGET_TRIPLE (a cache variable: it is read before project()), one
# of the table of HelloLinuxTargets.cmake; linux-musl.cmake also takes
# HELLO_MUSL_ROOT, the folder of the target's musl (HelloMuslRoot.cmake).
if(NOT DEFINED HELLO_TOOLCHAIN_HEADER AND NOT CMAKE_CROSSCOMPILING)
    # A native program is built for the machine that runs CMake.
    set(HELLO_TOOLCHAIN_HEADER like "${CMAKE_COMMAND}")
endif()
if(NOT DEFINED HELLO_TOOLCHAIN_LIBC)
    if(WIN32)
        set(HELLO_TOOLCHAIN_LIBC msvcrt)
    else()
        set(HELLO_TOOLCHAIN_LIBC glibc)
    endif()
endif()
if(NOT DEFINED HELLO_TOOLCHAIN_LIBRARIES)
    if(WIN32)
        set(HELLO_TOOLCHAIN_LIBRARIES KERNEL32.dll msvcrt.dll)
    elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND HELLO_TOOLCHAIN_LIBC STREQUAL "glibc")
        set(HELLO_TOOLCHAIN_LIBRARIES libc.so.6)
    endif()
endif()
if(NOT DEFINED HELLO_TOOLCHAIN_DEB_ARCH)
    set(HELLO_TOOLCHAIN_DEB_ARCH "")
    if(NOT CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
        find_program(HELLO_DPKG dpkg)
        if(HELLO_DPKG)
            execute_process(COMMAND "${HELLO_DPKG}" --print-architecture
                OUTPUT_VARIABLE HELLO_TOOLCHAIN_DEB_ARCH OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endif()
endif()
if(NOT DEFINED HELLO_TOOLCHAIN_STATIC)
    set(HELLO_TOOLCHAIN_STATIC OFF)
endif()

# As a subproject (add_subdirectory, FetchContent) hello builds its targets
# only; its tests, packages, install rules and default build type belong to a
# top-level build.
option(HELLO_BUILD_TESTS "Build and register hello's tests" ${PROJECT_IS_TOP_LEVEL})
option(HELLO_INSTALL "Install hello and its documents" ${PROJECT_IS_TOP_LEVEL})
option(HELLO_PACKAGING "Set up hello's CPack packages" ${PROJECT_IS_TOP_LEVEL})

# Who answers for the packages that a build makes: set it when you build
# packages to ship.
set(HELLO_PACKAGE_MAINTAINER "hello-modules maintainers <hello-modules@example.org>"
    CACHE STRING "Maintainer named in the packages: \"Name <address>\"")

# Shared modules belong to hello alone: on ELF systems they go to a folder of
# the package's own (under the architecture's folder on a multiarch system),
# which neither the dynamic loader nor ldconfig searches; hello finds them
# through its RUNPATH, relative to itself.
if(CMAKE_LIBRARY_ARCHITECTURE AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
    set(hello_pkglibdir "lib/${CMAKE_LIBRARY_ARCHITECTURE}/${HELLO_PACKAGE_NAME}")
else()
    set(hello_pkglibdir "${CMAKE_INSTALL_LIBDIR}/${HELLO_PACKAGE_NAME}")
endif()
set(HELLO_INSTALL_PKGLIBDIR "${hello_pkglibdir}" CACHE STRING
    "Folder of the shared modules, relative to the prefix")

# HELLO_STATIC=ON links every program statically, C library included, so
# that it loads nothing at start-up (HelloCompilerFlags).
option(HELLO_STATIC "Link the programs statically, C library included" ${HELLO_TOOLCHAIN_STATIC})
# The name of the installed package, and of its documents' folder: a static
# build's is apart from the dynamic one, <name>-static, as Debian names a
# package of static programs.
set(HELLO_INSTALLED_PACKAGE "${HELLO_PACKAGE_NAME}")
if(HELLO_STATIC)
    string(APPEND HELLO_INSTALLED_PACKAGE -static)
endif()
option(HELLO_HARDENING "Build with the platform's standard hardening" ON)
option(HELLO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(HELLO_COVERAGE "Build with GCC coverage instrumentation" OFF)

# Options that cannot go together.
if(HELLO_PACKAGING AND NOT HELLO_INSTALL)
    message(FATAL_ERROR "HELLO_PACKAGING=ON packages what hello installs: it needs HELLO_INSTALL=ON.")
endif()
if(HELLO_TOOLCHAIN_STATIC AND NOT HELLO_STATIC)
    message(FATAL_ERROR "This toolchain links static programs only: not with HELLO_STATIC=OFF.")
endif()
if(HELLO_STATIC AND WIN32)
    message(FATAL_ERROR "HELLO_STATIC=ON is for ELF systems: Windows programs need only what Windows ships already.")
endif()
if(HELLO_STATIC AND BUILD_SHARED_LIBS)
    message(FATAL_ERROR "HELLO_STATIC=ON links everything into the program: not with BUILD_SHARED_LIBS=ON.")
endif()
if(HELLO_SANITIZE AND HELLO_STATIC)
    message(FATAL_ERROR "HELLO_SANITIZE=ON needs the sanitizers' shared runtime: not with HELLO_STATIC=ON.")
endif()
