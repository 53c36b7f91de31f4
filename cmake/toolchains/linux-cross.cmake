# Linux on another processor, a triple of HelloLinuxTargets.cmake: Debian's
# cross compiler, and the programs run under qemu-user (doc/platforms.md).
#
#   cmake --preset linux-arm64   (or -DHELLO_TARGET_TRIPLE=aarch64-linux-gnu)

set(HELLO_TARGET_TRIPLE "" CACHE STRING "Debian triple of the target, e.g. aarch64-linux-gnu")
# try_compile projects read this file again: they get the triple too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES HELLO_TARGET_TRIPLE)

include("${CMAKE_CURRENT_LIST_DIR}/HelloLinuxTargets.cmake")
hello_linux_target("${HELLO_TARGET_TRIPLE}")
# The Debian packages, which tools/install-deps reads (and no further); CI
# checks the .deb with lintian.
set(hello_toolchain_packages ${hello_target_packages})
set(hello_toolchain_cpack_packages lintian)
if(HELLO_PACKAGES_ONLY)
    return()
endif()
# Handed on (HelloToolchainContract): the C library, the header of the programs, and
# the Debian architecture.
set(HELLO_TOOLCHAIN_LIBRARIES ${hello_libc})
set(HELLO_TOOLCHAIN_HEADER ${hello_header})
set(HELLO_TOOLCHAIN_DEB_ARCH ${hello_deb_arch})
# Its programs hold ELF's hardening (the contract's default), but where GCC
# has no stack protector for it.
if(HELLO_TARGET_TRIPLE IN_LIST hello_linux_targets_without_stack_protector)
    set(HELLO_TOOLCHAIN_HARDENING pie relro fortify)
endif()

hello_linux_cross("${HELLO_TARGET_TRIPLE}")
