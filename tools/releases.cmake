# The Debian releases that the presets are built and tested on, and which
# presets each one leaves out, and why: the one declaration of the matrix.
# tools/debian-root makes a root of a release, tools/install-deps installs a
# release's packages (tools/list-packages.cmake), .ci/run runs each release's
# presets, and the README's table shows the same (test doc.presets).
#
# Each release: its codename (VERSION_CODENAME of its /etc/os-release), its
# name in the README's table, the suite that mmdebstrap makes its root of,
# whether apt checks its Release file's Valid-Until date ("no" where the
# archive's copy is past it: testing's, today), and whether it has the
# updates and security suites of a stable release (<suite>-updates,
# <suite>-security), which its roots take as a new machine of it does.
set(hello_releases
    # codename  name     suite     Valid-Until  updates
    "bookworm   12       bookworm  yes          yes"
    "trixie     13       trixie    yes          yes"
    "forky      testing  testing   no           no")

# What a release leaves out: its codename, a regular expression that the
# names of the presets left out match, and why.
set(hello_release_leaves_out
    "bookworm ^gcc-modules GCC 12 cannot scan C++ modules (GCC 14 or later can)"
    "bookworm ^windows-x86-gcc-modules MinGW-w64's GCC 12 cannot scan C++ modules (GCC 14 or later can)"
    "bookworm ^linux-sh4$ Debian 12's qemu-sh4 7.2 crashes running SH-4 programs, a one-line C program too"
    "bookworm ^linux-loongarch64$ Debian 12 has no cross compilers for LoongArch"
    "trixie ^linux-musl-mips Debian 13 has no musl-dev for mips64el and mipsel, which it no longer releases"
    "forky ^windows- Wine is not in testing"
    "forky ^clang-modules Clang 19 is not in testing"
    "forky ^linux-(musl-)?mips testing has no cross compilers for MIPS"
    "forky ^linux-musl-armel$ testing has no musl-dev for armel, which it no longer releases")

# The C++ compilers of each release's archive: CI builds the classic program
# with each (preset compiler, HELLO_CXX=<compiler>) and passes its suite, and
# the named modules with each that scans them (preset compiler-modules); a
# new compiler of Debian's is one word here. A compiler's packages: g++-<n>,
# or clang-<n>, and clang-tools-<n> (its module scanner) for named modules.
set(hello_compilers_bookworm g++-11 g++-12 clang++-13 clang++-14 clang++-15 clang++-16 clang++-19)
set(hello_compilers_trixie g++-12 g++-13 g++-14 clang++-17 clang++-18 clang++-19 clang++-22)
set(hello_compilers_forky g++-12 g++-13 g++-14 g++-15 g++-16 clang++-21 clang++-22)
# Those that scan C++ modules, as CMake needs for named modules (the README's
# claim): GCC 14 and Clang 16 on.
set(hello_compiler_scans_regex "^(g\\+\\+-(1[4-9]|[2-9][0-9])|clang\\+\\+-(1[6-9]|[2-9][0-9]))$")

# hello_release_compilers(OUT CODENAME NAMED_MODULES): the compilers of
# release CODENAME that build the program: each, or for named modules (if
# NAMED_MODULES) each that scans them.
function(hello_release_compilers out codename named_modules)
    set(compilers ${hello_compilers_${codename}})
    if(named_modules)
        list(FILTER compilers INCLUDE REGEX "${hello_compiler_scans_regex}")
    endif()
    set(${out} ${compilers} PARENT_SCOPE)
endfunction()

# hello_compiler_packages(OUT COMPILER NAMED_MODULES): the Debian packages of
# COMPILER, for named modules if NAMED_MODULES.
function(hello_compiler_packages out compiler named_modules)
    if(compiler MATCHES "^clang\\+\\+-([0-9]+)$")
        set(packages clang-${CMAKE_MATCH_1})
        if(named_modules)
            list(APPEND packages clang-tools-${CMAKE_MATCH_1})
        endif()
        set(${out} ${packages} PARENT_SCOPE)
    else()
        set(${out} ${compiler} PARENT_SCOPE)
    endif()
