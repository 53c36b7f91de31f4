# The .rpm (cpack -G RPM, with Debian's rpm): for Fedora, RHEL, openSUSE and
# the like. Conflicts with their hello (GNU hello), owns only the folders of
# its own, and is the same byte for byte from two builds. Included by
# HelloPackaging.cmake.

if(WIN32)
    return()
endif()

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_RELEASE 1)
# hello_rpm_evr(VAR VERSION): RPM's epoch:version-release of a Debian
# version. RPM's version holds no hyphen (one becomes "_") and its epoch is a
# tag of its own; the Debian revision has no place: the release is the
# .rpm's own.
function(hello_rpm_evr var version)
    hello_debian_version("${version}" parts)
    string(REPLACE "-" "_" rpm_version "${parts_UPSTREAM}")
    set(evr "${rpm_version}-${CPACK_RPM_PACKAGE_RELEASE}")
    if(NOT parts_EPOCH STREQUAL "")
        set(evr "${parts_EPOCH}:${evr}")
    endif()
    set(${var} "${evr}" PARENT_SCOPE)
    set(${var}_EPOCH "${parts_EPOCH}" PARENT_SCOPE)
    set(${var}_VERSION "${rpm_version}" PARENT_SCOPE)
endfunction()
hello_rpm_evr(hello_rpm_evr "${HELLO_PACKAGE_VERSION}")
set(CPACK_RPM_PACKAGE_VERSION "${hello_rpm_evr_VERSION}")
if(NOT hello_rpm_evr_EPOCH STREQUAL "")
    set(CPACK_RPM_PACKAGE_EPOCH "${hello_rpm_evr_EPOCH}")
endif()
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_CONFLICTS hello)
# In two packages, the program's keeps the tags above; the development files'
# (<name>-devel, as Fedora names them) has its own (a tag set empty is none).
set(CPACK_RPM_PROGRAM_PACKAGE_NAME "${CPACK_PACKAGE_NAME}")
set(CPACK_RPM_${hello_dev}_PACKAGE_NAME "${CPACK_PACKAGE_NAME}-devel")
set(CPACK_RPM_${hello_dev}_PACKAGE_SUMMARY "${hello_dev_summary}")
set(CPACK_RPM_${hello_dev}_PACKAGE_GROUP "Development/Libraries")
set(CPACK_RPM_${hello_dev}_PACKAGE_DESCRIPTION "${hello_dev_description}")
set(CPACK_RPM_${hello_dev}_PACKAGE_CONFLICTS "")
set(CPACK_RPM_${hello_dev}_PACKAGE_REQUIRES "")
# Shared modules are the program's package's: the development files need it.
if(BUILD_SHARED_LIBS)
    set(hello_rpm_version "${hello_rpm_evr_VERSION}")
    if(NOT hello_rpm_evr_EPOCH STREQUAL "")
        set(hello_rpm_version "${hello_rpm_evr_EPOCH}:${hello_rpm_version}")
    endif()
    set(CPACK_RPM_${hello_dev}_PACKAGE_REQUIRES "${CPACK_PACKAGE_NAME} = ${hello_rpm_version}")
endif()

# The system's folders (/usr/share/man/man1 and those above, /usr/include,
# the libraries' folder and its cmake, cps and pkgconfig) are not the
# package's. The multiarch folder and those in it are Debian's: RPM systems
# have none, so the packages own them, and removing them removes them.
set(hello_rpm_prefix /usr)
set(CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
    "${hello_rpm_prefix}/${CMAKE_INSTALL_MANDIR}" "${hello_rpm_prefix}/${CMAKE_INSTALL_MANDIR}/man1"
    "${hello_rpm_prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
if(HELLO_INSTALL_LIBDIR STREQUAL CMAKE_INSTALL_LIBDIR)
    foreach(folder IN ITEMS "" /cmake /cps /pkgconfig)
        list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
            "${hello_rpm_prefix}/${HELLO_INSTALL_LIBDIR}${folder}")
    endforeach()
endif()
set(CPACK_RPM_DEFAULT_DIR_PERMISSIONS ${CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

# The Packager tag, which CPack has no variable for; no /usr/lib/.build-id
# links, a folder that packages share; and a reproducible header: the build
# time is SOURCE_DATE_EPOCH (set by HelloCPackOptions.cmake), no file is
# newer, and the build host is not the builder's.
set(CPACK_RPM_SPEC_MORE_DEFINE
    "%define packager ${HELLO_PACKAGE_MAINTAINER}
%define _build_id_links none
%define _dbpath %_topdir/rpmdb
%define use_source_date_epoch_as_buildtime 1
%define clamp_mtime_to_source_date_epoch 1
%define _buildhost reproducible")

# Shared modules are hello's own: the package neither provides their sonames
# to other packages nor requires them of the system.
if(BUILD_SHARED_LIBS)
    get_property(hello_rpm_targets DIRECTORY "${PROJECT_SOURCE_DIR}/src" PROPERTY BUILDSYSTEM_TARGETS)
    set(hello_rpm_modules "")
    foreach(target IN LISTS hello_rpm_targets)
        get_target_property(type ${target} TYPE)
        get_target_property(name ${target} OUTPUT_NAME)
        if(NOT name)
            set(name ${target})
        endif()
        if(type STREQUAL "SHARED_LIBRARY")
            list(APPEND hello_rpm_modules "${CMAKE_SHARED_LIBRARY_PREFIX}${name}")
        endif()
    endforeach()
    list(JOIN hello_rpm_modules "|" hello_rpm_modules)
    string(APPEND CPACK_RPM_SPEC_MORE_DEFINE "
%global __provides_exclude_from ^${hello_rpm_prefix}/${HELLO_INSTALL_PKGLIBDIR}/
%global __requires_exclude ^(${hello_rpm_modules})[.]so")
endif()

# The %changelog, from packaging/changelog (Debian's format): each entry's
# trailer becomes its heading, each item a "- " line.
file(STRINGS "${PROJECT_SOURCE_DIR}/packaging/changelog" hello_changelog_lines)
set(hello_rpm_changelog "")
set(hello_rpm_entry "")
foreach(line IN LISTS hello_changelog_lines)
    string(REPLACE "%" "%%" line "${line}")
    if(line MATCHES "^[a-z0-9][-a-z0-9.+]* \\(([^)]+)\\)")
        hello_rpm_evr(hello_rpm_version "${CMAKE_MATCH_1}")
        set(hello_rpm_entry "")
    elseif(line MATCHES "^ -- (.+)  ([A-Z][a-z][a-z]), ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
        string(APPEND hello_rpm_changelog
            "* ${CMAKE_MATCH_2} ${CMAKE_MATCH_4} ${CMAKE_MATCH_3} ${CMAKE_MATCH_5} ${CMAKE_MATCH_1}"
            " - ${hello_rpm_version}\n${hello_rpm_entry}\n")
    elseif(line MATCHES "^  \\* (.*)")
        string(APPEND hello_rpm_entry "- ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^    (.*)")
        string(APPEND hello_rpm_entry "  ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
file(WRITE "${PROJECT_BINARY_DIR}/rpm/changelog" "${hello_rpm_changelog}")
set(CPACK_RPM_CHANGELOG_FILE "${PROJECT_BINARY_DIR}/rpm/changelog")
