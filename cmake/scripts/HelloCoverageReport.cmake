# Writes the coverage report of src/ from the counts that the tests left in
# BINARY_DIR, and fails unless every line and every function was run.
#
#   cmake -D GCOVR=<gcovr> -D SOURCE_DIR=<source> -D BINARY_DIR=<build> -P HelloCoverageReport.cmake

set(out "${BINARY_DIR}/coverage")
file(REMOVE_RECURSE "${out}")
file(MAKE_DIRECTORY "${out}")

# The code is built without exceptions, so the branches counted are all the
# code's own: none made for exceptions need leaving out.
execute_process(
    COMMAND "${GCOVR}" --root "${SOURCE_DIR}" --filter "${SOURCE_DIR}/src/"
            --print-summary --txt
            --html-details "${out}/index.html"
            --json-summary "${out}/summary.json"
            "${BINARY_DIR}"
    WORKING_DIRECTORY "${SOURCE_DIR}"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "gcovr failed (${status})")
endif()

file(READ "${out}/summary.json" summary)
set(failed "")
foreach(kind IN ITEMS line function)
    string(JSON covered GET "${summary}" ${kind}_covered)
    string(JSON total GET "${summary}" ${kind}_total)
    if(covered LESS total)
        list(APPEND failed "${kind}s ${covered} of ${total}")
    endif()
endforeach()
message(STATUS "HTML report: ${out}/index.html")
if(failed)
    message(FATAL_ERROR "Coverage of src/ is below 100%: ${failed}")
endif()
