# The documents installed with the program: the README everywhere; on Unix
# the manual page hello(1), and the licence and changelog where Debian puts
# them (share/doc/<package>/copyright, machine-readable, and changelog.gz,
# or changelog.Debian.gz when the version has a Debian revision);
# on Windows the licence as it stands. The compressed files are made with
# gzip -9n, which records no name or time, so two builds give the same bytes.

# The licence's copyright line, for every package; on Unix, the whole text
# in Debian's copyright format.
file(READ "${PROJECT_SOURCE_DIR}/LICENSE" hello_licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/LICENSE")
if(NOT hello_licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE: not the MIT licence with one copyright line")
endif()
set(HELLO_COPYRIGHT "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" hello_licence_text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " hello_licence_text " ${hello_licence_text}")

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(WIN32)
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
    # The development files' .zip, unpacked alone, carries the licence too.
    install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT ${HELLO_DEVELOPMENT_COMPONENT} EXCLUDE_FROM_ALL)
    return()
endif()

set(hello_doc_dir "${PROJECT_BINARY_DIR}/doc")
configure_file(packaging/copyright.in "${hello_doc_dir}/copyright" @ONLY)

# The manual page carries the release's version and date, and the golden
# transcript as its example, each line as roff text: backslashes escaped, a
# line that begins with a control character or ends with a space guarded by
# \&, so that the trailing space stays.
string(REPLACE "-" "\\-" hello_man_package "${HELLO_INSTALLED_PACKAGE}")
set(hello_golden "${PROJECT_SOURCE_DIR}/tests/golden/transcript.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${hello_golden}")
file(STRINGS "${hello_golden}" hello_lines)
set(HELLO_MAN_TRANSCRIPT "")
foreach(line IN LISTS hello_lines)
    string(REPLACE "\\" "\\e" line "${line}")
    string(REGEX REPLACE "^([.'])" "\\\\&\\1" line "${line}")
    string(REGEX REPLACE " $" " \\\\&" line "${line}")
    list(APPEND HELLO_MAN_TRANSCRIPT "${line}")
endforeach()
string(REPLACE ";" "\n" HELLO_MAN_TRANSCRIPT "${HELLO_MAN_TRANSCRIPT}")
configure_file(doc/hello.1.in "${hello_doc_dir}/hello.1" @ONLY)

# A version without a Debian revision is a native package's: its changelog
# is changelog.gz; with one, Debian's changelog is changelog.Debian.gz.
if(HELLO_FILE_VERSION STREQUAL HELLO_UPSTREAM_VERSION)
    set(hello_changelog_name changelog)
else()
    set(hello_changelog_name changelog.Debian)
endif()

find_program(HELLO_GZIP gzip REQUIRED)
set(hello_gzipped "")
foreach(pair IN ITEMS "${PROJECT_SOURCE_DIR}/packaging/changelog;${hello_changelog_name}"
                      "${hello_doc_dir}/hello.1;hello.1")
    list(GET pair 0 source)
    list(GET pair 1 name)
    set(gzipped "${hello_doc_dir}/gz/${name}.gz")
    add_custom_command(OUTPUT "${gzipped}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${hello_doc_dir}/gz"
        COMMAND "${HELLO_GZIP}" -9n -c "${source}" > "${gzipped}"
        DEPENDS "${source}"
        VERBATIM)
    list(APPEND hello_gzipped "${gzipped}")
endforeach()
add_custom_target(hello_documents ALL DEPENDS ${hello_gzipped})

install(FILES "${hello_doc_dir}/copyright" "${hello_doc_dir}/gz/${hello_changelog_name}.gz"
    DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The development package's own: Debian's <package>-dev.
install(FILES "${hello_doc_dir}/copyright" "${hello_doc_dir}/gz/${hello_changelog_name}.gz"
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${HELLO_PACKAGE_NAME}-dev
    COMPONENT ${HELLO_DEVELOPMENT_COMPONENT} EXCLUDE_FROM_ALL)
install(FILES "${hello_doc_dir}/gz/hello.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
