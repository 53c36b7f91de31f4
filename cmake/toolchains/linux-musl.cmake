# Static PIEs against musl, for the build machine's own processor (the
# default) or a target of HelloLinuxTargets.cmake that Debian has musl for:
# g++ against musl-dev's headers and libc.a, libstdc++'s headers in front
# (doc/platforms.md).
# Debian's musl-gcc.specs is for C only (its -nostdinc drops libstdc++'s
# headers, and it links the dynamic Scrt1.o): the few flags are spelt out.
#
#   cmake --preset linux-musl         (or -DCMAKE_TOOLCHAIN_FILE=<this file>)
#   cmake --preset linux-musl-arm64   (-DHELLO_TARGET_TRIPLE=aarch64-linux-gnu)

# The build machine's Debian triple, as its g++ names it (x86_64-linux-gnu,
# aarch64-linux-gnu, ...).
find_program(HELLO_MUSL_HOST_CXX NAMES g++)
set(hello_build_triple x86_64-linux-gnu)
if(HELLO_MUSL_HOST_CXX)
    execute_process(COMMAND "${HELLO_MUSL_HOST_CXX}" -dumpmachine
        OUTPUT_VARIABLE hello_build_triple OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
set(HELLO_TARGET_TRIPLE ${hello_build_triple} CACHE STRING
    "Debian triple of the target: ${hello_build_triple} (the build machine) or one of HelloLinuxTargets.cmake")
set(HELLO_MUSL_ROOT "" CACHE PATH
    "Folder that holds the target's musl-dev as HelloMuslRoot.cmake unpacks it; empty: as installed")
# try_compile projects read this file again: they get both too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HELLO_TARGET_TRIPLE HELLO_MUSL_ROOT)

# The Debian packages of the build, which tools/install-deps reads (and no
# further): for another processor, the target's cross compiler and QEMU.
if(HELLO_TARGET_TRIPLE STREQUAL hello_build_triple)
    set(hello_toolchain_packages g++ musl-dev)
else()
    include("${CMAKE_CURRENT_LIST_DIR}/HelloLinuxTargets.cmake")
    hello_linux_target("${HELLO_TARGET_TRIPLE}")
    set(hello_toolchain_packages ${hello_target_packages})
endif()
# CI checks the .deb with lintian.
set(hello_toolchain_cpack_packages lintian)
if(HELLO_PACKAGES_ONLY)
    return()
endif()

if(HELLO_TARGET_TRIPLE STREQUAL hello_build_triple)
    # The build machine's own processor: a native build with the host's g++,
    # against musl-dev's folder of that processor (x86_64-linux-musl, or the
    # table's: aarch64-linux-musl, ...).
    set(hello_musl x86_64-linux-musl)
    if(NOT hello_build_triple STREQUAL "x86_64-linux-gnu")
        include("${CMAKE_CURRENT_LIST_DIR}/HelloLinuxTargets.cmake")
        hello_linux_target("${hello_build_triple}")
    endif()
    list(JOIN hello_toolchain_packages " " hello_musl_packages)
    string(APPEND hello_musl_packages " (tools/install-deps linux-musl installs them)")
    if(NOT HELLO_MUSL_HOST_CXX)
        message(FATAL_ERROR "The linux-musl build needs g++. On Debian, install: ${hello_musl_packages}")
    endif()
    set(CMAKE_CXX_COMPILER "${HELLO_MUSL_HOST_CXX}")
else()
    if(hello_musl STREQUAL "-")
        message(FATAL_ERROR "Debian has no musl-dev for ${HELLO_TARGET_TRIPLE}: "
            "HelloLinuxTargets.cmake names the targets that it has musl for.")
    endif()
    set(hello_musl_packages "cmake -D ROOT=build/musl-root -P cmake/scripts/HelloMuslRoot.cmake \
unpacks it, for HELLO_MUSL_ROOT=<that folder> (the linux-musl-<arch> presets' own)")
    hello_linux_cross("${HELLO_TARGET_TRIPLE}")
    # Handed on (HelloToolchainContract): the header of the programs, the Debian
    # architecture, and the emulator as one static program, which runs them
    # in an empty root too.
    set(HELLO_TOOLCHAIN_HEADER ${hello_header})
    set(HELLO_TOOLCHAIN_DEB_ARCH ${hello_deb_arch})
    find_program(HELLO_QEMU_STATIC NAMES qemu-${hello_qemu}-static
        PATHS "${HELLO_MUSL_ROOT}/usr/bin")
    if(HELLO_QEMU_STATIC)
        set(HELLO_TOOLCHAIN_STATIC_EMULATOR "${HELLO_QEMU_STATIC}")
    endif()
endif()

set(hello_musl_include "${HELLO_MUSL_ROOT}/usr/include/${hello_musl}")
set(hello_musl_lib "${HELLO_MUSL_ROOT}/usr/lib/${hello_musl}")
if(NOT EXISTS "${hello_musl_include}/stdio.h" OR NOT EXISTS "${hello_musl_lib}/rcrt1.o"
        OR NOT EXISTS "${hello_musl_lib}/libc.a")
    message(FATAL_ERROR
        "The musl build for ${HELLO_TARGET_TRIPLE} needs musl's headers, rcrt1.o and "
        "libc.a (${hello_musl_include}, ${hello_musl_lib}). On Debian: ${hello_musl_packages}")
endif()

# GCC's own directories: libstdc++'s headers (the "c++" entries of g++'s
# search list), its built-in headers, its start files, libgcc and its
# unwinder.
execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -xc++ -E -v /dev/null
    OUTPUT_QUIET ERROR_VARIABLE hello_gxx_search)
