# Cross-compiles for Linux on another processor with Debian's cross compilers
# and runs the built programs (tests included) under QEMU's user-mode
# emulation, with the target's libraries from /usr/<triple>. binfmt_misc is
# not needed.
#
#   cmake -S . -B build/aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/linux-cross.cmake \
#         -DHELLO_TARGET_TRIPLE=aarch64-linux-gnu

set(HELLO_TARGET_TRIPLE "" CACHE STRING "Debian triple of the target, e.g. aarch64-linux-gnu")
# try_compile projects read this file again: they get the triple too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HELLO_TARGET_TRIPLE)

# Each target's triple and QEMU program. The processor is the triple's
# first part, as Debian's DEB_HOST_GNU_CPU names it.
set(hello_targets
    i686-linux-gnu=i386
    arm-linux-gnueabihf=arm
    arm-linux-gnueabi=arm
    aarch64-linux-gnu=aarch64
    mips64el-linux-gnuabi64=mips64el
    mipsel-linux-gnu=mipsel
    powerpc64le-linux-gnu=ppc64le
    s390x-linux-gnu=s390x
    riscv64-linux-gnu=riscv64)
set(hello_qemu "")
set(hello_known "")
foreach(hello_target IN LISTS hello_targets)
    string(REPLACE "=" ";" hello_target "${hello_target}")
    list(GET hello_target 0 hello_triple)
    string(APPEND hello_known " ${hello_triple}")
    if(hello_triple STREQUAL HELLO_TARGET_TRIPLE)
        list(GET hello_target 1 hello_qemu)
    endif()
endforeach()
if(NOT hello_qemu)
    message(FATAL_ERROR
        "HELLO_TARGET_TRIPLE is '${HELLO_TARGET_TRIPLE}'; set it to one of:${hello_known}")
endif()
string(REGEX MATCH "^[^-]+" hello_cpu "${HELLO_TARGET_TRIPLE}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${hello_cpu})

# The cross compiler, its binutils and the target's C library are one package.
find_program(HELLO_CROSS_CXX NAMES ${HELLO_TARGET_TRIPLE}-g++)
find_program(HELLO_QEMU NAMES qemu-${hello_qemu})
if(NOT HELLO_CROSS_CXX OR NOT HELLO_QEMU OR NOT IS_DIRECTORY /usr/${HELLO_TARGET_TRIPLE}/lib)
    message(FATAL_ERROR
        "The ${HELLO_TARGET_TRIPLE} build needs its cross compiler and QEMU's "
        "user-mode emulator. On Debian, install: g++-${HELLO_TARGET_TRIPLE} qemu-user")
endif()

set(CMAKE_CXX_COMPILER "${HELLO_CROSS_CXX}")

set(CMAKE_FIND_ROOT_PATH /usr/${HELLO_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -L: the target's dynamic loader and libraries come from the cross
# compiler's sysroot, not from the host's /lib.
set(CMAKE_CROSSCOMPILING_EMULATOR "${HELLO_QEMU};-L;/usr/${HELLO_TARGET_TRIPLE}")
