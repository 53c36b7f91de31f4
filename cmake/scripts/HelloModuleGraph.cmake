# The picture of the modules, drawn from what the build says: CMake's graph of
# the program's targets (cmake --graphviz), without the helper targets, the
# tests and the legend, laid out by Graphviz's dot as SVG.
#
#   cmake -D SOURCE_DIR=<source> -D WORK_DIR=<scratch> -D SVG=<file> [-D CHECK=ON]
#         -P HelloModuleGraph.cmake
#
# Writes SVG, or with CHECK=ON fails unless SVG is what the build gives now.

find_program(HELLO_DOT dot)
if(NOT HELLO_DOT)
    message(FATAL_ERROR "The module graph needs Graphviz's dot. On Debian, install: graphviz")
endif()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(WRITE "${WORK_DIR}/CMakeGraphVizOptions.cmake" [[
set(GRAPHVIZ_GRAPH_NAME "hello")
set(GRAPHVIZ_GRAPH_HEADER "node [ fontsize = \"12\" ];\nrankdir = \"LR\";")
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS hello_compiler_flags)
]])
execute_process(
    COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" --graphviz=targets.dot
            -DHELLO_BUILD_TESTS=OFF -DHELLO_INSTALL=OFF -DHELLO_PACKAGING=OFF
    WORKING_DIRECTORY "${WORK_DIR}"
    OUTPUT_VARIABLE log ERROR_VARIABLE log
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Configuring ${SOURCE_DIR} for its graph failed:\n${log}")
endif()

file(READ "${WORK_DIR}/targets.dot" graph)
string(REGEX REPLACE "subgraph clusterLegend {[^}]*}\n" "" graph "${graph}")
file(WRITE "${WORK_DIR}/modules.dot" "${graph}")
execute_process(
    COMMAND "${HELLO_DOT}" -Tsvg "${WORK_DIR}/modules.dot" -o "${WORK_DIR}/modules.svg"
    COMMAND_ERROR_IS_FATAL ANY)

if(NOT CHECK)
    file(COPY_FILE "${WORK_DIR}/modules.svg" "${SVG}")
    message(STATUS "Module graph: ${SVG}")
    return()
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK_DIR}/modules.svg" "${SVG}"
    RESULT_VARIABLE differs)
if(differs)
    file(READ "${WORK_DIR}/modules.dot" graph)
    message(FATAL_ERROR "${SVG} is not the build's module graph any more; the build says:\n"
        "${graph}\nRedraw it: cmake --build <build> --target module-graph")
endif()
message(STATUS "${SVG} is the build's module graph")
