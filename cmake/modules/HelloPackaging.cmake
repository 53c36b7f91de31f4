# Packages of the installed program (hello, its manual page and documents,
# and the modules when shared), named HELLO_PACKAGE_NAME, a static build's
# .deb <name>-static; and beside them, from a native dynamic Linux build or a
# Windows one, the development files' (the component
# HELLO_DEVELOPMENT_COMPONENT): a .deb <name>-dev, an .rpm <name>-devel, a
# Windows .zip <name>-dev. Two builds of one commit make them byte for byte.

set(CPACK_PACKAGE_NAME "${HELLO_PACKAGE_NAME}")
# File names carry the version without its epoch, as dpkg names packages.
set(CPACK_PACKAGE_VERSION "${HELLO_FILE_VERSION}")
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

# CPACK_GENERATOR, the one list that `cpack`, `--target package` and
# `cpack --preset` make: Windows a .zip and the installer; Linux a .tar.gz, a
# .deb where Debian names the architecture (its name is in the file names,
# else the processor's), and an .rpm for a native dynamic build (CPack names
# an .rpm's architecture by the build machine's). A static build's names say
# "static": it runs on any Linux kernel of its architecture.
set(hello_deb OFF)
if(WIN32)
    set(CPACK_GENERATOR ZIP NSIS)
elseif(HELLO_TOOLCHAIN_DEB_ARCH)
    set(hello_deb ON)
    set(CPACK_GENERATOR TGZ DEB)
    set(CPACK_SYSTEM_NAME "${CMAKE_SYSTEM_NAME}-${HELLO_TOOLCHAIN_DEB_ARCH}")
else()
    set(CPACK_GENERATOR TGZ)
    set(CPACK_SYSTEM_NAME "${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR}")
endif()
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING AND NOT HELLO_STATIC)
    list(APPEND CPACK_GENERATOR RPM)
endif()
if(HELLO_STATIC AND NOT WIN32)
    string(APPEND CPACK_SYSTEM_NAME -static)
endif()
# The program's package holds what `cmake --install` installs (the component
# program). The .deb, .rpm and Windows .zip come in two, the program's and the
# development files', from a build whose libraries another project can link
# on the system that the package is for; the other packages, the installer
# among them (which would offer the development files as a choice), hold the
# program alone: HelloCPackOptions.cmake makes them so.
set(hello_development_packages OFF)
if(WIN32 OR (CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING AND NOT HELLO_STATIC))
    set(hello_development_packages ON)
    set(CPACK_COMPONENTS_ALL program ${HELLO_DEVELOPMENT_COMPONENT})
    set(CPACK_DEB_COMPONENT_INSTALL ON)
    set(CPACK_RPM_COMPONENT_INSTALL ON)
    set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
else()
    set(CPACK_MONOLITHIC_INSTALL ON)
endif()
string(TOUPPER "${HELLO_DEVELOPMENT_COMPONENT}" hello_dev)
set(hello_dev_summary "Headers and libraries of hello's two printing modules")
set(hello_dev_description
    "The headers and libraries of the modules other3 and otherModule of hello,\n\
each one function that prints a line, with their CMake package\n\
(find_package(hello-modules)) and pkg-config file; C++20 named modules where\n\
the build has them.")

# Reproducible archives: the time stamp and time zone are set at cpack time
# by HelloCPackOptions.cmake; HelloCPackPostBuild.cmake packs each .deb,
# .tar.gz and .zip again from its contents, in name order, with fixed modes
# and owner, and gives a .deb the Installed-Size that dpkg computes. The
# folders' permissions below are the .rpm's (HelloRPM.cmake); on disk they
# still follow the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
configure_file(cmake/cpack/HelloCPackOptions.cmake.in HelloCPackOptions.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_BINARY_DIR}/HelloCPackOptions.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack/HelloCPackPostBuild.cmake")
# cpack takes its templates (NSIS.InstallOptions.ini.in) from here before its own.
set(CPACK_MODULE_PATH "${PROJECT_SOURCE_DIR}/cmake/cpack")

