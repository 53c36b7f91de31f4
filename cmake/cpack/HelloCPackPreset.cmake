# Read by `cpack --preset NAME` (every package preset's configFile), in the
# preset's build folder once it exists: packages what the build configured
# there, and says what to run first when there is no build yet.

if(NOT EXISTS CPackConfig.cmake)
    message(FATAL_ERROR
        "No configured build to package here. Build the package preset's configuration "
        "first, e.g. for `cpack --preset default`: cmake --workflow --preset default")
endif()
include(CPackConfig.cmake)
