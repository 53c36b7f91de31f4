# What a developer runs besides the tests: the static checks (target lint,
# which the clang and clang-modules workflows build), the module graph's redrawing (target
# module-graph; the test doc.module-graph takes the same command), and this
# build's emulator as a command, build/<preset>/emulator.sh, with which CI runs
# the program of an unpacked package of another architecture. Included by
# every build, for the module graph's command, which the tests take too; the
# targets and the file are a top-level build's only (a parent project's names
# are its own).

# hello_clang_tool(VAR NAME): in VAR, the NAME (clang-tidy, clangd) of the
# build's Clang: NAME-<major>, or NAME of that major version; where there is
# neither, NAME-<major>, which the check that runs it reports missing.
function(hello_clang_tool var name)
    string(REGEX MATCH "^[0-9]+" major "${CMAKE_CXX_COMPILER_VERSION}")
    unset(hello_tool)
    find_program(hello_tool NAMES ${name}-${major} ${name} NO_CACHE)
    if(hello_tool)
        execute_process(COMMAND "${hello_tool}" --version OUTPUT_VARIABLE version ERROR_QUIET)
        if(NOT version MATCHES " version ${major}[.]")
            set(hello_tool "")
        endif()
    endif()
    if(NOT hello_tool)
        set(hello_tool ${name}-${major})
    endif()
    set(${var} "${hello_tool}" PARENT_SCOPE)
endfunction()

set(hello_module_graph "${CMAKE_COMMAND}" -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    -D "WORK_DIR=${PROJECT_BINARY_DIR}/module-graph" -D "CXX=${CMAKE_CXX_COMPILER}"
    -D "GENERATOR=${CMAKE_GENERATOR}"
    -D "DOT=${PROJECT_SOURCE_DIR}/doc/modules.dot" -D "SVG=${PROJECT_SOURCE_DIR}/doc/modules.svg")
set(hello_module_graph_script -P "${PROJECT_SOURCE_DIR}/cmake/scripts/HelloModuleGraph.cmake")
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

# A Clang build's clang-tidy is its Clang's, which reads its compile commands
# as the compiler does; any other build's the system's.
set(hello_clang_tidy clang-tidy)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    hello_clang_tool(hello_clang_tidy clang-tidy)
endif()
add_custom_target(lint
    COMMAND sh "${PROJECT_SOURCE_DIR}/tests/lint.sh" "${PROJECT_BINARY_DIR}" "${hello_clang_tidy}"
    VERBATIM)

add_custom_target(module-graph COMMAND ${hello_module_graph} ${hello_module_graph_script} VERBATIM)

set(hello_emulator_words "")
foreach(hello_word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND hello_emulator_words " '${hello_word}'")
endforeach()
file(WRITE "${PROJECT_BINARY_DIR}/emulator.sh"
    "#!/bin/sh\n# Runs a program for this build's target: under its emulator, if any.\nexec${hello_emulator_words} \"\$@\"\n")
