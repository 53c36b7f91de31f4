# Packages of the installed program (hello, its manual page and documents,
# plus the modules when they are shared): `cpack` in a build folder makes a
# .tar.gz and a .deb on Linux, a .zip for Windows. They are named
# HELLO_PACKAGE_NAME (from packaging/changelog); the .deb conflicts with
# Debian's own hello, which installs /usr/bin/hello too. Two builds of one
# commit make the same packages, byte for byte.

set(CPACK_PACKAGE_NAME "${HELLO_PACKAGE_NAME}")
set(CPACK_PACKAGE_VENDOR "${HELLO_PACKAGE_NAME}")
set(CPACK_PACKAGE_CONTACT "${HELLO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "hello writes a three-line greeting to standard output: one line from each\n\
of two printing modules, then its own. It shows a program divided into\n\
separately compiled modules.")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

# A static build's archive runs on any Linux kernel of its architecture,
# whatever its C library: its name says so.
if(HELLO_STATIC AND NOT WIN32)
    set(CPACK_SYSTEM_NAME "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}-static")
endif()

if(WIN32)
    set(CPACK_GENERATOR ZIP)
else()
    set(CPACK_GENERATOR TGZ DEB)
endif()

# Reproducible archives: directories made while staging do not take the
# builder's umask; the time stamp and time zone are set at cpack time by
# HelloCPackOptions.cmake, and HelloCPackPostBuild.cmake fixes the modes of
# a .deb's members. The archives record the owner of the staged files (a
# .deb's data excepted, always root): package as one user, or under fakeroot.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(cmake/HelloCPackOptions.cmake.in HelloCPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/HelloCPackOptions.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/HelloCPackPostBuild.cmake")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONFLICTS hello)

include(HelloNSIS)
include(HelloRPM)

include(CPack)
