# Run by cpack after each package is made (CPACK_POST_BUILD_SCRIPTS): packs
# a .deb, .tar.gz or .zip again from its own contents, so that its bytes
# depend on nothing else.
# CPack adds the members of a .tar.gz or .zip in the order that the file
# system lists them, gives directories the modes that the umask left and
# records the owner; a .deb's Installed-Size adds up the sizes that the file
# system gives directories.
#
# Each package is unpacked; directories and executables get mode 755, other
# files 644, every member the time SOURCE_DATE_EPOCH (HelloCPackOptions.cmake
# sets it); then it is packed again in name order, owned by root:
#   .tar.gz  GNU tar --sort=name, gzip -9n (no name or time in the header)
#   .zip     Info-ZIP's zip -X (no owner, no extra time stamps), local time
#            UTC
#   .deb     dpkg-deb --root-owner-group, gzip; Installed-Size as
#            dpkg-gencontrol computes it

# cpack reads this file with no policy set.
cmake_policy(VERSION 3.25)
set(hello_epoch "$ENV{SOURCE_DATE_EPOCH}")
if(NOT hello_epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "HelloCPackPostBuild: SOURCE_DATE_EPOCH is not a number: '${hello_epoch}'")
endif()

# hello_tool(VAR NAME DEBIAN-PACKAGE): finds a program that remaking needs.
function(hello_tool var name debian_package)
    find_program(${var} ${name})
    if(NOT ${var})
        message(FATAL_ERROR
            "HelloCPackPostBuild: ${name} is needed to remake the packages (Debian: ${debian_package})")
    endif()
endfunction()

# hello_run(DIR COMMAND...): runs a command in DIR, its output shown only if
# it fails.
function(hello_run dir)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY "${dir}"
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        list(JOIN ARGN " " command)
        message(FATAL_ERROR "HelloCPackPostBuild: ${command}: ${status}\n${out}")
    endif()
endfunction()

# hello_installed_size(VAR ROOT): Installed-Size of the tree at ROOT, as
# dpkg-gencontrol counts it: each file and symbolic link its size in KiB,
# rounded up, a hard-linked file once; each directory (ROOT too) and other
# object 1. The control folder DEBIAN is not installed, and not counted.
function(hello_installed_size var root)
    execute_process(COMMAND "${HELLO_FIND}" . -path ./DEBIAN -prune -o -printf "%y %s %n %i\\n"
        WORKING_DIRECTORY "${root}" OUTPUT_VARIABLE entries COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX REPLACE "\n$" "" entries "${entries}")
    string(REPLACE "\n" ";" entries "${entries}")
    set(size 0)
    set(linked "")
    foreach(entry IN LISTS entries)
        string(REPLACE " " ";" entry "${entry}")
        list(GET entry 0 type)
        list(GET entry 1 bytes)
        list(GET entry 2 links)
        list(GET entry 3 inode)
        if(NOT type MATCHES "^[fl]$")
            math(EXPR size "${size} + 1")
        elseif(NOT inode IN_LIST linked)
            math(EXPR size "${size} + (${bytes} + 1023) / 1024")
            if(links GREATER 1)
                list(APPEND linked ${inode})
            endif()
        endif()
    endforeach()
    set(${var} ${size} PARENT_SCOPE)
endfunction()

hello_tool(HELLO_FIND find findutils)
hello_tool(HELLO_CHMOD chmod coreutils)
hello_tool(HELLO_TOUCH touch coreutils)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(work "${CPACK_TOPLEVEL_DIRECTORY}/remake")
    set(root "${work}/root")
    file(REMOVE_RECURSE "${work}")
    file(MAKE_DIRECTORY "${root}")
    if(package MATCHES "\\.deb$")
        hello_tool(HELLO_DPKG_DEB dpkg-deb dpkg)
        hello_run("${work}" "${HELLO_DPKG_DEB}" --raw-extract "${package}" "${root}")
        hello_installed_size(installed_size "${root}")
        file(READ "${root}/DEBIAN/control" control)
        string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${installed_size}\n"
            fixed "${control}")
        if(fixed STREQUAL control AND NOT control MATCHES "\nInstalled-Size: ${installed_size}\n")
            message(FATAL_ERROR "HelloCPackPostBuild: no Installed-Size in the control file of ${package}")
        endif()
        file(WRITE "${root}/DEBIAN/control" "${fixed}")
        set(members .)
    elseif(package MATCHES "\\.(tar\\.gz|zip)$")
        hello_run("${root}" "${CMAKE_COMMAND}" -E tar xf "${package}")
        # The archive holds one folder, named as the program's package file:
        # the development files' .zip unpacks into the program's folder.
        set(members "${CPACK_PACKAGE_FILE_NAME}")
        if(NOT IS_DIRECTORY "${root}/${members}")
            message(FATAL_ERROR "HelloCPackPostBuild: ${package} holds no folder ${members}")
        endif()
    elseif(package MATCHES "\\.(rpm|exe)$")
        # An .rpm or an installer: their generators' own settings make them
        # the same (HelloRPM.cmake, HelloNSIS.cmake).
        continue()
    else()
        message(FATAL_ERROR "HelloCPackPostBuild: ${package} is of a kind it does not make "
            "reproducible (.deb, .tar.gz, .zip, .rpm, .exe)")
    endif()

    hello_run("${root}" "${HELLO_CHMOD}" -R u=rwX,go=rX .)
    hello_run("${root}" "${HELLO_FIND}" . -exec "${HELLO_TOUCH}" -h -d "@${hello_epoch}" {} +)
    file(REMOVE "${package}")
    if(package MATCHES "\\.deb$")
        hello_run("${work}" "${HELLO_DPKG_DEB}" --root-owner-group -Zgzip -z9 --build "${root}" "${package}")
    elseif(package MATCHES "\\.tar\\.gz$")
        hello_tool(HELLO_TAR tar tar)
        hello_tool(HELLO_GZIP gzip gzip)
        execute_process(
            COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
                "${HELLO_TAR}" --create --file=- --sort=name --format=gnu
                --owner=root:0 --group=root:0 "--mtime=@${hello_epoch}" "${members}"
            COMMAND "${HELLO_GZIP}" -9n
            WORKING_DIRECTORY "${root}" OUTPUT_FILE "${package}" COMMAND_ERROR_IS_FATAL ANY)
    else()
        hello_tool(HELLO_SORT sort coreutils)
        hello_tool(HELLO_ZIP zip zip)
        execute_process(
            COMMAND "${HELLO_FIND}" "${members}"
            COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${HELLO_SORT}"
            COMMAND "${HELLO_ZIP}" -q -X -9 -@ "${package}"
            WORKING_DIRECTORY "${root}" COMMAND_ERROR_IS_FATAL ANY)
    endif()
    file(REMOVE_RECURSE "${work}")
endforeach()