if(hello_deb)
    # The package's name (HELLO_INSTALLED_PACKAGE) and version, and its file
    # named as dpkg names it (no epoch). The static and the dynamic package
    # both install /usr/bin/hello.
    set(hello_deb_other "${HELLO_PACKAGE_NAME}-static")
    if(HELLO_STATIC)
        set(hello_deb_other "${HELLO_PACKAGE_NAME}")
        set(CPACK_DEBIAN_PACKAGE_SOURCE "${HELLO_PACKAGE_NAME}")
        # lintian takes a PIE that names no library for a shared library that
        # lacks its prerequisites: a static PIE needs none.
        set(hello_override "${PROJECT_BINARY_DIR}/lintian/${HELLO_INSTALLED_PACKAGE}")
        file(WRITE "${hello_override}" "# A static PIE, which needs no library.\n"
            "shared-library-lacks-prerequisites\n")
        install(FILES "${hello_override}" DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides)
    endif()
    set(CPACK_DEBIAN_PACKAGE_NAME "${HELLO_INSTALLED_PACKAGE}")
    set(CPACK_DEBIAN_PACKAGE_VERSION "${HELLO_PACKAGE_VERSION}")
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE "${HELLO_TOOLCHAIN_DEB_ARCH}")
    set(CPACK_DEBIAN_FILE_NAME
        "${HELLO_INSTALLED_PACKAGE}_${HELLO_FILE_VERSION}_${HELLO_TOOLCHAIN_DEB_ARCH}.deb")
    set(CPACK_DEBIAN_PACKAGE_SECTION utils)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    # Debian's own hello (GNU hello) installs /usr/bin/hello too; the
    # dynamic and the static package take each other's place whole.
    set(CPACK_DEBIAN_PACKAGE_CONFLICTS "hello, ${hello_deb_other}")
    set(CPACK_DEBIAN_PACKAGE_REPLACES "${hello_deb_other}")
    # In two packages, the program's keeps the fields above; the development
    # files' has its own (a field set empty is none).
    set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME "${CPACK_DEBIAN_PACKAGE_NAME}")
    set(CPACK_DEBIAN_PROGRAM_FILE_NAME "${CPACK_DEBIAN_FILE_NAME}")
    set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
        "${CPACK_PACKAGE_DESCRIPTION_SUMMARY}\n${CPACK_PACKAGE_DESCRIPTION}")
    set(CPACK_DEBIAN_${hello_dev}_PACKAGE_NAME "${HELLO_PACKAGE_NAME}-dev")
    set(CPACK_DEBIAN_${hello_dev}_FILE_NAME
        "${HELLO_PACKAGE_NAME}-dev_${HELLO_FILE_VERSION}_${HELLO_TOOLCHAIN_DEB_ARCH}.deb")
    set(CPACK_DEBIAN_${hello_dev}_DESCRIPTION "${hello_dev_summary}\n${hello_dev_description}")
    set(CPACK_DEBIAN_${hello_dev}_PACKAGE_SECTION libdevel)
    set(CPACK_DEBIAN_${hello_dev}_PACKAGE_CONFLICTS "")
    set(CPACK_DEBIAN_${hello_dev}_PACKAGE_REPLACES "")
    set(CPACK_DEBIAN_${hello_dev}_PACKAGE_DEPENDS "")
    # Shared modules are the program's package's: the development files need it.
    if(BUILD_SHARED_LIBS)
        set(CPACK_DEBIAN_${hello_dev}_PACKAGE_DEPENDS
            "${HELLO_INSTALLED_PACKAGE} (= ${HELLO_PACKAGE_VERSION})")
    endif()
    # dpkg-shlibdeps finds the libraries of the machine's own architectures
    # only: for another, HelloCPackDepends.cmake derives the Depends.
    if(CMAKE_CROSSCOMPILING)
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
        set(CPACK_PRE_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/cpack/HelloCPackDepends.cmake")
    else()
        set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    endif()
endif()

include(HelloNSIS)
include(HelloRPM)

include(CPack)
