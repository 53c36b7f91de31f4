# The contract between the toolchain files (cmake/toolchains/, read before
# project()) and the build: the plain variables that a toolchain file may set,
# each named HELLO_TOOLCHAIN_<entry> below with a line of its meaning. Where a
# toolchain file sets none, the build takes the host's defaults that follow.
# linux-cross.cmake and linux-musl.cmake read the cache variable
# HELLO_TARGET_TRIPLE (a triple of HelloLinuxTargets.cmake), linux-musl.cmake
# HELLO_MUSL_ROOT too.
set(hello_toolchain_contract
    HEADER          # what the program's file header says (hello.header): "elf CLASS ORDER MACHINE [FLAG]", "pe MAGIC FORMAT" or "wasm VERSION"
    LIBRARIES       # the system's shared libraries a program may load (hello.libraries); WebAssembly: the modules it may import from
    IMPORTS         # WebAssembly: the command that lists a module's imports, "MODULE NAME KIND" a line
    LIBC            # the C library: glibc, musl, msvcrt or wasi-libc
    DEB_ARCH        # Debian's name for the programs' architecture, a .deb's Architecture; empty: no .deb
    STATIC          # ON when the toolchain links static programs only
    STATIC_EMULATOR # the emulator as one static program, which runs the programs in an empty root too
    HARDENING       # what the platform's hardening gives its programs, each held to by hello.hardening (doc/hardening.md): of aslr nx (PE), pie relro fortify stack-protector (ELF)
    WINEPREFIX      # Windows: the build's own Wine prefix, which the tests (CMAKE_CROSSCOMPILING_EMULATOR) run the programs in
    WINESERVER      # Windows: the command that runs that prefix's server
    EMULATOR_MISSING # what the tests need to run the programs, where the toolchain found no emulator: the build makes them, the tests stop the configure
)

# A name outside the contract is a toolchain file's typo, which the build
# would otherwise ignore.
get_cmake_property(hello_variables VARIABLES)
list(FILTER hello_variables INCLUDE REGEX "^HELLO_TOOLCHAIN_")
foreach(hello_variable IN LISTS hello_variables)
    string(REGEX REPLACE "^HELLO_TOOLCHAIN_" "" hello_entry "${hello_variable}")
    if(NOT hello_entry IN_LIST hello_toolchain_contract)
        message(FATAL_ERROR "${hello_variable} is not in the toolchain contract (${CMAKE_CURRENT_LIST_FILE}).")
    endif()
endforeach()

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
if(NOT DEFINED HELLO_TOOLCHAIN_HARDENING)
    if(WIN32)
        set(HELLO_TOOLCHAIN_HARDENING aslr nx)
    else()
        set(HELLO_TOOLCHAIN_HARDENING pie relro fortify stack-protector)
    endif()
endif()

# Not cache variables, so `cmake -LH` does not list them: --log-level=VERBOSE does.
foreach(hello_entry IN LISTS hello_toolchain_contract)
    if(DEFINED HELLO_TOOLCHAIN_${hello_entry})
        message(VERBOSE "HELLO_TOOLCHAIN_${hello_entry}: ${HELLO_TOOLCHAIN_${hello_entry}}")
    endif()
endforeach()
