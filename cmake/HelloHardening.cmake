# The platform's standard hardening, added to hello_compiler_flags (see
# HelloCompilerFlags) so that every target of the project carries it. Each
# flag is used only where the toolchain accepts it, so every build stays
# clean. HELLO_HARDENING=OFF leaves it all out.

include(CheckCXXSourceCompiles)
include(CheckPIESupported)

option(HELLO_HARDENING "Build with the platform's standard hardening" ON)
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

hello_compile_options_if_accepted(
    -fstack-protector-strong -fstack-clash-protection -fcf-protection)

# Full RELRO: relocations resolved at start-up, then made read-only.
hello_link_options_if_accepted(-z,relro -z,now)
