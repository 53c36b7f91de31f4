# Builds WebAssembly modules for WASI (wasm32-wasi) with Debian's clang of
# the LLVM that the release builds libc++ for WASI with (14 on Debian 12:
# tools/releases.cmake), lld's wasm-ld, wasi-libc and libc++ for WASI, and
# runs them (tests included) under Node.js's WASI with
# cmake/scripts/wasi-run.mjs.
#
#   cmake --preset wasm32-wasi   (or -DCMAKE_TOOLCHAIN_FILE=<this file>)

include("${CMAKE_CURRENT_LIST_DIR}/../../tools/releases.cmake")
hello_release(hello_codename)
set(hello_llvm ${hello_wasi_llvm_${hello_codename}})
# The Debian packages of the build; tools/install-deps reads them, and no further.
set(hello_toolchain_packages clang-${hello_llvm} lld-${hello_llvm} llvm-${hello_llvm} wasi-libc
    libc++-${hello_llvm}-dev-wasm32 libc++abi-${hello_llvm}-dev-wasm32
    libclang-rt-${hello_llvm}-dev-wasm32 nodejs)
if(HELLO_PACKAGES_ONLY)
    return()
endif()

# Debian keeps wasi-libc and libc++ for WASI in the target's multiarch folders
# of /usr (include/wasm32-wasi, lib/wasm32-wasi). /usr itself is no sysroot:
# clang would search its include/c++/v1 (another libc++, when installed) and
# include (glibc's) too. The sysroot is a folder of the build's own that holds
# only those two folders.
set(hello_wasi_usr /usr)
set(hello_wasi_sysroot "${CMAKE_BINARY_DIR}/wasi-sysroot")
foreach(folder IN ITEMS include lib)
    if(NOT IS_SYMLINK "${hello_wasi_sysroot}/${folder}/wasm32-wasi")
        file(MAKE_DIRECTORY "${hello_wasi_sysroot}/${folder}")
        file(CREATE_LINK "${hello_wasi_usr}/${folder}/wasm32-wasi"
            "${hello_wasi_sysroot}/${folder}/wasm32-wasi" SYMBOLIC)
    endif()
endforeach()

# CMake 3.25 does not know WASI: its platform file is cmake/toolchains/Platform/WASI.cmake.
list(APPEND CMAKE_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)

find_program(HELLO_WASI_CXX NAMES clang++-${hello_llvm})
find_program(HELLO_WASM_LD NAMES wasm-ld-${hello_llvm})
find_program(HELLO_NODE NAMES node nodejs)
set(hello_wasi_found TRUE)
foreach(file IN ITEMS include/wasm32-wasi/stdio.h lib/wasm32-wasi/libc.a
        lib/wasm32-wasi/libc++.a lib/wasm32-wasi/libc++abi.a)
    if(NOT EXISTS "${hello_wasi_usr}/${file}")
        set(hello_wasi_found FALSE)
    endif()
endforeach()
# LLVM's binutils: GNU's cannot index or read WebAssembly objects.
foreach(tool IN ITEMS ar ranlib nm objdump readelf objcopy strip)
    string(TOUPPER "${tool}" variable)
    find_program(HELLO_WASI_${variable} NAMES llvm-${tool}-${hello_llvm})
    if(NOT HELLO_WASI_${variable})
        set(hello_wasi_found FALSE)
    endif()
    set(CMAKE_${variable} "${HELLO_WASI_${variable}}")
endforeach()
if(NOT HELLO_WASI_CXX OR NOT HELLO_WASM_LD OR NOT HELLO_NODE OR NOT hello_wasi_found)
    list(JOIN hello_toolchain_packages " " hello_packages)
    message(FATAL_ERROR
        "The wasm32-wasi build needs clang ${hello_llvm} with wasm-ld, LLVM's binutils, "
        "wasi-libc, libc++ for WASI and Node.js. On Debian, install: ${hello_packages} "
        "(tools/install-deps wasm32-wasi installs them)")
endif()

set(CMAKE_CXX_COMPILER "${HELLO_WASI_CXX}")
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT "${hello_wasi_sysroot}")
# clang runs wasm-ld itself; named here for what reads CMAKE_LINKER.
set(CMAKE_LINKER "${HELLO_WASM_LD}")

# Node's WASI is experimental: --no-warnings keeps its notice off stderr.
set(CMAKE_CROSSCOMPILING_EMULATOR "${HELLO_NODE};--no-warnings;${CMAKE_CURRENT_LIST_DIR}/../scripts/wasi-run.mjs")

# Handed on (HelloToolchainContract): a module links everything in, C library included,
# and imports only its system interface, which wasm-imports.mjs lists (no
# objdump here shows a linked module's imports); its header is WebAssembly's,
# version 1.
set(HELLO_TOOLCHAIN_LIBC wasi-libc)
set(HELLO_TOOLCHAIN_STATIC ON)
set(HELLO_TOOLCHAIN_LIBRARIES wasi_snapshot_preview1)
set(HELLO_TOOLCHAIN_IMPORTS "${HELLO_NODE};${CMAKE_CURRENT_LIST_DIR}/../scripts/wasm-imports.mjs")
set(HELLO_TOOLCHAIN_HEADER wasm 1)
# None: a module has none of ELF's properties, and wasi-libc neither a stack
# guard nor checked functions.
set(HELLO_TOOLCHAIN_HARDENING "")
