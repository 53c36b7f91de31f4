# cmake/modules/HelloRelease.cmake takes Debian's whole version syntax from the
# changelog and gives the versions of packages, file names and project(); it
# refuses a version outside that syntax. Each sample is read by a cmake of
# its own, since a refusal ends it.
#
#   cmake -D WORK_DIR=<folder> -P release_versions.cmake

cmake_minimum_required(VERSION 3.25)
set(release "${CMAKE_CURRENT_LIST_DIR}/../cmake/modules/HelloRelease.cmake")
if(DEFINED HELLO_CHANGELOG)
    # One sample: print what HelloRelease.cmake gives.
    include("${release}")
    message("${HELLO_PACKAGE_VERSION} ${HELLO_FILE_VERSION} ${HELLO_UPSTREAM_VERSION} ${HELLO_VERSION}")
    return()
endif()

# Each case: the version, then the package, file, upstream and project()
# versions, or "refused".
set(cases
    "1.0.0            1.0.0 1.0.0 1.0.0 1.0.0"
    "1:2.0~rc1+dfsg-3 1:2.0~rc1+dfsg-3 2.0~rc1+dfsg-3 2.0~rc1+dfsg 2.0"
    "2.1-beta-0.1~bpo12+1 2.1-beta-0.1~bpo12+1 2.1-beta-0.1~bpo12+1 2.1-beta 2.1"
    "0:1.2.3.4.5+git20261222 0:1.2.3.4.5+git20261222 1.2.3.4.5+git20261222 1.2.3.4.5+git20261222 1.2.3.4"
    "12~ 12~ 12~ 12~ 12"
    "1.0-             refused"
    "v1.0             refused"
    "1:               refused"
    "a:1.0            refused"
    "1.0_1            refused"
    "1.0-1:2          refused"
    "1.0-1_2          refused")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(failures 0)
foreach(case IN LISTS cases)
    string(REGEX REPLACE " +" ";" case "${case}")
    list(POP_FRONT case version)
    list(JOIN case " " expected)
    set(changelog "${WORK_DIR}/changelog")
    file(WRITE "${changelog}" "hello-modules (${version}) UNRELEASED; urgency=medium

  * A sample.

 -- hello-modules maintainers <hello-modules@example.org>  Tue, 22 Dec 2026 12:00:00 +0000
")
    execute_process(COMMAND "${CMAKE_COMMAND}" -D "HELLO_CHANGELOG=${changelog}"
            -P "${CMAKE_CURRENT_LIST_FILE}"
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    string(STRIP "${out}" out)
    if(NOT status EQUAL 0)
        set(out refused)
    endif()
    if(out STREQUAL expected)
        message("ok: ${version}: ${out}")
    else()
        message("FAIL: ${version}: '${out}', not '${expected}'")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "${failures} of the versions read wrong")
endif()
