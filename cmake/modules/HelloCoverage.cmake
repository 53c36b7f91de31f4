# Line, function and branch coverage of the modules (the coverage preset):
# HELLO_COVERAGE=ON builds with GCC's --coverage, and the target
# coverage-report, built after the tests have run, writes the report with
# gcovr: a summary on the terminal, an HTML page in <build>/coverage/, and a
# failure when a line or function of src/ was never run.

if(NOT HELLO_COVERAGE)
    return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "HELLO_COVERAGE=ON needs GCC; ${CMAKE_CXX_COMPILER_ID} was found.")
endif()
find_program(HELLO_GCOVR gcovr)
if(NOT HELLO_GCOVR)
    message(FATAL_ERROR "HELLO_COVERAGE=ON needs gcovr. On Debian, install: gcovr")
endif()

target_compile_options(hello_compiler_flags INTERFACE --coverage)
target_link_options(hello_compiler_flags INTERFACE --coverage)

add_custom_target(coverage-report
    COMMAND "${CMAKE_COMMAND}"
            -D "GCOVR=${HELLO_GCOVR}"
            -D "SOURCE_DIR=${PROJECT_SOURCE_DIR}"
            -D "BINARY_DIR=${PROJECT_BINARY_DIR}"
            -P "${CMAKE_CURRENT_LIST_DIR}/../scripts/HelloCoverageReport.cmake"
    COMMENT "Coverage of src/"
    VERBATIM)
