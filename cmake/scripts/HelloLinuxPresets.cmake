# The presets of the Linux targets in CMakePresets.json, made from the table
# of cmake/toolchains/HelloLinuxTargets.cmake: for each line linux-<preset>
# (glibc) and, where the line names a musl, linux-musl-<preset>, each a
# configure, build, test, package and workflow preset. Writes them into
# CMakePresets.json where the file holds them now, the musl ones first, in the
# table's order, and leaves every other line as it is. With CHECK=ON it
# changes nothing and fails if the file holds other ones (the test
# doc.linux-presets).
#
#   cmake [-D CHECK=ON] -P cmake/scripts/HelloLinuxPresets.cmake

cmake_minimum_required(VERSION 3.25)
get_filename_component(root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
include("${root}/cmake/toolchains/HelloLinuxTargets.cmake")
set(presets_file "${root}/CMakePresets.json")

# Each section's lines, with @COMMA@ where the block's last line ends: a comma,
# unless the block ends its section.
set(configure_musl "")
set(configure_glibc "")
set(plain_musl "")
set(plain_glibc "")
set(package_musl "")
set(package_glibc "")
set(workflow_musl "")
set(workflow_glibc "")
set(names "")
foreach(line IN LISTS hello_linux_targets)
    string(REGEX MATCH "^[^ ]+" triple "${line}")
    hello_linux_target("${triple}")
    set(kinds glibc)
    if(NOT hello_musl STREQUAL "-")
        list(PREPEND kinds musl)
    endif()
    foreach(kind IN LISTS kinds)
        if(kind STREQUAL "musl")
            set(name "linux-musl-${hello_preset}")
            set(base linux-musl-cross)
            set(description "Linux ${hello_processor}, static PIE against musl, under qemu-user")
        else()
            set(name "linux-${hello_preset}")
            set(base linux-cross)
            set(description "Linux ${hello_processor}, under qemu-user")
            if(triple IN_LIST hello_linux_targets_without_stack_protector)
                string(APPEND description " (no stack protector)")
            endif()
        endif()
        list(APPEND names "${name}")
        string(APPEND configure_${kind} "    { \"name\": \"${name}\", \"inherits\": \"${base}\", "
            "\"displayName\": \"${description}\", "
            "\"cacheVariables\": { \"HELLO_TARGET_TRIPLE\": \"${triple}\" } },\n")
        string(APPEND plain_${kind}
            "    { \"name\": \"${name}\", \"inherits\": \"base\", \"configurePreset\": \"${name}\" },\n")
        # A package preset names its configFile itself: CMake does not inherit it.
        string(APPEND package_${kind}
            "    { \"name\": \"${name}\", \"inherits\": \"base\", \"configurePreset\": \"${name}\", "
            "\"configFile\": \"\${sourceDir}/cmake/cpack/HelloCPackPreset.cmake\" },\n")
        string(APPEND workflow_${kind} "    { \"name\": \"${name}\", \"displayName\": \"${description}\", "
            "\"steps\": [ { \"type\": \"configure\", \"name\": \"${name}\" }, "
            "{ \"type\": \"build\", \"name\": \"${name}\" }, { \"type\": \"test\", \"name\": \"${name}\" } ] },\n")
    endforeach()
endforeach()
foreach(section IN ITEMS configure plain package workflow)
    string(REGEX REPLACE ",\n$" "@COMMA@\n" ${section} "${${section}_musl}${${section}_glibc}")
endforeach()

# The file, a line at a time (not as a CMake list: its lines hold brackets).
file(READ "${presets_file}" text)
set(out "")
set(section "")
set(in_block OFF)
set(done_sections "")
string(LENGTH "${text}" left)
while(left GREATER 0)
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
        set(line "${text}")
        set(text "")
        set(newline "")
    else()
        string(SUBSTRING "${text}" 0 ${end} line)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${text}" ${end} -1 text)
        set(newline "\n")
    endif()
    string(LENGTH "${text}" left)
    if(line MATCHES "^  \"(configure|build|test|package|workflow)Presets\": \\[")
        set(section "${CMAKE_MATCH_1}")
    endif()
    set(generated OFF)
    if(line MATCHES "^    { \"name\": \"([^\"]+)\"" AND CMAKE_MATCH_1 IN_LIST names)
        set(generated ON)
    endif()
    if(generated)
        if(section IN_LIST done_sections AND NOT in_block)
            message(FATAL_ERROR "HelloLinuxPresets: the ${section} presets of the Linux targets "
                "are not together in ${presets_file}")
        endif()
        if(NOT in_block)
            set(in_block ON)
            list(APPEND done_sections "${section}")
            set(block_section "${section}")
            if(section MATCHES "^(build|test)$")
                set(block_section plain)
            endif()
            string(APPEND out "${${block_section}}")
        endif()
        # The block ends its section where its last line has no comma.
        if(line MATCHES ",$")
            set(block_comma ",")
        else()
            set(block_comma "")
        endif()
        continue()
    endif()
    if(in_block)
        string(REPLACE "@COMMA@" "${block_comma}" out "${out}")
        set(in_block OFF)
    endif()
    string(APPEND out "${line}${newline}")
endwhile()
foreach(section IN ITEMS configure build test package workflow)
    if(NOT section IN_LIST done_sections)
        message(FATAL_ERROR "HelloLinuxPresets: ${presets_file} has no ${section} preset of a "
            "Linux target to put the table's in place of")
    endif()
endforeach()

file(READ "${presets_file}" before)
if(CHECK)
    if(NOT out STREQUAL before)
        file(WRITE "${root}/build/CMakePresets.json.expected" "${out}")
        message(FATAL_ERROR "CMakePresets.json's presets of the Linux targets are not those of "
            "cmake/toolchains/HelloLinuxTargets.cmake (build/CMakePresets.json.expected): "
            "cmake -P cmake/scripts/HelloLinuxPresets.cmake writes them")
    endif()
    message(STATUS "CMakePresets.json holds the presets of the table's Linux targets")
elseif(NOT out STREQUAL before)
    file(WRITE "${presets_file}" "${out}")
    message(STATUS "CMakePresets.json: the presets of the table's Linux targets written")
endif()
