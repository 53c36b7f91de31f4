# The picture of the modules, drawn from what the build says: CMake's graph of
# the program's targets (cmake --graphviz), without the helper targets, the
# tests and the legend.
#
#   cmake -D SOURCE_DIR=<source> -D WORK_DIR=<scratch> -D DOT=<file> -D SVG=<file>
#         [-D CXX=<compiler>] [-D GENERATOR=<generator>] [-D CHECK=ON] -P HelloModuleGraph.cmake
#
# CXX and GENERATOR are what its configure takes (the build's): CMake's
# defaults otherwise, which a machine without a plain c++ or make lacks.
# Writes DOT and SVG (laid out by Graphviz's dot), or with CHECK=ON fails
# unless DOT holds the build's graph now: the same nodes and edges, whatever
# their numbers, order and layout, and whatever Graphviz draws them.

set(compiler "")
if(CXX)
    list(APPEND compiler "-DCMAKE_CXX_COMPILER=${CXX}")
endif()
if(GENERATOR)
    list(APPEND compiler -G "${GENERATOR}")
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
            -DHELLO_BUILD_TESTS=OFF -DHELLO_INSTALL=OFF -DHELLO_PACKAGING=OFF ${compiler}
    WORKING_DIRECTORY "${WORK_DIR}"
    OUTPUT_VARIABLE log ERROR_VARIABLE log
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "Configuring ${SOURCE_DIR} for its graph failed:\n${log}")
endif()
file(READ "${WORK_DIR}/targets.dot" graph)
string(REGEX REPLACE "subgraph clusterLegend {[^}]*}\n" "" graph "${graph}")

# hello_graph_of(VAR TEXT): the graph of dot TEXT as sorted lines
# "node LABEL [ATTRIBUTES]" and "edge FROM -> TO [ATTRIBUTES]", by label.
function(hello_graph_of var text)
    string(REGEX MATCHALL "\"[^\"\n]+\" \\[ label = \"[^\"\n]+\"[^]\n]*\\]" nodes "${text}")
    set(lines "")
    foreach(node IN LISTS nodes)
        string(REGEX MATCH "^\"([^\"]+)\" \\[ label = \"([^\"]+)\",? *([^]]*)\\]" _ "${node}")
        set(label_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
        string(STRIP "${CMAKE_MATCH_3}" attributes)
        list(APPEND lines "node ${CMAKE_MATCH_2} [${attributes}]")
    endforeach()
    string(REGEX MATCHALL "\"[^\"\n]+\" -> \"[^\"\n]+\"[^\n/]*" edges "${text}")
    foreach(edge IN LISTS edges)
        string(REGEX MATCH "^\"([^\"]+)\" -> \"([^\"]+)\" *\\[? *([^]]*)" _ "${edge}")
        string(STRIP "${CMAKE_MATCH_3}" attributes)
        list(APPEND lines "edge ${label_${CMAKE_MATCH_1}} -> ${label_${CMAKE_MATCH_2}} [${attributes}]")
    endforeach()
    list(SORT lines)
    list(JOIN lines "\n" lines)
    set(${var} "${lines}" PARENT_SCOPE)
endfunction()

if(CHECK)
    file(READ "${DOT}" drawn)
    hello_graph_of(drawn_graph "${drawn}")
    hello_graph_of(build_graph "${graph}")
    # Two graphs that this reads nothing of would agree.
    if(NOT build_graph MATCHES "(^|\n)edge hello -> ")
        message(FATAL_ERROR "No edge from hello in the build's graph as read here:\n"
            "${build_graph}\nfrom cmake --graphviz:\n${graph}")
    endif()
    if(NOT drawn_graph STREQUAL build_graph)
        message(FATAL_ERROR "${DOT} is not the build's module graph any more.\n"
            "It holds:\n${drawn_graph}\nThe build says:\n${build_graph}\n"
            "Redraw it: cmake --build <build> --target module-graph")
    endif()
    message(STATUS "${DOT} is the build's module graph")
    return()
endif()

find_program(HELLO_DOT dot)
if(NOT HELLO_DOT)
    message(FATAL_ERROR "Drawing the module graph needs Graphviz's dot. On Debian, install: graphviz")
endif()
file(WRITE "${DOT}" "${graph}")
execute_process(COMMAND "${HELLO_DOT}" -Tsvg "${DOT}" -o "${SVG}" COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Module graph: ${DOT}, ${SVG}")
