# Removes the coverage counts (*.gcda) that earlier runs left in DIRECTORY.
#
#   cmake -D DIRECTORY=<build> -P remove_coverage_counts.cmake

file(GLOB_RECURSE counts "${DIRECTORY}/*.gcda")
if(counts)
    file(REMOVE ${counts})
endif()
