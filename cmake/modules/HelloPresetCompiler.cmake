# The C++ compiler of a preset that takes it from HELLO_CXX (compiler,
# compiler-modules: each sets HELLO_CXX_PRESET to its name). Included before
# project(), which looks for the compiler: where HELLO_CXX names none that is
# installed, the configure stops here, saying which to name (one of the
# release's, tools/releases.cmake) and how to install it. Stopped before
# project(), it caches nothing of a compiler, and the same command passes
# once the compiler is installed (after project()'s own failure, the cache
# holds an unknown executable format, and the next build's installs fail).

function(hello_preset_compiler preset compiler named_modules)
    include("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../../tools/releases.cmake")
    # A name on PATH, or a full path, as project() looks for it.
    unset(hello_cxx_found)
    if(NOT compiler STREQUAL "")
        find_program(hello_cxx_found NAMES "${compiler}" NO_CACHE)
    endif()
    if(hello_cxx_found)
        return()
    endif()
    hello_release(codename)
    hello_release_compilers(compilers ${codename} "${named_modules}")
    list(JOIN compilers " " known)
    if(compiler STREQUAL "")
        set(what "HELLO_CXX is not set.")
    else()
        set(what "HELLO_CXX names ${compiler}, which is not installed.")
    endif()
    string(APPEND what " Preset ${preset} builds with the C++ compiler that HELLO_CXX names, "
        "one of Debian ${codename}'s (tools/releases.cmake): ${known}.")
    if(compiler IN_LIST compilers)
        set(what "${what} As root, install it:\n  tools/install-deps ${preset}/${compiler}\nand run the same command again.")
    else()
        set(what "${what} Set HELLO_CXX to one of them, and install it as root:\n  tools/install-deps ${preset}/<compiler>")
    endif()
    message(FATAL_ERROR "${what}")
endfunction()

if(HELLO_CXX_PRESET)
    hello_preset_compiler("${HELLO_CXX_PRESET}" "${CMAKE_CXX_COMPILER}" "${HELLO_NAMED_MODULES}")
endif()