string(REGEX MATCHALL "\n (/[^\n]*/c\\+\\+/[^\n]*)" hello_libstdcxx_include "${hello_gxx_search}")
string(REGEX REPLACE "\n " "" hello_libstdcxx_include "${hello_libstdcxx_include}")
foreach(file IN ITEMS include crtbeginS.o crtendS.o libgcc.a libgcc_eh.a)
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -print-file-name=${file}
        OUTPUT_VARIABLE hello_gcc_${file} OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()

# No header of the compiler's glibc: libstdc++'s, then musl's, then GCC's own.
# libstdc++'s configuration header tests the glibc version with
# __GLIBC_PREREQ, which musl does not define: here no glibc is any version.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc '-D__GLIBC_PREREQ(major,minor)=0'")
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES
    ${hello_libstdcxx_include} ${hello_musl_include} ${hello_gcc_include})

# Programs: a static PIE of musl's start files, the objects, then libgcc, its
# unwinder and musl's libc.a, and nothing that the driver would add
# (-nostdlib). -static-pie comes after <LINK_FLAGS>, so it wins over CMake's
# own -pie; what it means to the linker is spelt out too, since the MIPS
# driver does not know it (it would name glibc's loader, or with -static make
# a program that is not a PIE). The three archives refer to each other
# (32-bit Arm's division by zero calls raise): one group, as in GCC's own
# static links. The unwinder serves code built with exceptions, as a parent
# project's may be (32-bit Arm's tables name its personality routines).
set(CMAKE_CXX_LINK_EXECUTABLE
    "<CMAKE_CXX_COMPILER> <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> -nostdlib -static-pie \
-Wl,-static,-pie,--no-dynamic-linker,-z,text \
${hello_musl_lib}/rcrt1.o ${hello_musl_lib}/crti.o ${hello_gcc_crtbeginS.o} \
<OBJECTS> -o <TARGET> <LINK_LIBRARIES> \
-Wl,--start-group ${hello_gcc_libgcc.a} ${hello_gcc_libgcc_eh.a} ${hello_musl_lib}/libc.a -Wl,--end-group \
${hello_gcc_crtendS.o} ${hello_musl_lib}/crtn.o")

# Handed on (HelloToolchainContract): every program is static, against musl.
set(HELLO_TOOLCHAIN_STATIC ON)
set(HELLO_TOOLCHAIN_LIBC musl)
# musl has no checked functions, and its static start-up never makes RELRO
# read-only (HelloHardening.cmake leaves it out).
set(HELLO_TOOLCHAIN_HARDENING pie stack-protector)
