# Packages of the installed program (hello and the README, plus the modules
# when they are shared): `cpack` in a build folder makes a .tar.gz and a .deb
# on Linux, a .zip for Windows.

set(CPACK_PACKAGE_NAME "${PROJECT_NAME}")
set(CPACK_PACKAGE_VENDOR "hello maintainers")
set(CPACK_PACKAGE_CONTACT
    "Seed b7ba6cb3 maintainers <maintainers@users.noreply.c-seed-b7ba6cb3.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "hello writes a three-line greeting to standard output: one line from each\n\
of two printing modules, then its own. It shows a program divided into\n\
separately compiled modules.")
set(CPACK_RESOURCE_FILE_README "${PROJECT_SOURCE_DIR}/README.md")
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

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
