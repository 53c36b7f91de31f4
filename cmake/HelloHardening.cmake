# The platform's standard hardening, added to hello_compiler_flags so that
# every target of the project carries it. Each flag is used only where the
# toolchain accepts it, so every build stays clean. HELLO_HARDENING=OFF leaves
# it all out.

include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckLinkerFlag)
include(CheckPIESupported)

option(HELLO_HARDENING "Build with the platform's standard hardening" ON)
if(NOT HELLO_HARDENING)
    return()
endif()

function(hello_harden_compile flag result)
    check_cxx_compiler_flag("${flag}" ${result})
    if(${result})
        target_compile_options(hello_compiler_flags INTERFACE "${flag}")
    endif()
endfunction()

function(hello_harden_link flag result)
    check_linker_flag(CXX "${flag}" ${result})
    if(${result})
        target_link_options(hello_compiler_flags INTERFACE "${flag}")
    endif()
endfunction()

if(WIN32)
    # Address space randomisation and no-execute data. MinGW's stack protector
    # and _FORTIFY_SOURCE need its libssp, which would add a DLL that Windows
    # does not ship; they are left out.
    hello_harden_link("LINKER:--dynamicbase" HELLO_LINKER_DYNAMICBASE)
    hello_harden_link("LINKER:--nxcompat" HELLO_LINKER_NXCOMPAT)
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

hello_harden_compile(-fstack-protector-strong HELLO_STACK_PROTECTOR_STRONG)
hello_harden_compile(-fstack-clash-protection HELLO_STACK_CLASH_PROTECTION)
hello_harden_compile(-fcf-protection HELLO_CF_PROTECTION)

# Full RELRO: relocations resolved at start-up, then made read-only.
hello_harden_link("LINKER:-z,relro" HELLO_LINKER_RELRO)
hello_harden_link("LINKER:-z,now" HELLO_LINKER_NOW)