endfunction()

# What a build machine of another architecture than amd64 (CI's, which the
# README's table shows) leaves out: its Debian architecture, a regular
# expression of the presets' names, and why. tools/matrix.cmake and
# tools/install-deps read them for the machine they run on.
set(hello_host_leaves_out
    "arm64 ^windows- Wine runs no x86 Windows program on arm64, which the tests need"
    "arm64 ^linux-(musl-)?arm64$ the host itself is arm64: default and linux-musl build for it natively"
    "arm64 ^linux-(powerpc|ppc64|m68k|sparc64|hppa|alpha|sh4|loongarch64)$ Debian builds these cross compilers for amd64 hosts only")

# The build machines of other architectures that CI proves, each in a root
# of a release whose programs QEMU runs (tools/debian-root --arch,
# tools/binfmt): the release's codename, the Debian architecture, and the
# workflow presets CI runs there, each one that the host's matrix runs.
# Emulated, a build is some 12 times slower: CI runs those whose build the
# host changes (its compilers, its musl, its packages), and leaves to a real
# machine the cross presets (whose tests would run QEMU inside QEMU, which
# fails) and sanitize (LeakSanitizer stops the program with ptrace, which
# QEMU refuses). Another host is one line, with its hello_host_leaves_out.
set(hello_hosts
    # codename  arch   presets
    "bookworm   arm64  default clang shared linux-static linux-musl")

# hello_host_reason(OUT PRESET [ARCH]): why the build machine (of Debian
# architecture ARCH, dpkg's if not given, asked once) leaves PRESET out;
# empty if it does not.
function(hello_host_reason out preset)
    set(arch "${ARGN}")
    if(NOT arch)
        get_property(arch GLOBAL PROPERTY hello_host_arch)
    endif()
    if(NOT arch)
        execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        set_property(GLOBAL PROPERTY hello_host_arch "${arch}")
    endif()
    set(reason "")
    foreach(line IN LISTS hello_host_leaves_out)
        if(NOT line MATCHES "^([^ ]+) ([^ ]+) (.+)$")
            message(FATAL_ERROR "tools/releases.cmake: '${line}' is not 'ARCH REGEX REASON'")
        endif()
        set(why "${CMAKE_MATCH_3}")
        if(CMAKE_MATCH_1 STREQUAL arch AND preset MATCHES "${CMAKE_MATCH_2}")
            set(reason "${why}")
            break()
        endif()
    endforeach()
    set(${out} "${reason}" PARENT_SCOPE)
endfunction()

# Package names that differ by release: hello_<what>_<codename>. The LLVM
# of the wasm32-wasi build, whose libc++ for WASI Debian builds for one LLVM
# a release.
set(hello_wasi_llvm_bookworm 14)
set(hello_wasi_llvm_trixie 19)
set(hello_wasi_llvm_forky 21)
# The package of QEMU's static user-mode emulators, and an emulator's path
# there (<name>: QEMU's name for the processor). Since QEMU 10 Debian builds
# qemu-user itself static, and qemu-user-static holds only links to it.
set(hello_qemu_static_bookworm qemu-user-static usr/bin/qemu-<name>-static)
set(hello_qemu_static_trixie qemu-user usr/bin/qemu-<name>)
set(hello_qemu_static_forky qemu-user usr/bin/qemu-<name>)

# hello_release(OUT): the codename of the release that runs here (from
# /etc/os-release), or of the newest declared one elsewhere.
function(hello_release out)
    set(codename "")
    if(EXISTS /etc/os-release)
        file(STRINGS /etc/os-release codename REGEX "^VERSION_CODENAME=")
        string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" codename "${codename}")
    endif()
    if(NOT DEFINED hello_wasi_llvm_${codename})
        list(GET hello_releases -1 newest)
        string(REGEX MATCH "^[^ ]+" codename "${newest}")
    endif()
    set(${out} "${codename}" PARENT_SCOPE)
endfunction()
