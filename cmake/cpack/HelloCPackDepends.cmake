# The Depends of a .deb for another architecture, where dpkg-shlibdeps cannot
# work: it finds the libraries of installed packages of the machine's own
# architectures, not a cross C library. Derived instead from the staged
# binaries, as dpkg-shlibdeps derives it from libc6's symbols file, which
# gives each symbol of version GLIBC_<v> the minimum version <v>: the package
# needs libc<soname version> (>= the highest <v> that a binary needs of the
# C library or of its dynamic loader, which libc6 holds too). A library that a
# binary needs must be the package's own, the C library or the loader (some
# targets link it, where glibc keeps the stack protector's guard).
#
# Run by cpack after staging (CPACK_PRE_BUILD_SCRIPTS), with HELLO_READELF and
# HELLO_LIBC_SONAME from HelloCPackOptions.cmake; it sets CPACK_DEBIAN_PACKAGE_DEPENDS.
# In script mode it prints the Depends of the tree CPACK_TEMPORARY_DIRECTORY:
#
#   cmake -D CPACK_TEMPORARY_DIRECTORY=<root> -D HELLO_READELF=<readelf>
#         -D HELLO_LIBC_SONAME=<soname> -P HelloCPackDepends.cmake

# cpack reads this file with no policy set.
cmake_policy(VERSION 3.25)
if(NOT CMAKE_SCRIPT_MODE_FILE AND NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
# A readelf that cannot run would read every file as "not ELF": it stops here.
execute_process(COMMAND "${HELLO_READELF}" --version
    RESULT_VARIABLE hello_status OUTPUT_QUIET ERROR_QUIET)
if(NOT hello_status EQUAL 0)
    message(FATAL_ERROR "HelloCPackDepends: cannot run readelf '${HELLO_READELF}' (${hello_status})")
endif()
execute_process(COMMAND find . -type f
    WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}" OUTPUT_VARIABLE hello_files
    COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "\n$" "" hello_files "${hello_files}")
string(REPLACE "\n" ";" hello_files "${hello_files}")
list(SORT hello_files)
set(hello_libc_files "${HELLO_LIBC_SONAME}")
set(hello_SONAME "")
set(hello_NEEDED "")
set(hello_versions "")
foreach(hello_file IN LISTS hello_files)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
            "${HELLO_READELF}" --wide --file-header --program-headers --dynamic --version-info
            "${hello_file}"
        WORKING_DIRECTORY "${CPACK_TEMPORARY_DIRECTORY}"
        OUTPUT_VARIABLE hello_elf ERROR_QUIET RESULT_VARIABLE hello_status)
    if(NOT hello_status EQUAL 0 OR NOT hello_elf MATCHES "^ELF Header:")
        continue()
    endif()
    if(hello_elf MATCHES "Requesting program interpreter: [^]\n]*/([^]/\n]+)\\]")
        list(APPEND hello_libc_files "${CMAKE_MATCH_1}")
    endif()
    foreach(hello_tag IN ITEMS SONAME NEEDED)
        string(REGEX MATCHALL "\\(${hello_tag}\\)[^\n]*\\[[^]\n]+\\]" hello_lines "${hello_elf}")
        foreach(hello_line IN LISTS hello_lines)
            string(REGEX REPLACE ".*\\[(.*)\\]$" "\\1" hello_line "${hello_line}")
            list(APPEND hello_${hello_tag} "${hello_line}")
        endforeach()
    endforeach()
    # The version needs: after the section's heading, a "File: <soname>"
    # line, then a "Name: <version>" line for each version needed of it;
    # kept as <soname>=<version>.
    string(FIND "${hello_elf}" "Version needs section" hello_at)
    if(hello_at LESS 0)
        continue()
    endif()
    string(SUBSTRING "${hello_elf}" ${hello_at} -1 hello_elf)
    string(REGEX MATCHALL "(File|Name): [^ \n]+" hello_lines "${hello_elf}")
    foreach(hello_line IN LISTS hello_lines)
        if(hello_line MATCHES "^File: (.*)")
            set(hello_of "${CMAKE_MATCH_1}")
        elseif(hello_line MATCHES "^Name: (.*)")
            list(APPEND hello_versions "${hello_of}=${CMAKE_MATCH_1}")
        endif()
    endforeach()
endforeach()

foreach(hello_library IN LISTS hello_NEEDED)
    if(NOT hello_library IN_LIST hello_SONAME AND NOT hello_library IN_LIST hello_libc_files)
        message(FATAL_ERROR
            "HelloCPackDepends: a binary needs ${hello_library}, neither the package's own "
            "nor the C library's (${hello_libc_files}): no package is known for it")
    endif()
endforeach()
set(hello_minimum "")
foreach(hello_need IN LISTS hello_versions)
    string(REGEX REPLACE "=.*" "" hello_of "${hello_need}")
    string(REGEX REPLACE "^[^=]*=" "" hello_version "${hello_need}")
    if(NOT hello_of IN_LIST hello_libc_files)
        continue()
    endif()
    if(NOT hello_version MATCHES "^GLIBC_([0-9]+(\\.[0-9]+)*)$")
        message(FATAL_ERROR "HelloCPackDepends: a binary needs ${hello_version} of ${hello_of}: "
            "no minimum version follows from its name")
    endif()
    if(NOT hello_minimum OR CMAKE_MATCH_1 VERSION_GREATER hello_minimum)
        set(hello_minimum "${CMAKE_MATCH_1}")
    endif()
endforeach()
# A static build needs nothing. Debian names a library's package after its
# soname: libc.so.6 is in libc6.
set(hello_depends "")
if(hello_NEEDED)
    if(NOT HELLO_LIBC_SONAME MATCHES "^libc\\.so\\.([0-9.]+)$")
        message(FATAL_ERROR "HelloCPackDepends: '${HELLO_LIBC_SONAME}' is not a C library's soname")
    endif()
    set(hello_depends "libc${CMAKE_MATCH_1}")
    if(hello_minimum)
        string(APPEND hello_depends " (>= ${hello_minimum})")
    endif()
endif()

if(CMAKE_SCRIPT_MODE_FILE)
    message("${hello_depends}")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "${hello_depends}")
endif()
