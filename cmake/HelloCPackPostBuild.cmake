# Run by cpack after each package is made (CPACK_POST_BUILD_SCRIPTS). The DEB
# generator gives the members of a .deb's ar archive the modes of its own
# files, which follow the umask of cpack; they are made 100644, as dpkg-deb
# makes them, whatever the umask.

find_program(HELLO_DD dd)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    if(NOT HELLO_DD)
        message(FATAL_ERROR "HelloCPackPostBuild: dd is needed to fix ${package}")
    endif()
    set(mode_file "${package}.mode")
    file(WRITE "${mode_file}" "100644  ")
    file(SIZE "${package}" end)
    set(offset 8)  # past "!<arch>\n"
    while(offset LESS end)
        # A member's header: name (16), mtime (12), uid (6), gid (6),
        # mode (8), size (10), "`\n"; its data are padded to an even size.
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 48 10 size)
        string(STRIP "${size}" size)
        math(EXPR mode_offset "${offset} + 40")
        execute_process(
            COMMAND "${HELLO_DD}" "of=${package}" bs=1 seek=${mode_offset} conv=notrunc status=none
            INPUT_FILE "${mode_file}"
            COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR offset "${offset} + 60 + ${size} + ${size} % 2")
    endwhile()
    file(REMOVE "${mode_file}")
endforeach()
