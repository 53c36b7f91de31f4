# The Debian releases that the presets are built and tested on, and which
# presets each one leaves out, and why: the one declaration of the matrix.
# tools/in-release makes a root of a release, tools/install-deps installs a
# release's packages (tools/packages.cmake), .ci/run runs each release's
# presets, and the README's table shows the same (test doc.presets).
#
# Each release: its codename (VERSION_CODENAME of its /etc/os-release), its
# name in the README's table, the suite that mmdebstrap makes its root of,
# and whether apt checks its Release file's Valid-Until date ("no" where the
# archive's copy is past it: testing's, today).
set(hello_releases
    # codename  name     suite     Valid-Until
    "bookworm   12       bookworm  yes"
    "trixie     13       trixie    yes"
    "forky      testing  testing   no")

# What a release leaves out: its codename, a regular expression that the
# names of the presets left out match, and why.
set(hello_release_leaves_out
    "bookworm ^gcc-modules GCC 12 cannot scan C++ modules (GCC 14 or later can)"
    "bookworm ^windows-x86-gcc-modules MinGW-w64's GCC 12 cannot scan C++ modules (GCC 14 or later can)"
    "bookworm ^linux-(sh4|loongarch64)$ Debian 12 has no cross compilers for SH-4 and LoongArch"
    "trixie ^linux-musl-mips Debian 13 has no musl-dev for mips64el and mipsel, which it no longer releases"
    "forky ^windows- Wine is not in testing"
    "forky ^clang-modules Clang 19 is not in testing"
    "forky ^linux-(musl-)?mips testing has no cross compilers for MIPS"
    "forky ^linux-musl-armel$ testing has no musl-dev for armel, which it no longer releases")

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
