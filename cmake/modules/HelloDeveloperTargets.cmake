# What a developer runs besides the tests: the static checks (target lint,
# which the clang workflow builds), the module graph's redrawing (target
# module-graph; the test doc.module-graph takes the same command), and this
# build's emulator as a command, build/<preset>/emulator.sh, with which CI runs
# the program of an unpacked package of another architecture.

add_custom_target(lint
    COMMAND sh "${PROJECT_SOURCE_DIR}/tests/lint.sh" "${PROJECT_BINARY_DIR}"
    VERBATIM)

set(hello_module_graph "${CMAKE_COMMAND}" -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    -D "WORK_DIR=${PROJECT_BINARY_DIR}/module-graph"
    -D "DOT=${PROJECT_SOURCE_DIR}/doc/modules.dot" -D "SVG=${PROJECT_SOURCE_DIR}/doc/modules.svg")
set(hello_module_graph_script -P "${PROJECT_SOURCE_DIR}/cmake/scripts/HelloModuleGraph.cmake")
add_custom_target(module-graph COMMAND ${hello_module_graph} ${hello_module_graph_script} VERBATIM)

set(hello_emulator_words "")
foreach(hello_word IN LISTS CMAKE_CROSSCOMPILING_EMULATOR)
    string(APPEND hello_emulator_words " '${hello_word}'")
endforeach()
file(WRITE "${PROJECT_BINARY_DIR}/emulator.sh"
    "#!/bin/sh\n# Runs a program for this build's target: under its emulator, if any.\nexec${hello_emulator_words} \"\$@\"\n")
