# What a developer runs besides the tests: the static checks (target lint,
# which the clang and clang-modules workflows build), the module graph's redrawing (target
# module-graph; the test doc.module-graph takes the same command), and this
# build's emulator as a command, build/<preset>/emulator.sh, with which CI runs
# the program of an unpacked package of another architecture. Included by
# every build, for the module graph's command, which the tests take too; the
# targets and the file are a top-level build's only (a parent project's names
# are its own).

set(hello_module_graph "${CMAKE_COMMAND}" -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    -D "WORK_DIR=${PROJECT_BINARY_DIR}/module-graph"
    -D "DOT=${PROJECT_SOURCE_DIR}/doc/modules.dot" -D "SVG=${PROJECT_SOURCE_DIR}/doc/modules.svg")
set(hello_module_graph_script -P "${PROJECT_SOURCE_DIR}/cmake/scripts/HelloModuleGraph.cmake")
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()

# clang-tidy of the build's Clang where there is one (clang-tidy-<major>),
# which reads its compile commands as the compiler does; else the system's.
set(hello_clang_tidy clang-tidy)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    string(REGEX MATCH "^[0-9]+" hello_clang_major "${CMAKE_CXX_COMPILER_VERSION}")
    find_program(HELLO_CLANG_TIDY clang-tidy-${hello_clang_major} NO_CACHE)
    if(HELLO_CLANG_TIDY)
        set(hello_clang_tidy "${HELLO_CLANG_TIDY}")
    endif()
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
