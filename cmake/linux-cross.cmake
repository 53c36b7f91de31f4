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

# Each target: its Debian triple, QEMU's name for it, the C library's
# soname, and what the ELF header of its programs says (readelf -h): class,
# byte order, machine (a dot for a space) and a word of the flags that shows
# the ABI, or "-". The processor is the triple's first part, as Debian's
# DEB_HOST_GNU_CPU names it.
set(hello_targets
    # triple                qemu     libc       class byte order machine     ABI flag
    "i686-linux-gnu          i386     libc.so.6  ELF32 little     Intel.80386 -"
    "arm-linux-gnueabihf     arm      libc.so.6  ELF32 little     ARM         hard-float"
    "arm-linux-gnueabi       arm      libc.so.6  ELF32 little     ARM         soft-float"
    "aarch64-linux-gnu       aarch64  libc.so.6  ELF64 little     AArch64     -"
    "mips64el-linux-gnuabi64 mips64el libc.so.6  ELF64 little     MIPS.R3000  mips64r2"
    "mipsel-linux-gnu        mipsel   libc.so.6  ELF32 little     MIPS.R3000  o32"
    "powerpc64le-linux-gnu   ppc64le  libc.so.6  ELF64 little     PowerPC64   abiv2"
    "s390x-linux-gnu         s390x    libc.so.6  ELF64 big        IBM.S/390   -"
    "riscv64-linux-gnu       riscv64  libc.so.6  ELF64 little     RISC-V      double-float"
    "powerpc-linux-gnu       ppc      libc.so.6  ELF32 big        PowerPC     -"
    "powerpc64-linux-gnu     ppc64    libc.so.6  ELF64 big        PowerPC64   abiv1"
    "m68k-linux-gnu          m68k     libc.so.6  ELF32 big        MC68000     -"
    "sparc64-linux-gnu       sparc64  libc.so.6  ELF64 big        Sparc.v9    -"
    "mips-linux-gnu          mips     libc.so.6  ELF32 big        MIPS.R3000  o32"
    "mips64-linux-gnuabi64   mips64   libc.so.6  ELF64 big        MIPS.R3000  mips64r2"
    "mipsisa32r6-linux-gnu   mips     libc.so.6  ELF32 big        MIPS.R3000  mips32r6"
    "mipsisa32r6el-linux-gnu mipsel   libc.so.6  ELF32 little     MIPS.R3000  mips32r6"
    "mipsisa64r6-linux-gnuabi64 mips64 libc.so.6 ELF64 big        MIPS.R3000  mips64r6"
    "mipsisa64r6el-linux-gnuabi64 mips64el libc.so.6 ELF64 little MIPS.R3000  mips64r6"
    "hppa-linux-gnu          hppa     libc.so.6  ELF32 big        HPPA        -"
    "alpha-linux-gnu         alpha    libc.so.6.1 ELF64 little    Alpha       -")
set(hello_target "")
set(hello_known "")
foreach(hello_line IN LISTS hello_targets)
    string(REGEX REPLACE " +" ";" hello_line "${hello_line}")
    list(GET hello_line 0 hello_triple)
    string(APPEND hello_known " ${hello_triple}")
    if(hello_triple STREQUAL HELLO_TARGET_TRIPLE)
        set(hello_target "${hello_line}")
    endif()
endforeach()
if(NOT hello_target)
    message(FATAL_ERROR
        "HELLO_TARGET_TRIPLE is '${HELLO_TARGET_TRIPLE}'; set it to one of:${hello_known}")
endif()
list(GET hello_target 1 hello_qemu)
# Handed on (HelloOptions): the C library, and the header of the programs.
list(GET hello_target 2 HELLO_TOOLCHAIN_LIBRARIES)
list(SUBLIST hello_target 3 -1 HELLO_TOOLCHAIN_HEADER)
list(PREPEND HELLO_TOOLCHAIN_HEADER elf)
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
