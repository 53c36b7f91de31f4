# The Linux targets of Debian's cross compilers, read by the toolchain files
# linux-cross.cmake (against glibc) and linux-musl.cmake (static, against
# musl), by HelloMuslRoot.cmake, and by tools/install-deps for the packages.
#
# Each target: its Debian triple, QEMU's name for it, Debian's name for its
# architecture (a .deb's Architecture: dpkg-architecture -t <triple>
# -qDEB_HOST_ARCH), glibc's soname, the folder of Debian 12's musl-dev for it
# ("-" where Debian 12 has none), and what the ELF header of its programs
# says (readelf -h): class, byte order, machine (a dot for a space) and a
# word of the flags that shows the ABI, or "-". The processor is the triple's
# first part, as Debian's DEB_HOST_GNU_CPU names it. After the bar: the
# presets' name, linux-<preset> (and linux-musl-<preset> where there is a
# musl), and the processor in words, which their descriptions give;
# cmake/scripts/HelloLinuxPresets.cmake writes them into CMakePresets.json.
set(hello_linux_targets
    # triple                     qemu     Debian     libc        musl                   class byte order machine     ABI flag      | preset      processor
    "i686-linux-gnu               i386     i386       libc.so.6   i386-linux-musl        ELF32 little     Intel.80386 -            | i386        32-bit x86"
    "arm-linux-gnueabihf          arm      armhf      libc.so.6   arm-linux-musleabihf   ELF32 little     ARM         hard-float   | armhf       32-bit Arm, hard float"
    "arm-linux-gnueabi            arm      armel      libc.so.6   arm-linux-musleabi     ELF32 little     ARM         soft-float   | armel       32-bit Arm, soft float"
    "aarch64-linux-gnu            aarch64  arm64      libc.so.6   aarch64-linux-musl     ELF64 little     AArch64     -            | arm64       64-bit Arm"
    "mips64el-linux-gnuabi64      mips64el mips64el   libc.so.6   mips64el-linux-musl    ELF64 little     MIPS.R3000  mips64r2     | mips64el    64-bit MIPS, little-endian"
    "mipsel-linux-gnu             mipsel   mipsel     libc.so.6   mipsel-linux-musl      ELF32 little     MIPS.R3000  o32          | mipsel      32-bit MIPS, little-endian"
    "powerpc64le-linux-gnu        ppc64le  ppc64el    libc.so.6   powerpc64le-linux-musl ELF64 little     PowerPC64   abiv2        | ppc64el     POWER, little-endian"
    "s390x-linux-gnu              s390x    s390x      libc.so.6   s390x-linux-musl       ELF64 big        IBM.S/390   -            | s390x       IBM Z, big-endian"
    "riscv64-linux-gnu            riscv64  riscv64    libc.so.6   -                      ELF64 little     RISC-V      double-float | riscv64     RISC-V 64-bit"
    "powerpc-linux-gnu            ppc      powerpc    libc.so.6   -                      ELF32 big        PowerPC     -            | powerpc     32-bit POWER, big-endian"
    "powerpc64-linux-gnu          ppc64    ppc64      libc.so.6   -                      ELF64 big        PowerPC64   abiv1        | ppc64       64-bit POWER, big-endian (ELFv1)"
    "m68k-linux-gnu               m68k     m68k       libc.so.6   -                      ELF32 big        MC68000     -            | m68k        Motorola 68k"
    "sparc64-linux-gnu            sparc64  sparc64    libc.so.6   -                      ELF64 big        Sparc.v9    -            | sparc64     64-bit SPARC"
    "mips-linux-gnu               mips     mips       libc.so.6   -                      ELF32 big        MIPS.R3000  o32          | mips        32-bit MIPS, big-endian"
    "mips64-linux-gnuabi64        mips64   mips64     libc.so.6   -                      ELF64 big        MIPS.R3000  mips64r2     | mips64      64-bit MIPS, big-endian"
    "mipsisa32r6-linux-gnu        mips     mipsr6     libc.so.6   -                      ELF32 big        MIPS.R3000  mips32r6     | mipsr6      32-bit MIPS release 6, big-endian"
    "mipsisa32r6el-linux-gnu      mipsel   mipsr6el   libc.so.6   -                      ELF32 little     MIPS.R3000  mips32r6     | mipsr6el    32-bit MIPS release 6, little-endian"
    "mipsisa64r6-linux-gnuabi64   mips64   mips64r6   libc.so.6   -                      ELF64 big        MIPS.R3000  mips64r6     | mips64r6    64-bit MIPS release 6, big-endian"
    "mipsisa64r6el-linux-gnuabi64 mips64el mips64r6el libc.so.6   -                      ELF64 little     MIPS.R3000  mips64r6     | mips64r6el  64-bit MIPS release 6, little-endian"
    "hppa-linux-gnu               hppa     hppa       libc.so.6   -                      ELF32 big        HPPA        -            | hppa        PA-RISC"
    "alpha-linux-gnu              alpha    alpha      libc.so.6.1 -                      ELF64 little     Alpha       -            | alpha       Alpha"
    "sh4-linux-gnu                sh4      sh4        libc.so.6   -                      ELF32 little     Renesas./.SuperH.SH -    | sh4         SuperH SH-4"
    "loongarch64-linux-gnu        loongarch64 loong64 libc.so.6   -                      ELF64 little     LoongArch   DOUBLE-FLOAT | loongarch64 LoongArch 64-bit")

