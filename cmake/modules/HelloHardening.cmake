# The platform's standard hardening, added to hello_compiler_flags (see
# HelloCompilerFlags) so that every target of the project carries it. Each
# flag is used only where the toolchain accepts it, so every build stays
# clean. HELLO_HARDENING=OFF leaves it all out. What the programs must hold
# is the toolchain's HELLO_TOOLCHAIN_HARDENING, which the test
# hello.hardening checks: a flag left out here fails it.

include(CheckCXXSourceCompiles)
include(CheckPIESupported)

if(NOT HELLO_HARDENING)
    return()
endif()

if(WIN32)
    # Address space randomisation and no-execute data. MinGW's stack protector
    # and _FORTIFY_SOURCE need its libssp, which would add a DLL that Windows
    # does not ship; they are left out.
    hello_link_options_if_accepted(--dynamicbase --nxcompat)
    return()
endif()

# The stack protector, where the compiler guards for the target (GCC 14 for
# hppa takes the flag without a word and guards nothing: only __SSP_STRONG__
# tells) and a guarded function links too: the compiler may take the flag
# while the C library lacks the guard or __stack_chk_fail (clang for wasm32
# takes it, and wasi-libc has neither).
set(CMAKE_REQUIRED_FLAGS "-fstack-protector-strong ${hello_warnings_as_errors}")
check_cxx_source_compiles([[
#include <cstring>
#ifndef __SSP_STRONG__
#error the stack protector does not guard for this target
#endif
int main(int argc, char** argv) { char copy[64]; std::strcpy(copy, argv[argc - 1]); return copy[0]; }
]] HELLO_STACK_PROTECTOR)
unset(CMAKE_REQUIRED_FLAGS)
if(HELLO_STACK_PROTECTOR)
    target_compile_options(hello_compiler_flags INTERFACE -fstack-protector-strong)
endif()

# A WebAssembly module (WASI) has none of ELF's properties: its code lies
# outside its memory, never writable or executable, and wasm-ld takes the -z
# options below without a word and ignores them.
if(WASI)
    return()
endif()

# Position-independent executables, for address space randomisation.
check_pie_supported(LANGUAGES CXX)
if(CMAKE_CXX_LINK_PIE_SUPPORTED)
    set_property(TARGET hello_compiler_flags PROPERTY INTERFACE_POSITION_INDEPENDENT_CODE ON)
endif()

# Checked string and output functions. They need optimisation, so optimised
# configurations only; -U first in case the compiler predefines another level.
set(CMAKE_REQUIRED_FLAGS "-O2")
set(CMAKE_REQUIRED_DEFINITIONS -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
check_cxx_source_compiles([[
#include <cstdio>
int main(int argc, char**) { char text[4]; return std::snprintf(text, sizeof text, "%d", argc); }
]] HELLO_FORTIFY_SOURCE)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_DEFINITIONS)
if(HELLO_FORTIFY_SOURCE)
    target_compile_options(hello_compiler_flags INTERFACE
        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()

hello_compile_options_if_accepted(-fstack-clash-protection -fcf-protection)

# Full RELRO: relocations resolved at start-up, then made read-only. A stack
# that is not executable, which MIPS toolchains do not mark by default.
# musl's static start-up never makes the RELRO segment read-only: there it is
# left out, as it would only cost a page of its own at every start.
if(HELLO_STATIC AND HELLO_TOOLCHAIN_LIBC STREQUAL "musl")
    hello_link_options_if_accepted(-z,norelro -z,noexecstack)
else()
    hello_link_options_if_accepted(-z,relro -z,now -z,noexecstack)
endif()
