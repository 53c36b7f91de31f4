# packaging/debian is the Debian source package's debian/ folder, and says
# nothing that the tree says otherwise: its changelog's latest entry is a
# Debian revision of the version that packaging/changelog gives, of the same
# package and maintainer, dated no earlier; its copyright is the build's own
# (made from LICENSE), byte for byte.
#
#   cmake -D SOURCE_DIR=<tree> -D COPYRIGHT=<build>/doc/copyright -P debian_source.cmake

cmake_minimum_required(VERSION 3.25)
set(failed FALSE)
macro(fail message)
    message(SEND_ERROR "FAIL: ${message}")
    set(failed TRUE)
endmacro()

# Each changelog as the build reads it.
foreach(which IN ITEMS upstream debian)
    if(which STREQUAL upstream)
        set(HELLO_CHANGELOG "${SOURCE_DIR}/packaging/changelog")
    else()
        set(HELLO_CHANGELOG "${SOURCE_DIR}/packaging/debian/changelog")
    endif()
    include("${SOURCE_DIR}/cmake/modules/HelloRelease.cmake")
    set(${which}_name "${HELLO_PACKAGE_NAME}")
    set(${which}_upstream "${HELLO_UPSTREAM_VERSION}")
    set(${which}_revision "${hello_version_REVISION}")
    set(${which}_epoch "${HELLO_RELEASE_EPOCH}")
    file(STRINGS "${HELLO_CHANGELOG}" trailer LIMIT_COUNT 1 REGEX "^ -- ")
    string(REGEX REPLACE "^ -- (.*>)  .*" "\\1" ${which}_maintainer "${trailer}")
endforeach()
if(NOT debian_name STREQUAL upstream_name)
    fail("packaging/debian/changelog is of ${debian_name}, packaging/changelog of ${upstream_name}")
endif()
if(NOT debian_upstream STREQUAL upstream_upstream OR debian_revision STREQUAL "")
    fail("packaging/debian/changelog's latest entry is ${debian_upstream}-${debian_revision}: it must be ${upstream_upstream}-<revision>, of packaging/changelog's version")
endif()
if(NOT debian_maintainer STREQUAL upstream_maintainer)
    fail("packaging/debian/changelog is signed by ${debian_maintainer}, packaging/changelog by ${upstream_maintainer}")
endif()
if(debian_epoch LESS upstream_epoch)
    fail("packaging/debian/changelog's latest entry is dated before the release it packages")
endif()

file(READ "${SOURCE_DIR}/packaging/debian/copyright" debian_copyright)
file(READ "${COPYRIGHT}" built_copyright)
if(NOT debian_copyright STREQUAL built_copyright)
    fail("packaging/debian/copyright is not the build's ${COPYRIGHT} (from LICENSE): copy it there")
endif()
if(failed)
    message(FATAL_ERROR "packaging/debian says otherwise than the tree")
endif()
message("packaging/debian/changelog: ${debian_name} ${debian_upstream}-${debian_revision}, copyright the build's")