# The targets for which GCC's stack protector guards nothing (it only warns
# of the flag): their programs hold the rest of the hardening.
set(hello_linux_targets_without_stack_protector hppa-linux-gnu alpha-linux-gnu)

# The Debian packages that a target's build needs: its cross compiler (with
# its binutils and the target's glibc) and QEMU's user-mode emulators.
set(hello_linux_target_packages g++-<triple> qemu-user)

# hello_linux_target(TRIPLE): the table's line of TRIPLE, in hello_qemu,
# hello_deb_arch, hello_libc, hello_musl, hello_header
# (HELLO_TOOLCHAIN_HEADER's form), hello_preset, hello_processor and
# hello_target_packages; a triple not in the table stops with the list of
# those that are.
macro(hello_linux_target triple)
    set(hello_target "")
    set(hello_known "")
    foreach(hello_line IN LISTS hello_linux_targets)
        string(REGEX MATCH "[|] *([^ ]+) +(.*)$" hello_named "${hello_line}")
        set(hello_named_preset "${CMAKE_MATCH_1}")
        set(hello_named_processor "${CMAKE_MATCH_2}")
        string(REGEX REPLACE " *[|].*" "" hello_line "${hello_line}")
        string(REGEX REPLACE " +" ";" hello_line "${hello_line}")
        list(GET hello_line 0 hello_triple)
        string(APPEND hello_known " ${hello_triple}")
        if(hello_triple STREQUAL "${triple}")
            set(hello_target "${hello_line}")
            set(hello_preset "${hello_named_preset}")
            set(hello_processor "${hello_named_processor}")
        endif()
    endforeach()
    if(NOT hello_target)
        message(FATAL_ERROR
            "HELLO_TARGET_TRIPLE is '${triple}'; set it to one of:${hello_known}")
    endif()
    list(GET hello_target 1 hello_qemu)
    list(GET hello_target 2 hello_deb_arch)
    list(GET hello_target 3 hello_libc)
    list(GET hello_target 4 hello_musl)
    list(SUBLIST hello_target 5 -1 hello_header)
    list(PREPEND hello_header elf)
    string(REPLACE "<triple>" "${triple}" hello_target_packages "${hello_linux_target_packages}")
endmacro()

# hello_linux_cross(TRIPLE): cross-compiles for TRIPLE with Debian's
# g++-<triple>, and runs the programs under QEMU's user-mode emulation
# (binfmt_misc is not needed) with the target's loader and libraries from
# /usr/<triple> (-L). hello_linux_target(TRIPLE) comes first: its packages
# are named when something is missing.
macro(hello_linux_cross triple)
    string(REGEX MATCH "^[^-]+" hello_cpu "${triple}")
    set(CMAKE_SYSTEM_NAME Linux)
    set(CMAKE_SYSTEM_PROCESSOR ${hello_cpu})

    # The cross compiler, its binutils and the target's glibc are one package.
    find_program(HELLO_CROSS_CXX NAMES ${triple}-g++)
    find_program(HELLO_QEMU NAMES qemu-${hello_qemu})
    list(JOIN hello_target_packages " " hello_packages)
    if(NOT HELLO_CROSS_CXX OR NOT IS_DIRECTORY /usr/${triple}/lib)
        message(FATAL_ERROR
            "The ${triple} build needs its cross compiler. On Debian, install: "
            "${hello_packages} (tools/install-deps installs them)")
    endif()
    set(CMAKE_CXX_COMPILER "${HELLO_CROSS_CXX}")

    include("${CMAKE_CURRENT_LIST_DIR}/HelloFindRoot.cmake")
    hello_find_root(/usr/${triple})

    # Only the tests need QEMU: without it the build makes the programs alone.
    if(HELLO_QEMU)
        set(CMAKE_CROSSCOMPILING_EMULATOR "${HELLO_QEMU};-L;/usr/${triple}")
    else()
        set(HELLO_TOOLCHAIN_EMULATOR_MISSING
            "The ${triple} tests run under QEMU's user-mode emulator qemu-${hello_qemu}, which is not here. On Debian, install: ${hello_packages}")
    endif()
endmacro()
